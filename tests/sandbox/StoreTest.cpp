/*
 * Covers the picture store: signed uploads, the scaled copies made from them, and the addresses
 * under which pictures are served. `upload` signs and posts a picture as the app would, and
 * `image` fetches an address and decodes it, so the tests compare what went in with what comes
 * out. Tips and profile photos are checked through the addresses that the store hands back.
 */
#include "SandboxFixture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>

namespace {

// One flat colour survives JPEG compression and scaling, so a single pixel identifies the picture
// later.
QByteArray jpeg(Qt::GlobalColor colour)
{
    QImage image(768, 768, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    image.save(&buffer, "JPEG");
    return buffer.data();
}

class SandboxStore : public SandboxFixture
{
protected:
    // The signature is the MD5, in hex, of the plain JSON followed by the private key; the JSON
    // itself travels in Base64. Passing `key` signs with that instead, which gives a request that
    // is well formed but wrongly signed.
    Sandbox::Reply upload(const QString& folder, const QString& name, const QByteArray& bytes,
                          const QString& key = {})
    {
        const Settings app = settings();
        const QByteArray payload =
            jsonResponse(QJsonObject{{"section", "file"},
                                     {"action", "uploadJPG"},
                                     {"publickey", app.uploadPublicKey},
                                     {"folder", folder},
                                     {"name", name},
                                     {"image", QJsonObject{{"result", QString(bytes.toBase64())}}}})
                .body;
        const QByteArray signedText = payload + (key.isEmpty() ? app.uploadPrivateKey : key).toUtf8();
        return _box->call(
            "", "POST", QUrl(app.uploadUrl).path() + "api?publickey=" + app.uploadPublicKey,
            {{"data", QString(payload.toBase64())},
             {"hash", QString(QCryptographicHash::hash(signedText, QCryptographicHash::Md5).toHex())}});
    }

    // Gives a null image when the body is not a picture, as with a 404.
    QImage image(const QString& address) { return QImage::fromData(fetch(address).body); }
};

} // namespace

TEST_F(SandboxStore, AnUploadReplacesThePhotoAndItsCopies)
{
    const QString folder = settings().imageStoreUrl + "/users/";
    // Serves a copy before the first upload, so the loop must replace something that was already
    // handed out.
    EXPECT_FALSE(image(folder + "thumb_mobile_1.jpg").isNull());
    // The second colour shows that an upload also replaces the copies made from the one before it.
    for (const Qt::GlobalColor colour : {Qt::black, Qt::white}) {
        EXPECT_EQ(upload("users", "mobile_1", jpeg(colour)).json["url"].toString(), folder + "mobile_1.jpg");
        for (const auto& [prefix, width] : {std::pair{"", 768}, {"small_", 512}, {"thumb_", 160}}) {
            // The query must not affect which file is found. Widths are 768 for the upload itself,
            // 512 for small_ and 160 for thumb_.
            const QImage copy = image(folder + prefix + "mobile_1.jpg?dc=1.5");
            ASSERT_EQ(copy.width(), width);
            EXPECT_EQ(copy.pixelColor(width / 2, width / 2), QColor(colour));
        }
    }
    const auto setPhoto = [&](const QString& address) {
        return _box->call(TRAVELLER.email, "PUT", "users/1",
                          {{"user", QJsonObject{{"remote_photo_url", address}}}});
    };
    EXPECT_EQ(setPhoto(folder + "mobile_1.jpg").json["user"]["photo"]["thumb_url"].toString(),
              folder + "thumb_mobile_1.jpg");
    // The same path on another host is refused: a photo has to lie in this store. The replacement
    // relies on the store address containing 127.0.0.1.
    EXPECT_EQ(setPhoto(QString(folder).replace("127.0.0.1", "127.0.0.2") + "mobile_1.jpg").status, 422);
}

TEST_F(SandboxStore, UnsignedOrStrayUploadsWriteNothing)
{
    const QByteArray photo = jpeg(Qt::red);
    // A wrong signature gives 403; a correctly signed upload with a bad folder, name or content
    // gives 422.
    EXPECT_EQ(upload("users", "mobile_1", photo, "wrong").status, 403);
    EXPECT_EQ(upload("..", "escape", photo).status, 422);
    EXPECT_EQ(upload("users", "../../escape", photo).status, 422);
    EXPECT_EQ(upload("users", "mobile_1", "no picture").status, 422);
    // Searches all subdirectories, so a file written before the refusal would be found wherever it
    // landed under the directory.
    EXPECT_FALSE(QDirIterator(_dir.path(), {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories).hasNext());

    // This file has to exist, or the 404 for the roundabout path to it would prove nothing.
    ASSERT_EQ(upload("tips", "tips_1", photo).status, 200);
    EXPECT_EQ(fetch("/store/tips/..%2Ftips%2Ftips_1.jpg").status, 404);
    EXPECT_EQ(fetch("/store/%2E%2E/solk.ini").status, 404);
}

TEST_F(SandboxStore, ATipKeepsItsPictureThroughAnEdit)
{
    QJsonObject tip{{"name", "Mine"},   {"tip_category_id", "18"},
                    {"city_id", "4"},   {"latitude", -23.5},
                    {"longitude", -46}, {"image", upload("tips", "tips_1", jpeg(Qt::white)).json["url"]}};
    const int id =
        _box->call(FRIEND.email, "POST", "friends/101/tips", {{"tip", tip}}).json["tip"]["id"].toInt();
    tip["name"] = "Renamed";
    // An edit sends the fields at the top level, whereas creation nests them under "tip". The
    // image goes along as the address it already had.
    EXPECT_EQ(_box->call(FRIEND.email, "POST", at("tips/%1/update", id), tip).status, 200);

    // The city's list puts the newest tip last.
    const QJsonValue listed = get(VISITOR, "cities/4/tips").toArray().last();
    EXPECT_EQ(listed["name"], "Renamed");
    EXPECT_EQ(listed["latitude"], -23.5);
    EXPECT_EQ(image(listed["image"]["small"]["url"].toString()).pixelColor(0, 0), QColor(Qt::white));
    // Friend 0 gives an empty list with status 200, not an error.
    EXPECT_EQ(get(TRAVELLER, "friends/0/tips"), QJsonArray());
}

TEST_F(SandboxStore, EveryKindOfAddressGivesAPicture)
{
    const Settings app = settings();
    // Takes addresses from the settings and from replies, since the app meets both. `fetch`
    // ignores the host, so it is the path that must lead to a picture.
    const QStringList addresses{app.cityPictureUrl + "/cities/S%C3%A3o_Paulo_1__1_.jpg",
                                app.cataloguePictureUrl + "/uploads/city/image/231/thumb_Zurich_1.jpg",
                                app.defaultAvatarUrl,
                                app.tileMirrors.last() + "/tiles/1.0.0/osm/16/24278/37181.png",
                                get(VISITOR, "users/4")["user"]["photo"]["thumb_url"].toString(),
                                get(VISITOR, "friends?city_id=paris")["friends"][0]["image"].toString(),
                                get(VISITOR, "friends/101/tips")[0]["image"]["small"]["url"].toString()};
    for (const QString& address : addresses)
        EXPECT_FALSE(image(address).isNull()) << address.toStdString();
    // Zoom 2 has columns 0 to 3, so column 4 is outside the map.
    EXPECT_EQ(fetch(app.tileMirrors.first() + "/tiles/1.0.0/osm/2/4/0.png").status, 404);
}
