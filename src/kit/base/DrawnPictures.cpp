/*
 * Paints pictures into textures and shares them among the items of a window. An item that enters a
 * window gets that window's store, where a request looks for a living texture with the same key,
 * paints one if there is none, and returns a node showing it. The store refers to textures weakly,
 * so the nodes' holders are what keeps them alive.
 */
#include "kit/base/DrawnPictures.h"

#include <QLineF>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

namespace {

/// Keeps a shared texture while its image node shows it.
struct TextureHolder : QSGNode
{
    std::shared_ptr<QSGTexture> texture;
};

} // namespace

DrawnPictures* DrawnPictures::of(QQuickWindow* window)
{
    for (QObject* child : window->children()) {
        if (auto* pictures = dynamic_cast<DrawnPictures*>(child))
            return pictures;
    }
    return new DrawnPictures(window);
}

QSGNode* DrawnPictures::node(const QQuickItem& item, const QString& what, QSizeF pixels, const Painter& paint)
{
    return node(item, {what, item.size(), pixels, {}, 0}, paint);
}

QSGNode* DrawnPictures::smoothNode(const QQuickItem& item, const QString& what, QSizeF pixels,
                                   const Painter& paint)
{
    const QPointF origin = item.mapToScene({0, 0});
    // A turned item can't lie along the pixels.
    const bool upright = item.mapToScene({item.width(), 0}).y() == origin.y() &&
                         item.mapToScene({0, item.height()}).x() == origin.x();
    // The fraction of a pixel at which the item starts is painted into the picture, so that the
    // canvas itself lies on whole pixels. For a start of 10.25 the offset is 0.25 and the corner,
    // with the rim, 1.25, so the canvas begins at 9.
    const QPointF start = origin * _window->effectiveDevicePixelRatio();
    const QPointF offset =
        upright ? start - QPointF(std::floor(start.x()), std::floor(start.y())) : QPointF();
    return node(item, {what, item.size(), pixels, offset, 1}, paint);
}

// On a match `paint` never runs, so `what` must tell apart pictures that differ in more than size
// and offset. The item's width and height must not be zero, as both are divided by.
QSGNode* DrawnPictures::node(const QQuickItem& item, const Key& key, const Painter& paint)
{
    const QSizeF scale(key.pixels.width() / item.width(), key.pixels.height() / item.height());
    const QPointF corner = key.offset + QPointF(key.rim, key.rim);
    const QSize canvasSize(qCeil(corner.x() + key.pixels.width()) + key.rim,
                           qCeil(corner.y() + key.pixels.height()) + key.rim);
    // Expired entries go first, so that a match still has a texture to lock.
    std::erase_if(_drawn, [](const auto& entry) { return entry.second.expired(); });
    const auto known = std::ranges::find(_drawn, key, &decltype(_drawn)::value_type::first);

    auto* holder = new TextureHolder;
    if (known != _drawn.end()) {
        holder->texture = known->second.lock();
    } else {
        QImage canvas(canvasSize, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(corner);
        painter.scale(scale.width(), scale.height());
        paint(painter);
        painter.end();
        holder->texture.reset(_window->createTextureFromImage(canvas));
        _drawn.emplace_back(key, holder->texture);
    }

    QSGImageNode* picture = _window->createImageNode();
    picture->setTexture(holder->texture.get());
    picture->setFiltering(QSGTexture::Linear);
    picture->setSourceRect(QRectF(QPointF(), canvasSize));
    // In the item's units, the canvas starts left of and above the item by the offset and the rim,
    // which puts the painted part exactly on the item.
    picture->setRect(-corner.x() / scale.width(), -corner.y() / scale.height(),
                     canvasSize.width() / scale.width(), canvasSize.height() / scale.height());
    holder->appendChildNode(picture);
    return holder;
}

// Measures the mapped edges, so turning the item changes nothing but scaling does: 100 by 40 at a
// scale of 1.5 and a pixel ratio of 2 gives 300 by 120.
QSizeF shownPixels(const QQuickItem& item)
{
    const QPointF origin = item.mapToScene({0, 0});
    const qreal across = QLineF(origin, item.mapToScene({item.width(), 0})).length();
    const qreal down = QLineF(origin, item.mapToScene({0, item.height()})).length();
    const qreal ratio = item.window() ? item.window()->effectiveDevicePixelRatio() : 1;
    return QSizeF(across, down) * ratio;
}

DrawnItem::DrawnItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void DrawnItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange) {
        _pictures = data.window ? DrawnPictures::of(data.window) : nullptr;
        if (data.window && followsTheStage()) {
            // An item may leave a window and come back; a unique connection keeps it from being
            // connected twice.
            connect(data.window, &QWindow::widthChanged, this, &QQuickItem::update, Qt::UniqueConnection);
            connect(data.window, &QWindow::heightChanged, this, &QQuickItem::update, Qt::UniqueConnection);
        }
    }
    QQuickItem::itemChange(change, data);
}

void DrawnItem::geometryChange(const QRectF& now, const QRectF& before)
{
    if (now.size() != before.size())
        update();
    QQuickItem::geometryChange(now, before);
}
