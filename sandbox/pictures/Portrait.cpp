/*
 * Draws people from a seed. portrait() throws the dice for colours and hair, then paints from back
 * to front: background, hair behind, body, face, hair in front. drawBody() and drawFace() go on
 * throwing the same Dice, so the order of throws is part of the result: adding, dropping or moving
 * one changes later features of existing seeds. defaultAvatar() uses no dice and always gives the
 * same figure.
 */
#include "sandbox/pictures/Canvas.h"
#include "sandbox/pictures/Dice.h"
#include "sandbox/pictures/Pictures.h"

// Every outline here has its origin in the middle of the picture, between the eyes and the nose.
namespace pictures {
namespace {

constexpr QSize size(512, 512);
// Half of `size`; the two have to change together.
constexpr QPointF middle(256, 256);
constexpr QRgb featureInk = 0x33242b;

constexpr QRgb backgrounds[] = {0xffd98e, 0xa8dcd9, 0xf9bcb0, 0xb7cdf5,
                                0xcfe5a9, 0xd9c4ef, 0xffc79a, 0x9fd6f0};
// From light to dark. The last three have a lightness below 170, which limits their hair to the
// two darkest colours in portrait().
constexpr QRgb skins[] = {0xffdcc2, 0xf7c9a3, 0xeab58a, 0xd69b6c, 0xb87a50, 0x93603f};
constexpr QRgb clothes[] = {0xe4574c, 0x2b7a9b, 0x2f9e7a, 0xf0a030, 0x6a55a8, 0x2f3f63, 0xfaf6ee, 0xd9588a};
// From dark to fair.
constexpr QRgb hairColors[] = {0x261d22, 0x3d2922, 0x5e3a26, 0x8a4f2b, 0xb9552d, 0xdba753};

// `behind` is painted before the body and `front` after the face. Either may be empty, which
// paints nothing.
struct Hair
{
    Outline behind;
    Outline front;
};

constexpr Outline sideParting = "M-104 -10 C-124 -190 124 -190 104 -10 Q90 -70 36 -98 Q-14 -52 -88 -48";
constexpr Outline middleParting = "M-104 -6 C-124 -190 124 -190 104 -6 Q76 -62 0 -104 Q-76 -62 -104 -6";

constexpr Hair womensHair[] = {
    {"M-120 -40 C-124 -204 124 -204 120 -40 Q122 60 142 150 Q130 196 0 196 Q-130 196 -142 150 Q-122 60 -120 "
     "-40",
     sideParting},
    {"M-122 -40 C-124 -204 124 -204 122 -40 Q144 96 84 104 H-84 Q-144 96 -122 -40",
     "M-104 -20 C-120 -190 120 -190 104 -20 L88 -62 Q0 -76 -88 -62"},
    {"O0 -166 52 46 O0 -56 110 100", middleParting},
    {"O0 -50 140 130 O-110 -100 46 46 O110 -100 46 46 O-58 -150 48 48 O58 -150 48 48 O0 -166 46 42 O-128 -34 "
     "42 44 "
     "O128 -34 42 44 O-108 30 44 44 O108 30 44 44",
     "O-70 -90 36 34 O-26 -112 38 34 O26 -112 38 34 O70 -90 36 34"},
    {"O0 -44 120 118 O-104 30 38 54 O104 30 38 54 O-104 104 46 54 O104 104 46 54 R-100 0 200 150 0",
     middleParting},
    {"O0 -56 110 102 M70 -130 C190 -150 130 20 168 110 C80 100 90 0 70 -130", sideParting},
};
constexpr Hair mensHair[] = {
    {"", "M-96 -14 C-122 -110 -84 -150 -44 -152 C10 -186 92 -170 86 -124 Q114 -96 96 -14 L82 -78 Q10 -66 -52 "
         "-96 Q-84 -80 -96 -14"},
    {"", "M-96 -16 C-118 -190 118 -190 96 -16 L80 -70 Q78 -98 50 -98 H-50 Q-78 -98 -80 -70"},
    {"O-88 -62 22 40 O88 -62 22 40", "O-74 -100 32 32 O-40 -128 36 36 O6 -136 38 36 O48 -124 36 36 O78 -96 "
                                     "28 30 O-16 -106 30 22 O30 -104 30 22"},
    {"", "M-96 -14 C-130 -180 110 -204 102 -70 L96 -14 L80 -72 L54 -94 Q0 -56 -84 -66"},
};

// Ends at y = 256, which is the bottom edge of the picture once the origin is in the middle.
constexpr Outline shoulders = "M-184 256 C-180 176 -130 150 -40 134 H40 C130 150 180 176 184 256";

void drawBody(Canvas& canvas, Dice& dice, const QColor& skin)
{
    const QColor cloth = dice.pick(clothes);
    canvas.fill(shoulders, cloth);
    // 0 is a round neckline, 1 an open jacket with a shirt, 2 a pale collar. The first two are
    // painted before the neck, so the skin covers their inner part; the collar comes after and
    // lies over it.
    const int cut = dice.below(3);
    if (cut == 0)
        canvas.stroke("M-48 138 Q0 214 48 138", mix(cloth, featureInk, 0.2), 22);
    if (cut == 1) {
        // A pale cloth gets a blue shirt so that it stands out. Of the clothes above, only
        // 0xfaf6ee is lighter than 200.
        canvas.fill("M-58 138 L-40 256 H40 L58 138",
                    mix(cloth, cloth.lightness() > 200 ? 0x2b7a9b : 0xffffff, 0.88));
        canvas.bothSides(
            [&] { canvas.fill("M44 130 L90 150 L72 196 L82 206 L38 256", mix(cloth, featureInk, 0.2)); });
    }
    canvas.fill("M-36 60 V124 L-46 136 Q0 206 46 136 L36 124 V60", skin);
    canvas.fill("M-36 60 V108 Q0 136 36 116 V60", mix(skin, 0x8a3b2a, 0.22));
    if (cut == 2)
        canvas.bothSides([&] { canvas.fill("M40 120 L0 172 L38 198 L66 140", mix(cloth, Qt::white, 0.6)); });
}

void drawFace(Canvas& canvas, Dice& dice, bool woman, const QColor& skin, const QColor& hair)
{
    const QColor crease = mix(skin, 0x8a3b2a, 0.4);
    // Thrown outside bothSides(), whose callback runs twice and could otherwise give a single
    // earring. For a man the die is not thrown at all.
    const bool earrings = woman && dice.chance(0.6);
    // Ears come before the face, which covers their inner edge.
    canvas.bothSides([&] {
        canvas.fill("O94 0 17 23", mix(skin, crease, 0.3));
        if (earrings)
            canvas.stroke("O98 34 9 12", 0xf7c548, 5);
    });
    canvas.fill(woman ? "M-92 -40 C-92 -160 92 -160 92 -40 C96 50 50 104 0 104 C-50 104 -96 50 -92 -40"
                      : "M-92 -40 C-92 -160 92 -160 92 -40 C98 70 60 108 0 108 C-60 108 -98 70 -92 -40",
                skin);
    // Half of the men have a beard. It is solid in 60 of 100 cases and otherwise a faint stubble;
    // the skin painted next clears the space around the mouth.
    if (!woman && dice.chance(0.5)) {
        canvas.fill(
            "M-93 -6 C-98 90 -50 120 0 120 C50 120 98 90 93 -6 Q80 44 48 42 Q0 20 -48 42 Q-80 44 -93 -6",
            faded(hair, dice.chance(0.6) ? 1 : 0.3));
        canvas.fill("M-38 50 Q0 38 38 50 Q32 86 0 86 Q-32 86 -38 50", skin);
    }
    canvas.bothSides([&] {
        canvas.fill("O58 22 17 12", faded(0xf0605a, woman ? 0.28 : 0.12));
        canvas.fill("O38 -14 9 11", QColor(featureInk));
        canvas.stroke("M22 -43 Q38 -53 56 -43", mix(hair, featureInk, 0.3), woman ? 5 : 8);
        if (woman)
            canvas.stroke("M42 -19 L53 -24", featureInk, 4);
    });
    // Not mirrored: both glints sit 3 to the right of their eye, at -38 + 3 = -35 and 38 + 3 = 41,
    // as from one light.
    canvas.fill("O-35 -18 3 3 O41 -18 3 3", QColor(Qt::white));
    canvas.stroke("M-10 21 Q0 31 10 21", crease, 5);
    if (dice.chance(0.6)) {
        canvas.fill("M-30 50 Q0 55 30 50 Q24 80 0 80 Q-24 80 -30 50", QColor(woman ? 0xc2384a : 0x7d2f35));
        canvas.fill("M-24 53 Q0 57 24 53 Q21 66 0 66 Q-21 66 -24 53", QColor(Qt::white));
    } else {
        canvas.stroke("M-25 56 Q0 78 25 56", woman ? 0xc2384a : 0x7d2f35, 6);
    }
    // Each side draws one lens, its arm and half of the bridge, and the halves meet at x = 0.
    if (dice.chance(0.25))
        canvas.bothSides(
            [&] { canvas.stroke("R11 -37 58 48 20 M0 -19 L11 -17 M69 -19 L91 -24", featureInk, 5); });
}

} // namespace

QImage portrait(int seed)
{
    Dice dice{seed};
    // Taken from the seed and not thrown, so callers can choose it by an even or odd number.
    const bool woman = seed % 2 == 0;
    const QColor background = dice.pick(backgrounds);
    const QColor skin = dice.pick(skins);
    const QColor hairColor = hairColors[dice.below(skin.lightness() < 170 ? 2 : int(std::size(hairColors)))];
    // Only one branch runs, so it is one throw either way.
    const Hair hair = woman ? dice.pick(womensHair) : dice.pick(mensHair);

    Canvas canvas(size, background);
    canvas.disc(middle, 218, mix(background, Qt::white, 0.35));
    // Half of the figures are mirrored as a whole, which moves partings and glints to the other
    // side. The throw is made before the callback starts.
    canvas.at(middle, {dice.chance(0.5) ? 1.0 : -1.0, 1}, [&] {
        canvas.fill(hair.behind, mix(hairColor, featureInk, 0.2));
        // Narrows or widens the body only: the shoulders reach about 162 from the middle for a
        // woman and 191 for a man.
        canvas.at({}, {woman ? 0.88 : 1.04, 1}, [&] { drawBody(canvas, dice, skin); });
        drawFace(canvas, dice, woman, skin, hairColor);
        canvas.fill(hair.front, hairColor);
    });
    return canvas.finish();
}

QImage defaultAvatar()
{
    Canvas canvas(size, QColor(0xdfe5ea));
    canvas.at(middle, {1, 1},
              [&] { canvas.fill("O0 -44 94 100 M-180 256 C-180 30 180 30 180 256", QColor(0xa9b6c2)); });
    return canvas.finish();
}

} // namespace pictures
