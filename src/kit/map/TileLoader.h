// Fetches the tiles of one map, a few at a time. Its requests end with it.
#pragma once

#include "kit/map/TileCache.h"
#include "platform/Clock.h"

#include <QPointer>
#include <QSet>

class QNetworkReply;

class TileLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr int MOST_REQUESTS = 6;
    static constexpr auto TIMEOUT = 15s;

    /// Each template is the address of one mirror, with `${z}`, `${x}` and `${y}` in it.
    explicit TileLoader(QStringList urlTemplates) : _urlTemplates(std::move(urlTemplates)) {}
    ~TileLoader() override { want({}); }

    /// Loads these tiles, in this order, and gives up on all others.
    void want(const QList<TileId>& tiles);

    /// What to draw in the tile's place. Nothing once it has failed.
    [[nodiscard]] QList<TilePatch> cover(TileId tile);

signals:
    /// A tile has arrived or failed.
    void changed();

private:
    void requestNext();
    void request(TileId tile);
    void decode(TileId tile, const QByteArray& file);
    void finish(TileId tile, const QImage& image);

    QStringList _urlTemplates;
    TileCache _cache;
    QList<TileId> _waiting;
    QHash<TileId, QPointer<QNetworkReply>> _requests;
    QSet<TileId> _decoding;
    /// These get another chance only after they have been out of the view.
    QSet<TileId> _failed;
};
