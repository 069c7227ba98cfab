/*
 * Fills the review and tip lists of a profile with one row object per record, and turns language
 * or interest records into a line of names. Both name functions collect through namesOf(), so they
 * differ only in how they join.
 */
#include "components/profile/ProfileLists.h"

#include "components/ReviewsItem.h"
#include "components/TipItem.h"
#include "kit/ShownText.h"
#include "services/TipCommands.h"

void ReviewsList::show(const QList<Json>& reviews)
{
    for (const Json& review : reviews)
        append(createReviewsItem(review, this));
}

void TipsList::load(const QString& friendId)
{
    const auto show = [this](const Json& reply) {
        for (const Json& tip : reply.records())
            append(new TipItem(tip, this));
        _isLoaded = true;
        emit loaded();
    };
    // Without an id the same handler runs at once on a null reply, whose records() is empty: the
    // list then counts as loaded, with no rows.
    if (friendId.isEmpty())
        show({});
    else
        makeCommand<GetTipsTrapsFriendCommand>(friendId).onComplete(this, show).load();
}

namespace {

QStringList namesOf(const QList<Json>& records, NameOf which)
{
    QStringList names;
    for (const Json& record : records) {
        // A missing translation reads as an empty text, so the plain name steps in.
        const QString translated = which == NameOf::English ? record["name_translations"]["en"].text() : "";
        names.append(translated.isEmpty() ? record["name"].text() : translated);
    }
    // Records without a usable name would otherwise leave two separators in a row.
    names.removeAll("");
    return names;
}

const QString SEPARATOR = ", ";

} // namespace

QString joinedNames(const QList<Json>& records, NameOf which)
{
    return namesOf(records, which).join(SEPARATOR);
}

QString shownNames(const QList<Json>& records, NameOf which)
{
    return ShownText::ofJoined(namesOf(records, which), SEPARATOR);
}
