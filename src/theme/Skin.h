// What a control is drawn with: an atlas image and the way it fills an area, or a plain colour.
#pragma once

#include <QColor>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

struct Skin
{
    Q_GADGET
    QML_ANONYMOUS

public:
    QString image;
    /// The centre that stretches while the corners keep their size. A side without length stretches as a
    /// whole, so a grid with only a width makes a horizontal three-slice image.
    QRectF grid;
    bool tiled = false;
    /// Drawn when there is no image.
    QColor fill;

    bool operator==(const Skin&) const = default;
};
