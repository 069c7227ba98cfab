/*
 * Draws square map tiles of an invented town. tile() clamps the request and hands it to
 * TileDrawing, which works out which part of the plan the tile can show and then paints land
 * cover, blocks, streets, parks, rivers and roads in that order. Features are decided in plan
 * coordinates, measured in blocks, and toPixel bends, turns and scales them only at the end.
 * Random choices come from a Dice seeded with the kind of feature and its cell, so neighbouring
 * tiles reach the same answer without sharing anything.
 */
#include "sandbox/pictures/Canvas.h"
#include "sandbox/pictures/Dice.h"
#include "sandbox/pictures/Pictures.h"

#include <QtMath>

#include <cmath>

// The town is planned on a square grid whose unit is one block, and the grid is then bent and turned so that
// it looks grown. All of it is a function of the place alone: that is why tiles and zoom levels agree.
namespace pictures {
namespace {

constexpr int tileSize = 256;
constexpr int blockZoom = 18; // where a block is as large as a tile
constexpr int deepestZoom = 24;
constexpr int districtSize = 4;
constexpr double gridAngle = 17;

constexpr QRgb land = 0xf3efe7;
constexpr QRgb building = 0xe2dbd0;
constexpr QRgb park = 0xc8e6b4;
constexpr QRgb water = 0xa6d3ee;

// Goes first into the seed of a Dice, so that a block and a street with the same coordinates don't
// get the same throws. Reordering the values would redraw the whole town.
enum Feature { Woods, District, Block, Street };
enum Direction { Down, Across, Diagonal };

/// Waves of all sizes, so that roads wind at every zoom.
double sway(double along)
{
    double offset = 0;
    // Seven waves, from a reach of 2.3 blocks to one of about 14,500, each 4.3 times the one
    // before. The height grows with the reach, so each wave tilts a line by at most 0.1 whatever
    // its size. Adding the reach to the angle keeps the waves from all being zero at the origin.
    for (double reach = 2.3; reach < 30000; reach *= 4.3)
        offset += 0.1 * reach * std::sin(along / reach + reach);
    return offset;
}

class TileDrawing
{
public:
    // A block measures 256 pixels at zoom 18 and halves with each step out, so 8 at zoom 13. The
    // corner is computed in double because at zoom 24 a tile number times 256 can reach about 4.29
    // billion, too much for an int.
    TileDrawing(int z, int x, int y)
        : _blockPixels(std::ldexp(tileSize, z - blockZoom)),
          _corner(double(x) * tileSize, double(y) * tileSize)
    {
        // The margin takes in wide strokes and the bends between the corners.
        constexpr double margin = 40;
        QPolygonF corners;
        for (const QPointF& pixel :
             QPolygonF(QRectF(0, 0, tileSize, tileSize).adjusted(-margin, -margin, margin, margin)))
            corners << toPlan(pixel);
        // An upright box around the four turned corners, so it takes in somewhat more than the
        // tile; cells outside the tile are simply drawn off the canvas.
        _area = corners.boundingRect();
    }

    [[nodiscard]] QImage draw()
    {
        drawWoods();
        // Blocks and streets appear from zoom 13, parks from zoom 11. Parks come after the streets
        // so that they cover those that would cross them, and roads come last so that they bridge
        // the rivers.
        if (_blockPixels >= 8) {
            forCells(1, [this](QPoint block) { drawBlock(block); });
            drawStreets();
        }
        if (_blockPixels >= 2)
            forCells(districtSize, [this](QPoint district) { drawPark(district); });
        drawRivers();
        drawRoads();
        return _canvas.finish();
    }

private:
    [[nodiscard]] QPointF toPixel(QPointF plan) const
    {
        // The second line uses the x that this one has already moved. That is what makes the bend
        // exactly reversible.
        plan.rx() += sway(plan.y());
        plan.ry() -= sway(plan.x());
        return _turn.map(plan) * _blockPixels - _corner;
    }

    [[nodiscard]] QPointF toPlan(QPointF pixel) const
    {
        QPointF plan = _turn.inverted().map((pixel + _corner) / _blockPixels);
        // Undoes toPixel in reverse, y before x: y was moved by the shifted x, which is still at
        // hand here, and x by the original y, which this line restores. Swapping the two lines
        // would break the round trip.
        plan.ry() += sway(plan.x());
        plan.rx() -= sway(plan.y());
        return plan;
    }

    [[nodiscard]] QPolygonF toPixels(const QRectF& plan) const
    {
        return {{toPixel(plan.topLeft()), toPixel(plan.topRight()), toPixel(plan.bottomRight()),
                 toPixel(plan.bottomLeft())}};
    }

