#include "kit/map/TileNode.h"

#include <QQuickWindow>
#include <QSGImageNode>

TileNode::~TileNode()
{
    clear();
}

void TileNode::show(const QList<TilePatch>& patches, const Viewport& viewport, QQuickWindow& window)
{
    clear();
    auto earlier = std::exchange(_textures, {});

    // The scene graph counts in floats, too coarse for world units. Measured in tile pixels from a tile
    // corner near the centre, every edge is an exact number, so neighbours meet without a seam.
    const double span = TileId::span(viewport.zoom());
    const QPointF origin = QPointF((viewport.centre / span).toPoint()) * span;
    const double unitsPerPixel = span / mercator::TILE_SIZE;
    const QPointF shift = viewport.toView(origin);
    setMatrix(QMatrix4x4(viewport.turnAndScale().scale(unitsPerPixel, unitsPerPixel) *
                         QTransform::fromTranslate(shift.x(), shift.y())));

    for (const TilePatch& patch : patches) {
        const qint64 key = patch.image.cacheKey();
        std::shared_ptr<QSGTexture>& texture = earlier[key];
        if (!texture)
            texture.reset(window.createTextureFromImage(patch.image));
        _textures[key] = texture;

        QSGImageNode* node = window.createImageNode();
        node->setTexture(texture.get());
        node->setFiltering(QSGTexture::Linear);
        node->setSourceRect(patch.source);
        node->setRect({(patch.world.topLeft() - origin) / unitsPerPixel, patch.world.size() / unitsPerPixel});
        appendChildNode(node);
    }
}

void TileNode::clear()
{
    while (QSGNode* child = firstChild()) {
        removeChildNode(child);
        delete child;
    }
}
