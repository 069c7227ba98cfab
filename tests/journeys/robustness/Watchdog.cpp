/*
 * Listens to the app's requests and its log and gathers findings about what should never happen.
 * onSent() runs for each request on the wire: it learns the tokens in use, looks for gaps in the
 * address and compares orders with earlier ones. inspect() then searches the screen, the stores
 * and the log, and inspectFiles() the disk, for the secrets known by that time. The log handler
 * and its buffer are global, so only one watchdog may live at a time.
 */
#include "journeys/robustness/Watchdog.h"

#include "platform/Network.h"
#include "screens/base/Screen.h"
#include "shell/ScreenRegistry.h"
#include "support/Paying.h"

#include <QDirIterator>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

/// The longest that a spinner may stand without a request: a sign-in's wait for the position.
constexpr auto SPINNER_GRACE = SignInChain::POSITION_WAIT;

// Guards `unreadLog`, as Qt calls the message handler on the thread that logs.
QMutex logMutex;
QByteArray unreadLog;
QtMessageHandler usualHandler = nullptr;

// Debug messages, which the watchdog's filter rule turns on, are kept for the search but not
// passed on, to spare the test's output.
void readAlong(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QMutexLocker lock(&logMutex);
    unreadLog += message.toUtf8() + '\n';
    if (type != QtDebugMsg)
        usualHandler(type, context, message);
}

// Finds "friends/null" and "NaN km" but not "nullable", where a letter follows. "[object " counts
// anywhere.
bool holdsNonValue(const QString& text)
{
    // A word of its own: a key or a token such as "4inf5" holds none.
    static const QRegularExpression nonValue(
        R"((?<![\p{L}\p{N}])(null|undefined|nan|inf|infinity)(?![\p{L}\p{N}])|\[object )",
        QRegularExpression::CaseInsensitiveOption);
    return text.contains(nonValue);
}

// The path must end in one of the words: a POST to "/bookings" is an order, one to
// "/bookings/5/accept" is not.
bool isOrder(const sandbox::Request& request)
{
    static const QRegularExpression order(
        "/(bookings|payments|friends|reviews|tips|registrations/create|password)$");
    return request.method == "POST" && request.path.contains(order);
}

} // namespace

Watchdog::Watchdog(App& app, Wire& wire, const DeviceStorage& storage)
    : _app(app), _wire(wire),
      _storage(storage), _secrets{demo::PASSWORD, paying::GOOD_CARD, demo::DECLINED_CARD,
                                  SECURITY_CODE.toUtf8(), Platform::settings().uploadPrivateKey.toUtf8()}
{
    _wire.onSent = std::bind_front(&Watchdog::onSent, this);
    QLoggingCategory::setFilterRules("solk.*=true");
    usualHandler = qInstallMessageHandler(readAlong);
}

// The hook on the wire holds `this`, and the handler is global, so both must be undone here.
Watchdog::~Watchdog()
{
    qInstallMessageHandler(usualHandler);
    QLoggingCategory::setFilterRules({});
    _wire.onSent = nullptr;
}

void Watchdog::onSent(const std::shared_ptr<const Exchange>& exchange)
{
    // A damaged reply may have made "0" the token, which any text could hold.
    constexpr int SHORTEST_TOKEN = 12;
    const sandbox::Request& request = exchange->request;
    for (const QByteArray& token :
         {request.header("Auth-Token"), request.json()["token"].toString().toUtf8()}) {
        if (token.size() >= SHORTEST_TOKEN)
            _secrets << token;
    }

    const QString address = request.path + '?' + request.query;
    // The question mark is always added, so "/?" shows a path whose last part is empty, and "//"
    // one with a gap in the middle.
    if (address.contains("//") || address.contains("/?") || holdsNonValue(address))
        _findings << "A request lacks a value: " + address;

    if (!isOrder(request))
        return;
    const Order order{exchange, Main::instance().activeScreen(), _intent};
    // Two orders of one intent are a repeat whatever their paths or outcome. A later order from
    // the same screen is one too, unless the earlier failed: trying again is then fair.
    const auto isRepeated = [&](const Order& earlier) {
        return earlier.intent == order.intent ||
               (earlier.screen == order.screen && earlier.exchange->outcome != Exchange::Outcome::Failed);
    };
    if (std::ranges::any_of(_orders, isRepeated))
        _findings << "Sent twice: " + request.path;
    // Added after the comparison, or it would match itself. The shared exchange lets later calls
    // read an outcome that isn't known yet.
    _orders << order;
}

qsizetype Watchdog::orderCount(const QString& pathEnd) const
{
    return std::ranges::count_if(_orders, [&](const Order& order) {
        return order.exchange->outcome == Exchange::Outcome::Succeeded &&
               order.exchange->request.path.endsWith(pathEnd);
    });
}

void Watchdog::inspect()
{
    for (const QQuickItem* item : scene::visibleItems(_app.window().contentItem())) {
        if (const QString text = scene::drawnText(item); holdsNonValue(text))
            _findings << "Drawn: " + text;
    }
    inspectSpinner();
    if (needsSignIn(App::screen()) && !UserProfile::user().isSignedIn())
        _findings << "Nobody is signed in";

    for (const auto& [name, store] : _storage.stores.asKeyValueRange())
        searchForSecrets("the store " + name, QJsonDocument(store).toJson());
    // Held during the search, so nothing in it may log: readAlong() would wait for the same mutex
    // forever. The exchange empties the buffer, so each message is searched once.
    const QMutexLocker lock(&logMutex);
    searchForSecrets("the log", std::exchange(unreadLog, {}));
}

void Watchdog::inspectSpinner()
{
    const auto isLeftOver = [] {
        return (App::spinner() || NativeDialogs::blockSpinner()) && Platform::network().pendingCount() == 0;
    };
    // A spinner without a request may still be waiting for the position, so it gets that time and
    // is then judged again.
    if (isLeftOver())
        _app.advance(SPINNER_GRACE);
    if (!isLeftOver())
        return;
    _findings << (App::spinner() ? "A spinner is left up: " + *App::spinner()
                                 : "The spinner is left blocked");
    // Clears what was found, so the next inspection doesn't report it again.
    NativeDialogs::liftEveryBlock();
    NativeDialogs::getIntance().hideSpinner();
}

void Watchdog::inspectFiles()
{
    // The tests keep data, settings and caches in this one folder.
    QDirIterator files(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                       QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (QFile file(files.next()); file.open(QFile::ReadOnly))
            searchForSecrets("the file " + files.fileName(), file.readAll());
    }
}

// The finding names the place but not the secret, which would otherwise end up in the test's
// output. A secret must not be empty, as any content contains an empty one.
void Watchdog::searchForSecrets(const QString& place, const QByteArray& content)
{
    if (std::ranges::any_of(_secrets, [&](const QByteArray& secret) { return content.contains(secret); }))
        _findings << "A secret is in " + place;
}
