/*
 * Takes uploaded pictures into the picture store and serves pictures back by their path. Each
 * handler that serves works out the bytes for a path and hands them to picture(), where empty
 * bytes become a 404, so a failed lookup needs no branch of its own. storedPicture() and
 * ownPicture() both go through locate(), so an address is judged by the same rule that serves it.
 */
#include "sandbox/routes/Handlers.h"
#include "sandbox/routes/Records.h"
#include "sandbox/routes/Routes.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace sandbox {

namespace {

Response picture(const QByteArray& bytes, const QByteArray& type = "image/jpeg")
{
    require(!bytes.isEmpty(), "Not found.", status::NOT_FOUND);
    return {status::OK, bytes, {{"Content-Type", type}}};
}

/// Where the original of a picture lies. The app expects every user's photo at "users/mobile_ID.jpg", so
/// until one is uploaded there, that path stands for the user's demo portrait.
QString locate(Call& call, const QString& folder, const PictureName& name)
{
    // The path is built from the original's name, so a request for a smaller copy finds the same
    // picture.
    QString path = folder + '/' + name.original;
    if (folder != u"users" || !call.backend.pictures.stored(path).isEmpty())
        return path;
    // "mobile_7.jpg" matches the user with id 7, whose photo column then gives the path.
    return call.db.row("SELECT photo FROM users WHERE 'mobile_' || id || '.jpg' = ?", {name.original})
        .text("photo");
}

} // namespace

Response upload(Call& call)
{
    const Backend& backend = call.backend;
    const QByteArray signedText = QByteArray::fromBase64(asText(call.body["data"]).toUtf8());
    // The hash covers the decoded text followed by the private key, as lower-case hex. The text is
    // parsed only after the hash has matched.
    const QByteArray signature =
        QCryptographicHash::hash(signedText + backend.uploadPrivateKey.toUtf8(), QCryptographicHash::Md5)
            .toHex();
    require(asText(call.body["hash"]).toUtf8() == signature, "The signature is wrong.", status::FORBIDDEN);

    const QJsonValue payload = QJsonDocument::fromJson(signedText).object();
    // The key comes twice, as a request parameter and inside the signed text, and both must match.
    require(call.request.parameter("publickey") == backend.uploadPublicKey &&
                payload["publickey"] == backend.uploadPublicKey,
            "The public key is unknown.", status::FORBIDDEN);
    require(payload["section"] == "file" && payload["action"] == "uploadJPG", "There is no such action.");
    // The picture is Base64 within JSON that was itself Base64, hence the second decoding.
    const QString path =
        call.backend.pictures.save(asText(payload["folder"]), asText(payload["name"]),
                                   QByteArray::fromBase64(asText(payload["image"]["result"]).toUtf8()));
    return wrapped("url", pictureUrl(call, path));
}

Response storedPicture(Call& call)
{
    const PictureName name(call.arguments[1]);
    return picture(call.backend.pictures.stored(locate(call, call.arguments[0], name), name.size));
}

Response cityPicture(Call& call)
{
    // Two routes lead here, one with a number before the file name, so the name is the last
    // argument and not the first.
    const PictureName name(call.arguments.last());
    const City* city = findCity(&City::picture, name.original);
    return picture(city ? call.backend.pictures.city(*city, name.size) : QByteArray());
}

Response defaultAvatar(Call& call)
{
    const PictureName name(call.arguments[0]);
    const bool isAvatar = "/assets/" + name.original == DEFAULT_AVATAR_PATH;
    return picture(isAvatar ? call.backend.pictures.defaultAvatar(name.size) : QByteArray());
}

Response mapTile(Call& call)
{
    const int y = call.arguments.last().section('.', 0, 0).toInt();
    // Rebuilding the name from the number admits just the plain form: "12.png" fits, while
    // "012.png", "12.jpg" and "abc.png" do not.
    const bool isTile = call.arguments.last() == QString("%1.png").arg(y);
    return picture(isTile ? call.backend.pictures.tile(call.id(1), call.id(2), y) : QByteArray(),
                   "image/png");
}

QString ownPicture(Call& call, const QString& address)
{
    const QString store = call.backend.origin + STORE_PATH;
    // This may cut nonsense from a foreign address, which the check for the store's prefix below
    // then refuses. From our own, ".../store/users/a.jpg?x=1" leaves "users/a.jpg".
    const QString named = address.section('?', 0, 0).mid(store.size());
    QString path = locate(call, named.section('/', 0, 0), PictureName(named.section('/', 1)));
    require(address.startsWith(store) && !call.backend.pictures.stored(path).isEmpty(),
            "There is no such picture.");
    return path;
}

} // namespace sandbox
