// Books a Local Friend: the days, the price and the traveller's details. It creates the booking, unpaid, and
// hands it to the payment screen.
#pragma once

#include "kit/Fields.h"
#include "kit/ObjectListModel.h"
#include "kit/ShownText.h"
#include "screens/base/BaseScreen.h"

// Forward declarations are enough here, because the header names DayItem by pointer and reference
// and BookingRequest just as a return type. Code that calls `request()` needs the full definition.
class DayItem;
struct BookingRequest;

class CheckoutScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool ready MEMBER _isReady NOTIFY dataChanged)
    Q_PROPERTY(QString friendName READ friendName NOTIFY dataChanged)
    Q_PROPERTY(QString friendPicture READ friendPicture NOTIFY dataChanged)
    Q_PROPERTY(QString cityName READ cityName NOTIFY dataChanged)
    Q_PROPERTY(ObjectListModel* days MEMBER _days CONSTANT)
    Q_PROPERTY(QString holdFee READ holdFee NOTIFY totalsChanged)
    Q_PROPERTY(QString remainder READ remainder NOTIFY totalsChanged)
    Q_PROPERTY(TextField* name MEMBER _name CONSTANT)
    Q_PROPERTY(TextField* phone MEMBER _phone CONSTANT)
    Q_PROPERTY(Choice* age MEMBER _age CONSTANT)
    Q_PROPERTY(TextField* occupation MEMBER _occupation CONSTANT)
    Q_PROPERTY(TextField* travelingWith MEMBER _travelingWith CONSTANT)
    Q_PROPERTY(Choice* trafficSource MEMBER _trafficSource CONSTANT)
    Q_PROPERTY(Toggle* terms MEMBER _terms CONSTANT)
    Q_PROPERTY(QString termsHtml READ termsHtml CONSTANT)
    Q_PROPERTY(QString error MEMBER _error NOTIFY errorChanged)

public:
    CheckoutScreen();

    void initialize() override;
    void setData(const ScreenData& data) override;

    [[nodiscard]] QString friendName() const { return ShownText::ofName(_friend["name"].text()); }
    [[nodiscard]] QString friendPicture() const;
    [[nodiscard]] QString cityName() const;
    [[nodiscard]] QString holdFee() const;
    [[nodiscard]] QString remainder() const;
    [[nodiscard]] static QString termsHtml();

    Q_INVOKABLE void addDay();
    Q_INVOKABLE void checkOut();

signals:
    // Covers `ready` and the texts about the friend and the city. Set `_friend` and `_isReady`
    // before emitting it, or the bindings read the old values again.
    void dataChanged();
    // Both amounts hang on this one signal, so QML reads the hold fee and the remainder again
    // together.
    void totalsChanged();
    void errorChanged();

private:
    [[nodiscard]] QList<DayItem*> dayItems() const;
    [[nodiscard]] double total() const;
    void onDayChanged(DayItem& day);
    void removeDay(DayItem& day);

    /// Empty when the days can be booked.
    [[nodiscard]] QString complaintAboutDays() const;
    [[nodiscard]] bool checkTraveller();
    [[nodiscard]] BookingRequest request() const;
    void onBooked(const Json& booking, double fee);
    void onRefused();

    Json _friend;
    // Assigning it in C++ doesn't emit `dataChanged`: a MEMBER property notifies by itself just
    // when it is written through the property system. The same goes for `_error` and
    // `errorChanged`.
    bool _isReady = false;
    // No property shows it, so QML can't bind to it.
    bool _isBooking = false;
    QString _error;
    // Made once and owned by the screen, like the fields below. Their properties are CONSTANT, so
    // change what these objects hold and never replace the pointers, or QML would keep the old
    // ones.
    ObjectListModel* _days = new ObjectListModel(this);
    TextField* _name = new TextField(this);
    TextField* _phone = new TextField(this);
    Choice* _age = new Choice(this);
    TextField* _occupation = new TextField(this);
    TextField* _travelingWith = new TextField(this);
    Choice* _trafficSource = new Choice(this);
    Toggle* _terms = new Toggle(this);
};
