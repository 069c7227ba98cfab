// The ways in which a test can make a route misbehave.
#pragma once

#include "sandbox/Http.h"

#include <functional>

namespace sandbox {

/// The requests that a fault applies to, such as `{"POST", "/sessions/create$"}`.
struct Match
{
    /// Empty for any method.
    QByteArray method;
    /// A regular expression, searched for in the path (without the query).
    QString path;
    /// How many requests it applies to; 0 for all.
    int times = 0;
};

struct Fault
{
    enum class Kind { Answer, Rewrite, Stall, Drop, CutOff };

    Match match;
    Kind kind;
    Response answer;
    std::function<void(Response&)> rewrite;
};

} // namespace sandbox
