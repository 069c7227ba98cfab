/*
 * Paints a 980 by 600 picture for a category, strictly from back to front: wall, pale disc,
 * specks, floor, shadow, then a still life. `tip` takes the still life from `stillLifeOf` as an
 * ordered list of one-colour layers, and each layer can cover those before it. All layers use
 * coordinates relative to one origin on the floor, so a whole scene is moved or mirrored at once.
 * The wall colour, the specks and the mirroring come from a single `Dice` made from the category
 * and the seed, which makes the order of its draws part of the result.
 */
#include "sandbox/pictures/Canvas.h"
#include "sandbox/pictures/Dice.h"
#include "sandbox/pictures/Pictures.h"

#include <map>
#include <vector>

namespace pictures {
namespace {

// These values carry no alpha byte. `QColor` ignores the alpha of a `QRgb` and makes the colour
// opaque; reading them with `QColor::fromRgba` instead would make them fully transparent.
constexpr QRgb white = 0xfffaf0;
constexpr QRgb ink = 0x33384f;
constexpr QRgb red = 0xe8564a;
constexpr QRgb yellow = 0xf9c04a;
constexpr QRgb green = 0x4fae6e;
constexpr QRgb teal = 0x2b93a6;
constexpr QRgb wood = 0xb9774a;
constexpr QRgb glass = 0xdff3f7;
constexpr QRgb skin = 0xe9b088;

// The pale disc, the specks and the floor are mixed from the chosen entry, so a new wall needs
// just this one value.
constexpr QRgb walls[] = {0xffd9a0, 0xa9dcd6, 0xf9c4b8, 0xbcd0f2, 0xcfe3b0, 0xdac9ee};

/// One colour of a still life, whose origin is the middle of the surface it stands on.
struct Layer
{
    QRgb color;
    // y grows downwards, so what stands on the surface has negative y. One outline may hold
    // several separate shapes, which then share the colour and the line width.
    Outline outline;
    int lineWidth = 0; ///< 0 fills the outline.
};

// The numbers are compared with the `categoryId` given to `tip`. Those without a value count on
// from `Drink`, so `Shop` is 11 and `Miscellaneous` is 19; a name inserted in between would shift
// all that follow and give them the wrong pictures.
enum Category { Eat = 2, Drink = 10, Shop, Music, Views, Art, Sport, Sleep, People, Traps, Miscellaneous };

// The reference points into a static map and stays valid after the call.
const std::vector<Layer>& stillLifeOf(int categoryId)
{
    // Built once, on the first call. Within a category the order of the layers is the order of
    // painting: in `Sleep`, the second 0x2f3f73 layer lies over part of the yellow one in the
    // colour of the panel behind it, so moving it up would bring the hidden part back.
    static const std::map<int, std::vector<Layer>> stillLifes = {
        {Eat,
         {{white,
           "M-50 -230 Q-74 -256 -50 -280 Q-30 -300 -50 -322 M10 -240 Q-14 -266 10 -290 Q30 -310 10 -330 M70 "
           "-230 Q46 -256 70 -280",
           9},
          {yellow, "O0 -150 132 62"},
          {0xe09a2f, "M-104 -150 Q-60 -216 -10 -150 M-50 -150 Q10 -226 60 -150 M20 -150 Q70 -206 110 -150",
           6},
          {red, "O-66 -186 24 24 O52 -196 22 22"},
          {green,
           "M-10 -200 Q-46 -214 -36 -240 Q-4 -232 -10 -200 M-8 -200 Q-6 -236 28 -232 Q24 -204 -8 -200"},
          {teal, "M-170 -150 H170 Q164 -40 66 -14 V0 H-66 V-14 Q-164 -40 -170 -150"},
          {white, "R-176 -158 352 18 9 O-90 -96 10 10 O-30 -86 10 10 O30 -86 10 10 O90 -96 10 10"},
          {ink, "M-250 -6 V-170 M-274 -240 V-190 Q-250 -150 -226 -190 V-240 M-250 -240 V-170 M250 -6 V-150",
           12},
          {ink, "O250 -196 32 50"}}},
        {Drink,
         {{0x2f7d5b, "M-240 0 V-170 Q-240 -204 -212 -224 V-300 H-178 V-224 Q-150 -204 -150 -170 V0"},
          {red, "R-215 -312 40 44 4"},
          {white, "R-240 -140 90 84 0"},
          {red, "O-195 -98 20 20"},
          {yellow, "O96 -250 40 40"},
          {glass, "M-104 -250 H104 L6 -130 V-16 L62 0 H-62 L-6 -16 V-130"},
          {0xf2766b, "M-76 -232 H76 L0 -142"},
          {ink, "M-4 -186 L-58 -296", 5},
          {green, "O-18 -212 14 14"},
          {glass, "M166 -190 H276 L262 0 H180"},
          {0xf9a23c, "M177 -156 H265 L254 -14 H188"},
          {0xffd9a0, "R192 -144 30 30 6 R218 -104 30 30 6"},
          {teal, "M226 -160 L244 -244 L284 -260", 9}}},
        {Shop,
         {{white, "R-210 -290 420 290 6"},
          {teal, "R-224 -312 448 40 8 R70 -168 104 168 6"},
          {0xa9dbe8, "R-176 -168 212 126 6 R86 -152 72 84 4"},
          {red, "M-214 -272 H214 L240 -206 H-240 O-200 -206 40 26 O-40 -206 40 26 O120 -206 40 26"},
          {0xffe3cf, "M-143 -272 H-71 L-80 -206 H-160 M0 -272 H71 L80 -206 H0 M143 -272 H214 L240 -206 H160 "
                     "O-120 -206 40 26 O40 -206 40 26 O200 -206 40 26"},
          {0x6a55a8, "M-134 -146 H-106 L-108 -112 L-82 -50 H-158 L-132 -112"},
          {red, "M-44 -136 H-8 L18 -112 L4 -100 L-4 -106 V-56 H-48 V-106 L-56 -100 L-70 -112"},
          {ink, "M246 -96 C246 -146 294 -146 294 -96", 6},
          {yellow, "M226 -102 H314 L324 0 H216 O160 -56 6 6"}}},
        {Music,
         {{0xe08a3c, "O0 -72 92 72 O0 -162 68 54"},
          {0x7a4630, "R-12 -312 24 160 0 R-20 -346 40 48 9 R-36 -62 72 14 5"},
          {ink, "O0 -140 28 28"},
          {white, "M-6 -56 V-310 M6 -56 V-310", 2},
          {ink, "R-300 -150 140 150 14 M170 -280 L256 -304 V-280 L170 -256 R170 -270 9 90 0 R247 -294 9 90 0 "
                "O156 -180 23 18 O233 -204 23 18"},
          {teal, "O-230 -62 44 44 O-230 -126 11 11 R-190 -300 9 84 0 O-204 -216 23 18 M-190 -300 Q-140 -290 "
                 "-146 -250 Q-160 -274 -190 -272"},
          {glass, "O-230 -62 16 16"},
          {red, "R160 -96 140 96 10"},
          {white, "R154 -106 152 20 8 R154 -16 152 16 8"},
          {white, "M166 -86 L192 -16 L218 -86 L244 -16 L270 -86 L294 -16", 4}}},
        {Views,
         {{white, "R-60 -316 340 250 8"},
          {0x8fd3ee, "R-44 -300 308 196 2"},
          {yellow, "O206 -252 26 26"},
          {0x6f86b8, "M-44 -104 L80 -268 L210 -104"},
          {white, "M80 -268 L116 -222 L94 -230 L80 -212 L64 -230 L45 -222"},
          {green, "M-44 -104 V-130 Q60 -160 130 -130 Q200 -190 264 -160 V-104"},
          {red, "R-244 -190 46 26 6"},
          {ink, "R-270 -172 290 172 22 M-180 -170 L-160 -206 H-90 L-70 -170"},
          {teal, "R-270 -126 290 84 0"},
          {white, "O-125 -86 68 68 R-36 -158 38 20 5"},
          {ink, "O-125 -86 52 52"},
          {0x6fb9e0, "O-125 -86 30 30"},
          {white, "O-136 -98 9 9"}}},
        {Art,
         {{wood, "M-110 -6 L-30 -326 M110 -6 L30 -326 M-150 -86 H150", 14},
          {white, "R-160 -304 320 210 4"},
          {teal, "M-140 -114 V-180 Q-70 -240 0 -180 Q70 -130 140 -190 V-114"},
          {red, "O64 -236 40 40"},
          {yellow, "M-120 -114 L-56 -270 L8 -114"},
          {0xd9694a,
           "M-296 0 C-350 -80 -290 -110 -286 -130 L-298 -160 H-232 L-244 -130 C-240 -110 -180 -80 -234 0"},
          {ink, "M-310 -70 H-220", 10},
          {wood, "M240 -80 L220 -190 M264 -80 L272 -206", 8},
          {red, "O217 -204 11 22"},
          {teal, "O273 -220 11 22"},
          {ink, "R208 -96 88 96 10"}}},
        {Sport,
         {{ink, "O-160 -98 92 92 O160 -98 92 92", 13},
          {white,
           "M-240 -98 H-80 M-160 -178 V-18 M-216 -154 L-104 -42 M-216 -42 L-104 -154 M240 -98 H80 M160 -178 "
           "V-18 M216 -154 L104 -42 M216 -42 L104 -154",
           3},
          {red, "M-160 -98 L-70 -226 H110 L-16 -98 H-160 M-16 -98 L-82 -254 M160 -98 L96 -270", 14},
          {ink, "M-114 -260 H-54 M96 -272 H140 Q170 -262 146 -236 M-16 -98 L6 -58 H26", 13},
          {yellow, "O-16 -98 22 22 O-160 -98 11 11 O160 -98 11 11"}}},
        {Sleep,
         {{white, "R-130 -326 190 140 10"},
          {0x2f3f73, "R-120 -316 170 120 5"},
          {yellow, "O-20 -262 32 32 O-90 -286 4 4 O-72 -230 3 3"},
          {0x2f3f73, "O-4 -272 27 27"},
          {wood, "R-290 -200 26 200 12 R140 -140 26 140 12 R-280 -62 430 32 0 R200 -92 104 92 8"},
          {white, "R-264 -112 404 52 12 R-256 -154 104 48 22"},
          {teal, "R-150 -134 290 90 22"},
          {0x7cc7cf, "R-156 -136 56 94 16"},
          {ink, "R248 -160 8 64 0 R228 -102 48 10 4 O252 -52 6 6"},
          {yellow, "M226 -222 H278 L300 -154 H204"}}},
        {People,
         {{ink,
           "M0 -300 V-6 M-44 -4 H44 M-230 -170 L-216 -84 H-140 V-4 M-216 -84 V-4 M230 -170 L216 -84 H140 V-4 "
           "M216 -84 V-4",
           8},
          {red, "M-220 -262 Q0 -410 220 -262"},
          {white, "M-74 -262 Q-50 -320 0 -336 Q50 -320 74 -262 R-84 -124 168 14 7 R-58 -150 26 26 6 R32 -150 "
                  "26 26 6"},
          {0x44507a, "M-180 -102 H-118 L-110 -14 M180 -102 H118 L110 -14", 26},
          {teal, "R-210 -186 60 94 26"},
          {yellow, "R150 -186 60 94 26"},
          {0x5e3a26, "O-182 -222 29 28 O186 -218 31 32 R186 -220 32 62 15"},
          {skin, "O-174 -212 24 25 O174 -212 24 25"},
          {skin, "M-172 -156 L-134 -130 L-90 -138 M172 -156 L134 -130 L90 -138", 15}}},
        {Traps,
         {{ink, "R-8 -110 16 110 0"},
          {red, "M0 -306 L128 -100 H-128 L0 -306", 36},
          {white, "M0 -298 L122 -104 H-122"},
          {ink, "R-11 -240 22 78 11 O0 -136 13 13"},
          {0xf2803c, "M-250 -150 H-226 L-184 -12 H-292 R-310 -16 144 16 6 M250 -150 H226 L184 -12 H292 R166 "
                     "-16 144 16 6"},
          {white, "M-264 -104 H-212 L-202 -70 H-274 M264 -104 H212 L202 -70 H274"}}},
        {Miscellaneous,
         {{wood, "R92 -320 18 320 8"},
          {teal, "M20 -300 H210 L244 -270 L210 -240 H20"},
          {yellow, "M190 -222 H0 L-34 -192 L0 -162 H190"},
          {white, "M48 -270 H190 M20 -192 H160", 9},
          {ink, "M-206 -146 V-176 H-134 V-146", 12},
          {red, "R-290 -148 240 148 18"},
          {0xa83c38, "R-256 -148 16 148 0 R-100 -148 16 148 0"},
          {white, "O-192 -96 24 24"},
          {yellow, "R-176 -62 56 36 6"},
          {green, "O220 -30 44 30 O262 -22 34 22 O232 -54 28 28"}}},
    };
    // An id without an entry, such as 3, gets the `Miscellaneous` picture. That entry must
    // therefore stay in the map, or `at` would throw.
    return stillLifes.at(stillLifes.contains(categoryId) ? categoryId : Miscellaneous);
}

} // namespace

// Any two integers will do, since an unknown category has a fallback picture.
QImage tip(int categoryId, int seed)
{
    // x is half the width of 980, and y is where the still life stands. The floor begins 14
    // higher, at 448, so things stand a little inside it and not on its edge.
    constexpr QPointF origin(490, 462);
    // The draws come in a fixed order: the wall, then x, y and radius for each speck, then the
    // mirroring. A draw added or moved can change what the later ones give for the same seed.
    Dice dice{categoryId, seed};
    const QColor wall = dice.pick(walls);

    Canvas canvas({980, 600}, wall);
    // With its centre at 340 and a radius of 290 the disc reaches from 50 to 630, below the top of
    // the floor, so the floor has to be painted after it.
    canvas.disc({490, 340}, 290, mix(wall, Qt::white, 0.38));
    // Even specks go to the left, with x from 20 to 160, and odd ones to the right, from 820 to
    // 960. Even with a radius of 13 they stay clear of the disc, which spans 200 to 780. The last
    // one, number 13, lies at 414 at the lowest, still above the floor.
    for (int speck = 0; speck < 14; ++speck) {
        // The braces matter: they guarantee that x is drawn before y, while the arguments of a
        // call in parentheses may be evaluated in either order.
        const QPointF place{speck % 2 * 800 + dice.between(20, 160), speck * 28 + dice.between(20, 50)};
        canvas.disc(place, dice.between(4, 13), mix(wall, Qt::white, 0.5));
    }
    canvas.box({0, origin.y() - 14, 980, 600}, mix(wall, ink, 0.2));
    // A factor of -1 mirrors the scene about the origin: what lies at x 250 lands at 490 - 250 =
    // 240 instead of 740. `Music` is never mirrored, but its draw still takes place because it
    // stands left of the `&&`.
    canvas.at(origin, {dice.chance(0.5) && categoryId != Music ? -1.0 : 1.0, 1}, [&] {
        // The translucent shadow comes before the layers, so that it lies on the floor and not
        // over the things.
        canvas.fill("O0 2 350 13", faded(ink, 0.14));
        for (const Layer& layer : stillLifeOf(categoryId)) {
            // Layers that leave out the width have 0 and are filled.
            if (layer.lineWidth > 0)
                canvas.stroke(layer.outline, layer.color, layer.lineWidth);
            else
                canvas.fill(layer.outline, QColor(layer.color));
        }
    });
    return canvas.finish();
}

} // namespace pictures
