// How a text is set: one of the embedded faces, a size and a colour.
#pragma once

#include <QColor>
#include <QFont>

enum class Face {
    /// "BerlinSansFB"
    Regular,
    /// "SourceSansPro"
    Bold,
    /// "SourceSansProHTML"
    Html,
    /// For editors and scrolling text. An embedded face stands in for the device's own, so that text takes
    /// the same room on every machine.
    Device = Html,
};

struct TextFormat
{
    Face face = Face::Regular;
    int size = 1;
    QRgb color = 0;

    /// The first call loads the embedded fonts.
    [[nodiscard]] QFont font() const;

    bool operator==(const TextFormat&) const = default;
};
