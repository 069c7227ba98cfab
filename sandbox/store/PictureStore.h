// Every picture that the sandbox serves: uploads, which lie in files, and its own, drawn when first asked
// for.
#pragma once

#include "sandbox/store/Catalogue.h"

#include <QCache>
#include <QDir>
#include <QImage>

#include <functional>

namespace sandbox {

/// A picture's file name, split into the copy that it asks for and the name of the original.
struct PictureName
{
    explicit PictureName(const QString& fileName);

    QString original;
    /// The longest side of a "small_" or "thumb_" copy; 0 for the original.
    int size = 0;
};

/// Stored pictures have paths of the form "folder/name.jpg". Functions that give a picture give its encoded
/// bytes, or none when there is no such picture.
class PictureStore
{
public:
    explicit PictureStore(const QString& directory);

    /// The paths of the demo data's pictures.
    [[nodiscard]] static QString portraitPath(int seed);
    [[nodiscard]] static QString scenePath(int category, int seed);
    /// The path of a copy: `copyPath(path, "thumb_")`.
    [[nodiscard]] static QString copyPath(const QString& path, const QString& prefix);

    /// Stores a JPEG in place of any earlier one and gives its path. Throws a `Refusal` for any other data,
    /// and for a folder or name that isn't plain.
    QString save(const QString& folder, const QString& name, const QByteArray& jpeg);

    [[nodiscard]] QByteArray stored(const QString& path, int size = 0);
    [[nodiscard]] QByteArray city(const City& city, int size);
    [[nodiscard]] QByteArray defaultAvatar(int size);
    [[nodiscard]] QByteArray tile(int z, int x, int y);

private:
    QByteArray cached(const QString& key, int size, const char* format, const std::function<QImage()>& draw);

    QDir _directory;
    QCache<QString, QByteArray> _cache;
};

} // namespace sandbox
