/*
 * Follows requests from a command down to the bytes that the test server receives. Most tests
 * build a `ServiceCommand`, pass it to `run` and examine the replies and failures it collected;
 * others use the loader, the multipart form or the upload signing directly. Together they fix how
 * a reply is told from a failure, how long replies are split up, and what exactly is sent.
 */
#include "kilnpath/Kilnpath.h"
#include "platform/Network.h"
#include "support/SessionTest.h"

#include <QCryptographicHash>

namespace {

using RequestLayer = SessionTest;
using Type = ServiceFailure::Type;

TEST_F(RequestLayer, TellsRepliesFromFailures)
{
    // Long enough to arrive in many pieces and to be read off the UI thread.
    const QString longText(300'000, u'w');
    const QByteArray longReply = '"' + longText.toUtf8() + '"';
    // An empty body is a null reply for Json but an error for Form. Text that does not parse gives
    // `Error`, whereas a 401 gives `IoError` whatever its body says. The trailing comma spoils the
    // long reply at its very end, so it has to be read in full to be refused.
    const struct
    {
        ServiceCommand::Type type;
        int status;
        QByteArray body;
        // A value means that a reply is expected, a `Type` that the request must fail in that way.
        std::variant<QJsonValue, Type> expected;
    } cases[] = {
        {ServiceCommand::Type::Json, 200, "", QJsonValue()},
        {ServiceCommand::Type::Json, 200, "null", QJsonValue()},
        {ServiceCommand::Type::Json, 200, " 7 ", QJsonValue(7)},
        {ServiceCommand::Type::Json, 200, "<p>Hello", Type::Error},
        {ServiceCommand::Type::Json, 401, "Who are you?", Type::IoError},
        {ServiceCommand::Type::Form, 200, "\"yes\"", QJsonValue("yes")},
        {ServiceCommand::Type::Form, 200, "", Type::Error},
        {ServiceCommand::Type::Json, 200, longReply, QJsonValue(longText)},
        {ServiceCommand::Type::Json, 200, longReply + ',', Type::Error},
    };
    for (const auto& [type, status, body, expected] : cases) {
        SCOPED_TRACE(body.left(20).toStdString());
        backend.answerWith({}, {status, body});
        const Outcome outcome = run(
            makeCommand<ServiceCommand>(ServiceCommand::Request{.url = backend.url() + "/x", .type = type}));
        ASSERT_EQ(outcome.replies.size() + outcome.failures.size(), 1);
        if (const auto* value = std::get_if<QJsonValue>(&expected)) {
            // The default differs from every expected value, so a missing reply fails the
            // comparison instead of the index.
            EXPECT_EQ(outcome.replies.value(0, QJsonValue("failed")).value(), *value);
        } else {
            ASSERT_EQ(outcome.failures.size(), 1);
            EXPECT_EQ(outcome.failures[0].type, std::get<Type>(expected));
            EXPECT_EQ(outcome.failures[0].body, body);
            EXPECT_TRUE(outcome.failures[0].answered);
        }
    }
}

// A reply of megabytes is taken a piece a turn, so that no turn copies all of it; it comes whole all the
// same, and the reply is gone once it has been read.
TEST_F(RequestLayer, TakesALongReplyAPieceATurn)
{
    // Sixteen bytes repeated this often make five full pieces and a little more, so at least six
    // pieces must arrive.
    const QByteArray body =
        QByteArray("0123456789abcdef").repeated(5 * ServiceURLLoader::PIECE_BYTES / 16 + 3);
    backend.answerWith({}, {200, body});
    ServiceURLLoader loader;
    std::optional<ReplyText> taken;
    QObject::connect(&loader, &ServiceURLLoader::completed, &owner,
                     [&](const ReplyText& text) { taken = text; });
    loader.load({.head = QNetworkRequest(QUrl(backend.url() + "/x")), .verb = "GET"});
    ASSERT_TRUE(waitUntil([&] { return taken.has_value(); }));
    EXPECT_GT(taken->size(), 5);
    EXPECT_TRUE(std::ranges::all_of(
        *taken, [](const QByteArray& piece) { return piece.size() <= ServiceURLLoader::PIECE_BYTES; }));
    // Compared inside `EXPECT_TRUE` so that a mismatch does not print the whole body.
    EXPECT_TRUE(joined(*taken) == body);
    EXPECT_TRUE(waitUntil([] { return Platform::network().pendingCount() == 0; }));
}

TEST_F(RequestLayer, RefusesAnythingButWebAddresses)
{
    const QString file = "file://" SOLK_SOURCE_DIR "/CMakePresets.json";
    const Outcome outcome =
        run(makeCommand<ServiceCommand>(ServiceCommand::Request{.url = file, .method = "GET"}));
    ASSERT_EQ(outcome.failures.size(), 1);
    EXPECT_EQ(outcome.failures[0].type, Type::SecurityError);
}

TEST_F(RequestLayer, EachLoadSendsAgainAndReportsItsStatus)
{
    QList<int> statuses;
    auto& command = makeCommand<ServiceCommand>(ServiceCommand::Request{.url = backend.url() + "/nowhere"});
    command.onStatus(&owner, [&](const ServiceStatus& event) {
        if (event.type == ServiceStatus::Type::HttpStatus)
            statuses << event.httpStatus;
    });
    const QPointer<QObject> alive = &command;
    // Does not wait for its answer, so `run` collects the failures of both loads.
    command.load();
    EXPECT_EQ(run(command).failures.size(), 2);
    EXPECT_EQ(statuses, (QList<int>{404, 404}));
    // The command deletes itself once its loads are done, so `command` must not be used after
    // `run`.
    EXPECT_FALSE(alive);
}

TEST_F(RequestLayer, AFormDrawsABoundaryThatItsContentLacks)
{
    // The first number from a generator seeded with 1, written as a boundary would be. The file
    // below contains it after a line break and two dashes, just as a real delimiter would stand,
    // so a form that drew it would have to draw again.
    const QByteArray firstDraw = QByteArray::number(qRound(SeededRandom(1).fraction() * 100'000'000));
    Multipart form;
    form.addFile({"file", "\r\n--" + firstDraw, "image/jpeg", "a.jpg"});
    form.addField("name", "Zoë");

    const Multipart::Request request = form.request();
    const QByteArray boundary = request.contentType.split('=').last();
    EXPECT_NE(boundary, firstDraw);
    // The field comes first in the body although the file was added before it. The closing
    // boundary carries two more dashes.
    EXPECT_EQ(request.body, "--" + boundary +
                                "\r\nContent-Disposition: form-data; name=\"name\"\r\n\r\nZoë\r\n--" +
                                boundary +
                                "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.jpg\"\r\n"
                                "Content-Type: image/jpeg\r\n\r\n\r\n--" +
                                firstDraw + "\r\n--" + boundary + "--\r\n");
}

TEST_F(RequestLayer, AnUploadIsSignedAndCarriesNoToken)
{
    signIn(demo::TRAVELLER);
    // Forgets the requests made by signing in, so that the upload is the only one left to look at.
    backend.clearRequests();
    Kilnpath::initialize("pub", "priv", backend.url() + "/up/");
    Kilnpath::sendAPIRequest("file", "uploadJPG", {{"name", "é"}}, &owner);
    backend.settle();

    ASSERT_EQ(requestLines(), QStringList{"POST /up/api"});
    const sandbox::Request sent = backend.requests().first();
    EXPECT_EQ(sent.query, "publickey=pub");
    EXPECT_TRUE(sent.header("Auth-Token").isNull());
    const QByteArray payload = QByteArray::fromBase64(sent.json()["data"].toString().toLatin1());
    // Compared as parsed JSON, so the order of the keys does not matter here. The hash below does
    // depend on it, being taken over the exact payload bytes.
    EXPECT_EQ(Json::parse(payload),
              json("{'name':'é','section':'file','action':'uploadJPG','publickey':'pub'}"));
    // The private key is appended for the hash alone; the payload itself names only the public
    // one.
    EXPECT_EQ(sent.json()["hash"].toString(),
              QCryptographicHash::hash(payload + "priv", QCryptographicHash::Md5).toHex());
}

} // namespace
