#include "support/Scene.h"

#include <QQuickWindow>
#include <QTextDocumentFragment>

namespace scene {
namespace {

QVariant accessibleProperty(const QQuickItem* item, const char* name)
{
    for (const QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property("ignored").toBool() ? QVariant() : child->property(name);
    }
    return {};
}

qreal number(const QObject* object, const char* property)
{
    return object->property(property).toReal();
}

/// `view` is the part of the stage in which the item can show. None inside a scroller, which can bring
/// anything into view.
void collect(QQuickItem* item, std::optional<QRectF> view, QList<QQuickItem*>& found)
{
    if (!item->isVisible() || qFuzzyIsNull(item->opacity()))
        return;
    const QRectF rect = stageRect(item);
    const bool shows = view ? view->intersects(rect) : !rect.isEmpty();
    if (shows)
        found << item;
    const bool scrolls = item->inherits("QQuickFlickable");
    if (!shows && (scrolls || item->clip()))
        return;
    if (scrolls)
        view.reset();
    else if (item->clip())
        view = view.value_or(rect) & rect;
    for (QQuickItem* child : item->childItems())
        collect(child, view, found);
}

/// How far to scroll so that [start, end] lies in [0, length], or fills it.
qreal overshoot(qreal start, qreal end, qreal length)
{
    return std::clamp(0.0, std::min(start, end - length), std::max(start, end - length));
}

} // namespace

QList<QQuickItem*> visibleItems(QQuickItem* root)
{
    QList<QQuickItem*> layers = root->childItems();
    std::ranges::stable_sort(layers, {}, &QQuickItem::z);
    std::ranges::reverse(layers);

    QList<QQuickItem*> items;
    for (QQuickItem* layer : layers) {
        QList<QQuickItem*> found;
        collect(layer, stageRect(root), found);
        std::multimap<std::pair<int, int>, QQuickItem*> readingOrder;
        for (QQuickItem* item : found) {
            const QPoint corner = stageRect(item).topLeft().toPoint();
            readingOrder.emplace(std::pair(corner.y(), corner.x()), item);
        }
        for (const auto& [corner, item] : readingOrder)
            items << item;
    }
    return items;
}

QString accessibleName(const QQuickItem* item)
{
    return accessibleProperty(item, "name").toString();
}

QAccessible::Role accessibleRole(const QQuickItem* item)
{
    return QAccessible::Role(accessibleProperty(item, "role").toInt());
}

QString drawnText(const QQuickItem* item)
{
    if (item->inherits("QQuickTextInput"))
        return item->property("displayText").toString();
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit"))
        return {};
    const QString text = item->property("text").toString();
    const bool plain = item->property("textFormat").toInt() == Qt::PlainText;
    return plain ? text : QTextDocumentFragment::fromHtml(text).toPlainText();
}

QRectF stageRect(const QQuickItem* item)
{
    return item->mapRectToItem(item->window()->contentItem(), QRectF(QPointF(), item->size()));
}

QRectF exposedRect(const QQuickItem* item)
{
    QRectF rect = stageRect(item);
    for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip() || !outer->parentItem())
            rect &= stageRect(outer);
    }
    return rect;
}

void scrollIntoView(const QQuickItem* item)
{
    for (QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (!outer->inherits("QQuickFlickable") || !outer->property("interactive").toBool())
            continue;
        const QRectF rect = item->mapRectToItem(outer, QRectF(QPointF(), item->size()));
        scrollTo(outer, {number(outer, "contentX") + overshoot(rect.left(), rect.right(), outer->width()),
                         number(outer, "contentY") + overshoot(rect.top(), rect.bottom(), outer->height())});
    }
}

bool scrollTo(QQuickItem* flickable, QPointF position)
{
    const auto at = [&](const char* property) { return number(flickable, property); };
    const auto limited = [](qreal wanted, qreal origin, qreal before, qreal room) {
        return std::clamp(wanted, origin - before, std::max(origin - before, origin + room));
    };
    const QPointF target(limited(position.x(), at("originX"), at("leftMargin"),
                                 at("contentWidth") + at("rightMargin") - flickable->width()),
                         limited(position.y(), at("originY"), at("topMargin"),
                                 at("contentHeight") + at("bottomMargin") - flickable->height()));
    if ((target - QPointF(at("contentX"), at("contentY"))).manhattanLength() < 0.5)
        return false;
    flickable->setProperty("contentX", target.x());
    flickable->setProperty("contentY", target.y());
    QMetaObject::invokeMethod(flickable, "movementEnded");
    return true;
}

} // namespace scene
