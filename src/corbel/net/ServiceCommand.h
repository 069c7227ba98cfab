// One HTTP request with its callbacks: prepared when it is made, sent by `load`.
//
//     makeCommand<GetUserCommand>(id)
//         .onComplete(this, [this](const Json& reply) { ... })
//         .onError(this, [this](const ServiceFailure& failure) { ... })
//         .load();
//
// A command owns itself and runs to its end even when its caller has gone; only the callbacks are dropped
// with their owner.
#pragma once

#include "corbel/net/Json.h"
#include "corbel/net/Multipart.h"
#include "corbel/net/ServiceURLLoader.h"
#include "platform/Clock.h"

#include <QMap>
#include <QPointer>

class ServiceCommand : public QObject
{
public:
    enum class Type { Json, Form };

    struct Request
    {
        QString url;
        /// The query of a "GET", the fields of a form, the JSON body of anything else.
        QJsonObject payload;
        /// The fields of a form that go out in this order, before those of `payload`.
        QList<std::pair<QString, QString>> fields;
        /// A form sends none of them.
        QMap<QByteArray, QByteArray> headers;
        Type type = Type::Json;
        /// A form is always posted.
        QByteArray method = "POST";
        std::chrono::milliseconds timeout = 60s;
        /// Of a form only.
        std::optional<Multipart::File> file;
    };

    explicit ServiceCommand(const Request& request);
    explicit ServiceCommand(PreparedRequest request);

    /// Everything about a JSON request that takes time for a large payload. Safe off the UI thread.
    [[nodiscard]] static PreparedRequest prepareJson(const Request& request);

    /// The reply is null when the server sent nothing.
    ServiceCommand& onComplete(QObject* owner, std::function<void(const Json&)> callback);
    ServiceCommand& onError(QObject* owner, std::function<void(const ServiceFailure&)> callback);
    ServiceCommand& onStatus(QObject* owner, std::function<void(const ServiceStatus&)> callback);

    /// Each call sends the request once and ends in one `onComplete` or `onError`.
    virtual void load();

protected:
    /// What a reply means, given whether it was empty and its text as JSON; nothing makes it a failure.
    [[nodiscard]] virtual std::optional<Json> readReply(bool isEmpty,
                                                        const std::optional<Json>& parsed) const;
    virtual void onLoaderComplete(const Json& reply);
    virtual void onLoaderError(const ServiceFailure& failure);

private:
    template <typename Value>
    struct Callback
    {
        QPointer<QObject> owner;
        std::function<void(const Value&)> function;

        void operator()(const Value& value) const
        {
            if (owner && function)
                function(value);
        }
    };

    /// A reply's text as JSON, read off the UI thread when it is long.
    struct ReadText
    {
        QByteArray text;
        std::optional<Json> parsed;
    };

    [[nodiscard]] static ReadText read(const ReplyText& text);
    void takeReply(ReadText reply);
    void finishLoad();

    PreparedRequest _request;
    Type _type = Type::Json;
    int _loadsUnderWay = 0;
    Callback<Json> _onComplete;
    Callback<ServiceFailure> _onError;
    Callback<ServiceStatus> _onStatus;
};

/// A new command, which deletes itself once it has been loaded and has answered.
template <typename Command, typename... Arguments>
[[nodiscard]] Command& makeCommand(Arguments&&... arguments)
{
    return *new Command(std::forward<Arguments>(arguments)...);
}
