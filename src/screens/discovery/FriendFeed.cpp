/*
 * Fills the column in two modes, told apart by whether the search text is empty. Without a search,
 * _cardTimer takes one record of _friends at a time and starts itself again until they run out.
 * During a search, _searchTimer fires once, and the matches get cards only for a window around the
 * view. search() stops both timers before it switches.
 */
#include "screens/discovery/FriendFeed.h"

#include "model/UserProfile.h"
#include "screens/discovery/FriendCard.h"

namespace {

CityNavigationManager& pager()
{
    return UserProfile::user().cityManager;
}

double ratingOf(const Json& record)
{
    const double average = record["average_review"].number();
    // NaN compares false with everything, which would break the order that sorting relies on, so
    // it counts as 0.
    return std::isnan(average) ? 0 : average;
}

} // namespace

void FriendFeed::start(const QList<Json>& firstSlice)
{
    _friends = firstSlice;
    // Being stable, the sort keeps equally rated friends in the order they came.
    if (!pager().filterMode)
        std::ranges::stable_sort(_friends, std::greater(), ratingOf);
    // During a search the slice is only stored; emptying the search text rewinds to it.
    if (_searchText.isEmpty())
        rewind();
}

void FriendFeed::takeNextSlice()
{
    if (!_searchText.isEmpty() || _cooldown.isRunning() || !pager().hasPendingFriends())
        return;
    // Appended without sorting: _next is an index into this list, so reordering could repeat some
    // friends and skip others.
    _friends += pager().getPendingScreenFriends();
    _cooldown.start();
    if (!_cardTimer.isRunning())
        _cardTimer.start();
}

void FriendFeed::search(const QString& text)
{
    stop();
    _searchText = text.toLower();
    if (_searchText.isEmpty())
        rewind();
    else
        _searchTimer.start();
}

void FriendFeed::stop()
{
    _cardTimer.stop();
    _searchTimer.stop();
}

void FriendFeed::setPlaceInView(int place)
{
    _placeInView = place;
    if (!_matches.isEmpty())
        buildMatchesAroundView();
}

void FriendFeed::rewind()
{
    // Having no matches also brings both unbuilt counts back to 0.
    replaceCards({});
    _added.clear();
    _next = 0;
    _cardTimer.start();
}

void FriendFeed::addFriends()
{
    if (_next >= _friends.size())
        return;
    const Json record = _friends.at(_next++);
    // Started before the slug is checked, so that a skipped record does not end the chain.
    _cardTimer.start();
    if (record["slug"].value() == QJsonValue(""))
        return;

    if (_cards.count() == MAX_CARDS) {
        _cards.removeAt(0);
        emit firstCardDropped();
    }
    _added << record;
    _cards.append(new FriendCard(record, this));
    emit cardAdded();
}

void FriendFeed::showMatches()
{
    QList<Json> matches;
    for (const Json& record : std::as_const(pager().friends)) {
        if (record["name"].text().toLower().contains(_searchText))
            matches << record;
    }
    replaceCards(std::move(matches));
}

void FriendFeed::replaceCards(QList<Json> matches)
{
    _cards.clear();
    _matches = std::move(matches);
    buildMatchesAroundView();
}

/// A card that stays in range is kept, with its picture.
void FriendFeed::buildMatchesAroundView()
{
    const int total = int(_matches.size());
    const int wanted = std::min(total, MAX_CARDS);
    // With 100 matches and the view at 50, the window starts at 35 and ends at 64. At 5 it is held
    // at 0, and at 95 it is held at 70, so 30 cards remain.
    const int first = std::clamp(_placeInView - MAX_CARDS / 2, 0, total - wanted);
    // True when no present card stays in range, and for an empty column, as after replaceCards().
    if (std::abs(first - _unbuiltAbove) >= _cards.count()) {
        _cards.clear();
        _unbuiltAbove = first;
    }
    for (; _unbuiltAbove < first; ++_unbuiltAbove)
        _cards.removeAt(0);
    // Going from 35 up to 32, three cards leave the bottom while 34, 33 and 32 are put on top in
    // turn.
    while (_unbuiltAbove > first) {
        _cards.removeAt(_cards.count() - 1);
        _cards.insert(0, new FriendCard(_matches.at(--_unbuiltAbove), this));
    }
    while (_cards.count() < wanted)
        _cards.append(new FriendCard(_matches.at(first + _cards.count()), this));
    _unbuiltBelow = total - first - wanted;
    emit unbuiltChanged();
}
