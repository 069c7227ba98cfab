// The layer of a MapView that draws the tiles and hands touches, the pointer and the wheel to the map.
#pragma once

#include "kit/map/TiledMap.h"

#include <QQuickItem>

class MapSurface : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TiledMap* map READ map WRITE setMap NOTIFY mapChanged)

public:
    explicit MapSurface(QQuickItem* parent = nullptr);

    [[nodiscard]] TiledMap* map() const { return _map; }
    void setMap(TiledMap* map);

signals:
    void mapChanged();

protected:
    void geometryChange(const QRectF& geometry, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData* data) override;

    void touchEvent(QTouchEvent* event) override { follow(event); }
    void mousePressEvent(QMouseEvent* event) override { follow(event); }
    void mouseMoveEvent(QMouseEvent* event) override { follow(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { follow(event); }
    void touchUngrabEvent() override { cancelTouches(); }
    void mouseUngrabEvent() override { cancelTouches(); }
    void wheelEvent(QWheelEvent* event) override;

private:
    void follow(QPointerEvent* event);
    void cancelTouches();
    [[nodiscard]] bool showsAt(QPointF point) const;

    QPointer<TiledMap> _map;
    /// What the next frame draws.
    Viewport _viewport;
    QList<TilePatch> _patches;
};
