// Pictures painted once at the size in pixels at which they show, shared by the items of a window that show
// one alike. The software renderer rounds and scales each piece of a scaled item on its own, which leaves
// seams between pieces and rough edges; a picture drawn at its own pixels and shown whole has neither.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSize>

#include <functional>
#include <memory>

class QPainter;
class QQuickWindow;
class QSGNode;
class QSGTexture;

class DrawnPictures : public QObject
{
public:
    /// Paints in the item's units, with smooth scaling of images but no antialiasing unless it turns that on.
    using Painter = std::function<void(QPainter&)>;

    /// For the window's own thread.
    [[nodiscard]] static DrawnPictures* of(QQuickWindow* window);

    /// For the render thread: a node that shows over the whole of `item` the picture that `paint` makes with
    /// the item's size scaled to `pixels`. `what` tells apart everything else that changes the picture.
    [[nodiscard]] QSGNode* node(const QQuickItem& item, const QString& what, QSizeF pixels,
                                const Painter& paint);
    /// The same, placed on the window's pixels where the item lies now, with a rim of clear pixels: its outer
    /// edges are then as smooth as its curves, at any position between pixels.
    [[nodiscard]] QSGNode* smoothNode(const QQuickItem& item, const QString& what, QSizeF pixels,
                                      const Painter& paint);

private:
    struct Key
    {
        QString what;
        QSizeF size;
        QSizeF pixels;
        /// Where the item begins within its first pixel.
        QPointF offset;
        int rim;
        bool operator==(const Key&) const = default;
    };

    explicit DrawnPictures(QQuickWindow* window) : QObject(window), _window(window) {}
    QSGNode* node(const QQuickItem& item, const Key& key, const Painter& paint);

    QQuickWindow* _window;
    std::vector<std::pair<Key, std::weak_ptr<QSGTexture>>> _drawn;
};

/// The size in pixels at which an item shows, also when it is turned.
[[nodiscard]] QSizeF shownPixels(const QQuickItem& item);

/// An item that shows a picture drawn at its size in pixels: it is drawn again when its size changes, or the
/// window's, and with it the scale of the stage.
class DrawnItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit DrawnItem(QQuickItem* parent = nullptr);

protected:
    /// The pictures of the item's window; none while it is in no window.
    [[nodiscard]] DrawnPictures* pictures() const { return _pictures; }
    /// Whether the picture depends on the window's size. Asked as the item enters a window.
    [[nodiscard]] virtual bool followsTheStage() const { return true; }

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    DrawnPictures* _pictures = nullptr;
};
