// The scene graph's side of a map: one image node for each patch, and the textures that they share.
#pragma once

#include "kit/map/TileCache.h"
#include "kit/map/Viewport.h"

#include <QSGTransformNode>

#include <map>
#include <memory>

class QQuickWindow;
class QSGTexture;

class TileNode : public QSGTransformNode
{
public:
    ~TileNode() override;

    void show(const QList<TilePatch>& patches, const Viewport& viewport, QQuickWindow& window);

private:
    void clear();

    /// By `QImage::cacheKey`, so that a picture is uploaded once for as long as it stays in view.
    std::map<qint64, std::shared_ptr<QSGTexture>> _textures;
};
