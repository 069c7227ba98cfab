// A remote picture, cropped to the item's size. It loads nothing until it comes within half a screen of the
// visible area, so a long list fetches only what the user is about to see.
#pragma once

#include "kit/pictures/Bitmap.h"
#include "platform/Clock.h"

class ImageCacheLoader : public Bitmap
{
    Q_OBJECT
    QML_ELEMENT
    /// Any text is loaded, and shows the default picture when that fails; null or undefined shows nothing.
    Q_PROPERTY(QVariant url READ url WRITE setUrl NOTIFY urlChanged)

public:
    static constexpr std::chrono::milliseconds POSITION_CHECK_INTERVAL{1000};
    static constexpr int DEFAULT_SIDE = 512;

    explicit ImageCacheLoader(QQuickItem* parent = nullptr);

    [[nodiscard]] QVariant url() const { return _url; }
    void setUrl(const QVariant& url);

signals:
    void urlChanged();
    /// A load has ended and its result shows. `bitmap` is the whole picture, or the default one.
    void complete(const QImage& bitmap);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    /// Turns a loaded picture into what shows, and ends with `complete`. Work under way belongs to `request`,
    /// which goes when the address changes.
    virtual void show(const QImage& bitmap, QObject* request);
    /// The device pixels that `size` units of this item cover.
    [[nodiscard]] QSize inPixels(QSizeF size) const;

private:
    void checkPosition();
    void load();

    QVariant _url;
    bool _released = false;
    Timer _positionTimer{POSITION_CHECK_INTERVAL, [this] { checkPosition(); }};
    std::unique_ptr<QObject> _request;
};
