// A city, from the catalogue or from the server.
#pragma once

#include "corbel/net/Json.h"

struct CityVO
{
    explicit CityVO(const Json& record = {}, const QString& countryName = "");

    Json raw;
    QString name;
    QString city;
    /// The slug, which names the city everywhere in the app.
    QString id;
    /// The numeric id.
    QString ids;
    QString country;
    QString latitude;
    QString longitude;
    Json fullday;
    Json state;
    QString image_url;
    QString image_small_url;
    QString image_thumb_url;
};
