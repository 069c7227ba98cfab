// The bookings that travellers have made with the signed-in Local Friend, the latest first.
#pragma once

#include "screens/booking/trips/BookingCardsScreen.h"

class BookingsList : public BookingCardsScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")

public:
    void initialize() override;

private:
    void showBookings(const QList<Json>& records);
};
