/*
 * Keeps the image on the item and turns it into a texture when the scene graph asks for one.
 * setSource marks the texture stale and requests a repaint, so the next updatePaintNode builds a
 * new node. A change of size alone keeps the node and its texture and only refits the rectangle.
 */
#include "kit/pictures/Bitmap.h"

#include <QQuickWindow>
#include <QSGImageNode>

Bitmap::Bitmap(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void Bitmap::setSource(const QImage& source)
{
    // The key stands for shared pixel data, so nothing is compared pixel by pixel, and an equal
    // picture decoded twice counts as new.
    if (source.cacheKey() == _source.cacheKey())
        return;
    _source = source;
    _textureIsStale = true;
    update();
    emit sourceChanged();
}

QSGNode* Bitmap::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/)
{
    // Held here until release, so an early return of nullptr also deletes the old node.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    if (std::exchange(_textureIsStale, false))
        node.reset();
    if (_source.isNull())
        return nullptr;

    if (!node) {
        QSGTexture* texture = window()->createTextureFromImage(_source);
        if (!texture)
            return nullptr;
        node.reset(window()->createImageNode());
        node->setTexture(texture);
        // Deleting the node then frees the texture too.
        node->setOwnsTexture(true);
        node->setSourceRect(_source.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(boundingRect());
    return node.release();
}

void Bitmap::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}
