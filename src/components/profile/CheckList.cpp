#include "components/profile/CheckList.h"

#include <algorithm>

CheckList::CheckList(QList<ENUMS::Row> rows, QObject* parent) : QObject(parent), _rows(std::move(rows))
{
    while (_boxes.size() < _rows.size()) {
        _boxes.append(new Toggle(this));
        connect(_boxes.last(), &Toggle::checkedChanged, this, &CheckList::toggled);
    }
}

QStringList CheckList::names() const
{
    QStringList names;
    for (const ENUMS::Row& row : _rows)
        names.append(row.name);
    return names;
}

QList<ENUMS::Row> CheckList::ticked() const
{
    QList<ENUMS::Row> rows;
    for (qsizetype index = 0; index < _rows.size(); ++index) {
        if (_boxes[index]->isChecked())
            rows.append(_rows[index]);
    }
    return rows;
}

void CheckList::setTicked(const QList<ENUMS::Row>& rows)
{
    for (qsizetype index = 0; index < _rows.size(); ++index)
        _boxes[index]->setChecked(rows.contains(_rows[index]));
}

void CheckList::setTickedByName(const QStringList& names)
{
    for (qsizetype index = 0; index < _rows.size(); ++index) {
        const QString& name = _rows[index].name;
        _boxes[index]->setChecked(
            std::ranges::any_of(names, [&](const QString& text) { return text.contains(name); }));
    }
}
