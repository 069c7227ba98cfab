// Stamps the touches and clicks of a window with the virtual time, since Qt tells taps from drags, and one
// tap from a double tap, by their stamps too.
#pragma once

#include "support/FakePlatform.h"
#include "support/VirtualClock.h"

#include <QPointerEvent>
#include <QWindow>

class TouchStamper : public QObject
{
public:
    explicit TouchStamper(QWindow& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->isPointerEvent())
            static_cast<QPointerEvent*>(event)->setTimestamp(quint64(fake::clock().elapsed().count()) + 1);
        return false;
    }
};
