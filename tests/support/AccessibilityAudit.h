// Reads a window as a screen reader's client reads it over the desktop's accessibility bus, and says what
// such a client would find amiss.
#pragma once

#include <QStringList>

class QQuickWindow;

namespace accessibility {

/// Complaints about the controls that show: one without a name, neighbours that share a name, one whose box
/// lies outside the window. Empty when all is well.
[[nodiscard]] QStringList audit(QQuickWindow& window);

/// What a screen reader's review of the window reads, one line of the screen after another from the top, each
/// from left to right. Of what shows, it reads a button by its name alone, an input by the text in it or else
/// its name, and any other node that lists no children by its name.
[[nodiscard]] QList<QStringList> review(QQuickWindow& window);

} // namespace accessibility
