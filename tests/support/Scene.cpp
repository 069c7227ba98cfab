/*
 * Reads the items of a window as a person would meet them. `visibleItems` lets `collect` walk each
 * layer below the root and then sorts the finds by position; the other functions tell the name,
 * role, text or rectangle of one item. Rectangles need an item that is in a window, as they are
 * mapped to its content item.
 */
#include "support/Scene.h"

#include "kit/ShownText.h"

#include <QQuickWindow>
#include <QTextDocumentFragment>

namespace scene {
namespace {

// QML's attached Accessible object is a child of its item. Without one, or with an ignored one,
// the invalid result turns into an empty name and the role 0, NoRole.
QVariant accessibleProperty(const QQuickItem* item, const char* name)
{
    for (const QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property("ignored").toBool() ? QVariant() : child->property(name);
    }
    return {};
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
    // The web engine's own items have no type information, which UBSan takes for a fault.
    if (item->inherits("QQuickWebEngineView"))
        return;
    const bool scrolls = item->inherits("QQuickFlickable");
    // Children may reach beyond their parent, so an item out of view ends the walk only if it
    // clips or scrolls.
    if (!shows && (scrolls || item->clip()))
        return;
    // A clipping item inside a scroller finds no view and starts a new one from its own rectangle.
    if (scrolls)
        view.reset();
    else if (item->clip())
        view = view.value_or(rect) & rect;
    for (QQuickItem* child : item->childItems())
        collect(child, view, found);
}

} // namespace

QList<QQuickItem*> visibleItems(QQuickItem* root)
{
    // The root's own opacity is not looked at, which matters because UiDriver keeps it at 0. Among
    // equal z the later child lies on top, so children with z 0, 1, 0 come out as second, third,
    // first.
    QList<QQuickItem*> layers = root->childItems();
    std::ranges::stable_sort(layers, {}, &QQuickItem::z);
    std::ranges::reverse(layers);

    QList<QQuickItem*> items;
    for (QQuickItem* layer : layers) {
        QList<QQuickItem*> found;
        collect(layer, stageRect(root), found);
        std::multimap<std::pair<int, int>, QQuickItem*> readingOrder;
        for (QQuickItem* item : found) {
            // Rounding puts items at y 9.6 and 10.4 into the same row 10, where x decides.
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
    // A chance to break the line, which shown texts carry in long words, is drawn as nothing.
    const QString text = item->property("text").toString().remove(ShownText::LINE_BREAK_CHANCE);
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
    // The outermost item cuts the rectangle even if it does not clip.
    for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip() || !outer->parentItem())
            rect &= stageRect(outer);
    }
    return rect;
}

} // namespace scene
