/*
 * Shows one tip for reading. `setData` stores the tip, opens the map if its position is valid and
 * then asks for the author. The author comes from the session for the user's own tip and from the
 * service for another's; either way it passes through `setAuthor`, whose signal refreshes what
 * depends on it.
 */
#include "screens/tips/TipTrapScreen.h"

#include "model/PhotoAddresses.h"
#include "model/UserProfile.h"
#include "model/tipstraps/TipCategories.h"
#include "services/FriendCommands.h"

void TipTrapScreen::setData(const ScreenData& data)
{
    MapScreen::setData(data);
    const auto* tip = std::get_if<TipTrapVO>(&data);
    if (!tip)
        return;
    _tip = *tip;
    emit tipChanged();
    setTitle(ShownText::ofFittedName(_tip.name).toUpper());
    if (mercator::isPosition(_tip.latitude, _tip.longitude)) {
        openMap(mercator::toWorld(_tip.latitude, _tip.longitude));
        addMarker(_tip);
    }
    loadAuthor();
}

bool TipTrapScreen::isOwn() const
{
    const UserProfile& user = UserProfile::user();
    // The Local Friend check comes first, so that two empty ids can't make the tip the user's own.
    return user.isLocalFriend() && _tip.friend_id == user.friend_id;
}

QString TipTrapScreen::authorPicture() const
{
    const QString photo = _author["friend_image_url"].text();
    return Utils::getThumbPhotoURL(photo.isEmpty() ? _author["image"].picture() : photo);
}

QString TipTrapScreen::category() const
{
    return categoryOf(_tip.category).compactText();
}

void TipTrapScreen::showAuthor()
{
    if (isOwn()) {
        dispatchEvent("goProfile");
        return;
    }
    sendData(FriendData{_author});
    dispatchEvent("goFriend");
}

void TipTrapScreen::loadAuthor()
{
    if (isOwn()) {
        const UserProfile& user = UserProfile::user();
        // Uses the same keys as the service's friend record, so that `authorName` and
        // `authorPicture` read both kinds alike.
        setAuthor(QJsonObject{{"name", user.name}, {"friend_image_url", user.friend_image_url}});
    } else if (!_tip.friend_id.isEmpty()) {
        makeCommand<GetFriendFilterID>(_tip.friend_id)
            .onComplete(this, [this](const Json& reply) { setAuthor(reply["friend"]); })
            .load();
    }
}

void TipTrapScreen::setAuthor(const Json& author)
{
    _author = author;
    emit authorChanged();
}
