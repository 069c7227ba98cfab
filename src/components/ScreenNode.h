// The base of screens and of the rows and cards on them: whatever sends events to the shell.
#pragma once

#include "model/screens/ScreenData.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ScreenNode : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

    /// Both bubble: every ScreenNode among the QObject parents emits them in turn, the screen last.
    void dispatchEvent(const QString& type);
    /// Hands `data` to the screen that the next event leads to.
    void sendData(const ScreenData& data);

signals:
    void eventDispatched(const QString& type);
    void dataSent(const ScreenData& data);
};
