// One day of a booking at the checkout: its date, its period and the size of the party.
#pragma once

#include "kit/Fields.h"

class DayItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the checkout")
    Q_PROPERTY(QString dateSchedule READ dateSchedule NOTIFY dateScheduleChanged)
    Q_PROPERTY(Choice* period MEMBER _period CONSTANT)
    Q_PROPERTY(NumberField* visitorsField MEMBER _visitors CONSTANT)
    Q_PROPERTY(NumberField* childrenField MEMBER _children CONSTANT)

public:
    /// Starts on the date that was chosen on the city screen, if any.
    explicit DayItem(int fullday);

    /// Year-month-day, or empty.
    [[nodiscard]] QString dateSchedule() const { return _date; }
    [[nodiscard]] QString bookPeriod() const;
    [[nodiscard]] int visitors() const { return _visitors->value(); }
    [[nodiscard]] int childrens() const { return _children->value(); }
    [[nodiscard]] double price() const;

    /// Empties the date.
    void reset() { setDate({}); }
    Q_INVOKABLE void pickDate();

signals:
    void dateScheduleChanged();
    /// A date was picked, or the period changed.
    void change();
    /// The party changed.
    void calculatePrice();
    void deleteMe();

private:
    void setDate(const QString& date);

    int _fullday;
    QString _date;
    Choice* _period = new Choice(this);
    NumberField* _visitors = new NumberField(this);
    NumberField* _children = new NumberField(this);
};
