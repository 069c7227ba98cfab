/*
 * Keeps a flat list of objects and tells the views about each change, with the row signals around
 * the change itself and `countChanged` after it. Both ways of removing go through `removeRange`.
 */
#include "kit/ObjectListModel.h"

void ObjectListModel::insert(int index, QObject* item)
{
    // An item that has a parent keeps it, but removal deletes it all the same.
    if (!item->parent())
        item->setParent(this);
    beginInsertRows({}, index, index);
    _items.insert(index, item);
    endInsertRows();
    emit countChanged();
}

void ObjectListModel::removeAt(int index)
{
    removeRange(index, 1);
}

void ObjectListModel::clear()
{
    // An empty range would announce rows 0 to -1, which Qt doesn't allow.
    if (!_items.isEmpty())
        removeRange(0, count());
}

void ObjectListModel::removeRange(int first, int count)
{
    const QList<QObject*> removed = _items.mid(first, count);
    // The last row is inclusive: three rows from 2 are 2 to 4.
    beginRemoveRows({}, first, first + count - 1);
    _items.remove(first, count);
    endRemoveRows();
    emit countChanged();
    // Later than their delegates, whose bindings would otherwise see a null item.
    for (QObject* item : removed)
        item->deleteLater();
}

int ObjectListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ObjectListModel::data(const QModelIndex& index, int role) const
{
    return role == Qt::UserRole ? QVariant::fromValue(_items.value(index.row())) : QVariant();
}

QHash<int, QByteArray> ObjectListModel::roleNames() const
{
    return {{Qt::UserRole, "item"}};
}
