// The commands that create, list, pay, accept, decline and delete bookings.
#pragma once

#include "services/SOLKCommand.h"

struct BookedDay
{
    QString scheduled_at;
    /// One of `UpdateBookingCommand::PERIOD`.
    QString period;
    int visitors = 1;
    int children = 0;
};

struct BookingRequest
{
    /// The Local Friend's record; its `id` and the `id` of its `city` are sent.
    Json friendRecord;
    QString user_name;
    QString user_age;
    QString user_occupation;
    QList<BookedDay> periods;
    QString bookTraffic_source;
    QString bookTravelWith;
};

/// Creates a booking.
class UpdateBookingCommand : public SOLKCommand
{
public:
    static inline const QStringList PERIOD = {"morning", "afternoon", "full day"};

    explicit UpdateBookingCommand(const BookingRequest& data);
};

/// A traveller's trips (`isUser`), or the bookings made with a Local Friend.
class GetBookingCommand : public SOLKCommand
{
public:
    GetBookingCommand(bool isUser, const QString& id);
};

struct CreditCard
{
    QString holder_name;
    QString expiration_date;
    QString number;
    QString security_code;
};

/// Pays the signed-in Local Friend's registration fee.
class PaymentService : public SOLKCommand
{
public:
    explicit PaymentService(const CreditCard& card);

protected:
    void updateSession(const Json& reply) override;
};

class BookingPayment : public SOLKCommand
{
public:
    BookingPayment(const QString& book_id, const CreditCard& card);
};

/// A Local Friend's answer to a booking.
class BookingAnswer : public SOLKCommand
{
protected:
    explicit BookingAnswer(const QString& url);
};

class BookingAccept : public BookingAnswer
{
public:
    BookingAccept(const QString& booking_id, const QString& payment_id);
};

class BookingAcceptPaypal : public BookingAnswer
{
public:
    BookingAcceptPaypal(const QString& booking_id, const QString& payment_id);
};

class BookingReject : public BookingAnswer
{
public:
    explicit BookingReject(const QString& booking_id);
};

class DeleteTrip : public SOLKCommand
{
public:
    explicit DeleteTrip(const QString& id);
};
