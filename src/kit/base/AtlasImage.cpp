#include "kit/base/AtlasImage.h"

#include "theme/SOLKTheme.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <QtMath>

#include <future>

/// A window's one texture of the atlas. It goes with the graphics context and is made again when next drawn.
/// The software renderer scales and filters an image anew in every frame, so there each skin is drawn once at
/// the size in pixels at which it shows, from the atlas image, which the texture then keeps.
class AtlasTexture : public QObject
{
public:
    static AtlasTexture* of(QQuickWindow* window)
    {
        for (QObject* child : window->children()) {
            if (auto* texture = dynamic_cast<AtlasTexture*>(child))
                return texture;
        }
        return new AtlasTexture(window);
    }

    [[nodiscard]] bool drawsEachSkinApart() const
    {
        return _window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    }

    /// For the render thread.
    QSGTexture* get()
    {
        if (!_texture) {
            _texture.reset(_window->createTextureFromImage(image()));
            // The texture has its own copy of the pixels, on the graphics card.
            if (!drawsEachSkinApart())
                _image = QImage();
        }
        return _texture.get();
    }

    [[nodiscard]] const QImage& image()
    {
        if (_image.isNull())
            _image = _firstImage.valid() ? _firstImage.get() : Atlas::decodeImage();
        return _image;
    }

private:
    explicit AtlasTexture(QQuickWindow* window) : QObject(window), _window(window)
    {
        connect(
            window, &QQuickWindow::sceneGraphInvalidated, this, [this] { _texture.reset(); },
            Qt::DirectConnection);
    }

    QQuickWindow* _window;
    /// Decoded while the first views are built. A future, since the first frame has to wait for it.
    std::future<QImage> _firstImage = std::async(std::launch::async, &Atlas::decodeImage);
    QImage _image;
    std::unique_ptr<QSGTexture> _texture;
};

namespace {

/// A larger skin, such as a whole screen's tiled background, is scaled as it is drawn.
constexpr int MOST_DRAWN_PIXELS = 1024 * 1024;

/// Along one direction: the stretch [from, to] of the image is drawn at [start, end] of the item.
struct Span
{
    qreal from;
    qreal to;
    qreal start;
    qreal end;
};
using Spans = QVarLengthArray<Span, 3>;

Spans sliced(qreal imageLength, qreal gridStart, qreal gridLength, qreal length)
{
    if (gridLength <= 0 || gridStart >= imageLength)
        return {{0, imageLength, 0, length}};
    const qreal gridEnd = std::min(gridStart + gridLength, imageLength);
    const qreal tail = imageLength - gridEnd;
    // Ends that don't fit shrink alike.
    const qreal shrink = gridStart + tail > length ? length / (gridStart + tail) : 1;
    const qreal first = gridStart * shrink;
    const qreal second = std::max(first, length - tail * shrink);
    Spans spans{{0, gridStart, 0, first},
                {gridStart, gridEnd, first, second},
                {gridEnd, imageLength, second, length}};
    spans.removeIf([](const Span& span) { return span.end <= span.start; });
    return spans;
}

Spans repeated(qreal imageLength, qreal length)
{
    Spans spans;
    for (int tile = 0; tile * imageLength < length; ++tile) {
        const qreal start = tile * imageLength;
        const qreal shown = std::min(imageLength, length - start);
        spans.append({0, shown, start, start + shown});
    }
    return spans;
}

} // namespace

AtlasImage::AtlasImage(QQuickItem* parent) : DrawnItem(parent) {}

void AtlasImage::setSkin(const Skin& skin)
{
    if (_skin == skin)
        return;
    _skin = skin;
    _region = SOLKTheme::getInstance().getTexture(skin.image);
    const QSizeF natural = _region ? _region->size : QSizeF(0, 0);
    setImplicitSize(natural.width(), natural.height());
    update();
    emit skinChanged();
}

void AtlasImage::itemChange(ItemChange change, const ItemChangeData& data)
{
    // Before the base class asks whether the picture follows the stage.
    if (change == ItemSceneChange)
        _texture = data.window ? AtlasTexture::of(data.window) : nullptr;
    DrawnItem::itemChange(change, data);
}

bool AtlasImage::followsTheStage() const
{
    return _texture && _texture->drawsEachSkinApart();
}

QSGNode* AtlasImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/)
{
    delete old;
    if (size().isEmpty() || (!_region && !_skin.fill.isValid()))
        return nullptr;
    if (!_region) {
        QSGRectangleNode* fill = window()->createRectangleNode();
        fill->setRect(boundingRect());
        fill->setColor(_skin.fill);
        return fill;
    }

    const QSizeF image = _region->size;
    const QRectF grid = _skin.grid;
    const Spans columns = _skin.tiled ? repeated(image.width(), width())
                                      : sliced(image.width(), grid.x(), grid.width(), width());
    const Spans rows = _skin.tiled ? repeated(image.height(), height())
                                   : sliced(image.height(), grid.y(), grid.height(), height());
    const qreal pixelsPerUnit = _region->pixels.width() / image.width();
    const auto inAtlas = [&](qreal x, qreal y) {
        return _region->pixels.topLeft() + QPointF(x, y) * pixelsPerUnit;
    };
    const auto forEachCell = [&](const auto& action) {
        for (const Span& row : rows) {
            for (const Span& column : columns) {
                action(QRectF(inAtlas(column.from, row.from), inAtlas(column.to, row.to)),
                       QRectF(QPointF(column.start, row.start), QPointF(column.end, row.end)));
            }
        }
    };

    const QSizeF shown = shownPixels(*this);
    // The skin fills its picture to the last pixel, so that its edges stay hard where two skins meet.
    const QSize pixels(qCeil(shown.width()), qCeil(shown.height()));
    if (_texture->drawsEachSkinApart() && !pixels.isEmpty() &&
        pixels.width() * pixels.height() <= MOST_DRAWN_PIXELS) {
        const QString what = QStringLiteral("skin %1 %2 %3 %4 %5 %6")
                                 .arg(_skin.image)
                                 .arg(grid.x())
                                 .arg(grid.y())
                                 .arg(grid.width())
                                 .arg(grid.height())
                                 .arg(int(_skin.tiled));
        return pictures()->node(*this, what, pixels, [&](QPainter& painter) {
            forEachCell([&](const QRectF& source, const QRectF& target) {
                painter.drawImage(target, _texture->image(), source);
            });
        });
    }

    // Image nodes are what every scene-graph backend can draw; as they share a texture, they make one batch.
    auto* node = new QSGNode;
    forEachCell([&](const QRectF& source, const QRectF& target) {
        QSGImageNode* cell = window()->createImageNode();
        cell->setTexture(_texture->get());
        cell->setFiltering(QSGTexture::Linear);
        cell->setSourceRect(source);
        cell->setRect(target);
        node->appendChildNode(cell);
    });
    return node;
}
