#include "theme/TextFormat.h"

#include <QFontDatabase>

#include <array>

namespace {

QFont embed(const QString& file, const QString& alias, QFont::Weight weight)
{
    const int id = QFontDatabase::addApplicationFont(":/solk/fonts/" + file);
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    if (family.isEmpty())
        qFatal("The embedded font \"%s\" can't be read", qPrintable(file));
    QFont::insertSubstitution(alias, family);

    QFont font(QStringList{family}, -1, weight);
    // Hinting fits letters to pixels, and a unit of the stage is not a pixel.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont TextFormat::font() const
{
    // The font database belongs to the process, so the fonts are added once however many themes come and go.
    static const std::array faces{embed("regular", "BerlinSansFB", QFont::Normal),
                                  embed("bold", "SourceSansPro", QFont::DemiBold),
                                  embed("html", "SourceSansProHTML", QFont::Normal)};
    QFont sized = faces.at(std::size_t(face));
    sized.setPixelSize(size);
    return sized;
}
