/*
 * Exercises the rows of a profile: stars, reviews, tips and check lists. Reviews and tips are
 * created as children of `screen`, and `showRows` then hands those children to a panel that builds
 * one view for each, so they must exist before it is called. The views are judged by the texts and
 * accessible names they show, and by the signals that reach `screen`.
 */
#include "components/ReviewsItem.h"
#include "components/TipItem.h"
#include "components/profile/CheckList.h"
#include "support/ComponentFixture.h"

using testing::ElementsAre;

class ProfileRowsTest : public ComponentFixture
{
protected:
    void showRows(const QString& view)
    {
        load("import Solk.Components; ProfilePanel { id: panel; property var items; Repeater { model: "
             "panel.items;" +
                 view + " { required property var modelData; item: modelData } } }",
             {{"items", QVariant::fromValue(screen.children())}});
    }

    ScreenNode screen;
};

TEST_F(ProfileRowsTest, StarsLightUpToTheirIndexCutTowardZero)
{
    load("import Solk.Components; Stars { property real value; stars: value }");
    // The value is cut toward zero, one is added, and the result is kept within 0 to 5. So 2.7
    // becomes 2 and lights 3, -0.5 becomes 0 and lights 1, -1.5 becomes -1 and lights none, and
    // NaN counts as 0.
    const std::pair<const char*, int> cases[] = {{"-7", 0},  {"-1", 0},   {"0", 1},    {"3", 4},  {"9", 5},
                                                 {"2.7", 3}, {"-0.5", 1}, {"-1.5", 0}, {"NaN", 1}};
    for (const auto& [value, lit] : cases) {
        evaluate(QString("value = ") + value);
        EXPECT_TRUE(ui.has(QString("%1 of 5 stars").arg(lit))) << value;
    }
}

TEST_F(ProfileRowsTest, ARatingIsTheStarThatTheTouchBeganOn)
{
    load("import Solk.Components; Stars { stars: 0 }");
    ui.press(ui.pointOn("Star 3"));
    // A press alone sets nothing. The first move does, to index 2 for the third star, although the
    // finger is by then on the fifth.
    EXPECT_EQ(evaluate("stars"), 0);
    ui.move(ui.pointOn("Star 5"));
    EXPECT_EQ(evaluate("stars"), 2);
    ui.release();
    EXPECT_EQ(evaluate("stars"), 2);

    // Remembered as a bare point, so that the later tap need not look the star up by name.
    const QPointF first = ui.pointOn("Star 1");
    ui.tap("Star 5");
    evaluate("edit = false");
    ui.tapAt(first);
    // Still the 4 from the tap on the fifth star, as the tap with `edit` off changed nothing.
    EXPECT_EQ(evaluate("stars"), 4);
}

TEST_F(ProfileRowsTest, EachReviewFillsInWithItsOwnAuthorOrStaysEmpty)
{
    server.answer({"GET", "/users/1$"}, R"({"user": {"name": "<i>Ana</i>"}})");
    server.answer({"GET", "/users/2$"}, "{}");
    server.fail({"GET", "/users/3$"});
    const auto reviews = Json::parse(R"([{"user_id": 1, "rating": 3, "remark": "Great"},
        {"user_id": 2, "remark": "No user"}, {"user_id": 3, "remark": "Failed"}, {"remark": "No author"},
        {"user_id": "1", "remark": null}, {"user_id": 1, "rating": 4, "remark": ""}])");
    for (const Json& review : reviews->list())
        std::ignore = createReviewsItem(review, &screen);
    EXPECT_FALSE(screen.findChild<ReviewsItem*>()->isFilled());
    showRows("ReviewsItemView");
    finishRequests();

    // Three reviews have an author whose name arrives. The markup in the name is shown as plain
    // text, a null remark reads "N/A", and an empty one adds no text.
    EXPECT_THAT(ui.texts(), ElementsAre("<i>Ana</i>", "Great", "<i>Ana</i>", "N/A", "<i>Ana</i>"));
    EXPECT_TRUE(ui.has("4 of 5 stars") && ui.has("1 of 5 stars") && ui.has("5 of 5 stars"));
    // One request for each review with a `user_id`, even where the same user comes up again; the
    // review without one sends nothing.
    EXPECT_EQ(server.requests().size(), 5);
    EXPECT_THAT(fake::dialogs().spinners, ElementsAre());
}

TEST_F(ProfileRowsTest, ATapOnATipSendsItsRecordAndThenItsEvent)
{
    const auto* view =
        new TipItem(QJsonObject{{"id", 7}, {"name", "Old\nbridge"}, {"tip_category_id", 13}}, &screen);
    EXPECT_EQ(view->marker().fileName(), "marker_13.png");
    QStringList sent;
    QObject::connect(&screen, &ScreenNode::dataSent,
                     [&](const ScreenData& data) { sent << std::get<TipTrapVO>(data).id; });
    QObject::connect(&screen, &ScreenNode::eventDispatched, [&](const QString& type) { sent << type; });
    showRows("TipItemView");

    // A drag that begins on the tip must not count as a tap; otherwise the id and event would be
    // sent twice.
    ui.drag(ui.pointOn("Old bridge"), {250, 600});
    ui.tap("Old bridge");
    EXPECT_THAT(sent, ElementsAre("7", "tt"));
}

// A box is ticked when its row's name occurs anywhere in one of the user's names, however long the name is
// and however often it holds the first letter of a row's name.
TEST(CheckListTest, TicksTheRowsWhoseNamesOccurInTheUsersNames)
{
    const QString huge(300'000, u'w');
    const QString capitals(300'000, u'E');
    // Matching heeds case and needs the whole row name. Ticked rows come in the order of the list,
    // not of the user's names: Hindi stands before Portuguese.
    const std::pair<QStringList, QStringList> cases[] = {
        {{}, {}},
        {{"English", "Spanish"}, {"English", "Spanish"}},
        {{"Englis", "panish", "english"}, {}},
        {{huge + "German"}, {"German"}},
        {{capitals + "nglish", huge}, {"English"}},
        {{capitals}, {}},
        {{"Portuguese (Brazil)", "Hindi-Urdu"}, {"Hindi", "Portuguese"}},
    };
    for (const auto& [names, ticked] : cases) {
        CheckList list(ENUMS::LANGUAGES, nullptr);
        list.setTickedByName(names);
        QStringList tickedNames;
        for (const ENUMS::Row& row : list.ticked())
            tickedNames << row.name;
        EXPECT_EQ(tickedNames, ticked) << names.join(',').left(40).toStdString();
    }
}
