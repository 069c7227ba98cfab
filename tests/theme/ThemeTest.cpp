/*
 * Checks that the theme's styles name images which the atlas holds, that states resolve to the
 * expected look, and that text uses the embedded fonts. The fixture gives each test a theme of its
 * own, and its `look` spreads a `ControlState` over the flags that the theme asks for. One test
 * walks through the styles the theme lists; another compares chosen cases with a table.
 */
#include "support/Printers.h"
#include "theme/SOLKTheme.h"

#include <QMetaEnum>
#include <QRawFont>
#include <gmock/gmock.h>

namespace {

constexpr ControlState UP;
constexpr ControlState DOWN{.down = true};
constexpr ControlState DISABLED{.enabled = false};
constexpr ControlState SELECTED{.selected = true};
constexpr ControlState SELECTED_DOWN{.down = true, .selected = true};
constexpr ControlState SELECTED_DISABLED{.enabled = false, .selected = true};

class ThemeTest : public testing::Test
{
protected:
    // The result is dereferenced as it comes, so kind, name and state must lead to a look.
    const Look& look(Look::Kind kind, const QString& name, ControlState state)
    {
        return *theme.look(kind, name, state.enabled, state.down, state.selected);
    }

    SOLKTheme theme{nullptr};
};

} // namespace

TEST_F(ThemeTest, TheAtlasAnswersToExactNamesOnly)
{
    const AtlasRegion skin = theme.getTexture("background-skin").value();
    EXPECT_EQ(skin.size, QSizeF(32, 32));
    EXPECT_TRUE(Atlas::decodeImage().rect().contains(skin.pixels));
    for (const char* name : {"", "Logo", "no-such-image"})
        EXPECT_FALSE(theme.getTexture(name)) << name;
}

TEST_F(ThemeTest, EveryStyleUsesImagesOfTheAtlasAndGridsThatFitThem)
{
    const QMetaEnum kinds = QMetaEnum::fromType<Look::Kind>();
    // Walking the enum's keys covers a new `Look::Kind` without a change here. `value` turns the
    // index into the enumerator, as the two need not be equal.
    for (int index = 0; index < kinds.keyCount(); ++index) {
        const auto kind = Look::Kind(kinds.value(index));
        for (const QString& name : theme.styleNames(kind)) {
            // Adds kind and style to the message of a failure below; the state is not part of it.
            SCOPED_TRACE(kinds.key(index) + (" " + name.toStdString()));
            for (const auto state : {UP, DOWN, DISABLED, SELECTED, SELECTED_DOWN, SELECTED_DISABLED}) {
                const Look& found = look(kind, name, state);
                EXPECT_TRUE(found.icon.isEmpty() || theme.getTexture(found.icon)) << found.icon;
                if (found.skin.image.isEmpty())
                    continue;
                const QSizeF image = theme.getTexture(found.skin.image).value().size;
                // A grid may end on the image's edge but not beyond it: in an image 32 wide,
                // `right` may be 32.
                EXPECT_LE(found.skin.grid.right(), image.width());
                EXPECT_LE(found.skin.grid.bottom(), image.height());
            }
        }
    }
}

TEST_F(ThemeTest, AStateWithoutALookOfItsOwnFallsBack)
{
    // `image` is the skin's image, or the icon where the skin has none; "" means that both are
    // empty. Names count per kind: "panel_value" is 0x00676E as a label but 0x383838 as a text
    // input.
    const struct
    {
        Look::Kind kind;
        const char* name;
        ControlState state;
        const char* image;
        QRgb color;
    } cases[] = {
        {Look::Button, "", DISABLED, "button-down-skin", 0xFCFBF6},
        {Look::Button, "", SELECTED_DOWN, "button-selected-up-skin", 0xFCFBF6},
        {Look::Button, "SignInButton", UP, "button-up-skin", 0xFCFBF6},
        {Look::Button, "call-to-action-button", DISABLED, "button-call-to-action-up-skin", 0xFCFBF6},
        {Look::Button, "quiet-button", DISABLED, "", 0x0FF000},
        {Look::Button, "quiet-button", SELECTED_DISABLED, "button-selected-up-skin", 0xFCFBF6},
        {Look::Label, "green_label", DISABLED, "", 0x00676E},
        {Look::Label, "status_refunded_label", DISABLED, "", 0x0FF000},
        {Look::Label, "panel_value", UP, "", 0x00676E},
        {Look::TextInput, "panel_value", UP, "background-lightgray-rounded", 0x383838},
        {Look::TextInput, "panel_link", DISABLED, "background-disabled-skin", 0x00676E},
        {Look::ListRow, "picker-list-item-renderer", SELECTED, "list-item-up-skin", 0x564066},
        {Look::Check, "gray_check", DISABLED, "check-selected-down-icon", 0x0FF000},
        {Look::Check, "", SELECTED_DOWN, "check-selected-down-icon", 0x564066},
        {Look::Radio, "", DISABLED, "radio-selected-disabled-icon", 0x383838},
    };
    for (const auto& [kind, name, state, image, color] : cases) {
        const Look& found = look(kind, name, state);
        EXPECT_EQ(found.skin.image.isEmpty() ? found.icon : found.skin.image, image) << name;
        // QColor ignores the alpha byte of a QRgb and makes the colour opaque, so the table leaves
        // it out.
        EXPECT_EQ(found.color, QColor(color)) << name << ' ' << image;
    }
}

TEST_F(ThemeTest, TextIsSetInTheEmbeddedFaces)
{
    // Looks at the font that Qt really picked, because a missing family is replaced without an
    // error. The "head" table holds a checksum of its font file, so its bytes serve as a
    // fingerprint.
    const auto face = [](const QFont& font) {
        const QRawFont used = QRawFont::fromFont(font);
        return used.fontTable("head");
    };
    const auto file = [](const QString& name) {
        return QRawFont(":/solk/fonts/" + name, 22).fontTable("head");
    };
    // Without this the comparisons below could pass for nothing: fonts that fail to load all give
    // an empty table, and empty tables are equal.
    ASSERT_NE(file("bold"), file("html"));

    EXPECT_EQ(face(SOLKTheme::grayElementFormat.font()), file("regular"));
    EXPECT_EQ(face(SOLKTheme::darkUIElementFormat.font()), file("bold"));
    EXPECT_EQ(face(SOLKTheme::scrollTextTextFormat.font()), file("html"));
    EXPECT_EQ(face(QFont("BerlinSansFB")), file("regular"));
}
