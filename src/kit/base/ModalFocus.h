// Gives the keyboard focus to a dialog, or to the side menu, while it shows, and back once it has gone: a
// screen reader speaks a dialog when the focus moves into it, and finds its place on the screen again after.
#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

class FocusKeeper;

class ModalFocus : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The control that takes the focus, such as an alert's button, or the dialog itself.
    Q_PROPERTY(QQuickItem* target MEMBER _target NOTIFY targetChanged)
    /// Where the focus goes without a target: to the first control in it that a screen reader reads, such as
    /// a menu's first row.
    Q_PROPERTY(QQuickItem* area MEMBER _area NOTIFY areaChanged)
    /// The dialog, which the focus passes through when it shows something new.
    Q_PROPERTY(QQuickItem* dialog MEMBER _dialog NOTIFY dialogChanged)
    /// What the dialog says: when it changes, such as for the next alert, the focus comes into the dialog
    /// again, so that a screen reader reads it as it reads a new one.
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY subjectChanged)
    /// While it shows, for what stays in the window when it doesn't, such as a drawer.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    using QObject::QObject;
    ~ModalFocus() override;
    ModalFocus(const ModalFocus&) = delete;
    ModalFocus& operator=(const ModalFocus&) = delete;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] QString subject() const { return _subject; }
    void setSubject(const QString& subject);
    [[nodiscard]] bool isActive() const { return _active; }
    void setActive(bool active);

signals:
    void targetChanged();
    void areaChanged();
    void dialogChanged();
    void subjectChanged();
    void activeChanged();

private:
    void take();
    void giveBack();
    void renew();
    [[nodiscard]] QQuickItem* taker() const;

    QPointer<QQuickItem> _target;
    QPointer<QQuickItem> _area;
    QPointer<QQuickItem> _dialog;
    QPointer<QQuickItem> _before;
    QPointer<FocusKeeper> _keeper;
    QString _subject;
    bool _active = true;
    bool _complete = false;
};
