/*
 * Paints the town as rows of buildings standing on the shore, from the hazy back row to the front
 * one, with landmarks and street trees between and before them. drawTown chooses the heights and
 * the order, drawRow fills the width with fronts, and each front goes to drawTower or drawHouse,
 * which share drawWindows. Distance runs through all of them: it fades the colours, and beyond 0.6
 * it leaves out shading and windows.
 */
#include "sandbox/pictures/Scenery.h"

#include <cmath>

namespace pictures {
namespace {

constexpr QRgb towerWalls[] = {0x5f8fbf, 0x7fb2d0, 0xe9dfd0, 0x4a6c9b, 0xd9a58a, 0x9db8cf};
constexpr QRgb houseWalls[] = {0xf9d379, 0xf29a7a, 0xfff1dc, 0x8cc7c4, 0xe9776b, 0xfbe3bd, 0x94b5e0};
constexpr QRgb clayWalls[] = {0xf0b285, 0xfbe3c4, 0xe59870, 0xfff3e0};
constexpr QRgb roofs[] = {0xc2553d, 0xa8483c, 0x55607a};

} // namespace

void Scenery::drawTown()
{
    // Heights in pixels that the two rear rows are scaled from. Towers on a plain give a back row
    // of about 124 to 248 and a middle row of 90 to 191.
    const double tallest = _scene.town == Towers ? 225 : _scene.town == OldTown ? 135 : 80;
    // Mountains should show above the roofs.
    const double rise = _scene.relief == Plain ? tallest : tallest * 0.78;
    // A village has no back row, so it stays low and open.
    if (_scene.town != Village)
        drawRow(rise * 0.55, rise * 1.1, 0.8);
    drawRow(rise * 0.4, rise * 0.85, 0.42);

    // Whole pixels, so that the two halves of a landmark meet without a line.
    const QPointF first(std::round(_dice.between(360, 440)), shore);
    const QPointF second(std::round(_dice.between(720, 800)), shore);
    // Called twice, once behind the front row and once before it; standsInFront sends each
    // landmark to exactly one of the two calls. The second landmark is painted first, smaller and
    // further right, so the main one wins where they touch. A main landmark that stands in front
    // moves to the middle of the picture.
    const auto drawLandmarks = [&](bool inFront) {
        if (standsInFront(_scene.second) == inFront)
            drawLandmark(_canvas, _scene.second, second, 0.82, _light);
        if (standsInFront(_scene.first) == inFront)
            drawLandmark(_canvas, _scene.first, inFront ? QPointF(width / 2.0, shore) : first, 1, _light);
    };
    drawLandmarks(false);
    if (_scene.town == Towers)
        drawRow(36, 84, 0.05);
    else
        drawRow(30, _scene.town == OldTown ? 62 : 42, 0);
    for (double x = _dice.between(0, 40); x < width; x += _dice.between(24, 120))
        drawTree({x, shore + 2}, _dice.between(0.17, 0.27), 0.04);
    drawLandmarks(true);
}

void Scenery::drawRow(double lowest, double tallest, double distance)
{
    // Begins up to a few dozen pixels outside the left edge and runs past the right one, so no row
    // starts or ends neatly at the border. Each front is at least 38 wide, so the loop comes to an
    // end.
    for (double x = -_dice.below(30); x < width;) {
        const double across = 38 + _dice.below(28);
        const double up = std::round(_dice.between(lowest, tallest));
        const QRectF front(x, shore - up, across, up);
        if (_scene.town == Towers)
            drawTower(front, distance);
        else
            drawHouse(front, distance);
        // Only villages and tower towns have gaps; in the others the houses stand wall to wall and
        // no draw is made.
        x += across + (_scene.town == Village  ? _dice.below(46)
                       : _scene.town == Towers ? _dice.below(12)
                                               : 0);
    }
}

void Scenery::drawTower(const QRectF& front, double distance)
{
    const QColor wall = _light.on(_dice.pick(towerWalls), distance);
    constexpr Outline crowns[] = {"",
                                  "R-30 -20 60 22 0",
                                  "R-34 -18 68 20 0 R-18 -36 36 20 0 R-2 -80 4 46 0",
                                  "M-50 1 V0 L50 -40 V1",
                                  "R-26 -10 30 12 0",
                                  ""};
    // Crown outlines are 100 units wide for the full front, so the scale fits them to any tower.
    // They reach slightly below the roof line, and the wall painted next covers that edge so that
    // no gap shows.
    _canvas.at({front.center().x(), front.top()}, {front.width() / 100, 0.5},
               [&] { _canvas.fill(_dice.pick(crowns), wall); });
    _canvas.box(front, wall);
    if (distance > 0.6)
        return;

    // The right-hand 10 pixels become a side wall in shadow, and windows keep to the rest. The
    // shadow weakens with distance, from 0.19 at 0.05 to about 0.12 at 0.42.
    const QRectF face = front.adjusted(0, 0, -10, 0);
    _canvas.box({face.topRight(), front.bottomRight()}, mix(wall, _light.shadow, 0.2 * (1 - distance)));
    const QColor glass =
        _light.lampsOn() ? mix(_light.window(wall), wall, distance) : mix(wall, Qt::white, 0.45);
    // Lit towers have separate windows; by day half of them have bands across the whole face
    // instead. The band's pitch makes drawWindows find one column: a face 28 wide gives 24 / 20,
    // cut down to 1.
    if (_light.lampsOn() || _dice.chance(0.5))
        drawWindows(face, {5, 6}, {10, 13}, glass);
    else
        drawWindows(face, {face.width() - 10, 3}, {face.width() - 8, 11}, glass);
}

void Scenery::drawHouse(const QRectF& front, double distance)
{
    const bool clay = _scene.town == Medina;
    const QColor wall = _light.on(clay ? _dice.pick(clayWalls) : _dice.pick(houseWalls), distance);
    const QColor roof = _light.on(_scene.ground == Snow ? 0xffffff : _dice.pick(roofs), distance);
    constexpr Outline tiled[] = {"M-56 1 L0 -46 L56 1", "M-54 1 L-36 -30 H36 L54 1 R14 -44 11 18 0",
                                 "M-55 1 L-24 -26 H24 L55 1"};
    constexpr Outline flat[] = {"M-32 1 C-32 -60 32 -60 32 1", "R-50 -20 50 22 0", "",
                                "R-50 -10 16 12 0 R-22 -10 16 12 0 R6 -10 16 12 0 R34 -10 16 12 0"};
    _canvas.box(front, wall);
    // Here the roof comes after the wall, as tiled roofs have eaves that overhang it. A clay house
    // has its flat roof or dome in the colour of the wall.
    _canvas.at({front.center().x(), front.top()}, {front.width() / 100, 0.5},
               [&] { _canvas.fill(clay ? _dice.pick(flat) : _dice.pick(tiled), clay ? wall : roof); });
    if (distance > 0.6)
        return;
    _canvas.box({front.right() - 5, front.top(), 5, front.height()}, mix(wall, _light.shadow, 0.12));
    drawWindows(front.adjusted(0, 0, -4, 0), {6, 10}, {clay ? 19.0 : 14.0, 19},
                mix(_light.window(wall), wall, distance));
}

void Scenery::drawWindows(const QRectF& front, QSizeF pane, QSizeF pitch, const QColor& color)
{
    // Whole columns only, centred and then rounded to a pixel. A tower face 28 wide with a pitch
    // of 10 holds (28 - 4) / 10, so 2 columns.
    const int columns = static_cast<int>((front.width() - 4) / pitch.width());
    const double left = std::round(front.center().x() - ((columns - 1) * pitch.width() + pane.width()) / 2);
    // Rows start 8 pixels below the top and must end more than 4 above the ground, so a house 30
    // high with panes of 10 gets a single row.
    for (double y = front.top() + 8; y + pane.height() < front.bottom() - 4; y += pitch.height()) {
        for (int column = 0; column < columns; ++column) {
            // By day each window is painted and no dice are thrown; with lamps on about 55 in 100
            // are lit and the rest stay wall.
            if (!_light.lampsOn() || _dice.chance(0.55))
                _canvas.box({QPointF(left + column * pitch.width(), y), pane}, color);
        }
    }
}

} // namespace pictures
