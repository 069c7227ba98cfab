/*
 * Talks to the sandbox over real HTTP, where the other tests call it in process. `start` sends a
 * request and `finish` waits for its reply, while `_box` records what arrived and injects faults
 * between the two. It also covers start-up errors, which a sandbox reports through `error()`.
 */
#include "SandboxFixture.h"
#include "support/Headless.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

class SandboxServer : public SandboxFixture
{
protected:
    QNetworkReply* start(const QString& path = "users/1", const QByteArray& method = "GET",
                         const QByteArray& body = {})
    {
        QNetworkRequest request(settings().apiUrl + path);
        request.setRawHeader("Content-Type", "application/json");
        return _network.sendCustomRequest(request, method, body);
    }

    static QNetworkReply* finish(QNetworkReply* reply)
    {
        // A timeout is reported, but the reply is still returned, so the caller's own checks run
        // as well.
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        return reply;
    }

    // Replies are its children and go with it. As a member of the derived class it is destroyed
    // before `_box`, so the client goes first.
    QNetworkAccessManager _network;
};

} // namespace

TEST_F(SandboxServer, RequestsAreRecordedAsTheyArrive)
{
    // Path and query must be recorded still encoded. Finishing this request before starting the
    // next fixes their order in the list.
    finish(start("a%2Fb?x=%2B%26", "POST", "{}"));
    EXPECT_TRUE(finish(start())->readAll().contains(TRAVELLER.name));

    const QList<Request> requests = _box->requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].path + '?' + requests[0].query, "/api/v1/a%2Fb?x=%2B%26");
    EXPECT_EQ(requests[0].header("content-type"), "application/json");
    EXPECT_EQ(requests[0].body, "{}");
    EXPECT_EQ(requests[1].body, "");
    EXPECT_EQ(_box->requests("GET", "users").size(), 1);
}

TEST_F(SandboxServer, TheLatestMatchingFaultHoldsForItsTimes)
{
    // The newest matching fault wins while it has uses left. Four GETs therefore give one 404,
    // "given" twice, then the real body cut to its first 7 bytes, {"user". The POST fault is
    // newest of all but never matches.
    _box->rewrite({"", "users"}, [](Response& response) { response.body.truncate(7); });
    _box->answer({"GET", "users/1$", 2}, "given");
    _box->fail({"GET", "users", 1}, 404);
    _box->fail({"POST", "users"});
    EXPECT_EQ(finish(start())->error(), QNetworkReply::ContentNotFoundError);
    for (const char* expected : {"given", "given", R"({"user")"})
        EXPECT_EQ(finish(start())->readAll(), expected);
}

TEST_F(SandboxServer, ConnectionsBreakUntilTheFaultsAreCleared)
{
    _box->drop({"GET", "users/1"});
    _box->cutOff({"GET", "users/2"});
    EXPECT_EQ(finish(start("users/1"))->error(), QNetworkReply::RemoteHostClosedError);
    EXPECT_EQ(finish(start("users/2"))->error(), QNetworkReply::RemoteHostClosedError);
    _box->clearFaults();
    EXPECT_EQ(finish(start())->error(), QNetworkReply::NoError);
}

TEST_F(SandboxServer, StalledRequestsWaitForRelease)
{
    _box->stall({"GET", "users"});
    QNetworkReply* kept = start();
    QNetworkReply* abandoned = start("users/2");
    // Both requests must have reached the sandbox before the abort, or the count could not show
    // that the abandoned one was dropped.
    ASSERT_TRUE(waitUntil([&] { return _box->stalledCount() == 2; }));
    abandoned->abort();
    ASSERT_TRUE(waitUntil([&] { return _box->stalledCount() == 1; }));
    _box->release();
    EXPECT_TRUE(finish(kept)->readAll().contains(TRAVELLER.name));
}

TEST_F(SandboxServer, ATakenPortOrADamagedDatabaseIsReported)
{
    const QTemporaryDir other;
    EXPECT_TRUE(Sandbox({other.path(), quint16(QUrl(_box->url()).port())}).error().contains("cannot listen"));

    QFile database(other.filePath("sandbox.sqlite"));
    // Unbuffered, because the file stays open while the sandbox reads it; the bytes must be there
    // already.
    ASSERT_TRUE(database.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    database.write(QByteArray(4096, 'x'));
    EXPECT_TRUE(Sandbox({other.path()}).error().contains("database"));
    // Neither failed start in this directory may leave settings behind.
    EXPECT_FALSE(QFile::exists(other.filePath("solk.ini")));
}
