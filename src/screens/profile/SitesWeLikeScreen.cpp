/*
 * Flattens the nested sections of a bundled JSON resource into one list of rows, each section
 * followed by its sites, and has the device open a site's address.
 */
#include "screens/profile/SitesWeLikeScreen.h"

#include "platform/Platform.h"

#include <QFile>

namespace {

QList<Json> readSections()
{
    QFile file(":/solk/profile/sites.json");
    // A file that can't be opened gives an empty list, and one that doesn't parse is read as a
    // default Json.
    return file.open(QFile::ReadOnly) ? Json::parse(file.readAll()).value_or(Json()).records()
                                      : QList<Json>();
}

} // namespace

void SiteItem::open() const
{
    // The address of our own blog differs from one deployment to the next.
    Platform::device().openAddress(_record["url"].text().replace("{blog}", Platform::settings().blogUrl));
}

void SitesWeLikeScreen::initialize()
{
    BaseScreen::initialize();
    setTitle("SITES WE LIKE");

    for (const Json& section : readSections()) {
        _rows.append(new SiteItem(section));
        for (const Json& site : section["sites"].records())
            _rows.append(new SiteItem(site));
    }
}
