/*
 * Sets up the profile screen from the session and routes its footer button. The editor does the
 * editing and saving; the screen toggles it, and picks the footer's label and action from two
 * facts, whether the editor is in edit mode and whether the fee is owed. The role and the debt are
 * read once, in initialize.
 */
#include "screens/profile/MyProfileScreen.h"

#include "components/GetPictureOptionPopup.h"
#include "components/PhotoUpload.h"
#include "model/PhotoAddresses.h"
#include "model/UserProfile.h"

void MyProfileScreen::initialize()
{
    BaseScreen::initialize();
    setTitle("MY PROFILE");

    const UserProfile& user = UserProfile::user();
    _isLocalFriend = user.isLocalFriend();
    _owesFee = user.friend_state == FriendState::PENDING;
    _photoUrl = Utils::getPhotoURL(user.id);
    _completion = ProfileFields::ProfileComplete(user);
    // The footer's label depends on the edit mode, so the editor's signal is passed on as the
    // footer's own.
    connect(&_editor, &ProfileEditor::editingChanged, this, &MyProfileScreen::footerChanged);

    if (_isLocalFriend) {
        // The labels must keep the order of the Tab enum. A traveller has the first one only, so
        // ProfileTab is valid for both roles.
        _tabs.setLabels({"PROFILE", "ABOUT", "REVIEWS", "TIPS/TRAPS"});
        _reviews.show(user.friend_reviews);
        _tips.load(user.friend_id);
    } else {
        _tabs.setLabels({"PROFILE"});
    }
    _tabs.setSelectedIndex(ProfileTab);
}

void MyProfileScreen::saveEdits()
{
    // Without this test the toggle would open edit mode instead of saving.
    if (isEditing())
        onEditClick();
}

QString MyProfileScreen::footerLabel() const
{
    // Edit mode comes before the debt, as in onFooterClick, so that someone who owes the fee can
    // still save a restored draft.
    if (isEditing())
        return "SAVE";
    return _owesFee ? "PAY FEE TO GO ONLINE" : "EDIT";
}

QString MyProfileScreen::missingText() const
{
    QString text = "Please complete the following information:";
    for (const QString& name : ProfileFields::missing(UserProfile::user()))
        text += "\n- " + name;
    return text;
}

void MyProfileScreen::onFooterClick()
{
    if (isEditing() || !_owesFee) {
        onEditClick();
        return;
    }
    sendData(RegistrationFee());
    dispatchEvent(SHOW_PAYMENT_DATA);
}

void MyProfileScreen::choosePhoto()
{
    GetPictureOptionPopup::open(this, std::bind_front(&MyProfileScreen::onGetPhoto, this));
}

void MyProfileScreen::onGetPhoto(const QImage& photo)
{
    // The old photo stays until the upload reports the new address.
    const auto onCompleteUpload = [this](const QString& freshUrl) {
        _photoUrl = freshUrl;
        emit photoChanged();
    };
    PhotoUpload::uploadUserPhoto(photo, this, {.stored = onCompleteUpload});
}

void MyProfileScreen::logout()
{
    UserProfile::user().logout();
    dispatchEvent("goLogin");
}
