// The pictures that the sandbox serves, drawn on demand. The same arguments always give the same picture,
// and every function may be called from any thread.
#pragma once

#include <QImage>
#include <QString>

namespace pictures {

/// The skyline of a catalogue city, 980 by 600. Any other slug gets a town of its own too.
[[nodiscard]] QImage city(const QString& slug);

/// A face, 512 by 512: a woman's for an even seed, a man's for an odd one.
[[nodiscard]] QImage portrait(int seed);

/// The faceless figure of a user without a photo, 512 by 512.
[[nodiscard]] QImage defaultAvatar();

/// A still life for a tip category, 980 by 600. The seed picks its colours.
[[nodiscard]] QImage tip(int categoryId, int seed);

/// A 256 by 256 tile of an imaginary street map that covers the whole world.
[[nodiscard]] QImage tile(int z, int x, int y);

} // namespace pictures
