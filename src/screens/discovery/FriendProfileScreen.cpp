/*
 * Takes in the record sent to the screen and routes the footer's button. setData() stores the
 * record, passes it to the contacts, tells the view and only then loads the tips, whose loaded
 * signal brings in the reviews. What the button does depends on the selected tab and on whether
 * the user is signed in.
 */
#include "screens/discovery/FriendProfileScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "languages/Messages.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"

FriendProfileScreen::FriendProfileScreen()
{
    _tabs.setLabels({"PROFILE", "ABOUT", "REVIEWS", "TIPS AND TRAPS"});
    _tabs.setSelectedIndex(ProfileTab);
    connect(&_tabs, &Choice::selectedIndexChanged, this, &FriendProfileScreen::footerLabelChanged);
    connect(&_tips, &TipsList::loaded, this, [this] { _reviews.show(_friend["reviews"].records()); });
}

void FriendProfileScreen::setData(const ScreenData& data)
{
    BaseScreen::setData(data);
    // std::get throws if the data holds anything but a FriendData, so this check must precede it.
    if (!hasFriend())
        return;
    _friend = std::get<FriendData>(data).record;
    _contacts.setFriend(_friend);
    emit friendChanged();
    _tips.load(_friend["id"].text());
}

QString FriendProfileScreen::namesOf(const QString& list) const
{
    const QString names = shownNames(_friend[list].records());
    return names.isEmpty() ? "None" : names;
}

QString FriendProfileScreen::footerLabel() const
{
    return _tabs.selectedIndex() == ReviewsTab ? "LEAVE REVIEW" : "BOOK NOW";
}

void FriendProfileScreen::onBookClick()
{
    UserProfile& user = UserProfile::user();
    if (_tabs.selectedIndex() == ReviewsTab) {
        leaveReview();
    } else if (user.isSignedIn()) {
        sendData(_data);
        dispatchEvent(SHOW_CHECKOUT);
    } else {
        // The wanted friend is stored in the session before the login opens, as
        // CityScreen::onBookAnyClick() does with its pick.
        user.nextBooking = _friend;
        dispatchEvent(SHOW_LOGIN);
        NativeDialogs::getIntance().showAlert(Messages::NOT_LOGGED_IN);
    }
}

void FriendProfileScreen::leaveReview()
{
    sendData(_data);
    dispatchEvent(SHOW_FRIEND_REVIEWS);
}

void FriendProfileScreen::openVideo() const
{
    Platform::device().openAddress(videoUrl());
}
