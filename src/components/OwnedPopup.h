// A pop-up that a screen opens from C++. It closes when that screen goes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class OwnedPopup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    [[nodiscard]] bool isShown() const { return !_owner.isNull(); }
    Q_INVOKABLE void close() { showFor(nullptr); }

signals:
    void shownChanged();

protected:
    void showFor(QObject* owner);
    [[nodiscard]] QObject* owner() const { return _owner; }

private:
    QPointer<QObject> _owner;
};
