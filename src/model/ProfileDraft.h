// What the user has entered in the profile editor and the server doesn't have yet.
#pragma once

#include "model/ENUMS.h"
#include "model/city/CityVO.h"

struct ProfileDraft
{
    /// One for each input of the editor, in its order.
    QStringList texts;
    QList<ENUMS::Row> languages;
    QList<ENUMS::Row> interests;
    /// Only once the Local Friend has picked one.
    std::optional<CityVO> city;
};
