/*
 * Every way to a new screen ends in showScreen, which builds the screen and its view and hands
 * them to the navigator. When the slide is over, onTransitionComplete gives the screen its data
 * and records it on _navigationStack. _nextScreenData carries the data between these two steps, so
 * a running slide has to be finished before anything replaces that data or reads the stack. Events
 * sent by a screen pass through whenActive, which keeps this order, before routeEvent acts on
 * them.
 */
#include "Main.h"

#include "corbel/mobile/NativeDialogs.h"
#include "kilnpath/Kilnpath.h"
#include "kit/StageWindow.h"
#include "kit/navigation/ScreenNavigator.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"
#include "screens/base/BaseScreen.h"
#include "screens/messaging/MessagesScreen.h"
#include "services/FacebookService.h"
#include "shell/ScreenRegistry.h"
#include "shell/Views.h"
#include "theme/SOLKTheme.h"

#include <QScopedValueRollback>

namespace {

// QRectF takes x, y, width and height, so the grid runs from 2 to 30 on both axes.
constexpr QRectF OVERLAY_GRID(2, 2, 28, 28);
constexpr qreal OVERLAY_ALPHA = 0.5;

// FullScreen is the fallback for a device that supports immersive mode but refuses the switch. A
// device without that support stays at Normal.
void chooseDisplayState(Device& device)
{
    device.setDisplayState(Device::DisplayState::Normal);
    if (device.supportsImmersiveMode() && !device.setDisplayState(Device::DisplayState::Immersive))
        device.setDisplayState(Device::DisplayState::FullScreen);
}

} // namespace

// The navigator is looked up inside the view just created, and the signals are connected before
// the first screen is shown, so that its transition is not missed.
Main::Main(StageWindow& window, Views& views) : _views(views)
{
    const Settings& settings = Platform::settings();
    chooseDisplayState(Platform::device());
    Kilnpath::initialize(settings.uploadPublicKey, settings.uploadPrivateKey, settings.uploadUrl);
    FacebookService::initialize(settings.socialLoginAppId);
    SOLKTheme::getInstance().setOverlay({.image = "background-black", .grid = OVERLAY_GRID}, OVERLAY_ALPHA);

    _root = views.create("Shell/MainView", window.contentItem(), {{"shell", QVariant::fromValue(this)}});
    _navigator = _root->findChild<ScreenNavigator*>();

    UserProfile& user = UserProfile::user();
    connect(&window, &StageWindow::backPressed, this, &Main::keyPressed);
    connect(_navigator, &ScreenNavigator::transitionComplete, this, &Main::onTransitionComplete);
    connect(&_menu, &SideMenu::chosen, this, [this](const QString& screen) { gotoScreen(screen); });
    connect(&user, &UserProfile::signedOut, this, [this] {
        _menu.followUser();
        _navigator->clearHistory();
        // Data meant for the last user's next screen must not reach whoever signs in afterwards.
        _nextScreenData = {};
    });
    connect(&user, &UserProfile::becameLocalFriend, this, &Main::onLoginSuccess);
    connect(&user, &UserProfile::signInRequired, this, [this] { gotoScreen(LOGIN); });
    connect(&user.notifications, &PushNotifications::conversationReady, this, &Main::openConversation);

    showScreen(LOGIN);
}

Main::~Main()
{
    // The views go before the screens they bind to, and the screens before the members here.
    delete _root;
    // A Repeater only schedules the deletion of its items.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(findChildren<Screen*>(Qt::FindDirectChildrenOnly));
}

QString Main::activeScreenId() const
{
    return _entry ? _entry->id : QString();
}

bool Main::isSliding() const
{
    return _navigator->isSliding();
}

void Main::gotoScreen(const QString& screen, const ScreenData& data)
{
    // Completing the slide lets the arriving screen take its own data before the assignment below
    // replaces it.
    _navigator->finishSlide();
    closeMenu();
    if (auto* base = qobject_cast<BaseScreen*>(_screen))
        base->saveEdits();
    // A call without data stores an empty value, so nothing left over from an earlier screen is
    // passed on.
    _nextScreenData = data;
    showScreen(screen);
}

// Drops the entries of the screen being left and shows the one beneath. With A and B standing for
// screen ids, going back from B on [DISCOVER, A, B] removes B and shows A, whose arrival makes the
// stack [DISCOVER, A, A]. The next step back removes both and shows DISCOVER.
void Main::goBack()
{
    _navigator->finishSlide();
    closeMenu();
    if (auto* base = qobject_cast<BaseScreen*>(_screen)) {
        base->onExit();
        base->saveEdits();
    }

    // A screen that was itself reached by going back stands on the stack twice.
    const auto isBeingLeft = [this](const QString& id) {
        return id == activeScreenId() || id == UserProfile::user().screenCurrent;
    };
    // One entry is kept for last() below. If it is the active screen's own, showScreen finds
    // nothing to change.
    while (_navigationStack.size() > 1 && isBeingLeft(_navigationStack.last().screen))
        _navigationStack.removeLast();

    // This is a copy, so nothing here points into the stack once onTransitionComplete clears or
    // extends it.
    const NavigationVO target = _navigationStack.last();
    _nextScreenData = target.data;
    showScreen(target.screen);
}

// Runs for a login event from a screen as well as when the user becomes a Local Friend.
void Main::onLoginSuccess()
{
    profileComplete();
    _menu.followUser();
}

