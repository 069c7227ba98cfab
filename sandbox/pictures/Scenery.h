// The layers of a city's picture. Each is drawn over the ones before it.
#pragma once

#include "sandbox/pictures/Dice.h"
#include "sandbox/pictures/Scene.h"

namespace pictures {

// Made for one picture: construct it with a scene and a seed, then call draw() once, since the
// canvas and the dice carry over from layer to layer.
class Scenery
{
public:
    Scenery(const Scene& scene, qint64 seed);

    [[nodiscard]] QImage draw();

private:
    static constexpr int width = 980;
    static constexpr int height = 600;
    // Distance from the top at which houses stand and the ground begins, which leaves 150 pixels
    // for water or land.
    static constexpr int shore = 450;

    void drawSky();
    void drawAurora();
    void drawRelief();
    void drawPeaks(double tallest, double distance);
    void drawRidge(double base, double swell, double wavelength, const QBrush& brush);

    void drawTown();
    void drawRow(double lowest, double tallest, double distance);
    void drawTower(const QRectF& front, double distance);
    void drawHouse(const QRectF& front, double distance);
    void drawWindows(const QRectF& front, QSizeF pane, QSizeF pitch, const QColor& color);

    void drawWater();
    void drawLand();
    void drawForeground();
    void drawTree(QPointF foot, double scale, double distance);

    Scene _scene;
    Light _light;
    Dice _dice;
    // Must stay declared after the light, whose colours the constructor uses for its background.
    Canvas _canvas;
};

} // namespace pictures
