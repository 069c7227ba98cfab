/*
 * Chooses where the first slice of Local Friends comes from and hands it to the feed. The routes
 * in setData() all end in showContent(), which settles whether the screen is empty or has a list.
 * Scrolling, resetting the filter and booking then work on that list, while paging and filter
 * values are kept in the session's manager.
 */
#include "screens/discovery/CityScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "platform/Platform.h"

namespace {

/// A scroller may come to rest a fraction of a unit short of its end.
constexpr qreal END_TOLERANCE = 1;

CityNavigationManager& manager()
{
    return UserProfile::user().cityManager;
}

} // namespace

CityScreen::CityScreen()
{
    _hasTitleClick = true;
    connect(this, &ScreenNode::eventDispatched, this, [this](const QString& type) {
        if (type == RESET_FILTERS)
            onResetFilters();
    });
    connect(&_search, &TextField::textChanged, this, [this] { _feed.search(_search.text()); });
    connect(&_feed, &FriendFeed::cardAdded, this, [this] { UserProfile::user().city_tt = _city.name; });
}

void CityScreen::setData(const ScreenData& data)
{
    BaseScreen::setData(data);
    const auto* city = std::get_if<CityVO>(&data);
    // Data without a city falls back to the manager's current one. With neither, a default CityVO
    // is used, and an empty id leads straight to the empty content.
    _city = city ? *city : manager().currentCity.value_or(CityVO());
    setTitle(_city.name.toUpper());

    const auto show = [this](const QList<Json>& firstSlice) { showContent(firstSlice); };
    if (_city.id.isEmpty()) {
        showContent({});
    } else if (!manager().holds(_city)) {
        manager().loadCity(_city, visit(), show);
    } else if (manager().isAwaitingFirstPage()) {
        manager().setOnLoadPageCallback(visit(), show);
    } else {
        Platform::clock().after(RETURN_DELAY, visit(), [this] {
            // The count goes back to zero before the friends are asked for, since this city was
            // already paged through on an earlier visit.
            manager().cityScreenUsersGet = 0;
            showContent(manager().getPendingScreenFriends());
        });
    }
}

void CityScreen::onLeave()
{
    _feed.stop();
}

QString CityScreen::filtersTitle()
{
    // A minimum price of 0 stands for "no filter", which is also what the explore screen sets.
    return manager().filterMin == 0 ? "FILTERS" : "FRIENDS FOR YOU";
}

void CityScreen::showContent(const QList<Json>& firstSlice)
{
    NativeDialogs::getIntance().hideSpinner();
    _content = firstSlice.isEmpty() ? Content::Empty : Content::List;
    if (hasList())
        _feed.start(firstSlice);
    emit contentChanged();
}

void CityScreen::onScrollEnd(qreal columnHeight, qreal position, qreal maxPosition)
{
    // On a tall screen the content ends while more than LOAD_MORE_DISTANCE of the column is in view.
    const bool isAtEnd = position >= maxPosition - END_TOLERANCE;
    // With a column of 2000 and a position of 1600, 400 is left, less than 450, so more is asked
    // for. With a column of 1000, a position of 199.5 and a maximum of 200, 800 is left, but the
    // position counts as the end.
    if (visit() && hasList() && (isAtEnd || columnHeight - position < LOAD_MORE_DISTANCE))
        _feed.takeNextSlice();
}

void CityScreen::onResetFilters()
{
    manager().clearFilter();
    if (hasList())
        _feed.start(manager().getPendingScreenFriends());
    // Emitted even without a list, because filtersTitle() hangs on this signal too.
    emit contentChanged();
}

void CityScreen::onBookAnyClick()
{
    UserProfile& user = UserProfile::user();
    const QList<Json>& added = _feed.added();
    const auto oneOfFirst = [&](qsizetype count) { return added.at(Platform::random().below(count)); };

    if (!user.isSignedIn()) {
        // A visitor's pick is drawn from everyone added so far and stored before the login opens.
        // With nobody added, an earlier pick is wiped.
        user.nextBooking = added.isEmpty() ? std::optional<Json>() : oneOfFirst(added.size());
        dispatchEvent(SHOW_LOGIN);
        NativeDialogs::getIntance().showAlert("Please, log in to proceed");
    } else if (!added.isEmpty()) {
        // With 12 friends added the draw is among the first 3, with 2 among both. The check for an
        // empty list keeps the draw from having nothing to choose from.
        sendData(FriendData{oneOfFirst(std::min(added.size(), BOOK_ANY_CHOICES))});
        dispatchEvent(BOOK_ANY);
    }
}
