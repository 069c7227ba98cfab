// Finds cities by a typed text or by the name of a locality.
#pragma once

#include "model/city/CityVO.h"

namespace CityNames {

/// Whether `name` contains `text` in any letter case, as it stands or with one of its Portuguese accents
/// dropped: "sao" and "goncalo" match "São Gonçalo", "sao goncalo" doesn't. The empty text matches nothing.
[[nodiscard]] bool matches(const QString& name, const QString& text);

/// The cities whose name matches, in their order.
[[nodiscard]] QList<CityVO> matching(const QList<CityVO>& cities, const QString& text);

} // namespace CityNames
