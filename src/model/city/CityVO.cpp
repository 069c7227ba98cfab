/*
 * Unpacks a record into flat fields once, at construction. The country comes from the caller, and
 * `city` can copy `name` only because the header declares `name` first.
 */
#include "model/city/CityVO.h"

CityVO::CityVO(const Json& record, const QString& countryName)
    : raw(record), name(record["name"].text()), city(name), id(record["slug"].text()),
      ids(record["id"].text()), country(countryName), latitude(record["latitude"].text()),
      longitude(record["longitude"].text()), fullday(record["fullday"]), state(record["state"]),
      image_url(record["image"].picture()), image_small_url(record["image"].picture("small_url")),
      image_thumb_url(record["image"].picture("thumb_url"))
{}
