// A fixture with everything below the user interface, on a sandbox.
#pragma once

#include "model/Session.h"
#include "support/FakePlatform.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

class SessionTest : public testing::Test
{
protected:
    struct Outcome
    {
        QList<Json> replies;
        QList<ServiceFailure> failures;
    };

    /// Loads the command and waits for its end.
    Outcome run(ServiceCommand& command)
    {
        Outcome outcome;
        QObject caller;
        command.onComplete(&caller, [&](const Json& reply) { outcome.replies << reply; })
            .onError(&caller, [&](const ServiceFailure& failure) { outcome.failures << failure; })
            .load();
        backend.settle();
        return outcome;
    }

    /// Signs in and waits; what has come of it so far is in `signIns`.
    void signIn(const demo::Account& account, const QString& password = demo::PASSWORD)
    {
        user.login(account.email, password,
                   {.owner = &owner,
                    .onComplete = [this](const Json& record) { signIns.replies << record; },
                    .onFail = [this](const ServiceFailure& failure) { signIns.failures << failure; }});
        backend.settle();
    }

    /// "METHOD /path" of every request so far.
    [[nodiscard]] QStringList requestLines() const
    {
        QStringList lines;
        for (const sandbox::Request& request : backend.requests())
            lines << request.method + ' ' + request.path;
        return lines;
    }

    TestBackend backend;
    DeviceStorage storage;
    Platform platform{fakeParts(backend.settings(), storage)};
    Session session;
    UserProfile& user = session.user;
    FakeDialogs& dialogs = fake::dialogs();
    QObject owner;
    Outcome signIns;
};

/// JSON written with ' in place of ".
[[nodiscard]] inline Json json(QByteArray text)
{
    return Json::parse(text.replace('\'', '"')).value();
}
