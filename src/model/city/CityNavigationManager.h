// Loads the Local Friends of the open city page by page, filters them on the device, and hands them to the
// city screen a few at a time.
#pragma once

#include "model/ENUMS.h"
#include "model/city/CityVO.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>

class CityNavigationManager
{
public:
    static constexpr int FRIENDS_NUMBER_BE_REQUEST = 7;
    /// A page that is exactly this long may be followed by another.
    static constexpr int FRIENDS_PER_PAGE = 25;

    using SliceCallback = std::function<void(const QList<Json>&)>;

    /// `callback` gets the first slice once the first page is in, unless `owner` is gone or the page fails.
    void loadCity(const CityVO& city, QObject* owner, SliceCallback callback);

    /// The city's first page is in, or on its way.
    [[nodiscard]] bool holds(const CityVO& city) const;
    [[nodiscard]] bool isAwaitingFirstPage() const { return _paging && currentPageLoaded == 1; }
    /// Sends the first slice of the city that is loading to another callback.
    void setOnLoadPageCallback(QObject* owner, SliceCallback callback);

    /// The next slice of the filtered list in filter mode, else of all.
    QList<Json> getPendingScreenFriends();
    [[nodiscard]] bool hasPendingFriends() const { return activeList().size() > cityScreenUsersGet; }

    /// Lists the Local Friends in the price range: first those with everything that was chosen, then those
    /// with a chosen language, then those with a chosen interest. No match switches filter mode off.
    void applyFilter();
    void clearFilter();

    /// Forgets the city. Pages that are still on their way are dropped.
    void clearAll();

    std::optional<CityVO> currentCity;
    /// The picture on the card that opened the city.
    QImage currentCityPicture;
    /// Those who can be booked, in the server's order.
    QList<Json> friends;
    QList<Json> friendsFilter;
    bool filterMode = false;
    /// The range of the half-day fee, both ends included; 0 when none is chosen.
    int filterMin = 0;
    int filterMax = 0;
    QList<ENUMS::Row> filterLanguages;
    QList<ENUMS::Row> filterInterest;
    /// How many records of the active list have been handed out.
    qsizetype cityScreenUsersGet = 0;
    int currentPageLoaded = 0;

private:
    [[nodiscard]] const QList<Json>& activeList() const { return filterMode ? friendsFilter : friends; }
    void forgetFriends();
    void requestNextPage();
    void onPage(const Json& reply);
    void endPaging();

    /// Owns the callbacks of the page under way.
    std::unique_ptr<QObject> _paging;
    bool _hasFirstPage = false;
    QPointer<QObject> _callbackOwner;
    SliceCallback _onLoadPageCallback;
};