    /// The smallest of `spacing`, twice that, four times that... which is at least `pixels` wide.
    [[nodiscard]] double thinned(double spacing, double pixels) const
    {
        // Doubling rather than stepping keeps lines in place: each one drawn from afar is also
        // among those drawn close up. With spacing 32 and a minimum of 200 pixels, zoom 13 keeps
        // 32 blocks (256 pixels), while zoom 10, at one pixel a block, goes to 256.
        while (spacing * _blockPixels < pixels)
            spacing *= 2;
        return spacing;
    }

    void forCells(double size, const std::function<void(QPoint)>& visit) const
    {
        // Rounds down, also for negative coordinates, so cells only partly inside the area are
        // visited as well. The visitor receives the cell's index, not its position in blocks.
        for (int row = qFloor(_area.top() / size); row * size < _area.bottom(); ++row) {
            for (int column = qFloor(_area.left() / size); column * size < _area.right(); ++column)
                visit({column, row});
        }
    }

    /// Parallel lines through the tile, `spacing` blocks apart; `shift` moves them sideways along their way.
    [[nodiscard]] QPainterPath lines(Direction direction, double spacing,
                                     double (*shift)(double) = nullptr) const
    {
        // Must be no less than the largest shift passed in, or a line that bends into the tile
        // from outside would be missed. The rivers shift by at most 4 + 1.3 + 2.2 = 7.5.
        constexpr double widestShift = 8;
        // Lines across are computed as lines down with the axes swapped, and each point is swapped
        // back below.
        const QRectF area =
            direction == Across ? QRectF(_area.y(), _area.x(), _area.height(), _area.width()) : _area;
        const double slope = direction == Diagonal ? 1 : 0;
        const double reach = shift ? widestShift : 0;
        const double step = 8 / _blockPixels;
        // A diagonal crosses the area when its x minus its y lies between left minus bottom and
        // right minus top; for the other directions the slope is 0 and only the sides count.
        const double first = area.left() - slope * area.bottom() - reach;
        const double last = area.right() - slope * area.top() + reach;

        QPainterPath path;
        for (int line = qCeil(first / spacing); line * spacing < last; ++line) {
            QPolygonF points;
            // Points lie 8 pixels apart at multiples of the step, so adjacent tiles bend a line at
            // the same places. The loop goes one point past the lower edge so that the line
            // doesn't stop short.
            for (int point = qFloor(area.top() / step); (point - 1) * step < area.bottom(); ++point) {
                const double along = point * step;
                const QPointF plan(
                    line * spacing + slope * along + (shift ? shift(along + line * spacing) : 0), along);
                points << toPixel(direction == Across ? plan.transposed() : plan);
            }
            path.addPolygon(points);
        }
        return path;
    }

    [[nodiscard]] QPainterPath blob(QPointF centre, double radius, Dice& dice) const
    {
        constexpr int corners = 9;
        QPolygonF ring;
        for (int corner = 0; corner < corners; ++corner)
            ring << toPixel(centre +
                            QLineF::fromPolar(radius * dice.between(0.55, 1), corner * 360.0 / corners).p2());
        // The corners are only control points: the curve runs from the middle of one side to the
        // middle of the next, which gives a closed outline without kinks. The caller's dice move
        // on by nine throws.
        QPainterPath path((ring.last() + ring.first()) / 2);
        for (int corner = 0; corner < corners; ++corner)
            path.quadTo(ring[corner], (ring[corner] + ring[(corner + 1) % corners]) / 2);
        return path;
    }

    /// Land cover shows only from afar, each size of it fading as the map comes closer.
    void drawWoods()
    {
        // Only patches between 32 and 256 pixels wide are drawn. At zoom 14 a patch of 16 blocks
        // is exactly 256 and faint; from zoom 15 it would be 512, so the loop ends at once.
        for (int size = 16; size * _blockPixels <= 256; size *= 2) {
            const double pixels = size * _blockPixels;
            if (pixels < 32)
                continue;
            forCells(size, [&](QPoint cell) {
                Dice dice{Woods, size, cell.x(), cell.y()};
                if (dice.chance(0.3))
                    _canvas.fill(blob((cell + QPointF(0.5, 0.5)) * size, size / 2.0, dice),
                                 faded(park, pixels > 128 ? 0.25 : 0.55));
            });
        }
    }

