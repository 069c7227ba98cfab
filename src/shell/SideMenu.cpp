/*
 * Keeps the drawer's rows in step with who is signed in and which screen shows. A menu starts with
 * the visitor's rows; followUser() swaps in the list that variantOf() picks and selects its first
 * row. select() records the current screen, and refreshRows() has each row take its selected flag
 * and read its badge from the user profile at that moment. A tap moves no selection here: it emits
 * chosen(), and the selection follows when select() is called.
 */
#include "shell/SideMenu.h"

#include "model/UserProfile.h"
#include "shell/ScreenIds.h"

namespace {

using Id = ScreenIds;

// Initialisers in one file run from top to bottom, so these rows have to stay above the lists
// further down that copy them.
const MenuRow LOGIN{Id::LOGIN, "LOGIN"};
const MenuRow EXPLORE{Id::DISCOVER, "EXPLORE CITIES"};
const MenuRow BOARD{Id::NOTIFICATIONS, "MY MESSAGE BOARD"};
const MenuRow TRIPS{Id::UPCOMING, "MY TRIPS"};
const MenuRow BOOKINGS{Id::BOOKINGSLIST, "MY BOOKINGS"};
const MenuRow TIPS{Id::TIPSTRAPS, "TIPS & TRAPS"};
const MenuRow PROFILE{Id::MY_PROFILE, "MY PROFILE"};
const MenuRow BECOME{Id::BECOME_FRIEND, "BECOME A LOCAL FRIEND"};
const MenuRow ABOUT{Id::ABOUTUS, "ABOUT US"};
const MenuRow CONTACT{Id::CONTACTUS, "CONTACT US"};

bool hasBadge(const QString& screen)
{
    const UserProfile& user = UserProfile::user();
    return (screen == Id::MY_PROFILE && user.friend_state == FriendState::PENDING) ||
           (screen == Id::BOOKINGSLIST && user.hasPendingBookings) ||
           (screen == Id::UPCOMING && user.hasUnfinishedTrip()) ||
           (screen == Id::NOTIFICATIONS && user.hasPendingMessages);
}

const QList<MenuRow>& variantOf(const UserProfile& user)
{
    if (!user.isSignedIn())
        return SideMenu::MENU_VISITOR;
    if (!user.isLocalFriend())
        return SideMenu::MENU_LOGIN_USER;
    return user.friend_state == FriendState::PENDING ? SideMenu::MENU_LOGIN_FRIEND_PENDING
                                                     : SideMenu::MENU_LOGIN_FRIEND;
}

} // namespace

const QList<MenuRow> SideMenu::MENU_VISITOR = {LOGIN, EXPLORE, TRIPS, ABOUT, CONTACT};
const QList<MenuRow> SideMenu::MENU_LOGIN_USER = {EXPLORE, BOARD,  TRIPS, TIPS,
                                                  PROFILE, BECOME, ABOUT, CONTACT};
const QList<MenuRow> SideMenu::MENU_LOGIN_FRIEND = {EXPLORE, BOARD,   TRIPS, BOOKINGS,
                                                    TIPS,    PROFILE, ABOUT, CONTACT};
const QList<MenuRow> SideMenu::MENU_LOGIN_FRIEND_PENDING = {EXPLORE, BOARD, TRIPS,  TIPS,
                                                            PROFILE, ABOUT, CONTACT};

void MenuRenderer::refresh(bool selected)
{
    _selected = selected;
    _hasBadge = hasBadge(_row.screen);
    emit refreshed();
}

SideMenu::SideMenu()
{
    setRows(MENU_VISITOR);
}

void SideMenu::followUser()
{
    const QList<MenuRow>& variant = variantOf(UserProfile::user());
    _rows.clear();
    _hasPlainRows = false;
    // Goes out while the list is empty and the flag is already changed, so the new rows are added
    // under the new setting.
    emit variantChanged();
    setRows(variant);
    // Has to follow setRows(): select() finds a screen only among the current rows, and new rows
    // know neither selection nor badge until it refreshes them.
    select(variant.first().screen);
}

bool SideMenu::select(const QString& screen)
{
    const bool hasRow = std::ranges::any_of(
        _rows.items(), [&](QObject* row) { return static_cast<MenuRenderer*>(row)->screen() == screen; });
    // A screen without a row clears the selection, so returning to the former row later counts as
    // newly selected.
    const QString before = std::exchange(_selected, hasRow ? screen : QString());
    refreshRows();
    return hasRow && before != screen;
}

void SideMenu::refreshRows()
{
    for (int index = 0; index < _rows.count(); ++index) {
        auto* row = _rows.at<MenuRenderer>(index);
        row->refresh(row->screen() == _selected);
    }
}

void SideMenu::tap(MenuRenderer* row)
{
    const QString screen = row->screen();
    // Plain rows ignore a tap on the selected one; after the first followUser() such a tap is
    // passed on too.
    if (_hasPlainRows && screen == _selected)
        return;
    // Whoever asks for the start screen after signing out wants to choose, not be signed in again.
    if (!_hasPlainRows && screen == Id::LOGIN)
        UserProfile::user().loginAuto = "1";
    emit chosen(screen);
}

void SideMenu::setRows(const QList<MenuRow>& variant)
{
    for (const MenuRow& row : variant)
        _rows.append(new MenuRenderer(row));
}
