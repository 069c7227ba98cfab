// Spoils JSON the way a careless server would.
#pragma once

#include "platform/Random.h"

#include <QJsonValue>

enum class Damage { Drop, Null, Retype };

/// `value` with some of its members and items, at any depth, dropped, nulled or given another type.
[[nodiscard]] QJsonValue damaged(const QJsonValue& value, Damage damage, Random& dice);

template <typename List>
[[nodiscard]] auto oneOf(const List& list, Random& dice)
{
    return *(std::begin(list) + dice.below(std::ssize(list)));
}
