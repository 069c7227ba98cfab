/*
 * Asks the parent text for a link at the tapped point, then at eight points around it, and has the
 * platform open the first one found.
 */
#include "kit/base/LinkArea.h"

#include "platform/Platform.h"

#include <QTextDocumentFragment>

namespace {

/// How far beside a link a tap may land.
constexpr qreal LINK_MARGIN = 2;

} // namespace

LinkArea::LinkArea(QQuickItem* parent) : Tappable(parent)
{
    connect(this, &Tappable::tapped, this, &LinkArea::openLinkAt);
}

QString LinkArea::withoutMarkup(const QString& html) const
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

void LinkArea::openLinkAt(QPointF position) const
{
    const QPointF inText = mapToItem(parentItem(), position);
    // Zero comes first, so a link right under the tap wins over a neighbour. The tries run (0, 0),
    // (-2, 0), (2, 0), (0, -2) and so on.
    for (const qreal dy : {0.0, -LINK_MARGIN, LINK_MARGIN}) {
        for (const qreal dx : {0.0, -LINK_MARGIN, LINK_MARGIN}) {
            QString link;
            QMetaObject::invokeMethod(parentItem(), "linkAt", Q_RETURN_ARG(QString, link),
                                      Q_ARG(qreal, inText.x() + dx), Q_ARG(qreal, inText.y() + dy));
            if (!link.isEmpty()) {
                Platform::device().openAddress(link);
                return;
            }
        }
    }
}
