// Reading and writing whole files.
#pragma once

#include <QString>

namespace sandbox {

/// Empty when the file can't be read.
[[nodiscard]] QByteArray readFile(const QString& path);

/// Writes atomically, for the owner's eyes only. Throws a `Refusal` when it can't.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace sandbox
