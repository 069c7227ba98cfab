// What a person can see of a window's items, or reach by scrolling.
#pragma once

#include <QAccessible>
#include <QQuickItem>

namespace scene {

/// The visible items below `root`: those of the topmost pop-up first, each layer in reading order.
[[nodiscard]] QList<QQuickItem*> visibleItems(QQuickItem* root);

[[nodiscard]] QString accessibleName(const QQuickItem* item);
[[nodiscard]] QAccessible::Role accessibleRole(const QQuickItem* item);
/// The text that the item itself draws, if it is a text or an editor.
[[nodiscard]] QString drawnText(const QQuickItem* item);

/// The item's rectangle in stage units.
[[nodiscard]] QRectF stageRect(const QQuickItem* item);
/// The part of it that nothing clips away.
[[nodiscard]] QRectF exposedRect(const QQuickItem* item);

} // namespace scene
