/*
 * Opens the tip form on an existing tip and saves the draft as an update under that tip's id.
 */
#include "screens/tips/EditTipsTrapsScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "languages/Messages.h"

namespace {

const QString TITLE = "EDIT TIP/TRAP";

} // namespace

void EditTipsTrapsScreen::setData(const ScreenData& data)
{
    TipFormScreen::setData(data);
    const auto* tip = std::get_if<TipTrapVO>(&data);
    // toInt() gives 0 for a text that isn't a number, so a missing tip and an unusable id both
    // stop at the next check, with a title but no form.
    _id = tip ? tip->id.toInt() : 0;
    if (_id <= 0) {
        setTitle(TITLE);
        return;
    }
    showForm({.title = TITLE, .addressPrompt = "Enter address", .compactCategories = true}, *tip);
    if (mercator::isPosition(tip->latitude, tip->longitude))
        showMap({tip->latitude, tip->longitude});
    else // The first tap gives it a marker.
        findUsersPlace([this](Settings::Position place) { showMap(place); });
}

ServiceCommand& EditTipsTrapsScreen::saveCommand(const TipDraft& draft) const
{
    return makeCommand<UpdateTipsAndTraps>(_id, draft);
}

void EditTipsTrapsScreen::onSaveFailed()
{
    NativeDialogs::getIntance().showAlert(Messages::ConnectionError);
}
