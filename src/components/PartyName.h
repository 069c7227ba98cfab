// How the other party of a booking or a conversation is named on its card.
#pragma once

#include "corbel/net/Json.h"
#include "kit/ShownText.h"

/// The name of a user or Local Friend record, in upper case and on one line.
[[nodiscard]] inline QString partyName(const Json& record)
{
    const QString name = record["name"].text();
    return ShownText::ofName(name).simplified().toUpper() +
           (name == u"none" ? " (tap for availability)" : "");
}
