// The city screen's column of cards. It takes the city's Local Friends a slice at a time, adds their cards
// one by one and keeps only the latest; while the user searches, it shows the matches instead, with cards for
// those around the view.
#pragma once

#include "components/ScreenNode.h"
#include "kit/ObjectListModel.h"
#include "platform/Clock.h"

class FriendFeed : public ScreenNode
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the city screen")
    Q_PROPERTY(ObjectListModel* cards READ cards CONSTANT)
    /// The matches before and after `cards`, for which the column only keeps the room.
    Q_PROPERTY(int unbuiltAbove MEMBER _unbuiltAbove NOTIFY unbuiltChanged)
    Q_PROPERTY(int unbuiltBelow MEMBER _unbuiltBelow NOTIFY unbuiltChanged)

public:
    static constexpr int MAX_CARDS = 30;
    static constexpr std::chrono::milliseconds CARD_INTERVAL{300};
    static constexpr std::chrono::milliseconds LOAD_COOLDOWN{4000};

    using ScreenNode::ScreenNode;

    [[nodiscard]] ObjectListModel* cards() { return &_cards; }
    /// Everyone whom the feed has given a card since it last began, those whose card has gone included.
    [[nodiscard]] const QList<Json>& added() const { return _added; }

    /// Begins anew: the best rated first, unless a filter has set the order.
    void start(const QList<Json>& firstSlice);
    /// Does nothing during a search, or soon after the last slice.
    void takeNextSlice();
    /// Covers everyone loaded, whatever the filter. The empty text brings the feed back from its beginning.
    void search(const QString& text);
    void stop();
    /// The place in the column, counted in cards, that has scrolled to the top of the view.
    Q_INVOKABLE void setPlaceInView(int place);

signals:
    void cardAdded();
    void firstCardDropped();
    void unbuiltChanged();

private:
    void rewind();
    void addFriends();
    void showMatches();
    void replaceCards(QList<Json> matches);
    void buildMatchesAroundView();

    ObjectListModel _cards{this};
    QList<Json> _friends;
    qsizetype _next = 0;
    QList<Json> _added;
    QString _searchText;
    QList<Json> _matches;
    int _placeInView = 0;
    int _unbuiltAbove = 0;
    int _unbuiltBelow = 0;
    Timer _cardTimer{CARD_INTERVAL, [this] { addFriends(); }};
    /// Lets one search serve all the changes of a moment.
    Timer _searchTimer{0ms, [this] { showMatches(); }};
    Timer _cooldown{LOAD_COOLDOWN, [] {}};
};
