// The two pictures of a UserPhoto: its blurred background, which this item shows, and the portrait.
#pragma once

#include "kit/pictures/ImageCacheLoader.h"

class BlurredPicture;

class UserPhotoLoader : public ImageCacheLoader
{
    Q_OBJECT
    QML_ELEMENT
    /// The background is the photo itself rather than the picture of the city that the user opened.
    Q_PROPERTY(bool profileMode MEMBER _profileMode NOTIFY setUpChanged)
    Q_PROPERTY(qreal portraitSide MEMBER _portraitSide NOTIFY setUpChanged)
    Q_PROPERTY(QImage portrait READ portrait NOTIFY portraitChanged)

public:
    using ImageCacheLoader::ImageCacheLoader;

    [[nodiscard]] QImage portrait() const { return _portrait; }

signals:
    void setUpChanged();
    void portraitChanged();

protected:
    void show(const QImage& bitmap, QObject* request) override;

private:
    void showBackground(const QImage& picture, int blur);

    bool _profileMode = false;
    qreal _portraitSide = 0;
    QImage _portrait;
    std::shared_ptr<BlurredPicture> _background;
};
