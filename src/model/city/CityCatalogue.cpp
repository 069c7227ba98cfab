/*
 * Turns the built-in city rows into `CityVO` objects shaped like the server's records. The rows
 * are parsed once and kept, while the records are built at each call with picture addresses from
 * the platform's settings.
 */
#include "model/city/CityCatalogue.h"

#include "platform/Platform.h"

#include <QFile>

namespace {

QList<Json> readRows()
{
    QFile file(":/solk/catalogue/cities.json");
    // `qFatal` ends the app, so no caller has to handle a missing catalogue.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The city catalogue is missing from the build");
    return Json::parse(file.readAll()).value_or(Json()).records();
}

/// A row holds only its picture's file name, since the addresses depend on the deployment.
QJsonObject recordOf(const Json& row)
{
    // For id 7 and picture "a.jpg", the small address ends in "/uploads/city/image/7/small_a.jpg".
    const QString folder =
        Platform::settings().cataloguePictureUrl + "/uploads/city/image/" + row["id"].text() + '/';
    const QString file = row["picture"].text();

    QJsonObject record = row.value().toObject();
    record.remove("picture");
    record["image"] = QJsonObject{{"url", folder + file},
                                  {"small_url", folder + "small_" + file},
                                  {"large_url", folder + "large_" + file},
                                  {"thumb_url", folder + "thumb_" + file}};
    return record;
}

} // namespace

QList<CityVO> CityCatalogue::cities()
{
    static const QList<Json> rows = readRows();
    QList<CityVO> cities;
    cities.reserve(rows.size());
    for (const Json& row : rows)
        cities << CityVO(recordOf(row), row["country"].text());
    return cities;
}

QString CityCatalogue::cardPictureUrl(const CityVO& city)
{
    // Section -1 is the text after the last slash: "rio.jpg" for an address ending in
    // "/7/rio.jpg".
    return Platform::settings().cityPictureUrl + "/cities/" + city.image_url.section('/', -1);
}
