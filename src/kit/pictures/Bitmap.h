// Shows a QImage, stretched over the item. Its texture goes when the item does.
#pragma once

#include <QImage>
#include <QQuickItem>

/// Lets views hand pictures from one object to another.
struct ImageValue
{
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_ANONYMOUS
};

class Bitmap : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool hasSource READ hasSource NOTIFY sourceChanged)

public:
    explicit Bitmap(QQuickItem* parent = nullptr);

    /// Null while nothing shows.
    [[nodiscard]] QImage source() const { return _source; }
    [[nodiscard]] bool hasSource() const { return !_source.isNull(); }
    void setSource(const QImage& source);

signals:
    void sourceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QImage _source;
    bool _textureIsStale = false;
};
