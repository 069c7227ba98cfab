// Reads a window as a screen reader's client reads it over the desktop's accessibility bus, and says what
// such a client would find amiss.
#pragma once

#include <QStringList>

class QQuickWindow;

namespace accessibility {

/// Complaints about the controls that show: one without a name, neighbours that share a name, one whose box
/// lies outside the window. Empty when all is well.
[[nodiscard]] QStringList audit(QQuickWindow& window);

} // namespace accessibility