    void drawBlock(QPoint block)
    {
        Dice dice{Block, block.x(), block.y()};
        const QRectF plot(block, QSizeF(1, 1));
        if (dice.chance(0.06))
            return _canvas.polygon(toPixels(plot), QColor(park));
        if (dice.chance(0.12))
            _canvas.polygon(toPixels(plot), QColor(dice.chance(0.5) ? 0xf7e6dc : 0xf8f0d4));
        // Buildings start at zoom 16. The throws for park and tint come before this test, so a
        // block keeps its colour when its buildings appear.
        if (_blockPixels < 64)
            return;
        constexpr int lots = 3;
        constexpr double pavement = 0.13;
        constexpr double lot = (1 - 2 * pavement) / lots;
        // Nine lots of about 0.25 block each inside the pavement. Each building is 0.65 to 1.05 of
        // its lot, and about one lot in five stays empty.
        for (int index = 0; index < lots * lots; ++index) {
            const int row = index / lots;
            const QPointF corner =
                plot.topLeft() + QPointF(pavement + index % lots * lot, pavement + row * lot);
            const QSizeF size{lot * dice.between(0.65, 1.05), lot * dice.between(0.65, 1.05)};
            if (dice.chance(0.8))
                _canvas.polygon(toPixels({corner, size}), QColor(building));
        }
    }

    void drawStreets()
    {
        QPainterPath streets;
        forCells(1, [&](QPoint block) {
            Dice dice{Street, block.x(), block.y()};
            // Each block owns only the two sides that start at its own corner, so no street is
            // decided twice by neighbouring blocks.
            for (const QPoint& way : {QPoint(1, 0), QPoint(0, 1)}) {
                if (dice.chance(0.84))
                    streets.addPolygon({{toPixel(block), toPixel(block + way)}});
            }
        });
        drawRoad(streets, 0.095, 0.8, Qt::white, 0xddd6ca);
    }

    void drawPark(QPoint district)
    {
        Dice dice{District, district.x(), district.y()};
        if (!dice.chance(0.2))
            return;
        // An offset of 0 to 2 plus a width of 2 keeps the park inside its district of 4 blocks, so
        // the roads along the district's edge don't cut through it.
        const QRectF grounds(district * districtSize + QPoint{dice.below(3), dice.below(3)}, QSizeF(2, 2));
        _canvas.polygon(toPixels(grounds.adjusted(0.07, 0.07, -0.07, -0.07)), QColor(park));
        if (_blockPixels >= 32)
            _canvas.stroke(blob(grounds.center(), 0.92, dice), 0xeef5df, _blockPixels * 0.03);
        // The pond has dice of its own because the path above throws some only from zoom 13 + 2
        // on; sharing them would change the pond's shape between zooms.
        Dice pond{District, district.x(), district.y(), water};
        if (pond.chance(0.7))
            _canvas.fill(blob(grounds.center(), 0.5, pond), QColor(water));
    }

    void drawRivers()
    {
        // Each river passes its own position into the wave, so no two need to bend alike.
        const QPainterPath rivers = lines(Down, thinned(32, 200), [](double along) {
            return 4 + 1.3 * std::sin(along / 2.1) + 2.2 * std::sin(along / 5.3);
        });
        const double width = std::max(0.55 * _blockPixels, 2.0);
        _canvas.stroke(rivers, park, width * 1.55);
        _canvas.stroke(rivers, water, width);
    }

    void drawRoads()
    {
        const auto grid = [this](double spacing) {
            QPainterPath roads = lines(Down, spacing);
            roads.addPath(lines(Across, spacing));
            return roads;
        };
        // Spacings of 4, 8 and 24 blocks, minor roads first, so that the larger ones lie on top
        // where they meet.
        drawRoad(grid(thinned(districtSize, 32)), 0.15, 1.4, Qt::white, 0xd6cec0);
        drawRoad(grid(thinned(2 * districtSize, 128)), 0.18, 2, 0xfdeeb0, 0xe5cb82);
        drawRoad(lines(Diagonal, thinned(6 * districtSize, 320)), 0.21, 2.4, 0xfbcf9a, 0xe3a86c);
    }

    void drawRoad(const QPainterPath& road, double blocksWide, double leastPixels, const QColor& color,
                  const QColor& kerb)
    {
        const double width = std::max(blocksWide * _blockPixels, leastPixels);
        // The kerb is a wider stroke beneath, showing 0.8 pixels on each side. The whole network
        // gets its kerb before its surface, so junctions stay open. Below 2 pixels the kerb would
        // swamp the road and is left out.
        if (width >= 2)
            _canvas.stroke(road, kerb, width + 1.6);
        _canvas.stroke(road, color, width);
    }

    const double _blockPixels;
    const QPointF _corner;
    const QTransform _turn = QTransform().rotate(gridAngle);
    QRectF _area; ///< The part of the plan that can show on the tile.
    Canvas _canvas{{tileSize, tileSize}, QColor(land)};
};

} // namespace

QImage tile(int z, int x, int y)
{
    // The zoom is clamped first because the highest tile number depends on it: zoom 1 has tiles 0
    // and 1, so a request for 5 gets tile 1.
    const int zoom = std::clamp(z, 0, deepestZoom);
    const int last = (1 << zoom) - 1;
    return TileDrawing(zoom, std::clamp(x, 0, last), std::clamp(y, 0, last)).draw();
}

} // namespace pictures
