/*
 * Paints a city's picture from back to front on one canvas. The slug gives a seed, the seed and
 * slug give a scene, and the scene picks which variant of sky, relief, ground and foreground is
 * drawn. The layers meet at the shore line: relief and houses stand on it, water or land fills
 * what lies below. They share the light, which tints surfaces by distance, and a single Dice, so
 * an extra draw in one layer shifts the random choices in the layers after it.
 */
#include "sandbox/pictures/Scenery.h"

#include "sandbox/pictures/Pictures.h"

#include <cmath>

namespace pictures {
namespace {

// Surface colours before any light falls on them; they pass through the light's on() before they
// are painted.
constexpr QRgb grass = 0x5fb56e;
constexpr QRgb sand = 0xf6d49a;
constexpr QRgb snow = 0xffffff;

} // namespace

// The seed is a 16-bit checksum of the slug's UTF-8 bytes, so it depends on the text alone and a
// city looks the same on each request.
QImage city(const QString& slug)
{
    const qint64 seed = qChecksum(slug.toUtf8());
    return Scenery(sceneOf(slug, seed), seed).draw();
}

// The canvas starts out filled with the sky: zenith colour at the top, horizon colour from y = 380
// (shore - 70) down.
Scenery::Scenery(const Scene& scene, qint64 seed)
    : _scene(scene), _light(Light::of(scene.hour)), _dice{seed},
      _canvas({width, height}, gradient(0, _light.zenith, shore - 70, _light.horizon))
{}

// The order is part of the picture. The town must be finished before drawWater, which reflects
// what stands at the shore, and the foreground comes last so that its trees overlap the rest.
QImage Scenery::draw()
{
    drawSky();
    drawRelief();
    drawTown();
    if (_scene.ground == Water || _scene.ground == Beach)
        drawWater();
    else
        drawLand();
    drawForeground();
    return _canvas.finish();
}

void Scenery::drawSky()
{
    // Dusk has stars too but isn't counted as night, so its sun keeps the stronger halo.
    const bool night = _scene.hour == Night || _scene.hour == Aurora;
    if (night || _scene.hour == Dusk) {
        for (int star = 0; star < 90; ++star) {
            const QPointF place{_dice.between(0, width), _dice.between(0, 260)};
            // Stars fade towards the horizon: opacity is 0.9 at the top and about 0.03 at y = 260,
            // the lowest a star can be, so it never drops below zero.
            _canvas.disc(place, _dice.between(0.8, 2), faded(Qt::white, 0.9 - place.y() / 300));
        }
    }
    // Leaves early, so an aurora sky has stars but no sun, clouds or birds.
    if (_scene.hour == Aurora)
        return drawAurora();

    // A low sun is also a larger one: radius 58 at a height between 150 and 220, against radius 34
    // between 80 and 130 for the other hours.
    const bool low = _scene.hour == Sunset || _scene.hour == Golden || _scene.hour == Dawn;
    const QPointF sun{_dice.between(560, 860), low ? _dice.between(150, 220) : _dice.between(80, 130)};
    const double radius = low ? 58 : 34;
    // Largest first, so the translucent discs pile up and the glow gets stronger towards the sun.
    for (const double halo : {2.6, 1.9, 1.35})
        _canvas.disc(sun, radius * halo, faded(_light.sun, night ? 0.05 : 0.12));
    _canvas.disc(sun, radius, _light.sun);

    for (int cloud = 0; cloud < 4; ++cloud) {
        // Each cloud has its own stretch of 250 pixels. Cloud 1 is fixed at x = 230 and takes no
        // draw for it; the others land 60 to 180 into their stretch.
        const QPointF place{cloud * 250 + (cloud == 1 ? -20 : _dice.between(60, 180)),
                            _dice.between(70, 190)};
        const double size = _dice.between(0.6, 1.15);
        // Skips a cloud that would cover the sun. With radius 58 and size 1 that means a centre
        // less than 142 pixels away sideways and less than 108 in height. The position and size
        // are drawn before this test, so a skipped cloud uses as many draws as a painted one.
        if (std::abs(place.x() - sun.x()) < 84 * size + radius && std::abs(place.y() - sun.y()) < 50 + radius)
            continue;
        // The same blend as the canvas background at this height, so the cloud starts from the sky
        // behind it: y = 190 gives an even mix of zenith and horizon.
        const QColor sky = mix(_light.zenith, _light.horizon, place.y() / (shore - 70));
        const QColor color =
            mix(sky, _light.lampsOn() ? _light.horizon : _light.sun, _light.lampsOn() ? 0.4 : 0.7);
        // A negative horizontal scale mirrors clouds 0 and 2, so that one outline doesn't look
        // repeated.
        _canvas.at(place, {cloud % 2 ? size : -size, size}, [&] {
            _canvas.fill("R-84 -12 168 26 13 O-26 -14 28 26 O16 -22 34 34 O50 -6 20 18", color);
        });
    }
    // The lamp test sits in the loop condition, so no bird flies at sunset, dusk or night. The
    // flock spans 170 to 68 pixels left of the sun's centre, clear of the disc.
    for (int bird = 0; bird < 4 && !_light.lampsOn(); ++bird) {
        _canvas.at({sun.x() - 170 + bird * 34, _dice.between(90, 160)}, {1, 1},
                   [&] { _canvas.stroke("M-10 -3 Q-4 -6 0 1 Q4 -6 10 -3", faded(_light.shadow, 0.6), 2); });
    }
}

void Scenery::drawAurora()
{
    // Three curtains of light, one for each colour, each made of upright strips four pixels wide.
    // The two sine waves bend the lower hem by at most 60 pixels around its level, and each strip
    // fades from 0.4 opacity at the hem to nothing 140 pixels above it.
    for (const QRgb color : {0x9a7bf0U, 0x4df0b0U, 0x7dffc0U}) {
        const double phase = _dice.between(0, 6);
        const double level = _dice.between(150, 250);
        constexpr int ray = 4;
        for (int x = 0; x < width; x += ray) {
            const double hem = level + 46 * std::sin(x / 150.0 + phase) + 14 * std::sin(x / 47.0);
            _canvas.at({double(x), hem}, {1, 1}, [&] {
                _canvas.box({0, -140, ray, 140}, gradient(-140, faded(color, 0), 0, faded(color, 0.4)));
            });
        }
    }
}

void Scenery::drawRelief()
{
    const QColor land = _scene.ground == Snow ? snow : _scene.ground == Sand ? 0xc9805a : 0x3f9070;
    // The foot of a ridge is hazier than its top by 0.2, which looks like mist gathering at the
    // shore.
    const auto misty = [&](double top, double distance) {
        return gradient(top, _light.on(land, distance), shore, _light.on(land, distance + 0.2));
    };
    switch (_scene.relief) {
    case Plain:
        break;
    case Hills:
        drawRidge(285, 42, 130, misty(240, 0.72));
        drawRidge(335, 34, 105, misty(300, 0.48));
        break;
    case Domes:
        // The far row is painted first and is the taller one, or the near row would hide it. The
        // distance adds to the height: 0.74 gives domes of about 209 to 281 pixels, 0.46 gives
        // about 175 to 247.
        for (const double distance : {0.74, 0.46}) {
            for (double x = _dice.between(0, 120); x < width + 100; x += _dice.between(190, 330)) {
                _canvas.at({x, shore}, {_dice.between(0.9, 1.5), _dice.between(0.5, 0.8) + distance * 0.5},
                           [&] {
                               _canvas.fill("M-170 0 C-70 -50 -70 -240 0 -240 C70 -240 60 -70 170 0",
                                            _light.on(land, distance));
                           });
            }
        }
        break;
    case Peaks:
        drawPeaks(320, 0.6);
        drawRidge(345, 26, 120, misty(300, 0.5));
        break;
    }
}

// The mountain outline is 300 units high, so dividing by 300 turns the wanted height into a scale;
// 320 gives summits between 224 and 336 pixels above the shore.
void Scenery::drawPeaks(double tallest, double distance)
{
    const QColor rock = _light.on(0x56679a, distance);
    const QColor cap = mix(_light.on(snow, 0.15), _light.sun, 0.3);
    // The order decides who overlaps whom: the outer peaks go first, then the middle one, and
    // peaks 1 and 3 stand in front of their neighbours.
    for (const int place : {0, 4, 2, 1, 3}) {
        const double size = tallest / 300 * _dice.between(0.7, 1.05);
        _canvas.at({place * 225 + _dice.between(0, 80), shore}, {size, size}, [&] {
            _canvas.fill("M-320 0 L-130 -170 L-100 -186 L0 -300 L90 -204 L130 -184 L320 0", rock);
            _canvas.fill("M0 -300 L75 -220 L44 -230 L26 -204 L0 -232 L-30 -206 L-42 -228 L-72 -218", cap);
            // The shaded right flank comes after the snow cap so that it darkens rock and snow
            // alike.
            _canvas.fill("M0 -300 L90 -204 L130 -184 L320 0 H60 L10 -120 L26 -204",
                         faded(_light.shadow, 0.13));
        });
    }
}

// A hill line made of two sine waves, filled down to the bottom of the picture. It stays within
// 1.35 times the swell of its base: base 285 and swell 42 keep it between about y = 228 and y =
// 342. The second wave is 2.3 times as fast, which keeps the hills from looking evenly spaced.
void Scenery::drawRidge(double base, double swell, double wavelength, const QBrush& brush)
{
    const double phase = _dice.between(0, 100);
    // Starts with the two bottom corners, right then left, so that the skyline can follow from
    // left to right and the outline closes without crossing itself.
    QPolygonF ridge{QPointF(width, height), QPointF(0, height)};
    for (int x = 0; x <= width; x += 10) {
        const double angle = x / wavelength + phase;
        ridge << QPointF(x, base + swell * (std::sin(angle) + 0.35 * std::sin(angle * 2.3)));
    }
    _canvas.polygon(ridge, brush);
}

void Scenery::drawWater()
{
    const QColor shallows =
        _scene.ground == Beach ? _light.on(0x4fe0d0) : mix(_light.water, _light.horizon, 0.4);
    _canvas.box({0, shore, width, height - shore}, gradient(shore, shallows, height, _light.water));
    // Must follow the water's fill, which would cover the reflection, and come before the glints
    // and boats, which lie on top of it.
    _canvas.reflect(shore, _scene.ground == Beach ? 0.3 : 0.55);
    // A strip from 3 pixels above the shore to 5 below it hides the seam between the houses and
    // their reflection.
    _canvas.box({0, shore - 3, width, 8}, _light.on(_scene.ground == Beach ? sand : 0x6d6a78));
    for (int glint = 0; glint < 26; ++glint) {
        _canvas.box({_dice.between(0, width), _dice.between(shore + 14, height), _dice.between(18, 70), 2.5},
                    faded(_light.sun, 0.28), 1);
    }
    // The small boat is the far one: at size 0.55 it floats at y = 488.5, higher up than the
    // larger one at y = 513, and is painted first.
    for (const double size : {0.55, 0.9}) {
        _canvas.at({_dice.between(0, 130) + (size < 0.6 ? 660 : 430), shore + size * 70}, {size, size}, [&] {
            _canvas.fill("O0 13 46 4", faded(_light.shadow, 0.25));
            _canvas.fill("M-36 0 H38 L26 13 H-28", _light.on(0xd9503f));
            _canvas.fill("M-2 -4 V-78 Q-26 -44 -32 -4 M3 -4 V-64 L30 -4",
                         mix(_light.on(snow), _light.sun, 0.5));
        });
    }
}

void Scenery::drawLand()
{
    const QColor land = _scene.ground == Park ? grass : _scene.ground == Sand ? 0xf0b070 : snow;
    // With lamps on the ground takes colour from the haze, otherwise a little from the sun.
    const QColor lit =
        _light.lampsOn() ? mix(_light.on(land), _light.haze, 0.45) : mix(_light.on(land), _light.sun, 0.12);
    _canvas.box({0, shore, width, height - shore}, lit);
    drawRidge(shore + 42, 12, 150, mix(lit, _light.shadow, 0.14));
    if (_scene.ground == Park) {
        _canvas.fill("M470 450 C380 480 600 500 420 600 H600 C700 500 420 482 492 450", _light.on(0xf7e6c0));
    } else {
        drawRidge(shore + 100, 18, 170, mix(lit, _light.shadow, 0.2));
    }
    // Leaves the middle of the picture free, where the park's path begins.
    for (const double x : {250, 330, 690, 770})
        drawTree({x + _dice.between(-24, 24), shore + _dice.between(30, 70)}, _dice.between(0.3, 0.42), 0.05);
}

void Scenery::drawForeground()
{
    constexpr Outline bank = "M0 516 C140 506 260 560 430 600 H0";
    if (_scene.ground == Beach) {
        constexpr Outline beach = "M0 500 C220 500 380 580 980 584 V600 H0";
        // The foam is stroked before the sand is filled, so the sand covers the inner half and
        // about 8 of its 16 pixels remain on the water's side.
        _canvas.stroke(beach, faded(_light.on(snow), 0.7), 16);
        _canvas.fill(beach, mix(_light.on(sand), _light.sun, 0.15));
        _canvas.at({270, 570}, {1, 1}, [&] {
            _canvas.fill("O6 2 44 6", faded(_light.shadow, 0.18));
            _canvas.stroke("M0 0 L-8 -62", _light.on(0x7a5a48), 3);
            _canvas.fill("M-56 -46 Q-18 -106 42 -60", _light.on(0xf0564a));
            _canvas.fill("M-24 -51 Q-22 -70 -12 -79 Q4 -72 10 -56", _light.on(snow));
        });
    } else if (_scene.ground == Water || _scene.ground == Park) {
        _canvas.fill(bank, mix(_light.on(grass), _light.shadow, 0.45));
    }
    const double size = _scene.flora == Palms ? 1.25 : 0.85;
    // The nearer tree at the left edge is painted second, larger and darker, so it overlaps this
    // one.
    drawTree({_dice.between(120, 150), 572}, size * 0.72, -0.25);
    drawTree({_dice.between(40, 70), 584}, size, -0.35);
}

void Scenery::drawTree(QPointF foot, double scale, double distance)
{
    // A negative distance is nearer than the town, where things stand dark against the light.
    const auto toned = [&](QRgb color) {
        // Light::on expects a distance from 0 to 1, so the sign is handled here: -0.35 becomes 35
        // per cent of shadow over the lit colour, with no haze.
        return distance < 0 ? mix(_light.on(color), _light.shadow, -distance) : _light.on(color, distance);
    };
    const QColor trunk = toned(0x80583f);
    const QColor leaves = toned(_scene.flora == Leafy ? 0x4fae62 : 0x2f9663);
    const QColor shade = _light.shaded(leaves);
    // The vertical scale is negative, so tree outlines are written upwards, with the foot at 0 and
    // the crown at positive y.
    _canvas.at(foot, {scale, -scale}, [&] {
        switch (_scene.flora) {
        case Leafy:
            _canvas.fill("R-6 0 12 90 3", trunk);
            _canvas.fill("O34 100 42 40 O-34 96 40 38 O0 90 44 34", shade);
            _canvas.fill("O-4 142 48 48 O-36 110 34 32 O18 116 36 32", leaves);
            break;
        case Palms:
            _canvas.fill("M-7 0 Q-8 110 20 200 H27 Q4 110 7 0", trunk);
            _canvas.at({23, 200}, {1, 1}, [&] {
                _canvas.bothSides([&] {
                    _canvas.fill("M0 0 Q56 0 62 -62 Q36 -22 0 0 M0 0 Q30 62 78 44 Q36 36 0 0", shade);
                    _canvas.fill("M0 0 Q62 44 98 -18 Q54 8 0 0 M0 0 Q-4 50 32 70 Q16 36 0 0", leaves);
                });
            });
            break;
        case Pines:
            _canvas.fill("R-5 0 10 40 2", trunk);
            _canvas.fill("M-56 26 L-22 84 H-42 L-14 136 H-28 L0 204 L28 136 H14 L42 84 H22 L56 26", leaves);
            // Retraces the right half of the crown, so the shade fits its edge. The two outlines
            // must change together, as must those of the cypress below.
            _canvas.fill("M0 204 L28 136 H14 L42 84 H22 L56 26 H0", shade);
            break;
        case Cypresses:
            _canvas.fill("R-4 0 8 30 2", trunk);
            _canvas.fill("M0 14 C-44 20 -24 140 0 226 C24 140 44 20 0 14", leaves);
            _canvas.fill("M0 226 C24 140 44 20 0 14", shade);
            break;
        }
    });
}

} // namespace pictures
