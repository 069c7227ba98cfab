// Lies over its parent, a text set from HTML, and opens the link that a tap lands on.
#pragma once

#include "kit/base/Tappable.h"

class LinkArea : public Tappable
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LinkArea(QQuickItem* parent = nullptr);

    Q_INVOKABLE QString withoutMarkup(const QString& html) const;

private:
    void openLinkAt(QPointF position) const;
};
