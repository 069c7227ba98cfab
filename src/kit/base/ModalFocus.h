// Gives the keyboard focus to a dialog while it shows, and back to where it was once it has gone: a screen
// reader speaks a dialog when the focus moves into it, and finds its place on the screen again after.
#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

/// Gives the focus back to `before` once what took it has gone, unless something else has taken it since,
/// such as a new screen.
void giveFocusBack(QQuickItem* before);

class ModalFocus : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The control that takes the focus, such as an alert's button, or the dialog itself.
    Q_PROPERTY(QQuickItem* target MEMBER _target NOTIFY targetChanged)
    /// The dialog, which the focus passes through when it shows something new.
    Q_PROPERTY(QQuickItem* dialog MEMBER _dialog NOTIFY dialogChanged)
    /// What the dialog says: when it changes, such as for the next alert, the focus comes into the dialog
    /// again, so that a screen reader reads it as it reads a new one.
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY subjectChanged)

public:
    using QObject::QObject;
    ~ModalFocus() override;
    ModalFocus(const ModalFocus&) = delete;
    ModalFocus& operator=(const ModalFocus&) = delete;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] QString subject() const { return _subject; }
    void setSubject(const QString& subject);

signals:
    void targetChanged();
    void dialogChanged();
    void subjectChanged();

private:
    void take();
    void renew();

    QPointer<QQuickItem> _target;
    QPointer<QQuickItem> _dialog;
    QPointer<QQuickItem> _before;
    QPointer<QQuickWindow> _window;
    QString _subject;
};
