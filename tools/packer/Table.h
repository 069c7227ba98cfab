// Reads the tables that describe the artwork; assets/README.md explains their rows.
#pragma once

#include <QColor>
#include <QHash>
#include <QPointF>
#include <QSizeF>
#include <QStringList>

#include <stdexcept>

namespace packer {

/// A fault in the artwork's sources, or a file that cannot be written. It ends the build.
struct Error : std::runtime_error
{
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct Layer
{
    QString shape;
    QColor colour;
    QSizeF size;
    QPointF shift;
    qreal turn = 0;
    qreal round = 0;
};

struct Picture
{
    QString name;
    QSize size;
    QList<Layer> layers;
};

using Palette = QHash<QString, QColor>;

[[nodiscard]] QByteArray readFile(const QString& path);

/// The lines of a table without its comments and blank lines, single blanks between their words.
[[nodiscard]] QStringList readRows(const QString& path);

[[nodiscard]] Palette parsePalette(const QStringList& rows);
[[nodiscard]] QList<Picture> parsePictures(const QStringList& rows, const Palette& palette);

/// Throws an error that lists those of `names` that no picture has.
void requireNames(const QList<Picture>& pictures, QStringList names);

} // namespace packer
