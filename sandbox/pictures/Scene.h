// What the picture of a city is made of: its light, its land and its landmarks.
#pragma once

#include "sandbox/pictures/Canvas.h"

#include <QString>

namespace pictures {

enum Hour { Noon, Morning, Golden, Sunset, Dawn, Dusk, Night, Aurora };
enum Relief { Plain, Hills, Domes, Peaks };
enum Town { Towers, OldTown, Village, Medina };
enum Ground { Water, Beach, Park, Sand, Snow };
enum Flora { Leafy, Palms, Pines, Cypresses };

enum Landmark {
    None,
    ArchBridge,
    Arena,
    Campanile,
    Church,
    ClockTower,
    Congress,
    Dome,
    Gate,
    IronTower,
    Lighthouse,
    Minaret,
    Mosque,
    Needle,
    Obelisk,
    Pagoda,
    RedBridge,
    Skyscraper,
    Spires,
    Statue,
    StayedBridge,
    Stupa,
    Temple,
    TvTower,
    Wheel,
    Windmill,
};

struct Scene
{
    Hour hour;
    Relief relief;
    Town town;
    Ground ground;
    Flora flora;
    Landmark first;
    Landmark second = None;
};

[[nodiscard]] Scene sceneOf(const QString& slug, qint64 seed);

/// The colours of an hour of the day.
struct Light
{
    QColor zenith;
    QColor horizon;
    QColor sun;
    QColor haze;
    QColor shadow;
    QColor water;
    double darkness;

    [[nodiscard]] static Light of(Hour hour);

    /// How a surface looks in this light, at a distance from 0 (at hand) to 1 (lost in the haze).
    [[nodiscard]] QColor on(const QColor& surface, double distance = 0) const
    {
        return mix(mix(surface, shadow, darkness), haze, distance);
    }
    [[nodiscard]] QColor shaded(const QColor& color) const { return mix(color, shadow, 0.22); }
    [[nodiscard]] bool lampsOn() const { return darkness > 0.4; }
    [[nodiscard]] QColor window(const QColor& wall) const
    {
        return lampsOn() ? QColor(0xffd98a) : mix(wall, shadow, 0.5);
    }
};

/// Whether the landmark belongs in front of the houses, as a bridge does.
[[nodiscard]] bool standsInFront(Landmark landmark);
void drawLandmark(Canvas& canvas, Landmark landmark, QPointF foot, double scale, const Light& light);

} // namespace pictures
