// A check box for each language, or for each interest. CheckColumns shows one list of each.
#pragma once

#include "kit/Fields.h"
#include "model/ENUMS.h"

class CheckList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(QStringList names READ names CONSTANT)

public:
    /// `rows` is ENUMS::LANGUAGES or ENUMS::INTEREST. No box starts ticked.
    CheckList(QList<ENUMS::Row> rows, QObject* parent);

    [[nodiscard]] QStringList names() const;
    Q_INVOKABLE Toggle* box(int index) const { return _boxes.value(index); }

    /// In the table's order.
    [[nodiscard]] QList<ENUMS::Row> ticked() const;
    /// Ticks the boxes of these rows and clears the others.
    void setTicked(const QList<ENUMS::Row>& rows);
    /// Likewise for the rows whose name occurs in one of `names`: as in all of them joined by commas, since
    /// no row's name holds a comma, but without copying huge names into one text.
    void setTickedByName(const QStringList& names);

signals:
    void toggled();

private:
    QList<ENUMS::Row> _rows;
    QList<Toggle*> _boxes;
};
