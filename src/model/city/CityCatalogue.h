// The cities that Solk covers. They are built into the app: no request fetches a list of cities.
#pragma once

#include "model/city/CityVO.h"

namespace CityCatalogue {

/// Every city, in the catalogue's order. Each `raw` has the shape of a city record of the server.
[[nodiscard]] QList<CityVO> cities();

/// The address of the picture on a city's card.
[[nodiscard]] QString cardPictureUrl(const CityVO& city);

} // namespace CityCatalogue
