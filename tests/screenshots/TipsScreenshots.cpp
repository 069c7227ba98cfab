/*
 * Pictures the tips map for a traveller, for a given city and for a local friend, then creating,
 * viewing and editing a tip.
 */
#include "support/Journey.h"

TEST_F(Screenshots, TipsOfATraveller)
{
    app->signInAs(demo::TRAVELLER);
    app->open("tipstraps");
    app->screenshot("tips-map-traveller");

    app->tapTo(demo::FRIEND_TIP_NAME, "tiptrap");
    app->advance(1s);
    app->screenshot("tips-view");

    app->open("tipstrapsData",
              CityVO(QJsonObject{{"id", demo::HOME_CITY_ID}, {"latitude", -23.552}, {"longitude", -46.635}}));
    app->screenshot("tips-map-city");
}

TEST_F(Screenshots, TipsOfALocalFriend)
{
    app->signInAs(demo::FRIEND);
    app->open("tipstraps");
    app->screenshot("tips-map-local-friend");

    app->tapTo("CREATE NEW TIP", "createtriptrap");
    app->screenshot("tips-create");
    app->tap(Target::containing("Category").withRole(QAccessible::ComboBox));
    app->screenshot("tips-create-categories");
    // Picks an entry from the open category list before the test moves on.
    app->tap("Drink");

    // Fetches the friend's own tips straight from the backend and takes the first, so the view and
    // the edit form show the same tip.
    const TipTrapVO tip(Json(backend.call(demo::FRIEND.email, "GET", "friends/101/tips").json).at(0));
    app->open("tiptrap", tip);
    app->reveal("description");
    app->advance(1s);
    app->screenshot("tips-view-own");

    app->open("edittriptrap", tip);
    app->advance(1s);
    app->screenshot("tips-edit");
    app->reveal("description");
    app->advance(1s);
    app->screenshot("tips-edit-end");
}
