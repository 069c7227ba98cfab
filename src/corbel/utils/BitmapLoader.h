// Fetches and decodes remote pictures, and keeps the latest twenty or so in memory.
#pragma once

#include "platform/Singleton.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QStringList>

#include <functional>

class BitmapLoader : public QObject, public Singleton<BitmapLoader>
{
public:
    static constexpr qsizetype CACHE_SIZE = 20;
    static constexpr qint64 MAX_DOWNLOAD_BYTES = 20 * 1024 * 1024;
    /// More pixels than any screen shows would only fill the cache.
    static constexpr int MAX_SIDE = 2048;

    /// Receives a null bitmap when the picture can't be had.
    using Callback = std::function<void(const QImage&)>;

    /// A cached picture is handed over before this returns. When `owner` goes, the callback is dropped, but
    /// the picture is still cached.
    static void load(const QString& url, QObject* owner, Callback callback);

    /// Evicts one picture, the oldest.
    static void clearCache();
    /// Forgets pictures that have changed at their addresses.
    static void drop(const QStringList& urls);

private:
    void fetch(const QString& url, const Callback& callback);

    QHash<QString, QImage> _bitmaps;
    /// In the order their loads completed, oldest first.
    QStringList _urls;
    /// Tells a load that began before an address was dropped, and so may bring the old picture.
    QHash<QString, int> _dropCounts;
};
