/*
 * Serves uploaded JPEGs from a directory, and draws portraits, scenes, cities, the avatar and map
 * tiles on demand. Everything that is drawn or scaled goes through `cached`, which encodes it and
 * keeps the bytes in memory. `stored` tells uploads from drawn pictures by their path alone.
 * Saving an upload empties the cache.
 */
#include "sandbox/store/PictureStore.h"

#include "sandbox/Http.h"
#include "sandbox/pictures/Pictures.h"
#include "sandbox/store/Files.h"

#include <QBuffer>
#include <QRegularExpression>

namespace sandbox {

namespace {

constexpr int CACHE_BYTES = 32 * 1024 * 1024;
constexpr int QUALITY = 85;
constexpr int MAX_ZOOM = 18;

struct Copy
{
    QLatin1StringView prefix;
    int size;
};
constexpr Copy COPIES[] = {{QLatin1StringView("thumb_"), 160},
                           {QLatin1StringView("small_"), 512},
                           {QLatin1StringView("large_"), 1024}};

/// Without dots and slashes, a name can't lead out of the store.
bool isUploadPath(const QString& path)
{
    // `\z` allows nothing after ".jpg", where `$` would accept a trailing newline.
    static const QRegularExpression plain(R"(\A(users|tips)/[\w-]{1,80}\.jpg\z)");
    return path.contains(plain);
}

} // namespace

PictureName::PictureName(const QString& fileName) : original(fileName)
{
    // "thumb_cat.jpg" becomes "cat.jpg" with size 160. Prefixes are compared with the full name,
    // so only one comes off: "thumb_small_x.jpg" asks for a copy of "small_x.jpg".
    for (const Copy& copy : COPIES) {
        if (fileName.startsWith(copy.prefix)) {
            original = fileName.sliced(copy.prefix.size());
            size = copy.size;
        }
    }
}

PictureStore::PictureStore(const QString& directory) : _directory(directory), _cache(CACHE_BYTES) {}

QString PictureStore::portraitPath(int seed)
{
    return QString("portraits/%1.jpg").arg(seed);
}

QString PictureStore::scenePath(int category, int seed)
{
    return QString("scenes/%1-%2.jpg").arg(category).arg(seed);
}

QString PictureStore::copyPath(const QString& path, const QString& prefix)
{
    return QString(path).insert(path.lastIndexOf('/') + 1, prefix);
}

QString PictureStore::save(const QString& folder, const QString& name, const QByteArray& jpeg)
{
    QString path = folder + '/' + name + ".jpg";
    // A name that starts with a copy's prefix is refused, since `PictureName` would read it as a
    // copy of another picture.
    if (!isUploadPath(path) || PictureName(name).size != 0)
        throw Refusal{status::UNPROCESSABLE, "The folder or name is not allowed."};
    if (!jpeg.startsWith("\xFF\xD8") || QImage::fromData(jpeg, "JPEG").isNull())
        throw Refusal{status::UNPROCESSABLE, "The picture is not a JPEG."};
    writeFile(_directory.filePath(path), jpeg);
    // The copies of an earlier picture of this name are in there.
    _cache.clear();
    return path;
}

QByteArray PictureStore::stored(const QString& path, int size)
{
    if (isUploadPath(path)) {
        const QByteArray jpeg = readFile(_directory.filePath(path));
        // Originals go out byte for byte, without being encoded again or cached.
        if (jpeg.isEmpty() || size == 0)
            return jpeg;
        return cached(path, size, "JPEG", [&] { return QImage::fromData(jpeg, "JPEG"); });
    }

    // "scenes/10-3.jpg" gives 10 and 3; "portraits/7.jpg" gives 7 for both. Text that isn't a
    // number gives 0. Building the path again and comparing it then rejects any other spelling,
    // such as "portraits/07.jpg", so a picture has just one path.
    const QStringList numbers = path.section('/', 1).section('.', 0, 0).split('-');
    const int first = numbers.first().toUShort();
    const int last = numbers.last().toUShort();
    if (path == portraitPath(first))
        return cached(path, size, "JPEG", [&] { return pictures::portrait(first); });
    if (path == scenePath(first, last) && isTipCategory(first))
        return cached(path, size, "JPEG", [&] { return pictures::tip(first, last); });
    return {};
}

QByteArray PictureStore::city(const City& city, int size)
{
    return cached("city/" + city.slug, size, "JPEG", [&] { return pictures::city(city.slug); });
}

QByteArray PictureStore::defaultAvatar(int size)
{
    return cached("avatar", size, "JPEG", pictures::defaultAvatar);
}

QByteArray PictureStore::tile(int z, int x, int y)
{
    // Zoom z has 2^z tiles a side, so at zoom 2 both x and y run from 0 to 3. The zoom is checked
    // first, which keeps the shift in range.
    if (z < 0 || z > MAX_ZOOM || std::min(x, y) < 0 || std::max(x, y) >= 1 << z)
        return {};
    return cached(QString("tile/%1/%2/%3").arg(z).arg(x).arg(y), 0, "PNG",
                  [&] { return pictures::tile(z, x, y); });
}

QByteArray PictureStore::cached(const QString& key, int size, const char* format,
                                const std::function<QImage()>& draw)
{
    // The size is part of the key, so copies of one picture don't displace each other.
    const QString sizedKey = key + '@' + QString::number(size);
    if (const QByteArray* known = _cache.object(sizedKey))
        return *known;

    QImage image = draw();
    // Pictures are only ever shrunk: 2000 by 1000 at size 512 becomes 512 by 256, and a smaller
    // one stays as it is.
    if (size > 0 && std::max(image.width(), image.height()) > size)
        image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QBuffer encoded;
    image.save(&encoded, format, QUALITY);
    // The cache owns the new array and may delete it at once if it exceeds the limit, so the
    // result is taken from the buffer.
    _cache.insert(sizedKey, new QByteArray(encoded.data()), encoded.size());
    return encoded.data();
}

} // namespace sandbox
