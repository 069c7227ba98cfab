/*
 * Answers from the cache, or downloads a picture, has it decoded in the background and then stores
 * it. `_bitmaps` holds the pictures and `_urls` the order in which to evict them, so the two
 * change together.
 */
#include "corbel/utils/BitmapLoader.h"

#include "corbel/utils/ImageUtils.h"
#include "platform/Network.h"
#include "platform/Platform.h"

void BitmapLoader::load(const QString& url, QObject* owner, Callback callback)
{
    BitmapLoader& loader = current();
    // Runs before the lookup and evicts one at most, so loads that finish together can leave more
    // than `CACHE_SIZE` for a while.
    if (loader._urls.size() > CACHE_SIZE)
        clearCache();

    if (const QImage cached = loader._bitmaps.value(url); !cached.isNull()) {
        callback(cached);
        return;
    }
    loader.fetch(url, [owner = QPointer(owner), callback = std::move(callback)](const QImage& bitmap) {
        if (owner)
            callback(bitmap);
    });
}

void BitmapLoader::clearCache()
{
    BitmapLoader& loader = current();
    if (!loader._urls.isEmpty())
        loader._bitmaps.remove(loader._urls.takeFirst());
}

void BitmapLoader::drop(const QStringList& urls)
{
    BitmapLoader& loader = current();
    for (const QString& url : urls) {
        loader._bitmaps.remove(url);
        // Loads of one address that overlap each append it.
        loader._urls.removeAll(url);
        ++loader._dropCounts[url];
    }
}

void BitmapLoader::fetch(const QString& url, const Callback& callback)
{
    const auto decoded = [this, url, callback, drops = _dropCounts.value(url)](const QImage& bitmap) {
        // If the address was dropped meanwhile, the count has moved, say from 0 to 1: the picture
        // still reaches the callback but isn't cached.
        if (!bitmap.isNull() && drops == _dropCounts.value(url)) {
            _bitmaps.insert(url, bitmap);
            _urls.append(url);
        }
        callback(bitmap);
    };

    QNetworkReply* reply = Platform::network().send(QNetworkRequest(QUrl(url)));
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        // An unknown total is -1, so the bytes received decide. Aborting finishes the reply with
        // an error, which gives a null bitmap below.
        if (std::max(received, total) > MAX_DOWNLOAD_BYTES && reply->isRunning())
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, decoded] {
        if (reply->error() != QNetworkReply::NoError || reply->bytesAvailable() > MAX_DOWNLOAD_BYTES) {
            decoded({});
            return;
        }
        Platform::background().run(
            this, [file = reply->readAll()] { return ImageUtils::decode(file, MAX_SIDE); }, decoded);
    });
}
