// Draws an image of the theme's atlas: plain, stretched around a grid, or tiled. Its implicit size is the
// image's own.
#pragma once

#include "kit/base/DrawnPictures.h"
#include "theme/Atlas.h"
#include "theme/Skin.h"

class AtlasTexture;

class AtlasImage : public DrawnItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY skinChanged)
    Q_PROPERTY(QRectF grid READ grid WRITE setGrid NOTIFY skinChanged)
    Q_PROPERTY(bool tiled READ isTiled WRITE setTiled NOTIFY skinChanged)
    /// All of the above at once, as a look gives it.
    Q_PROPERTY(Skin skin READ skin WRITE setSkin NOTIFY skinChanged)

public:
    explicit AtlasImage(QQuickItem* parent = nullptr);

    [[nodiscard]] QString name() const { return _skin.image; }
    void setName(const QString& name) { setSkin({name, _skin.grid, _skin.tiled}); }
    [[nodiscard]] QRectF grid() const { return _skin.grid; }
    void setGrid(const QRectF& grid) { setSkin({_skin.image, grid, _skin.tiled}); }
    [[nodiscard]] bool isTiled() const { return _skin.tiled; }
    void setTiled(bool tiled) { setSkin({_skin.image, _skin.grid, tiled}); }
    [[nodiscard]] Skin skin() const { return _skin; }
    void setSkin(const Skin& skin);

signals:
    void skinChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    /// Only a skin drawn apart has a size in pixels of its own.
    [[nodiscard]] bool followsTheStage() const override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    Skin _skin;
    std::optional<AtlasRegion> _region;
    AtlasTexture* _texture = nullptr;
};
