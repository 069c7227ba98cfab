// Replies whose texts are far longer than any real one, as a careless or hostile server may send them.
#pragma once

#include "sandbox/Sandbox.h"

namespace huge {

constexpr qsizetype LENGTH = 300'000;

/// `start`, then one long word up to `LENGTH` characters, so that a label can break it only where it likes.
[[nodiscard]] QString text(const QString& start);
/// `value` with every text at any depth made huge: names, descriptions, messages, even empty ones. Addresses,
/// dates, numbers, e-mail addresses, tokens, states and slugs stay, so that the app goes on working.
[[nodiscard]] QJsonValue inflated(const QJsonValue& value);
/// Inflates the JSON replies to the requests that match.
void serve(sandbox::Sandbox& backend, const sandbox::Match& match);

} // namespace huge
