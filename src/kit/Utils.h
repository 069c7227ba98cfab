// The checks of a form's fields. One that fails shows its message in an alert.
#pragma once

#include "kit/Fields.h"

namespace Utils {

/// Fails on a text that is empty or too short, and for the type "email" on one without an "@" that has
/// something before it.
bool checkField(const TextField& input, const QString& message, int minLength = 0,
                const QString& type = "text");
/// Fails when the box is not ticked.
bool checkField(const Toggle& checkBox, const QString& message);

} // namespace Utils
