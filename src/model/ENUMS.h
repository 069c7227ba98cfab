// The languages and interests the app offers. Ids and names are the server's own.
#pragma once

#include <QList>
#include <QString>

namespace ENUMS {

struct Row
{
    int id = 0;
    QString name;

    bool operator==(const Row&) const = default;
};

inline const QList<Row> LANGUAGES = {
    {12, "Bengali"}, {8, "Dutch"},    {2, "English"},   {4, "French"},   {5, "German"},
    {10, "Hindi"},   {7, "Italian"},  {13, "Japanese"}, {9, "Mandarin"}, {6, "Portuguese"},
    {14, "Punjabi"}, {11, "Russian"}, {3, "Spanish"},   {15, "Turkish"},
};

inline const QList<Row> INTEREST = {
    {8, "Arts & Design"},
    {5, "Gastronomy"},
    {7, "History"},
    {10, "Kids"},
    {13, "LGBT"},
    {2, "Local Culture"},
    {3, "Nature"},
    {6, "Photography"},
    {9, "Shopping & Street Markets"},
    {12, "Sightseeing"},
    {4, "Sports & Outdoor"},
    {14, "Wine & Spirits"},
};

} // namespace ENUMS
