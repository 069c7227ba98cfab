/*
 * Loads one city's Local Friends page by page and hands them out in slices. `loadCity` clears the
 * former city and asks for page 1; each full page asks for the next, and the first one also
 * answers the waiting callback. Later pages just lengthen `friends`. `cityScreenUsersGet` marks
 * how far the screen has got, so whatever changes the list as a whole sets it back to 0.
 */
#include "model/city/CityNavigationManager.h"

#include "corbel/mobile/NativeDialogs.h"
#include "model/UserProfile.h"
#include "services/FriendCommands.h"

namespace {

constexpr auto NO_MATCH_TOAST_DURATION = 6s;

qsizetype countChosen(const QList<ENUMS::Row>& chosen, const Json& items)
{
    if (chosen.isEmpty())
        return 0;
    const QList<Json> list = items.list();
    return std::ranges::count_if(chosen, [&](const ENUMS::Row& row) {
        return std::ranges::any_of(list, [&](const Json& item) { return item["id"].number() == row.id; });
    });
}

} // namespace

void CityNavigationManager::loadCity(const CityVO& city, QObject* owner, SliceCallback callback)
{
    // Must come before the new city is set up, since it also drops the requests still running for
    // the former one.
    forgetFriends();
    currentCity = city;
    setOnLoadPageCallback(owner, std::move(callback));
    // The context of this city's requests: while it exists paging is under way, and destroying it
    // drops their replies.
    _paging = std::make_unique<QObject>();
    requestNextPage();
}

bool CityNavigationManager::holds(const CityVO& city) const
{
    return currentCity && currentCity->id == city.id && (_hasFirstPage || isAwaitingFirstPage());
}

void CityNavigationManager::setOnLoadPageCallback(QObject* owner, SliceCallback callback)
{
    _callbackOwner = owner;
    _onLoadPageCallback = std::move(callback);
}

QList<Json> CityNavigationManager::getPendingScreenFriends()
{
    QList<Json> slice = activeList().mid(cityScreenUsersGet, FRIENDS_NUMBER_BE_REQUEST);
    // Advances by what was really handed out, so at the end of the list the mark stays put and
    // further calls give empty slices.
    cityScreenUsersGet += slice.size();
    return slice;
}

void CityNavigationManager::applyFilter()
{
    QList<Json> withEverything;
    QList<Json> withLanguage;
    QList<Json> withInterest;
    for (const Json& record : std::as_const(friends)) {
        const double fee = record["fees"]["halfday"].number();
        const bool isInRange = fee >= filterMin && fee <= filterMax;
        if (!isInRange)
            continue;
        const qsizetype languages = countChosen(filterLanguages, record["languages"]);
        const qsizetype interests = countChosen(filterInterest, record["interests"]);
        // With two languages and one interest chosen, a friend with all three comes first, one
        // with a single language goes to `withLanguage`, one with only the interest to
        // `withInterest`, and one with none is left out. With nothing chosen, 0 equals 0 and
        // everyone in the price range is a full match.
        if (languages == filterLanguages.size() && interests == filterInterest.size())
            withEverything << record;
        else if (languages > 0)
            withLanguage << record;
        else if (interests > 0)
            withInterest << record;
    }

    friendsFilter = withEverything + withLanguage + withInterest;
    // An empty result leaves the filter off, and the toast says so, while the chosen values stay.
    filterMode = !friendsFilter.isEmpty();
    cityScreenUsersGet = 0;
    if (!filterMode) {
        NativeDialogs::getIntance().showToast("Please choose from list here your closest match.",
                                              NO_MATCH_TOAST_DURATION);
    }
}

void CityNavigationManager::clearFilter()
{
    filterMode = false;
    filterMin = 0;
    filterMax = 0;
    filterLanguages.clear();
    filterInterest.clear();
    friendsFilter.clear();
    cityScreenUsersGet = 0;
}

void CityNavigationManager::clearAll()
{
    forgetFriends();
    currentCity.reset();
    currentCityPicture = {};
    setOnLoadPageCallback(nullptr, {});
}

void CityNavigationManager::forgetFriends()
{
    endPaging();
    clearFilter();
    friends.clear();
    currentPageLoaded = 0;
    _hasFirstPage = false;
}

void CityNavigationManager::requestNextPage()
{
    NativeDialogs::holdBlock(SpinnerBlock::CITY_PAGING);
    // Raised before the request goes out, so the pages count from 1 and the number is that of the
    // latest page asked for.
    makeCommand<GetFriendsFilter>(currentCity->id, true, ++currentPageLoaded)
        .onComplete(_paging.get(), [this](const Json& reply) { onPage(reply); })
        .onError(_paging.get(), [this](const ServiceFailure&) { endPaging(); })
        .load();
}

void CityNavigationManager::onPage(const Json& reply)
{
    UserProfile& user = UserProfile::user();
    const QList<Json> page = reply["friends"].list();
    for (const Json& record : page) {
        const bool isOwn = user.isLocalFriend() && record["id"].text() == user.friend_id;
        if (record["state"].text() == FriendState::ONLINE && !isOwn)
            friends << record;
    }

    // Noted now, because `requestNextPage` raises the counter.
    const bool isFirstPage = currentPageLoaded == 1;
    // Compares the page as received, not the friends kept from it: a full page may have a
    // successor even if all its records were filtered out. When the total is an exact multiple, an
    // empty page ends the paging.
    if (page.size() == FRIENDS_PER_PAGE)
        requestNextPage();
    else
        endPaging();

    if (!isFirstPage)
        return;
    _hasFirstPage = true;
    user.dateFrom = "";
    // Taken out before the call, so it runs once and may itself set a new one. If the owner is
    // gone, no slice is taken and the mark stays at its place.
    const SliceCallback callback = std::exchange(_onLoadPageCallback, {});
    if (_callbackOwner && callback)
        callback(getPendingScreenFriends());
}

void CityNavigationManager::endPaging()
{
    // The exchange makes a second call harmless: the block is lifted only if paging was under way.
    if (std::exchange(_paging, nullptr))
        NativeDialogs::liftBlock(SpinnerBlock::CITY_PAGING);
}
