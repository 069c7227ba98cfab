/*
 * Runs the form that books a friend for one or more days. setData() fills in the traveller from
 * the profile and adds the first day row; each row signals its changes back here, where an
 * unacceptable date is reset and the totals are announced anew. checkOut() checks the days, then
 * the traveller and the terms, then the friend's id, and sends one request. Its answer leads to
 * onBooked(), which passes the booking on for payment, or to onRefused(), which unlocks the form.
 */
#include "screens/booking/checkout/CheckoutScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "kit/Utils.h"
#include "model/PhotoAddresses.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"
#include "screens/booking/checkout/DayItem.h"
#include "screens/booking/checkout/PriceRule.h"
#include "services/BookingCommands.h"

namespace {

const QString PAST_DATE = "Past dates are not allowed.";

// Today itself is refused: on 10 May the earliest date accepted is 11 May. An invalid date is
// never after today.
bool isAfterToday(QDate date)
{
    return date.isValid() && date > Platform::clock().now().date();
}

} // namespace

CheckoutScreen::CheckoutScreen()
{
    // The city's paging may have silenced the spinner and the toasts.
    NativeDialogs::liftBlock(SpinnerBlock::CITY_PAGING);
    _age->setLabels({"10 - 19", "20 - 29", "30 - 39", "40 - 49", "50 - 59", "+60"});
    _trafficSource->setLabels(
        {"TripAdvisor", "Google", "Facebook", "Friends or Family", "TV", "Radio", "Other"});
}

void CheckoutScreen::initialize()
{
    BaseScreen::initialize();
    setTitle("CHECKOUT");
}

void CheckoutScreen::setData(const ScreenData& data)
{
    BaseScreen::setData(data);
    // Data of another kind leaves the friend unset, and checkOut() then ends in a refusal for want
    // of an id.
    if (const auto* chosen = std::get_if<FriendData>(&data))
        _friend = chosen->record;

    const UserProfile& user = UserProfile::user();
    _name->setText(user.first_name + u' ' + user.last_name);
    _phone->setText(user.phone);
    _occupation->setText(user.occupation);
    addDay();
    _isReady = true;
    emit dataChanged();
}

QString CheckoutScreen::friendPicture() const
{
    return Utils::getThumbPhotoURL(_friend["image"].picture());
}

QString CheckoutScreen::cityName() const
{
    // The friend's own city comes first; the city in the profile only fills in when the record
    // names none.
    const QString booked = _friend["city"]["name"].text();
    return ShownText::ofName(booked.isEmpty() ? UserProfile::user().city_tt : booked);
}

QString CheckoutScreen::holdFee() const
{
    return PriceRule::amountText(PriceRule::holdFee(total()));
}

QString CheckoutScreen::remainder() const
{
    return PriceRule::amountText(PriceRule::remainder(total()));
}

