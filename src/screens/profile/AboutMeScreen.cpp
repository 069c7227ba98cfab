/*
 * Fills the panel either from the session, for the user, or from another person's record. Only
 * showOwn() connects the selectors to save(), so changes are sent from the user's own panel alone.
 * personChanged goes out last, when the title and the options are in place.
 */
#include "screens/profile/AboutMeScreen.h"

#include "components/PhotoUpload.h"
#include "components/profile/ProfileLists.h"
#include "corbel/mobile/NativeCamera.h"
#include "model/UserProfile.h"
#include "services/AccountCommands.h"

void AboutMeScreen::setData(const ScreenData& data)
{
    BaseScreen::setData(data);
    const auto* person = std::get_if<FriendData>(&data);
    const UserProfile& user = UserProfile::user();

    // A record with the signed-in user's id also gets the own panel, filled from the session
    // instead of the record.
    if (!person || (user.isSignedIn() && person->record["id"].text() == user.id))
        showOwn();
    else
        showOther(person->record);
    _hasPerson = true;
    emit personChanged();
}

void AboutMeScreen::showOwn()
{
    const UserProfile& user = UserProfile::user();
    setTitle("ABOUT ME");
    _canEdit = user.isSignedIn();
    _languages.setOptions(user.languages());
    _interests.setOptions(user.interests());
    _social.setOptions(user.social);
    // Connected after the options are set, so that filling the selectors can't trigger a save.
    for (const Selector* selector : {languages(), interests(), social()})
        connect(selector, &Selector::selectorChange, this, &AboutMeScreen::save);
}

void AboutMeScreen::showOther(const Json& person)
{
    setTitle("ABOUT " + person["name"].text());
    _languages.setOptions(joinedNames(person["languages"].records()));
    _interests.setOptions(joinedNames(person["interests"].records()));
}

void AboutMeScreen::uploadPhoto()
{
    NativeCamera& camera = NativeCamera::getIntance();
    // The receiver is registered before the camera is asked for a photo.
    camera.awaitPhoto(this, [this](const QImage& photo) { PhotoUpload::uploadUserPhoto(photo, this, {}); });
    camera.getPhotoFromCamera();
}

void AboutMeScreen::save()
{
    UserProfile& user = UserProfile::user();
    user.social = _social.toString();

    UserUpdate update = UserUpdate::unchanged();
    // These three fields take the session's current values, whatever unchanged() put there.
    update.first_name = user.first_name;
    update.last_name = user.last_name;
    update.nationality = user.nacionality;
    makeCommand<UpdateUserCommand>(update).load();
}
