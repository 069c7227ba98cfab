// A city's Local Friends, with a search by name, the travel dates and the way to the filter. What outlives a
// visit is in the session's CityNavigationManager.
#pragma once

#include "kit/Fields.h"
#include "screens/base/BaseScreen.h"
#include "screens/discovery/FriendFeed.h"
#include "screens/discovery/TravelDate.h"

class CityScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY contentChanged)
    Q_PROPERTY(bool hasList READ hasList NOTIFY contentChanged)
    Q_PROPERTY(QString filtersTitle READ filtersTitle NOTIFY contentChanged)
    Q_PROPERTY(TextField* search READ search CONSTANT)
    Q_PROPERTY(TravelDate* dateFrom READ dateFrom CONSTANT)
    Q_PROPERTY(TravelDate* dateUp READ dateUp CONSTANT)
    Q_PROPERTY(FriendFeed* feed READ feed CONSTANT)

public:
    static inline const QString SHOW_FILTERS = "showFilters";
    static inline const QString BOOK_ANY = "bookAny";
    static inline const QString SHOW_LOGIN = "showLogin";
    static constexpr std::chrono::milliseconds RETURN_DELAY{100};
    /// A scroll that leaves less of the card column than this ahead asks for more.
    static constexpr qreal LOAD_MORE_DISTANCE = 450;
    /// A signed-in user's "first available" Local Friend is one of this many at the top.
    static constexpr qsizetype BOOK_ANY_CHOICES = 3;

    CityScreen();

    void setData(const ScreenData& data) override;
    void onLeave() override;

    // Neither holds while the first page is awaited, nor after it has failed.
    [[nodiscard]] bool isEmpty() const { return _content == Content::Empty; }
    [[nodiscard]] bool hasList() const { return _content == Content::List; }

    [[nodiscard]] static QString filtersTitle();
    [[nodiscard]] TextField* search() { return &_search; }
    [[nodiscard]] TravelDate* dateFrom() { return &_dateFrom; }
    [[nodiscard]] TravelDate* dateUp() { return &_dateUp; }
    [[nodiscard]] FriendFeed* feed() { return &_feed; }

    Q_INVOKABLE void showFilters() { dispatchEvent(SHOW_FILTERS); }
    Q_INVOKABLE void onScrollEnd(qreal columnHeight, qreal position, qreal maxPosition);
    Q_INVOKABLE void onBookAnyClick();

signals:
    void contentChanged();

private:
    enum class Content { None, Empty, List };

    void showContent(const QList<Json>& firstSlice);
    void onResetFilters();

    CityVO _city;
    Content _content = Content::None;
    TextField _search{this};
    TravelDate _dateFrom{&BrowsingState::dateFrom, this};
    TravelDate _dateUp{&BrowsingState::dateUp, this};
    FriendFeed _feed{this};
};
