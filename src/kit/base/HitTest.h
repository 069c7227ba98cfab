// Finds out which control lies under a point.
#pragma once

#include <QQuickItem>

enum class DisabledControls { Count, LetThrough };

/// The topmost visible item of `window` that takes touches and has `scenePoint` within its own bounds, or the
/// foreign layer, such as a web page, that holds it.
[[nodiscard]] QQuickItem* controlAt(const QQuickWindow& window, QPointF scenePoint,
                                    DisabledControls disabled);

[[nodiscard]] bool boundsHold(const QQuickItem& item, QPointF scenePoint);
