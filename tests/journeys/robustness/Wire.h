// Carries the app's requests to the sandbox without sockets or threads, one at a time and in the order they
// were sent, so that a run can be repeated exactly. Mishaps strike here.
#pragma once

#include "platform/Random.h"
#include "sandbox/Sandbox.h"

#include <QNetworkAccessManager>
#include <QPointer>

enum class Mishap {
    None,
    ServerError,
    Unauthorized,
    Unreachable,
    /// The server does its work, and the connection breaks.
    LostReply,
    /// Status 200 with a body that is empty, no JSON, or JSON of another shape.
    Nonsense,
    MembersDropped,
    MembersNulled,
    MembersRetyped,
    Stall,
};

[[nodiscard]] QString nameOf(Mishap mishap);

/// A request, and what has become of it.
struct Exchange
{
    enum class Outcome { UnderWay, Succeeded, Failed };

    sandbox::Request request;
    Outcome outcome = Outcome::UnderWay;
};

class Wire : public QNetworkAccessManager
{
public:
    Wire(sandbox::Sandbox& sandbox, quint32 seed) : _sandbox(sandbox), _dice(seed) {}

    /// Told of every request but those for pictures.
    std::function<void(const std::shared_ptr<const Exchange>&)> onSent;

    /// Lets `spared` requests through, pictures not counted, and then strikes all. Stalled ones stay so.
    void setMishap(Mishap mishap, int spared = 0);
    [[nodiscard]] Mishap mishap() const { return _mishap; }
    /// Since `setMishap`, pictures not counted.
    [[nodiscard]] int requestCount() const { return _requestCount; }
    [[nodiscard]] bool hasStruck() const { return _mishap != Mishap::None && _requestCount > _spared; }

    /// Sends the stalled requests on, to meet the mishap that holds now.
    void release();
    /// Answers or stalls the oldest request. False when none is waiting.
    bool deliverNext();

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& head, QIODevice* body) override;

private:
    class Reply;

    /// Nothing when no answer comes.
    [[nodiscard]] std::optional<sandbox::Response> answer(const sandbox::Request& request, Mishap mishap);

    sandbox::Sandbox& _sandbox;
    SeededRandom _dice;
    Mishap _mishap = Mishap::None;
    int _spared = 0;
    int _requestCount = 0;
    QList<QPointer<Reply>> _waiting;
    QList<QPointer<Reply>> _stalled;
};
