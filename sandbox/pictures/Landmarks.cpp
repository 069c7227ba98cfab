/*
 * Holds the landmarks as half outlines in a table and paints them onto a Canvas. drawLandmark()
 * finds the entry, works out its colours from the light, and paints the half twice, mirrored for
 * the left and plain for the right. Each pass goes from back to front: cables, walls, roofs,
 * windows, dial. The hands of a clock follow after both passes, as they must not be mirrored.
 */
#include "sandbox/pictures/Scene.h"

namespace pictures {
namespace {

/// The right half of a building, standing on the origin with y upwards.
struct Drawing
{
    // The key that drawLandmark() searches by, so the order of the table does not matter.
    Landmark landmark;
    QRgb wallColor;
    // Starts at x = 0 where the two halves are to meet without a gap. With y upwards, the x and y
    // of an R are its lower left corner: "R0 196 30 7 0" reaches from 196 up to 203.
    Outline walls;
    // Left at 0 where the roofs are empty and nothing is painted in it. The hands of a clock use
    // this colour too.
    QRgb roofColor;
    Outline roofs;
    // A window in the middle of the building crosses the axis and is given whole: "R-14 0 28 70
    // 14" runs from -14 to 14 and lands on the same spot in both passes.
    Outline windows;
    // The only outline that is stroked rather than filled. Like the dial, it defaults to an empty
    // string, so entries without one can leave it out.
    Outline cables = "";
    // Any text here also brings the clock hands, whose place is fixed in drawLandmark().
    Outline dial = "";
};

// All entries share one unit, so their heights can be compared: IronTower ends at 368 and Needle
// at 410. The decks of the three bridges run to x = 490, which makes them 980 long at scale 1, the
// width of a city picture.
constexpr Drawing drawings[] = {
    {ArchBridge, 0x41607a, "M0 140 Q130 140 205 0 H222 Q150 162 0 162 R0 58 490 9 0", 0xd9c3a3,
     "M208 0 H250 L246 96 H212", "",
     "M0 64 V142 M30 64 V141 M60 64 V134 M90 64 V122 M120 64 V104 M150 64 V80 M250 60 L310 0 L370 60 L430 0 "
     "L490 60"},
    {Arena, 0xf0cd9a, "M0 0 H165 V182 Q90 198 0 198", 0xd2a26c, "R0 84 169 6 0 R0 128 169 6 0 R0 170 169 6 0",
     "R7 96 18 27 9 R39 96 18 27 9 R71 96 17 27 9 R101 96 15 27 8 R127 96 12 27 6 R148 96 9 27 5 "
     "R7 139 18 26 9 R39 139 18 26 9 R71 139 17 26 9 R101 139 15 26 8 R127 139 12 26 6 R148 139 9 26 5 "
     "R7 48 18 30 9 R39 48 18 30 9 R71 48 17 30 9 R101 48 15 30 8 R127 48 12 30 6 R148 48 9 30 5"},
    {Campanile, 0xdb8563, "R0 0 26 262 0", 0xf7ead2, "R0 196 30 7 0 R0 236 31 8 0 M0 262 H28 L0 338",
     "R3 208 7 23 4 R14 208 7 23 4 R8 110 4 74 2"},
    {Church, 0xfff4dd, "M0 0 H84 V196 H44 V140 Q24 144 16 168 L0 180", 0xe0a23c,
     "M41 196 H87 Q86 220 68 228 L64 250 L60 228 Q42 220 41 196 R41 146 46 6 0 R0 124 87 6 0 R0 178 2 26 0 "
     "R0 192 9 4 0",
     "R56 158 16 29 8 R56 88 16 26 8 R16 88 14 26 7 O0 149 9 9 R-14 0 28 70 14"},
    {ClockTower, 0xecc888, "R0 0 25 200 0 R0 194 31 62 2 R0 280 14 20 0", 0x4c6378,
     "M0 256 H31 L15 282 H0 M0 298 H17 L2 336 L0 356", "R3 70 5 112 2 R14 70 5 112 2 R3 284 6 11 3", "",
     "O0 226 22 22"},
    {Congress, 0xffffff, "R6 0 34 290 0 R0 170 8 26 0 R0 74 230 13 0", 0xf2ede2,
     "M120 87 H170 Q208 98 222 126 H68 Q82 98 120 87", "R16 100 4 180 0 R27 100 4 180 0 R0 50 220 24 0"},
    {Dome, 0xfbebd0, "R0 0 124 112 0 R0 110 58 56 0 R0 236 11 30 0 R88 110 30 26 0", 0xd4673f,
     "M0 166 H61 Q60 226 0 244 M0 264 H14 L2 282 L0 300 M85 136 H121 Q120 160 103 168 Q86 160 85 136 R0 108 "
     "128 6 0",
     "R5 126 12 29 6 R26 126 11 29 6 R45 126 7 29 4 R2 246 5 14 2 R10 72 14 28 7 R40 72 14 28 7 R70 72 14 28 "
     "7 R100 72 14 28 7"},
    {Gate, 0xf5dfb8, "M0 138 Q32 136 32 98 V0 H88 V196 H0", 0xd9b685,
     "R0 156 93 8 0 R0 190 94 10 0 R0 200 60 10 0",
     "R50 84 20 48 10 R6 171 12 12 2 R34 171 12 12 2 R62 171 12 12 2"},
    {IronTower, 0x8a5f4c, "M0 68 Q40 66 52 0 H88 Q50 56 36 104 Q10 190 5 322 L1 338 V368 H0 V196 L15 112 H0",
     0x6d483c, "R0 80 53 9 0 R0 102 42 7 0 R0 186 23 8 0 R0 316 10 10 2", ""},
    {Lighthouse, 0xffffff, "M0 0 H34 L18 216 H0", 0xe2503f,
     "M0 76 H28 L26 108 H0 M0 146 H23 L21 178 H0 R0 212 27 8 0 M0 244 H20 L0 268",
     "R0 220 14 24 0 R-4 120 8 15 4"},
    {Minaret, 0xe89a6b, "R0 0 33 240 0 R0 238 14 52 0 R3 240 7 8 0 R15 240 7 8 0 R26 240 7 8 0", 0x3ea596,
     "R0 220 33 11 0 M0 290 H12 Q11 304 1 306 V330 H0 O0 314 4 4",
     "R4 176 9 28 5 R18 176 9 28 5 R-8 116 16 36 8 R-4 260 8 20 4"},
    {Mosque, 0xfdf1de, "R0 0 118 108 0 R0 106 60 36 0 R138 0 13 250 0 R134 150 21 6 0 R134 208 21 6 0",
     0x6fa9b8,
     "M0 142 H60 C66 186 26 204 2 216 L0 244 M66 108 H116 Q116 138 91 146 Q66 138 66 108 M137 250 H152 L144 "
     "300",
     "R4 116 9 18 5 R22 116 9 18 5 R40 116 9 18 5 R-17 20 34 78 17 R36 62 18 34 9 R80 62 18 34 9"},
    {Needle, 0xdcecf7, "M0 0 H46 V96 H36 V164 H27 V226 H18 V284 H10 V330 H4 L0 410", 0xa9c6dd,
     "R0 96 36 4 0 R0 164 27 4 0 R0 226 18 4 0", "R4 20 2 290 0 R13 20 2 240 0 R22 20 2 180 0"},
    {Obelisk, 0xfff8ec, "M0 0 H27 L16 280 L0 312", 0, "", "R-3 264 6 9 1"},
    {Pagoda, 0xc9553c, "R0 0 52 110 0 R0 110 38 56 0 R0 166 26 52 0 R0 216 15 42 0", 0x3f4a5c,
     "M0 92 H84 L102 108 Q60 108 40 130 H0 M0 150 H64 L80 164 Q44 164 28 184 H0 M0 202 H46 L60 214 Q30 214 "
     "17 232 H0 "
     "M0 248 H30 L42 258 Q12 260 3 282 L0 312",
     "R5 134 10 12 1 R22 134 10 12 1 R6 187 12 11 1 R8 60 14 24 1 R30 60 14 24 1"},
    {RedBridge, 0xe8503a,
     "R0 62 490 10 0 R168 0 9 250 0 R193 0 9 250 0 R168 236 34 10 0 R168 188 34 9 0 R168 136 34 9 0 R168 26 "
     "34 9 0",
     0, "", "",
     "M0 84 Q110 84 185 248 Q270 90 490 72 M28 70 V86 M56 70 V96 M84 70 V113 M112 70 V138 M140 70 V170 M232 "
     "70 V181 "
     "M262 70 V153 M292 70 V131 M322 70 V114 M352 70 V101 M382 70 V91"},
    {Skyscraper, 0xe9dcc6, "M0 0 H54 V120 H42 V250 H31 V284 H20 V306 H9 L5 340 H2 L0 392", 0xc4b399,
     "R0 246 44 5 0 R0 281 33 4 0", "R3 40 5 236 0 R16 40 5 236 0 R30 40 5 198 0 R3 289 5 12 0"},
    {Spires, 0xefd3a4, "M0 0 H104 V150 L90 250 L76 150 H70 V170 Q66 260 50 318 Q34 260 30 170 V160 L0 206",
     0xd9894e, "O50 318 5 7 O90 250 4 6 R0 118 106 5 0",
     "O0 152 15 15 R46 180 8 34 4 R47 226 6 28 3 R44 130 12 34 6 R86 134 8 36 4 R-16 20 32 86 16 R42 60 16 "
     "46 8"},
    {Statue, 0x3f8f6b, "M0 0 H190 Q100 70 66 170 Q46 250 0 254", 0xffffff,
     "R0 250 12 12 0 M0 260 H8 L7 308 L38 314 V321 L0 324 O0 330 6 7", ""},
    {StayedBridge, 0xffe08a,
     "M46 0 H62 L8 200 L18 310 H6 L0 230 V170 R0 56 490 9 0 R230 0 12 58 0 R400 0 12 58 0", 0, "", "",
     "M12 300 L290 64 M11 282 L250 64 M10 264 L210 64 M9 246 L170 64 M8 228 L130 64 M7 210 L90 64"},
    {Stupa, 0xfff3df, "M0 0 H118 V84 H102 V102 H86 V118 H0", 0xf5b93c,
     "M0 118 H72 Q70 184 24 198 V220 H18 L4 290 L0 346 R0 216 28 6 2 R0 242 17 5 2 R0 264 12 5 2",
     "R8 88 12 9 2 R38 88 12 9 2 R68 88 12 9 2"},
    {Temple, 0xfff3d9,
     "R7 124 14 76 0 R35 124 14 76 0 R63 124 14 76 0 R91 124 14 76 0 M0 198 H112 V214 L0 246 R0 116 118 10 0",
     0xcfa878, "M0 0 H220 L170 70 L150 108 L128 116 H0 R0 211 115 4 0", ""},
    {TvTower, 0xeef0f3, "M0 0 H16 L6 240 L4 320 H2 L0 396 O0 256 28 28", 0xe2503f,
     "R0 296 8 8 0 R0 332 3 14 0 R0 360 2 12 0", "R0 250 27 7 0"},
    {Wheel, 0xffffff, "M0 156 L48 0 H58 L5 162 O0 156 9 9", 0xee5d6c,
     "O0 270 8 8 O57 255 8 8 O99 213 8 8 O114 156 8 8 O99 99 8 8 O57 57 8 8", "",
     "O0 156 114 114 O0 156 102 102 M0 42 V270 M-57 57 L57 255 M-99 99 L99 213 M0 156 H114"},
    {Windmill, 0x8a5a48, "M0 0 H50 L26 180 Q22 208 0 212 R0 92 58 6 0", 0xfff6e6,
     "M0 186 L86 272 L104 254 L24 192 M0 190 L86 104 L68 86 L6 166 O0 188 7 7", "R-7 110 14 22 7"},
};

} // namespace

// The table has no flag for this, so another landmark that should count must be named here.
bool standsInFront(Landmark landmark)
{
    return landmark == ArchBridge || landmark == RedBridge || landmark == StayedBridge;
}

// `foot` is where the drawing's origin lands, and `scale` is the number of canvas units per
// drawing unit. At scale 0.5, a tower 368 high ends 184 above its foot.
void drawLandmark(Canvas& canvas, Landmark landmark, QPointF foot, double scale, const Light& light)
{
    // The projection compares the landmark field of each entry. A landmark without an entry is
    // silently left out of the picture.
    const auto* drawing = std::ranges::find(drawings, landmark, &Drawing::landmark);
    if (drawing == std::end(drawings))
        return;

    // Landmarks are floodlit, so the dark takes less of their colour than of the town's.
    Light floodlight = light;
    // Only the copy is changed: a darkness of 0.8 becomes 0.2 for walls and roofs, while shading,
    // shadow and sun still come from the light passed in.
    floodlight.darkness *= 0.25;
    const QColor wall = floodlight.on(drawing->wallColor);
    const QColor roof = floodlight.on(drawing->roofColor);
    // The left half is painted first. The walls of the right half then cover part of any window on
    // the axis, and the second pass paints that window again in full.
    for (const int side : {-1, 1}) {
        // Only the right half is shaded, which sets the two sides of the building apart.
        const auto onSide = [&](const QColor& color) { return side > 0 ? light.shaded(color) : color; };
        // The negative y scale turns the upward drawing over for the canvas, where y grows
        // downwards.
        canvas.at(foot, {side * scale, -scale}, [&] {
            // Painted first, so that walls and towers hide the cables behind them. The width is
            // scaled with the drawing: 2 becomes 1 at scale 0.5.
            canvas.stroke(drawing->cables, wall, 2);
            canvas.fill(drawing->walls, onSide(wall));
            canvas.fill(drawing->roofs, onSide(roof));
            // Mixed from the unshaded wall, so a window on the axis has the same colour on both
            // sides.
            canvas.fill(drawing->windows, mix(wall, light.shadow, 0.55));
            canvas.fill(drawing->dial, light.sun);
        });
    }
    // Tests the first character, so an empty dial gets no hands. They meet at (0, 226), the centre
    // of ClockTower's dial; a dial at another height would need its own. Inside the loop they
    // would be drawn a second time in mirror image.
    if (*drawing->dial)
        canvas.at(foot, {scale, -scale}, [&] { canvas.stroke("M0 242 V226 L10 220", roof, 3); });
}

} // namespace pictures
