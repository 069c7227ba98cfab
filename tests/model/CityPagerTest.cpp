/*
 * Tests how the friends of a city are loaded page by page, filtered and handed to the screen in
 * slices. open() starts a load and records the size of the slice its callback gets; further slices
 * are pulled with getPendingScreenFriends. The pager belongs to the user object, so what one load
 * leaves behind is still there at the next.
 */
#include "support/SessionTest.h"

namespace {

class CityPager : public SessionTest
{
protected:
    void open(const char* slug)
    {
        pager.loadCity(CityVO(QJsonObject{{"slug", slug}}), &owner,
                       [this](const QList<Json>& slice) { firstSlices << slice.size(); });
        backend.settle();
    }

    static QString idsOf(const QList<Json>& records)
    {
        QString ids;
        for (const Json& record : records)
            ids += record["id"].text();
        return ids;
    }

    CityNavigationManager& pager = user.cityManager;
    QList<qsizetype> firstSlices;
};

TEST_F(CityPager, LoadsEveryPageSilentlyAndHandsOutSevenAtATime)
{
    signIn(demo::FRIEND);
    dialogs.spinners.clear();
    user.dateFrom = "01-02-2031";
    open(demo::HOME_CITY_SLUG);

    EXPECT_EQ(backend.requests("GET", "/friends$").size(), 3);
    EXPECT_EQ(pager.friends.size(), demo::HOME_CITY_FRIENDS - 1) << "all but the user's own record";
    EXPECT_EQ(user.dateFrom, "");
    EXPECT_TRUE(dialogs.spinners.isEmpty());
    EXPECT_FALSE(NativeDialogs::blockSpinner());

    // The first slice came through the callback and the loop adds the rest; 8 * 7 + 1 makes 57
    // records.
    QList<qsizetype> slices = firstSlices;
    while (pager.hasPendingFriends())
        slices << pager.getPendingScreenFriends().size();
    EXPECT_EQ(slices, (QList<qsizetype>{7, 7, 7, 7, 7, 7, 7, 7, 1}));
    EXPECT_TRUE(pager.getPendingScreenFriends().isEmpty());
}

TEST_F(CityPager, CountsAPageBeforeDroppingThoseOfflineAndKeepsItWhenTheNextFails)
{
    // 22 usable records and three others make a page of 25. The second request shows that the page
    // counted as full by its raw size; counted after the dropping, 22 would look like the last
    // page.
    QByteArrayList records(22, R"({"state":"online"})");
    records << R"({"state":"pending"})"
            << "null"
            << "7";
    backend.fail({"GET", "/friends$"});
    backend.answer({"GET", "/friends$", 1}, "{\"friends\":[" + records.join(',') + "]}");
    open("roma");
    EXPECT_EQ(backend.requests().size(), 2);
    EXPECT_EQ(pager.friends.size(), 22);
    EXPECT_FALSE(NativeDialogs::blockSpinner());

    open("paris");
    EXPECT_EQ(firstSlices.size(), 1) << "a first page that fails calls nobody back";
    EXPECT_FALSE(pager.isAwaitingFirstPage());
}

TEST_F(CityPager, DropsTheRepliesOfACityThatWasLeft)
{
    // Both loads of the first city stall; one is left through clearAll, the other by opening
    // another city. Once released they must neither add records nor call back, so the only slice
    // is the empty city's 0.
    backend.stall({"GET", "/friends$", 2});
    open(demo::HOME_CITY_SLUG);
    EXPECT_TRUE(pager.isAwaitingFirstPage());
    pager.clearAll();
    EXPECT_FALSE(NativeDialogs::blockSpinner());
    open(demo::HOME_CITY_SLUG);
    open(demo::EMPTY_CITY_SLUGS[0]);
    backend.release();
    backend.settle();
    EXPECT_EQ(firstSlices, QList<qsizetype>{0});
    EXPECT_TRUE(pager.friends.isEmpty());
}

TEST_F(CityPager, FiltersFullMatchesFirstThenLanguagesThenInterests)
{
    pager.friends =
        json("[{'id':1,'fees':{'halfday':37},'interests':[{'id':10}]},"
             "{'id':2,'fees':{'halfday':'100.0'},'languages':[{'id':'3'}]},"
             "{'id':3,'fees':{'halfday':101},'languages':[{'id':2},{'id':3}],'interests':[{'id':10}]},"
             "{'id':4,'fees':{'halfday':60},'languages':[{'id':2},{'id':3}],'interests':[{'id':10}]},"
             "{'id':5,'fees':{'halfday':60},'languages':null},{'id':6,'fees':null}]")
            .list();
    // Both limits are inclusive and '100.0' counts as a number, so 37 and 100 stay, while 101 and
    // the record without fees go.
    pager.filterMin = 37;
    pager.filterMax = 100;
    pager.applyFilter();
    EXPECT_EQ(idsOf(pager.getPendingScreenFriends()), "1245");

    // Record 4 has the languages and the interest, 2 has a language, 1 the interest, and 5
    // neither, so it is dropped.
    pager.filterLanguages = {{2, "English"}, {3, "Spanish"}};
    pager.filterInterest = {{10, "Kids"}};
    pager.applyFilter();
    EXPECT_EQ(idsOf(pager.getPendingScreenFriends()), "421");
    EXPECT_TRUE(dialogs.toasts.isEmpty());

    // No fee fits, so the whole list is offered with a toast. Six records return because
    // applyFilter leaves friends as it is and starts the slices afresh.
    pager.filterMax = 36;
    pager.applyFilter();
    EXPECT_EQ(idsOf(pager.getPendingScreenFriends()), "123456");
    EXPECT_EQ(dialogs.toasts, QStringList{"Please choose from list here your closest match."});
}

} // namespace
