/*
 * Walks a JPEG's segments without decoding the picture. Both public functions get a view into the
 * caller's bytes from `fromSegment`: one searches it for the end marker, the other reads it as a
 * TIFF stream. A file that is no JPEG gives an empty view, which becomes false or 0.
 */
#include "corbel/utils/Jpeg.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace {

constexpr char MARKER = '\xFF';
constexpr char EXIF_SEGMENT = '\xE1';
constexpr char START_OF_SCAN = '\xDA';
constexpr QByteArrayView START_OF_IMAGE("\xFF\xD8");
constexpr QByteArrayView END_OF_IMAGE("\xFF\xD9");
// The length is given because the view would otherwise stop at the first zero byte and leave both
// zeros in front of the TIFF data, whose offsets count from its own start.
constexpr QByteArrayView EXIF_SIGNATURE("Exif\0\0", 6);
constexpr qsizetype MARKER_SIZE = 2;
constexpr qsizetype SEGMENT_HEADER_SIZE = 4;
constexpr quint16 ORIENTATION_TAG = 0x0112;

/// The file from the payload of its first segment of `kind` that begins with `signature`; empty when it has
/// none. Going by the segments' lengths steps over the markers of an embedded thumbnail.
QByteArrayView fromSegment(const QByteArray& file, char kind, QByteArrayView signature = {})
{
    if (!file.startsWith(START_OF_IMAGE))
        return {};
    for (qsizetype at = MARKER_SIZE; at + SEGMENT_HEADER_SIZE <= file.size();) {
        if (file[at] != MARKER || file[at + 1] == MARKER) {
            ++at; // Padding between segments.
            continue;
        }
        const QByteArrayView payload = QByteArrayView(file).sliced(at + SEGMENT_HEADER_SIZE);
        if (file[at + 1] == kind && payload.startsWith(signature))
            return payload.sliced(signature.size());
        if (file[at + 1] == START_OF_SCAN)
            break;
        // The length counts its own two bytes but not the marker: at 2 with length 16, the next
        // segment is at 20.
        at += MARKER_SIZE + qFromBigEndian<quint16>(file.constData() + at + MARKER_SIZE);
    }
    return {};
}

} // namespace

bool Jpeg::isComplete(const QByteArray& file)
{
    // Scan data has a zero byte after each 0xFF of its own, so this pair can't be picture data.
    return fromSegment(file, START_OF_SCAN).contains(END_OF_IMAGE);
}

int Jpeg::exifOrientation(const QByteArray& file)
{
    const QByteArrayView exif = fromSegment(file, EXIF_SEGMENT, EXIF_SIGNATURE);
    QDataStream tiff(QByteArray::fromRawData(exif.data(), exif.size()));
    tiff.setByteOrder(exif.startsWith("II") ? QDataStream::LittleEndian : QDataStream::BigEndian);

    quint32 signature = 0;
    quint32 directory = 0;
    tiff >> signature >> directory;
    // Also ends an empty view: the failed read leaves 0, and 0 >= 0.
    if (directory >= exif.size())
        return 0;
    tiff.device()->seek(directory);

    quint16 entries = 0;
    for (tiff >> entries; entries > 0 && tiff.status() == QDataStream::Ok; --entries) {
        quint16 tag = 0;
        quint16 type = 0;
        quint32 count = 0;
        quint16 value = 0;
        quint16 padding = 0;
        // An entry takes 12 bytes. A 16-bit value fills the first half of the four-byte value
        // field in either byte order.
        tiff >> tag >> type >> count >> value >> padding;
        if (tag == ORIENTATION_TAG)
            return value;
    }
    return 0;
}
