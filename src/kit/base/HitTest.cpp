#include "kit/base/HitTest.h"

#include "kit/base/ForeignLayer.h"

#include <QQuickWindow>

#include <ranges>

namespace {

bool takesTouches(const QQuickItem& item)
{
    // A text asks for presses only to look for links in itself.
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
}

QQuickItem* search(QQuickItem& item, QPointF scenePoint, DisabledControls disabled)
{
    if (!item.isVisible() || (!item.isEnabled() && disabled == DisabledControls::LetThrough))
        return nullptr;
    if (item.clip() && !boundsHold(item, scenePoint))
        return nullptr;
    // Another engine's items are its own affair: the layer takes the touch as a whole.
    if (qobject_cast<const ForeignLayer*>(&item))
        return boundsHold(item, scenePoint) ? &item : nullptr;

    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::views::reverse(children)) {
        if (QQuickItem* hit = search(*child, scenePoint, disabled))
            return hit;
    }
    return takesTouches(item) && boundsHold(item, scenePoint) ? &item : nullptr;
}

} // namespace

QQuickItem* controlAt(const QQuickWindow& window, QPointF scenePoint, DisabledControls disabled)
{
    return search(*window.contentItem(), scenePoint, disabled);
}

bool boundsHold(const QQuickItem& item, QPointF scenePoint)
{
    return QRectF(QPointF(), item.size()).contains(item.mapFromScene(scenePoint));
}
