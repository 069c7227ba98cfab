// A fresh sandbox for each test, and the requests that several tests make of it.
#pragma once

#include "platform/Settings.h"
#include "sandbox/Sandbox.h"
#include "support/Printers.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace sandbox;
using namespace sandbox::demo;

// Owns one directory and the sandbox running in it. Tests use `_box->call` where they expect a
// refusal, and `get` where a reply must succeed.
class SandboxFixture : public testing::Test
{
protected:
    void SetUp() override { restart(Options::forTests(_dir.path())); }

    void restart(const Options& options)
    {
        // The old sandbox must let go of its port and database first; assigning directly would
        // build the new one while the old still runs.
        _box.reset();
        _box = std::make_unique<Sandbox>(options);
        // Ends only this function. A failure during `SetUp` skips the test body, but after a
        // `restart` inside a test the body goes on.
        ASSERT_EQ(_box->error(), "");
    }

    /// The written settings, as the app reads them.
    Settings settings() const { return std::get<Settings>(Settings::read(_box->settingsPath())); }

    static QString at(const QString& pattern, int id) { return pattern.arg(id); }

    QJsonValue get(const Account& who, const QString& path)
    {
        const auto reply = _box->call(who.email, "GET", path);
        // Does not stop the test, so the caller still receives whatever JSON came back.
        EXPECT_EQ(reply.status, 200) << path.toStdString();
        return reply.json;
    }

    Response fetch(const QString& address)
    {
        // Host and port are dropped, so full addresses and bare paths both work. The encoding is
        // kept, or %2F would turn into a path separator.
        const QUrl url(address);
        return _box->respond({"GET", url.path(QUrl::FullyEncoded), url.query(QUrl::FullyEncoded)});
    }

    Response postForm(const QString& path, const QMap<QString, QString>& fields)
    {
        QString body;
        // Each field opens with --42 and the body closes with --42--, so a value must not contain
        // that boundary on a line of its own.
        for (const auto& [name, value] : fields.toStdMap())
            body += "--42\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
        return _box->respond({"POST",
                              path,
                              {},
                              {{"Content-type", "multipart/form-data; boundary=42"}},
                              (body + "--42--\r\n").toUtf8()});
    }

    Response signIn(const QString& email, const QString& password = PASSWORD)
    {
        return postForm("/api/v1/sessions/create", {{"user[email]", email}, {"user[password]", password}});
    }

    static QJsonObject card(const QString& number = "4111 1111 1111 1111", int bookingId = 0)
    {
        return {{"booking_id", QString::number(bookingId)},
                {"payment_transaction", QJsonObject{{"credit_card_holder_name", "T Walker"},
                                                    {"credit_card_expiration_date", "12/40"},
                                                    {"credit_card_number", number},
                                                    {"credit_card_security_code", "123"}}}};
    }

    static constexpr Account VISITOR{"", "", 0};

    // Declared before `_box`, so it is destroyed after it: the sandbox closes its files before the
    // directory is deleted.
    QTemporaryDir _dir;
    std::unique_ptr<Sandbox> _box;
};
