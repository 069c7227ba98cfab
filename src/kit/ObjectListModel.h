// A list of C++ rows or cards for a Repeater or a ListView. A delegate declares `required property T item`.
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class ObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen that owns the rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int count() const { return int(_items.size()); }
    [[nodiscard]] const QList<QObject*>& items() const { return _items; }

    template <typename T>
    [[nodiscard]] T* at(int index) const
    {
        return static_cast<T*>(_items.at(index));
    }

    /// An item without a parent becomes the list's child. Removing an item deletes it.
    void insert(int index, QObject* item);
    void append(QObject* item) { insert(count(), item); }
    void removeAt(int index);
    void clear();

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void removeRange(int first, int count);

    QList<QObject*> _items;
};
