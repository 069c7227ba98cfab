/*
 * Turns the rows of the tables into a palette and pictures, and throws an `Error` at the first
 * entry it cannot read. `readRows` leaves single blanks between words, and the parsers rely on
 * that when they split at a blank. The palette has to be parsed before the pictures, whose layers
 * look up their colours in it.
 */
#include "packer/Table.h"

#include <QFile>
#include <QSet>

namespace packer {
namespace {

// Empty text is no number either, so an option without its value is an error.
qreal parseNumber(const QString& text)
{
    bool ok = false;
    const qreal number = text.toDouble(&ok);
    if (!ok)
        throw Error("not a number: " + text);
    return number;
}

/// "24" is a square, "24x20" a width and a height.
QSizeF parseSize(const QString& text)
{
    const qreal width = parseNumber(text.section('x', 0, 0));
    // "24x" contains an x but no height, so it throws rather than becoming a square.
    const QSizeF size(width, text.contains('x') ? parseNumber(text.section('x', 1)) : width);
    if (size.isEmpty())
        throw Error("not a size: " + text);
    return size;
}

// Options apply from left to right. In a 24x24 picture "inset=2" leaves 20x20, while a "size"
// after it would replace that.
void applyOption(Layer& layer, const QString& option)
{
    const QString key = option.section('=', 0, 0);
    const QString value = option.section('=', 1);
    if (key == "size")
        layer.size = parseSize(value);
    else if (key == "inset")
        layer.size -= 2 * parseSize(value);
    else if (key == "shift")
        layer.shift = {parseNumber(value.section(',', 0, 0)), parseNumber(value.section(',', 1))};
    else if (key == "turn")
        layer.turn = parseNumber(value);
    else if (key == "round")
        layer.round = parseNumber(value);
    else
        throw Error("unknown option: " + option);
}

Layer parseLayer(const QString& text, QSize pictureSize, const Palette& palette)
{
    const QStringList words = text.split(' ');
    // `value` gives an empty string when the second word is missing, so a layer without a colour
    // ends here too.
    if (!palette.contains(words.value(1)))
        throw Error("no colour of the palette in: " + text);

    Layer layer{.shape = words[0], .colour = palette[words[1]], .size = pictureSize};
    for (const QString& option : words.mid(2))
        applyOption(layer, option);
    return layer;
}

} // namespace

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(path + ": " + file.errorString());
    return file.readAll();
}

QStringList readRows(const QString& path)
{
    QStringList rows;
    for (const QByteArray& line : readFile(path).split('\n')) {
        const QString row = QString::fromUtf8(line).simplified();
        // Only a leading # marks a comment, so the # in a row such as "red #FF0000" stays.
        if (!row.isEmpty() && !row.startsWith('#'))
            rows.append(row);
    }
    return rows;
}

Palette parsePalette(const QStringList& rows)
{
    Palette palette;
    for (const QString& row : rows) {
        const QColor colour = QColor::fromString(row.section(' ', 1));
        if (!colour.isValid())
            throw Error("not a colour: " + row);
        // A name that comes twice keeps its last colour.
        palette.insert(row.section(' ', 0, 0), colour);
    }
    return palette;
}

QList<Picture> parsePictures(const QStringList& rows, const Palette& palette)
{
    QList<Picture> pictures;
    QSet<QString> names;
    for (const QString& row : rows) {
        Picture picture{.name = row.section(' ', 0, 0), .size = parseSize(row.section(' ', 1, 1)).toSize()};
        if (names.contains(picture.name))
            throw Error("listed twice: " + picture.name);
        names.insert(picture.name);

        // "dot 24x24 box red + disc blue size=8" gives two layers, the disc above the box. Without
        // text after the size there is still one empty layer, which `parseLayer` rejects.
        for (const QString& layer : row.section(' ', 2).split(" + "))
            picture.layers.append(parseLayer(layer, picture.size, palette));
        pictures.append(picture);
    }
    return pictures;
}

// `names` is a copy that shrinks to what is missing. Pictures beyond the required ones are
// allowed.
void requireNames(const QList<Picture>& pictures, QStringList names)
{
    for (const Picture& picture : pictures)
        names.removeAll(picture.name);
    if (!names.isEmpty())
        throw Error("missing: " + names.join(", "));
}

} // namespace packer
