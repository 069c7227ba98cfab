/*
 * Spoils a JSON value by rebuilding it from the top down. `damaged` goes through the members of an
 * object or the items of an array and passes each to `damagedMember`, which either spoils it or
 * hands it back to `damaged` to go deeper. The outermost value is never replaced itself, and a
 * plain one comes back unchanged.
 */
#include "journeys/robustness/Damage.h"

namespace {

// Lists and records are hit less often, or little of what lies deep in a reply would ever be read.
constexpr double SHARE_OF_PLAIN_VALUES = 0.35;
constexpr double SHARE_OF_CONTAINERS = 0.12;

QJsonValue ofAnotherType(const QJsonValue& value, Random& dice)
{
    QList<QJsonValue> others{true,
                             false,
                             0,
                             -1,
                             2.5,
                             1e300,
                             "",
                             "abc",
                             "-7",
                             "1e999",
                             QJsonArray(),
                             QJsonArray{value, QJsonValue()},
                             QJsonObject(),
                             QJsonObject{{"url", 7}, {"id", value}}};
    // At most four of the fourteen go, so there is always something to pick. A null loses none, as
    // no candidate is null.
    others.removeIf([&](const QJsonValue& other) { return other.type() == value.type(); });
    return oneOf(others, dice);
}

/// Undefined for one that is dropped.
QJsonValue damagedMember(const QJsonValue& member, Damage damage, Random& dice)
{
    const bool isContainer = member.isObject() || member.isArray();
    // A roll of 0.2 spoils a plain value but spares a list, whose items then get rolls of their
    // own.
    if (dice.fraction() >= (isContainer ? SHARE_OF_CONTAINERS : SHARE_OF_PLAIN_VALUES))
        return damaged(member, damage, dice);
    if (damage == Damage::Retype)
        return ofAnotherType(member, dice);
    return damage == Damage::Null ? QJsonValue::Null : QJsonValue::Undefined;
}

} // namespace

QJsonValue damaged(const QJsonValue& value, Damage damage, Random& dice)
{
    if (value.isObject()) {
        QJsonObject record = value.toObject();
        // `keys()` is a copy, so the record can change during the loop. Inserting an undefined
        // value removes the key.
        for (const QString& key : record.keys())
            record.insert(key, damagedMember(value[key], damage, dice));
        return record;
    }
    if (!value.isArray())
        return value;
    QJsonArray list;
    for (const QJsonValue item : value.toArray()) {
        // Skipped by hand, since an array would store an undefined item as null.
        if (const QJsonValue kept = damagedMember(item, damage, dice); !kept.isUndefined())
            list << kept;
    }
    return list;
}
