// The fixture of the journeys through cities and Local Friends.
#pragma once

#include "model/city/CityCatalogue.h"
#include "support/Journey.h"

class Browsing : public Journey
{
protected:
    using Journey::Journey;

    /// A picture is asked for a second after it has come near the view.
    static constexpr auto PICTURE_WAIT = 1s;
    static constexpr auto SLICE_TIME = 7 * 300ms;
    static inline const sandbox::Match FRIEND_PAGES{"GET", "/friends$"};

    [[nodiscard]] static CityNavigationManager& manager() { return user().cityManager; }

    [[nodiscard]] static CityVO city(const QString& slug)
    {
        const QList<CityVO> cities = CityCatalogue::cities();
        return *std::ranges::find(cities, slug, &CityVO::id);
    }

    /// Opens São Paulo and lets its first cards appear.
    void openHomeCity()
    {
        app->open("city", city(demo::HOME_CITY_SLUG));
        app->advance(SLICE_TIME);
    }

    /// Of the city cards or Local Friend cards, from the top.
    [[nodiscard]] QStringList cardNames()
    {
        QStringList names;
        for (const QQuickItem* item : app->findAll(Target::containing("").withRole(QAccessible::Button))) {
            if (item->size() == QSizeF(490, 300))
                names << scene::accessibleName(item);
        }
        return names;
    }

    void scrollToEnd() { app->wheel({250, 400}, -200); }

    [[nodiscard]] qsizetype count(const sandbox::Match& match) const
    {
        return backend.requests(match.method, match.path).size();
    }

    /// Makes the next city that is opened hold these Local Friends.
    void serveFriends(const QList<QJsonObject>& records)
    {
        QJsonArray list;
        for (QJsonObject record : records) {
            record["state"] = "online";
            list << record;
        }
        backend.answer(FRIEND_PAGES, QJsonDocument(QJsonObject{{"friends", list}}).toJson());
    }
};