// Replaces the active screen. A signed-out user who asks for a screen that needs signing in gets
// LOGIN instead, and asking for LOGIN while signed in signs the user out. _nextScreenData is left
// for the caller to set beforehand.
void Main::showScreen(const QString& id)
{
    UserProfile& user = UserProfile::user();
    const bool isTurnedAway = !user.isSignedIn() && needsSignIn(id);
    const ScreenEntry* entry = findScreen(isTurnedAway ? LOGIN : id);
    // An unknown id, or the screen that already shows, returns before anything has been touched.
    if (!entry || entry == _entry)
        return;

    if (_screen)
        _screen->leave();
    NativeDialogs::getIntance().hideDatePicker();
    if (isTurnedAway) {
        _navigator->clearHistory();
        _navigator->skipNextAnimation();
    } else if (id == LOGIN && user.isSignedIn()) {
        user.signOut();
    }
    // An entry without a marker leaves screenCurrent as it was.
    if (!entry->marker.isEmpty())
        user.screenCurrent = entry->marker;

    Screen* screen = entry->create();
    screen->setParent(this);
    // Both are set before initialize(), so an event sent during the build counts as the active
    // screen's and whenActive queues it rather than dropping it.
    _entry = entry;
    _screen = screen;
    connect(screen, &Screen::eventDispatched, this,
            [this, screen](const QString& type) { whenActive(screen, [this, type] { routeEvent(type); }); });
    connect(screen, &Screen::dataSent, this, [this, screen](const ScreenData& data) {
        if (_entry->handlers & ScreenEntry::SendData)
            whenActive(screen, [this, data] { _nextScreenData = data; });
    });

    QQuickItem* view = nullptr;
    {
        // Covers the build only: the flag is back to its former value before the navigator shows
        // the view.
        const QScopedValueRollback preparing(_isPreparing, true);
        screen->initialize();
        view = _views.create(entry->view, _navigator, {{"screen", QVariant::fromValue(screen)}});
    }
    _navigator->show(entry->id, view, screen);
}

// Ends the routing of a screen. _isPreparing holds back events the screen sends from within
// setData until its stack entry exists.
void Main::onTransitionComplete()
{
    const QScopedValueRollback preparing(_isPreparing, true);
    const QString id = activeScreenId();
    UserProfile& user = UserProfile::user();

    // The screen gets a copy, which keeps _nextScreenData whole for the stack entry below.
    if (auto* taker = dynamic_cast<IBaseScreen*>(_screen))
        taker->setData(ScreenData(_nextScreenData));
    if (id == DISCOVER)
        _hasDrawer = true;
    if (id == MESSAGES)
        user.hasNotifications = false;
    else
        user.messageScreen = "0";

    // These two start a new history, so going back never leads past them.
    if (id == DISCOVER || id == LOGIN)
        _navigationStack.clear();
    // Arriving at a row of the menu counts as choosing it.
    if (_menu.select(id)) {
        // The screen has had its data by now. Clearing it here means the stack entry is empty, and
        // coming back to this row later hands over nothing.
        _nextScreenData = {};
        closeMenu();
    }
    _navigationStack.append({id, _nextScreenData});
}

/// Runs `action` for an event of `screen`, unless the screen has been left. The screen's own transition
/// completes first, so that it is on the stack, with its own data, before anything leads on from it.
void Main::whenActive(Screen* screen, const std::function<void()>& action)
{
    if (screen != _screen)
        return;
    if (_isPreparing) {
        // With the screen as context, Qt discards the queued call if the screen is destroyed
        // first. When it does run, whenActive checks again that the screen is still the active
        // one.
        QMetaObject::invokeMethod(
            screen, [this, screen, action] { whenActive(screen, action); }, Qt::QueuedConnection);
        return;
    }
    _navigator->finishSlide();
    action();
}

// A BACK or ON_LOGIN_SUCCESS that the entry does not handle falls through to its targets, and a
// type not listed there does nothing. Targets go straight to showScreen, unlike gotoScreen, so
// data the screen has just sent stays in place.
void Main::routeEvent(const QString& type)
{
    if (type == Screen::SHOW_MENU)
        setMenuOpen(_hasDrawer && !_isMenuOpen);
    else if (type == Screen::BACK && (_entry->handlers & ScreenEntry::Back))
        goBack();
    else if (type == Screen::ON_LOGIN_SUCCESS && (_entry->handlers & ScreenEntry::LoginSuccess))
        onLoginSuccess();
    else if (_entry->targets.contains(type))
        showScreen(_entry->targets[type]);
}

void Main::keyPressed()
{
    // The back key is ignored while a spinner shows.
    if (!NativeDialogs::getIntance().isSpinnerVisible())
        goBack();
}

void Main::openConversation(const ChatVO& chat)
{
    // The one case in which a screen is followed by another of its kind.
    _navigator->finishSlide();
    // Without an entry to compare with, showScreen does not take MESSAGES for the screen already
    // showing, and builds a second one.
    if (const auto* shown = qobject_cast<MessagesScreen*>(_screen); shown && shown->givesWayTo(chat))
        _entry = nullptr;
    gotoScreen(MESSAGES, chat);
    // Already in a conversation, or turned away: no transition is going to end the routing.
    if (activeScreenId() != MESSAGES || !isSliding())
        UserProfile::user().hasNotifications = false;
}

void Main::setMenuOpen(bool open)
{
    // Setting the present state again emits nothing, so closeMenu can be called freely.
    if (std::exchange(_isMenuOpen, open) == open)
        return;
    _menu.refreshRows();
    emit menuOpenChanged();
}
