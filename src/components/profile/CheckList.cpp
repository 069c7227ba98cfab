#include "components/profile/CheckList.h"

#include <algorithm>

namespace {

/// Whether `word` occurs in `text`. It goes from one place of the word's first letter to the next, which a
/// search finds many characters at a time: a row's name begins with a capital, which is rare in a long text.
bool occursIn(QStringView word, QStringView text)
{
    if (word.isEmpty())
        return true;
    for (qsizetype at = text.indexOf(word.front()); at >= 0; at = text.indexOf(word.front(), at + 1)) {
        if (text.sliced(at).startsWith(word))
            return true;
    }
    return false;
}

} // namespace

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
        const QString& rowName = _rows[index].name;
        _boxes[index]->setChecked(
            std::ranges::any_of(names, [&](const QString& name) { return occursIn(rowName, name); }));
    }
}
