#include "kit/base/BusChanges.h"

#include "kit/base/StageAccessibility.h"

#include "platform/Platform.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QGuiApplication>
#include <private/dbusconnection_p.h>
#include <private/qguiapplication_p.h>
#include <private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

using namespace std::chrono_literals;
using busChanges::Event;

/// Long enough for a scroll's frames to come to one look, short enough to be heard at once.
constexpr auto CHANGES_DELAY = 150ms;

QPlatformAccessibility* platformAccessibility()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

QSpiAccessibleBridge* desktopBridge()
{
    return dynamic_cast<QSpiAccessibleBridge*>(platformAccessibility());
}

/// A reference to a node of this app on the bus: its connection's name and the node's path.
struct BusObject
{
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const BusObject& object)
{
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BusObject& object)
{
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(BusObject)

namespace {

QDBusObjectPath pathOf(QAccessible::Id id)
{
    return QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/%1").arg(id));
}

bool isBusConnected()
{
    QSpiAccessibleBridge* bridge = desktopBridge();
    return bridge && bridge->dBusConnection().isConnected();
}

/// Sends the event as Qt's bridge sends its own, from the same connection, so that readers take it for the
/// app's.
void sendOnBus(const Event& event)
{
    QSpiAccessibleBridge* bridge = desktopBridge();
    if (!bridge)
        return;
    QDBusConnection bus = bridge->dBusConnection();
    if (!bus.isConnected())
        return;
    static const QMetaType registered = qDBusRegisterMetaType<BusObject>();
    Q_UNUSED(registered)

    const QString service = bus.baseService();
    QVariant data;
    if (event.member == QLatin1String("BoundsChanged"))
        data = QVariant::fromValue(event.box);
    else if (event.member == QLatin1String("PropertyChange"))
        data = event.text;
    else
        data = QVariant::fromValue(BusObject{service, pathOf(event.child ? event.child : event.source)});
    const BusObject application{service, QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    QDBusMessage message = QDBusMessage::createSignal(
        pathOf(event.source).path(), QStringLiteral("org.a11y.atspi.Event.Object"), event.member);
    message << event.detail << event.value << 0 << QVariant::fromValue(QDBusVariant(data))
            << QVariant::fromValue(application);
    bus.send(message);
}

QList<QAccessible::Id> idsOf(const QList<QAccessibleInterface*>& nodes)
{
    QList<QAccessible::Id> ids;
    ids.reserve(nodes.size());
    for (QAccessibleInterface* node : nodes) {
        if (node)
            ids << QAccessible::uniqueId(node);
    }
    return ids;
}

/// Qt 6.4 compares two lists of plain values with `memcmp`, and two empty ones, one never allocated, with a
/// null pointer, which is undefined: sizes first.
bool sameIds(const QList<QAccessible::Id>& one, const QList<QAccessible::Id>& other)
{
    return one.size() == other.size() && (one.isEmpty() || one == other);
}

const busChanges::Node* describedNode(QAccessible::Id id)
{
    QAccessibleInterface* node = QAccessible::accessibleInterface(id);
    return node && node->isValid() ? dynamic_cast<const busChanges::Node*>(node) : nullptr;
}

/// Qt tells the bus of a new item with an index of its own counting, and of a removed one not at all. The
/// stage's watch tells of both as its descriptions list them, so Qt's word on children is left out.
void passOn(QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::ObjectCreated:
    case QAccessible::ObjectDestroyed:
    case QAccessible::ObjectReorder:
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
        busChanges::Watch::instance().schedule();
        return;
    default:
        break;
    }
    if (!QAccessible::isActive() || !event->accessibleInterface())
        return;
    // Qt sends a reference to the node as the new name, where a reader expects the name itself. Every name
    // that a new screen's items are given comes as a change too: a reader that has not met the node reads its
    // name when it does, and would only fall behind on a flood of them.
    if (event->type() == QAccessible::NameChanged) {
        QAccessibleInterface* node = event->accessibleInterface();
        const QAccessible::Id id = QAccessible::uniqueId(node);
        if (busChanges::Watch::instance().hasTold(id)) {
            const QString name = node->text(QAccessible::Name);
            sendOnBus(
                {id, QStringLiteral("PropertyChange"), QStringLiteral("accessible-name"), 0, 0, {}, name});
        }
        return;
    }
    if (QPlatformAccessibility* platform = platformAccessibility())
        platform->notifyAccessibilityUpdate(event);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Qt 6.4 reads the desktop's accessibility status when it starts and never again, so an app started before
// the screen reader would stay off the bus. Its connection object has the slot that reads the status anew,
// but the bridge keeps it private: an explicit instantiation may name a private member.
struct BridgeConnection
{
    using type = DBusConnection* QSpiAccessibleBridge::*;
    friend type connectionMember(BridgeConnection);
};

template <typename Tag, typename Tag::type Member>
struct Expose
{
    friend typename Tag::type connectionMember(Tag) { return Member; }
};

template struct Expose<BridgeConnection, &QSpiAccessibleBridge::dbusConnection>;

QObject* bridgeConnection(QSpiAccessibleBridge& bridge)
{
    return bridge.*connectionMember(BridgeConnection{});
}
#endif

} // namespace

void busChanges::DesktopStatus::changed()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (QSpiAccessibleBridge* bridge = desktopBridge()) {
        if (QObject* connection = bridgeConnection(*bridge))
            QMetaObject::invokeMethod(connection, "serviceRegistered");
    }
#endif
}

busChanges::Watch& busChanges::Watch::instance()
{
    static Watch watch;
    return watch;
}

void busChanges::Watch::toldChildren(QAccessibleInterface& parent,
                                     const QList<QAccessibleInterface*>& children)
{
    if (_delivering)
        return;
    const auto* described = dynamic_cast<const Node*>(&parent);
    if (!described)
        return;
    follow(parent, *described);
    _followed[QAccessible::uniqueId(&parent)].children = idsOf(children);
    for (QAccessibleInterface* child : children) {
        if (const auto* node = dynamic_cast<const Node*>(child))
            follow(*child, *node);
    }
}

void busChanges::Watch::toldOf(QAccessibleInterface& node)
{
    if (const auto* described = dynamic_cast<const Node*>(&node); described && !_delivering)
        follow(node, *described);
}

void busChanges::Watch::follow(QAccessibleInterface& node, const Node& described)
{
    const QAccessible::Id id = QAccessible::uniqueId(&node);
    if (!_followed.contains(id))
        _followed.insert(id, {described.lookNow(), std::nullopt});
}

void busChanges::Watch::schedule()
{
    if (_scheduled || _followed.isEmpty())
        return;
    _scheduled = true;
    Platform::clock().after(CHANGES_DELAY, this, [this] {
        _scheduled = false;
        deliver();
    });
}

void busChanges::Watch::deliver()
{
    if (_delivering)
        return;
    if (!_sink)
        _sink = sendOnBus;
    if (!_toTests && !isBusConnected()) {
        // Nobody listens: what was told has gone with the reader.
        _followed.clear();
        return;
    }
    const stageAccessibility::CoverSnapshot covers;
    _delivering = true;
    // Children first, so that a node that comes is known before its state is heard of.
    QList<QAccessible::Id> newcomers;
    for (auto at = _followed.begin(); at != _followed.end();) {
        const Node* described = describedNode(at.key());
        if (!described) {
            at = _followed.erase(at);
            continue;
        }
        if (at->children) {
            const QList<QAccessible::Id> now = idsOf(described->listedNow());
            for (QAccessible::Id child : now) {
                if (!at->children->contains(child))
                    newcomers << child;
            }
            compareChildren(at.key(), *at->children, now);
        }
        ++at;
    }
    for (QAccessible::Id id : std::as_const(_followed).keys()) {
        const Node* described = describedNode(id);
        if (!described)
            continue;
        Followed& followed = _followed[id];
        Look& told = followed.look;
        const Look now = described->lookNow();
        if (now.showing != told.showing) {
            for (const char* state : {"showing", "visible"})
                _sink({id, QStringLiteral("StateChanged"), QString::fromLatin1(state), now.showing, 0, {}});
            followed.announced = now.showing;
        }
        if (now.checked != told.checked)
            _sink({id, QStringLiteral("StateChanged"), QStringLiteral("checked"), now.checked, 0, {}});
        if (now.selected != told.selected)
            _sink({id, QStringLiteral("StateChanged"), QStringLiteral("selected"), now.selected, 0, {}});
        if (now.box != told.box)
            _sink({id, QStringLiteral("BoundsChanged"), QString(), 0, 0, now.box});
        told = now;
        announce(id, *described, followed);
    }
    for (QAccessible::Id id : std::as_const(newcomers)) {
        const Node* described = describedNode(id);
        if (!described || _followed.contains(id))
            continue;
        announce(id, *described, *_followed.insert(id, {described->lookNow(), std::nullopt}));
    }
    _delivering = false;
}

void busChanges::Watch::announce(QAccessible::Id id, const Node& described, Followed& followed)
{
    // A reader speaks a notice when told that it shows; that it was added, or that the reader looked at it
    // when it came, says nothing. Each node is weighed once while it shows.
    if (!followed.look.showing || std::exchange(followed.announced, true))
        return;
    if (described.isNotice())
        _sink({id, QStringLiteral("StateChanged"), QStringLiteral("showing"), 1, 0, {}});
}

void busChanges::Watch::compareChildren(QAccessible::Id parent, QList<QAccessible::Id>& told,
                                        const QList<QAccessible::Id>& now)
{
    if (sameIds(told, now))
        return;
    const auto send = [this, parent](const char* change, qsizetype index, QAccessible::Id child) {
        _sink(
            {parent, QStringLiteral("ChildrenChanged"), QString::fromLatin1(change), int(index), child, {}});
    };
    // From the last, so that the index of each is still the one that the reader knows.
    for (qsizetype i = told.size() - 1; i >= 0; --i) {
        if (!now.contains(told[i])) {
            send("remove", i, told[i]);
            told.removeAt(i);
        }
    }
    QList<QAccessible::Id> staying = now;
    staying.removeIf([&told](QAccessible::Id id) { return !told.contains(id); });
    // Those that stay in another order go and come again.
    if (!sameIds(staying, told)) {
        for (qsizetype i = told.size() - 1; i >= 0; --i)
            send("remove", i, told[i]);
        told.clear();
    }
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (i >= told.size() || told[i] != now[i]) {
            send("add", i, now[i]);
            told.insert(i, now[i]);
        }
    }
}

void busChanges::Watch::setSink(std::function<void(const Event&)> sink)
{
    _toTests = bool(sink);
    _sink = sink ? std::move(sink) : sendOnBus;
}

void busChanges::Watch::forget()
{
    _followed.clear();
    _scheduled = false;
    if (!_sink)
        _sink = sendOnBus;
}

void busChanges::install()
{
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    QAccessible::installUpdateHandler(passOn);
    auto* status = new busChanges::DesktopStatus(qApp);
    QDBusConnection::sessionBus().connect(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                          QStringLiteral("PropertiesChanged"), status, SLOT(changed()));
}
