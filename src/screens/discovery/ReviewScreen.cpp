/*
 * Fills the review form from a Local Friend's record and sends the stars, the comment and the
 * friend's id to the server. A completed request dispatches RATE_SUCCESS, while a failed one
 * reopens the form for another try.
 */
#include "screens/discovery/ReviewScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "languages/Messages.h"
#include "platform/Platform.h"
#include "services/FriendCommands.h"

void ReviewScreen::setData(const ScreenData& data)
{
    BaseScreen::setData(data);
    // std::get below would throw on data of another kind.
    if (!hasFriend())
        return;
    _friend = std::get<FriendData>(data).record;
    setTitle("REVIEW");
    emit friendChanged();
}

QString ReviewScreen::date()
{
    return Platform::clock().now().toLocalTime().toString("dd/MM/yyyy");
}

void ReviewScreen::onRateClick()
{
    const QString friendId = _friend["id"].text();
    if (friendId.isEmpty()) {
        NativeDialogs::getIntance().showAlert(Messages::ConnectionError);
        return;
    }
    // Set before the request goes out, so a second tap stops here. Success leaves it set.
    if (std::exchange(_isSent, true))
        return;
    makeCommand<NewReviewCommand>(_stars, _comments.text(), friendId)
        .onComplete(this, [this](const Json&) { dispatchEvent(RATE_SUCCESS); })
        .onError(this, [this](const ServiceFailure&) { _isSent = false; })
        .load();
}
