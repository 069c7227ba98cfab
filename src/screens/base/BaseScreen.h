// The standard page: a header with the menu button, the logo and a back or search button, and an optional
// title above the content. BaseScreenView draws it.
#pragma once

#include "screens/base/Screen.h"

class BaseScreen : public Screen, public IBaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool hasMenuButton MEMBER _showMenu CONSTANT)
    Q_PROPERTY(bool hasWarning MEMBER _hasWarning CONSTANT)
    Q_PROPERTY(bool hasBackButton MEMBER _hasBackButton CONSTANT)
    Q_PROPERTY(bool hasSearchButton MEMBER _hasSearchButton CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool hasTitleClick READ hasTitleClick NOTIFY titleChanged)

public:
    static inline const QString RESET_FILTERS = "resetFilters";

    void setData(const ScreenData& data) override { _data = data; }

    /// The user is going back from this screen.
    virtual void onExit() {}

    /// The user is leaving by back, by the side menu or for a pushed message: what was typed gets saved.
    virtual void saveEdits() {}

    /// A screen without the standard header overrides this and doesn't call it.
    void initialize() override { initializeHeader(); }

    [[nodiscard]] QString title() const { return _title; }
    [[nodiscard]] bool hasTitleClick() const { return _hasTitleClick; }

    void goBack() override;
    Q_INVOKABLE void showMenu() { dispatchEvent(SHOW_MENU); }
    Q_INVOKABLE void showSearch() { dispatchEvent(SHOW_SEARCH); }
    Q_INVOKABLE void tapTitle()
    {
        if (_hasTitleClick)
            dispatchEvent(_title == u"EXPLORE" ? SHOW_SEARCH : RESET_FILTERS);
    }

signals:
    void titleChanged();

protected:
    void setTitle(const QString& text);
    void initializeHeader();

    // Set the first two before `initialize`, the third before `setTitle`.
    bool _showMenu = true;
    bool _showSearch = false;
    bool _hasTitleClick = false;
    ScreenData _data;

private:
    QString _title;
    bool _hasWarning = false;
    bool _hasBackButton = false;
    bool _hasSearchButton = false;
};
