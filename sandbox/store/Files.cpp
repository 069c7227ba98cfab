/*
 * Reads a file in one go, and replaces a file through a temporary one that takes its place on
 * commit.
 */
#include "sandbox/store/Files.h"

#include "sandbox/Http.h"

#include <QDir>
#include <QSaveFile>

namespace sandbox {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Permissions are narrowed before any bytes go in. A failed step leaves the earlier file
    // untouched.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.commit())
        throw Refusal{status::SERVER_ERROR, "cannot write " + path + ": " + file.errorString()};
}

} // namespace sandbox
