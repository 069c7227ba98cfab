// The menu in the left drawer, in one of four variants by the user's role.
#pragma once

#include "kit/ObjectListModel.h"

struct MenuRow
{
    QString screen;
    QString label;
};

/// One row as it shows.
class MenuRenderer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the side menu")
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(bool selected MEMBER _selected NOTIFY refreshed)
    Q_PROPERTY(bool hasBadge MEMBER _hasBadge NOTIFY refreshed)

public:
    explicit MenuRenderer(MenuRow row) : _row(std::move(row)) {}

    [[nodiscard]] QString screen() const { return _row.screen; }
    [[nodiscard]] QString label() const { return _row.label; }

    void refresh(bool selected);

signals:
    void refreshed();

private:
    MenuRow _row;
    bool _selected = false;
    bool _hasBadge = false;
};

class SideMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(ObjectListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool hasPlainRows MEMBER _hasPlainRows NOTIFY variantChanged)

public:
    static const QList<MenuRow> MENU_VISITOR;
    static const QList<MenuRow> MENU_LOGIN_USER;
    static const QList<MenuRow> MENU_LOGIN_FRIEND;
    static const QList<MenuRow> MENU_LOGIN_FRIEND_PENDING;

    /// The visitor's menu, in the kit's plain list rows until the first switch.
    SideMenu();

    [[nodiscard]] ObjectListModel* rows() { return &_rows; }

    /// Switches to the variant of whoever is signed in, and selects its first row.
    void followUser();
    /// Selects the row of that screen, or none. True when that selects a row that wasn't.
    bool select(const QString& screen);
    void refreshRows();

    Q_INVOKABLE void tap(MenuRenderer* row);

signals:
    void chosen(const QString& screen);
    void variantChanged();

private:
    void setRows(const QList<MenuRow>& variant);

    ObjectListModel _rows{this};
    QString _selected;
    bool _hasPlainRows = true;
};
