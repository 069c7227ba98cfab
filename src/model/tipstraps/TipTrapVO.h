// A tip or trap that a Local Friend has pinned on the map.
#pragma once

#include "corbel/net/Json.h"

struct TipTrapVO
{
    explicit TipTrapVO(const Json& record = {})
        : latitude(record["latitude"].number()), longitude(record["longitude"].number()),
          name(record["name"].text()), address(record["address"].text()),
          comment(record["description"].text()), id(record["id"].text()),
          friend_id(record["friend_id"].text()), rate(record["rate"].integer()),
          category(record["tip_category_id"].integer()), city(record["city"].text()),
          imageObj(record["image"])
    {}

    /// The address of the small picture; empty when the tip has none.
    [[nodiscard]] QString smallPicture() const { return imageObj["small"].picture(); }

    /// NaN when the record has no position.
    double latitude;
    double longitude;
    QString name;
    QString address;
    QString comment;
    QString id;
    /// The author.
    QString friend_id;
    int rate;
    int category;
    QString city;
    Json imageObj;
};
