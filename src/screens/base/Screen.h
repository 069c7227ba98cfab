// A screen: the state, rules and requests of one visit. Its view, a QML file beside it, only binds to it.
// Screens never call each other; they dispatch events, which the shell's registry turns into navigation.
#pragma once

#include "components/ScreenNode.h"

class Screen : public ScreenNode
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    static inline const QString BACK = "back";
    static inline const QString NEXT = "next";
    static inline const QString SHOW_MENU = "showMenu";
    static inline const QString SHOW_SEARCH = "showSearch";
    static inline const QString ON_LOGIN_SUCCESS = "onLoginSuccess";

    /// Runs once, before the view is made and slides in.
    virtual void initialize() {}

    /// Another screen is taking over, by whatever road. This one lives on until the slide has ended, but its
    /// events lead nowhere any more.
    void leave()
    {
        _visit.reset();
        onLeave();
    }

    Q_INVOKABLE virtual void goBack() { dispatchEvent(BACK); }

protected:
    virtual void onLeave() {}
    /// The owner of callbacks that must not come once the screen has been left; null from then on.
    [[nodiscard]] QObject* visit() const { return _visit.get(); }

private:
    std::unique_ptr<QObject> _visit = std::make_unique<QObject>();
};

/// A screen that takes data from the shell.
class IBaseScreen
{
public:
    virtual ~IBaseScreen() = default;

    /// Runs once, when the slide to the screen has ended.
    virtual void setData(const ScreenData& data) = 0;
};
