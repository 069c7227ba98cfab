#include "support/QmlFixture.h"

using testing::ElementsAre;

class StageWindowTest : public QmlFixture
{
protected:
    StageWindowTest() : QmlFixture({640, 1136}) {}
};

TEST_F(StageWindowTest, TheStageFillsAWindowOfAnySize)
{
    load(R"(Item { Rectangle { x: 250; width: 250; height: Stage.height; color: "red" } })");
    for (const auto& [size, height] :
         {std::pair{QSize(1080, 1920), 888}, {{768, 1024}, 666}, {{320, 480}, 750}}) {
        window.resize(size);
        const QImage picture = ui.grab();
        EXPECT_EQ(window.contentItem()->size(), QSizeF(500, height));
        EXPECT_EQ(picture.pixel(size.width() - 1, size.height() - 1), 0xFFFF0000);
        EXPECT_EQ(picture.pixel(size.width() / 2 - 2, 0), 0xFFFCFBF6);
    }
}

TEST_F(StageWindowTest, TouchesAndKeysReachItemsOnTheScaledStage)
{
    load(R"(ListView {
        id: list
        property int tapped: -1
        model: 100
        header: TextInput { width: 500; height: 50; Accessible.role: Accessible.EditableText; Accessible.name: "Name" }
        delegate: MouseArea {
            required property int index
            width: 500; height: 100
            Accessible.role: Accessible.Button; Accessible.name: "Row " + index
            onClicked: list.tapped = index
        }
    })");
    ui.type("Name", "first");
    ui.type("Name", "Zoë 😀");
    EXPECT_THAT(ui.texts(), ElementsAre("Zoë 😀"));

    ui.drag({250, 700}, {250, 300});
    ui.advance(1s);
    EXPECT_NEAR(evaluate("contentY - originY").toReal(), 350, 60);
    EXPECT_EQ(evaluate("tapped"), -1);

    ui.tap("Row 70");
    EXPECT_EQ(evaluate("tapped"), 70);
    ui.click("Row 3");
    EXPECT_EQ(evaluate("tapped"), 3);
    EXPECT_THROW(ui.tap("Row 100"), std::runtime_error);
}

TEST_F(StageWindowTest, SeveralFingersAreFollowedApart)
{
    load("MultiPointTouchArea { touchPoints: [TouchPoint { id: a }, TouchPoint { id: b }] }");
    ui.press({100, 100});
    ui.press({200, 200}, 1);
    ui.move({300, 400}, 1);
    EXPECT_NEAR(evaluate("b.x - a.x").toReal(), 200, 1);
    ui.release();
    EXPECT_EQ(evaluate("!a.pressed && b.pressed"), true);
}
