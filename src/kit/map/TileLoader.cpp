/*
 * Takes each wanted tile from the waiting list through a request and a decoding step into the
 * cache or the set of failures. want() replaces the waiting list and drops requests that are no
 * longer needed, and every request that ends starts the next. The sets of tiles under way keep a
 * tile from being asked for twice.
 */
#include "kit/map/TileLoader.h"

#include "platform/Network.h"
#include "platform/Platform.h"

namespace {

// Data that is no picture gives a null image, which finish() counts as a failure. Both formats
// take 4 bytes a pixel, so each result fills 256 KiB.
QImage decoded(const QByteArray& file)
{
    const QImage image = QImage::fromData(file);
    if (image.isNull())
        return {};
    // The cache counts pictures, so none may be larger than the others.
    return image
        .scaled(mercator::TILE_SIZE, mercator::TILE_SIZE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                 : QImage::Format_RGB32);
}

} // namespace

void TileLoader::want(const QList<TileId>& tiles)
{
    const QSet<TileId> wanted(tiles.begin(), tiles.end());
    for (const TileId tile : _requests.keys()) {
        if (wanted.contains(tile))
            continue;
        if (const QPointer<QNetworkReply> reply = _requests.take(tile)) {
            // Disconnected first, because abort() emits finished, and the tile would then be
            // marked as failed.
            reply->disconnect(this);
            reply->abort();
        }
    }
    // Forgets failures outside the new list, so those tiles are requested again when they come
    // back.
    _failed &= wanted;
    _cache.keep(tiles);

    _waiting = tiles;
    // Decoding can't be called off: a tile that is no longer wanted still ends up in the cache.
    _waiting.removeIf([this](TileId tile) {
        return _cache.contains(tile) || _requests.contains(tile) || _decoding.contains(tile) ||
               _failed.contains(tile);
    });
    requestNext();
}

QList<TilePatch> TileLoader::cover(TileId tile)
{
    return _failed.contains(tile) ? QList<TilePatch>() : _cache.cover(tile);
}

void TileLoader::requestNext()
{
    // Without templates nothing is requested, which also keeps request() from dividing by zero.
    while (!_waiting.isEmpty() && _requests.size() < MOST_REQUESTS && !_urlTemplates.isEmpty())
        request(_waiting.takeFirst());
}

// With four templates, the tiles (0, 0), (1, 0), (0, 1) and (1, 1) use numbers 0, 1, 2 and 3.
void TileLoader::request(TileId tile)
{
    // A tile always comes from the same mirror, and the four of any square from four different ones.
    QString url = _urlTemplates.at((tile.x + 2 * tile.y) % _urlTemplates.size());
    url.replace("${z}", QString::number(tile.z));
    url.replace("${x}", QString::number(tile.x));
    url.replace("${y}", QString::number(tile.y));

    QNetworkReply* reply = Platform::network().send(QNetworkRequest(QUrl(url)));
    _requests.insert(tile, reply);
    // An abort ends in the handler below as an error, so a tile that times out counts as failed.
    Platform::clock().after(TIMEOUT, reply, [reply] { reply->abort(); });
    connect(reply, &QNetworkReply::finished, this, [this, tile, reply] {
        _requests.remove(tile);
        if (reply->error() == QNetworkReply::NoError)
            decode(tile, reply->readAll());
        else
            finish(tile, {});
        requestNext();
    });
}

void TileLoader::decode(TileId tile, const QByteArray& file)
{
    // Marks the tile between the end of its request and its arrival in the cache, or want() would
    // fetch it again.
    _decoding.insert(tile);
    Platform::background().run(
        this, [file] { return decoded(file); }, [this, tile](const QImage& image) { finish(tile, image); });
}

void TileLoader::finish(TileId tile, const QImage& image)
{
    _decoding.remove(tile);
    if (image.isNull())
        _failed.insert(tile);
    else
        _cache.insert(tile, image);
    emit changed();
}
