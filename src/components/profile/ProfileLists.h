// The reviews and the tips of a Local Friend's profile, which ReviewsPanel and TipsPanel show. Their parent
// is the screen.
#pragma once

#include "corbel/net/Json.h"
#include "kit/ObjectListModel.h"

class ReviewsList : public ObjectListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

public:
    using ObjectListModel::ObjectListModel;

    /// Each row asks for its author at once.
    void show(const QList<Json>& reviews);
};

class TipsList : public ObjectListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY loaded)

public:
    using ObjectListModel::ObjectListModel;

    /// Without an id there are no tips. After a failure the list stays as it is: not loaded.
    void load(const QString& friendId);
    [[nodiscard]] bool isLoaded() const { return _isLoaded; }

signals:
    void loaded();

private:
    bool _isLoaded = false;
};

/// Which name of a language or interest record shows.
enum class NameOf {
    /// The English translation, else the `name`.
    English,
    /// The `name` alone, as the user's own interest records have it.
    Record,
};

/// The names of a profile's language or interest records, joined by commas.
[[nodiscard]] QString joinedNames(const QList<Json>& records, NameOf which = NameOf::English);
/// The same names as a view shows them: cut as `ShownText::of` cuts a text, and only joined as far as they
/// show.
[[nodiscard]] QString shownNames(const QList<Json>& records, NameOf which = NameOf::English);
