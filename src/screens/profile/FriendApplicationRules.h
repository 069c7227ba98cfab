// The checks of an application to become a Local Friend.
#pragma once

#include "services/FriendCommands.h"

struct Objection
{
    QString message;
    QString title;

    bool operator==(const Objection&) const = default;
};

/// The first thing that is wrong, if any. The name isn't checked.
[[nodiscard]] std::optional<Objection> objectionTo(const FriendApplication& application, bool agreesToTerms);
