// The shell: the drawer with the side menu, and the navigation from screen to screen.
#pragma once

#include "model/Badges.h"
#include "model/screens/NavigationVO.h"
#include "platform/Singleton.h"
#include "shell/ScreenIds.h"
#include "shell/SideMenu.h"

class QQuickItem;
class Screen;
class ScreenNavigator;
class StageWindow;
class Views;
struct ScreenEntry;

class Main : public QObject, public ScreenIds, public Singleton<Main>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Preloader")
    Q_PROPERTY(SideMenu* menu READ menu CONSTANT)
    Q_PROPERTY(bool menuOpen READ isMenuOpen NOTIFY menuOpenChanged)

public:
    /// Fills the window and shows the start screen.
    Main(StageWindow& window, Views& views);
    ~Main() override;

    [[nodiscard]] static Main& instance() { return current(); }

    static void profileComplete() { Badges::profileComplete(); }
    static void reviewComplete() { Badges::reviewComplete(); }
    static void bookingsComplete() { Badges::bookingsComplete(); }
    static void messagesComplete() { Badges::messagesComplete(); }

    /// Leaves whatever shows for that screen, as a choice in the side menu does, and hands it `data`.
    void gotoScreen(const QString& screen, const ScreenData& data = {});
    void goBack();
    /// Switches the side menu to the signed-in user's role.
    void onLoginSuccess();

    [[nodiscard]] QString activeScreenId() const;
    [[nodiscard]] Screen* activeScreen() const { return _screen; }
    [[nodiscard]] bool isSliding() const;

    [[nodiscard]] SideMenu* menu() { return &_menu; }
    [[nodiscard]] bool isMenuOpen() const { return _isMenuOpen; }
    Q_INVOKABLE void closeMenu() { setMenuOpen(false); }

signals:
    void menuOpenChanged();

private:
    void showScreen(const QString& id);
    void onTransitionComplete();
    void whenActive(Screen* screen, const std::function<void()>& action);
    void routeEvent(const QString& type);
    void keyPressed();
    void openConversation(const ChatVO& chat);
    void setMenuOpen(bool open);

    Views& _views;
    SideMenu _menu;
    QQuickItem* _root = nullptr;
    ScreenNavigator* _navigator = nullptr;

    const ScreenEntry* _entry = nullptr;
    Screen* _screen = nullptr;
    /// The active screen is being built, or being handed its data.
    bool _isPreparing = false;
    /// What the next screen gets. It stays until something replaces it.
    ScreenData _nextScreenData;
    QList<NavigationVO> _navigationStack;

    /// The menu exists from the first visit to the explore screen on.
    bool _hasDrawer = false;
    bool _isMenuOpen = false;
};
