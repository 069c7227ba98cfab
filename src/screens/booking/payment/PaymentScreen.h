// Takes a card payment of a booking's hold fee or of the registration fee, and offers PayPal for the same.
#pragma once

#include "kit/Fields.h"
#include "screens/base/BaseScreen.h"
#include "screens/booking/payment/PayData.h"

// `setData` has to come first: it fills in `_due`, sets `_isReady` and then emits `dataChanged`,
// on which the heading, the amount and `ready` all depend.
class PaymentScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool ready MEMBER _isReady NOTIFY dataChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY dataChanged)
    Q_PROPERTY(QString amount READ amount NOTIFY dataChanged)
    Q_PROPERTY(TextField* holder MEMBER _holder CONSTANT)
    Q_PROPERTY(TextField* number MEMBER _number CONSTANT)
    Q_PROPERTY(TextField* expiration MEMBER _expiration CONSTANT)
    Q_PROPERTY(TextField* securityCode MEMBER _securityCode CONSTANT)

public:
    void setData(const ScreenData& data) override;

    [[nodiscard]] QString heading() const;
    [[nodiscard]] QString amount() const;

    Q_INVOKABLE void pay();
    Q_INVOKABLE void payWithPayPal();

signals:
    void dataChanged();

private:
    [[nodiscard]] bool checkCard() const;
    void onPaid();
    void onRefused();

    // Until `setData` runs, this is a booking without an id and with nothing to pay, which `pay`
    // refuses.
    PayData _due;
    bool _isReady = false;
    // Set when a card payment starts and cleared by a refusal alone, so it outlasts a success.
    bool _isPaying = false;
    // The fields belong to the screen and are never replaced, as their CONSTANT properties
    // require.
    TextField* _holder = new TextField(this);
    TextField* _number = new TextField(this);
    TextField* _expiration = new TextField(this);
    TextField* _securityCode = new TextField(this);
};
