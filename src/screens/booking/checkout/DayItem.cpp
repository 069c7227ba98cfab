/*
 * Keeps one day's date, period and party, and turns the fields' signals into the day's own: a new
 * period or a picked date emits `change`, a new count emits `calculatePrice`. The price is worked
 * out from the fields at each call, so there is no stored price to go stale. The profile's date
 * comes month first and is turned round once, at construction.
 */
#include "screens/booking/checkout/DayItem.h"

#include "corbel/mobile/NativeDialogs.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"
#include "screens/booking/checkout/PriceRule.h"
#include "services/BookingCommands.h"

namespace {

constexpr int MAX_PARTY = 100;

// "05-17-2030" becomes "2030-05-17". Text that doesn't split into exactly three parts, such as an
// empty date, gives an empty string.
QString yearFirst(const QString& monthDayYear)
{
    const QStringList parts = monthDayYear.split(u'-');
    return parts.size() == 3 ? QStringList{parts[2], parts[0], parts[1]}.join(u'-') : QString();
}

} // namespace

DayItem::DayItem(int fullday) : _fullday(fullday), _date(yearFirst(UserProfile::user().dateFrom))
{
    // The order must match both `PriceRule::Period`, to which the index is cast, and
    // `UpdateBookingCommand::PERIOD`, which is looked up by it.
    _period->setLabels({"Morning", "Afternoon", "Full day"});
    _period->setSelectedIndex(int(PriceRule::Period::Morning));
    _visitors->setMinimum(1);
    connect(_period, &Choice::selectedIndexChanged, this, &DayItem::change);
    for (NumberField* count : {_visitors, _children}) {
        count->setMaximum(MAX_PARTY);
        connect(count, &NumberField::valueChanged, this, &DayItem::calculatePrice);
    }
}

QString DayItem::bookPeriod() const
{
    return UpdateBookingCommand::PERIOD.value(_period->selectedIndex());
}

// With a full-day price of 100, a morning for four visitors is 66 + 66 * 0.2 * 2 = 92.4.
double DayItem::price() const
{
    return PriceRule::dayPrice(_fullday, PriceRule::Period(_period->selectedIndex()), visitors());
}

void DayItem::pickDate()
{
    const auto onPicked = [this](const QString& picked) {
        // Cuts off what follows the first space and keeps three parts of the date: "2030-05-17
        // 00:00" becomes "2030-05-17".
        setDate(picked.section(u' ', 0, 0).section(u'-', 0, 2));
        emit change();
    };
    NativeDialogs::getIntance().showDatePicker(Platform::clock().now().date(), DatePicker::MODE_DATE, this,
                                               onPicked);
}

void DayItem::setDate(const QString& date)
{
    _date = date;
    emit dateScheduleChanged();
}