QString CheckoutScreen::termsHtml()
{
    // The address lands inside a quoted attribute, so a quote or an ampersand in it has to be
    // escaped.
    return QString(R"(I agree to the <a href="%1/en/terms" style="color: #1398a2">TERMS AND CONDITIONS</a>.)")
        .arg(Platform::settings().siteUrl.toHtmlEscaped());
}

void CheckoutScreen::addDay()
{
    auto* day = new DayItem(_friend["fees"]["fullday"].integer());
    // Each handler captures its own row, since the signals themselves don't say which day sent
    // them.
    connect(day, &DayItem::change, this, [this, day] { onDayChanged(*day); });
    connect(day, &DayItem::calculatePrice, this, &CheckoutScreen::totalsChanged);
    connect(day, &DayItem::deleteMe, this, [this, day] { removeDay(*day); });
    _days->append(day);
    emit totalsChanged();
}

void CheckoutScreen::checkOut()
{
    // A second tap while the request is under way must not send a second booking.
    if (_isBooking)
        return;
    if (const QString complaint = complaintAboutDays(); !complaint.isEmpty())
        return NativeDialogs::getIntance().showToast(complaint);
    if (!checkTraveller())
        return;
    if (_friend["id"].text().isEmpty())
        return onRefused();

    _isBooking = true;
    // The fee is worked out at sending and travels with the callback, so later edits to the days
    // can't change what is passed on for this booking.
    makeCommand<UpdateBookingCommand>(request())
        .onComplete(this, [this, fee = PriceRule::holdFee(total())](
                              const Json& reply) { onBooked(reply["booking"], fee); })
        .onError(this, [this](const ServiceFailure&) { onRefused(); })
        .load();
}

QList<DayItem*> CheckoutScreen::dayItems() const
{
    QList<DayItem*> days;
    for (int index = 0; index < _days->count(); ++index)
        days << _days->at<DayItem>(index);
    return days;
}

double CheckoutScreen::total() const
{
    double sum = 0;
    for (const DayItem* day : dayItems())
        sum += day->price();
    return sum;
}

void CheckoutScreen::onDayChanged(DayItem& day)
{
    // A new period stands even when the date doesn't.
    emit totalsChanged();
    if (day.dateSchedule().isEmpty())
        return;

    const QDate date = dayOf(day.dateSchedule());
    const auto isTwin = [&](const DayItem* other) {
        // The row is itself in the list; without the first test each date would count as its own
        // duplicate.
        return other != &day && dayOf(other->dateSchedule()) == date;
    };
    if (isAfterToday(date) && std::ranges::none_of(dayItems(), isTwin))
        return;
    // A date that is both past and duplicated gets the message about past dates.
    NativeDialogs::getIntance().showToast(isAfterToday(date) ? "Duplicated dates are not allowed."
                                                             : PAST_DATE);
    day.reset();
}

void CheckoutScreen::removeDay(DayItem& day)
{
    // Disconnected first, so that nothing the row emits during its removal comes back here. The
    // totals are announced only once the row has left the list and no longer counts.
    day.disconnect(this);
    _days->removeAt(int(_days->items().indexOf(&day)));
    emit totalsChanged();
}

QString CheckoutScreen::complaintAboutDays() const
{
    // Rows are checked from the top and the first fault ends the search. With 12, 13 and again 12
    // May, the third row finds its date among the earlier ones. Each row that passes adds a date,
    // so an empty list at the end means there were no rows.
    QList<QDate> earlier;
    for (const DayItem* day : dayItems()) {
        const QDate date = dayOf(day->dateSchedule());
        if (day->dateSchedule().isEmpty())
            return "The date can not be empty.";
        // Checked again although onDayChanged() did so already: a form left open past midnight can
        // hold a date that has since become today.
        if (!isAfterToday(date))
            return PAST_DATE;
        if (earlier.contains(date))
            return "The dates can not be duplicated.";
        earlier << date;
    }
    return earlier.isEmpty() ? "You have to enter at least one day." : "";
}

bool CheckoutScreen::checkTraveller()
{
    // Returns false so that a caller can record the message and fail in one statement.
    const auto refuse = [this](const QString& line) {
        _error = line;
        emit errorChanged();
        return false;
    };
    const std::pair<const TextField*, QString> required[] = {
        {_name, "The name can not be empty"},
        {_phone, "The phone can not be empty"},
        {_occupation, "The occupation can not be empty"}};
    for (const auto& [field, message] : required) {
        if (!Utils::checkField(*field, message))
            return refuse(message);
    }
    // The right side runs only when the box is unticked, so an accepted form records no error
    // here.
    return Utils::checkField(*_terms, "In order to proceed the Terms and Conditions must be approved") ||
           refuse("Terms and Conditions must be approved");
}

BookingRequest CheckoutScreen::request() const
{
    QList<BookedDay> periods;
    // The periods keep the order of the rows on the form.
    for (const DayItem* day : dayItems())
        periods << BookedDay{day->dateSchedule(), day->bookPeriod(), day->visitors(), day->childrens()};
    return {.friendRecord = _friend,
            .user_name = _name->text(),
            .user_age = _age->selectedLabel(),
            .user_occupation = _occupation->text(),
            .periods = periods,
            .bookTraffic_source = _trafficSource->selectedLabel(),
            .bookTravelWith = _travelingWith->text()};
}

// `_isBooking` stays set, so that this form can never book twice.
void CheckoutScreen::onBooked(const Json& booking, double fee)
{
    // A reply can succeed and still carry no booking; without an id there is nothing to pay for,
    // so it is treated as a refusal.
    if (booking["id"].text().isEmpty())
        return onRefused();
    // The data goes ahead of the event, because the event is what sets off the navigation.
    sendData(CheckoutPayData{_friend, booking, fee});
    dispatchEvent("checkout");
}

void CheckoutScreen::onRefused()
{
    // Unlocks the form so the user can change the dates and try again.
    _isBooking = false;
    NativeDialogs::getIntance().showAlert("Go to My Trips for unfinished bookings with this Friend OR Choose "
                                          "another Local Friend for this date.");
}
