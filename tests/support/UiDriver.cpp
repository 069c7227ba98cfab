/*
 * Drives a window as a person would, with touches, clicks, wheel turns and keys, and reads back
 * what shows. `pointOn` leads from a target through `reveal`, `find` and `findAll` to a point in
 * stage units, which `toWindow` turns into a window pixel for the event. A press, click or wheel
 * turn lays the window out before it aims and settles it afterwards, so that a test sees the
 * finished state. `_fingers` holds the fingers that are down between a press and its release. A
 * target that cannot be found or reached is thrown as an error.
 */
#include "support/UiDriver.h"

#include "kit/base/Scrolling.h"
#include "platform/Platform.h"
#include "support/Headless.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

constexpr int DRAG_STEPS = 8;
constexpr int MOUSE_STEP_MS = 10;

/// It claims to measure speed and reports none, since Qt would otherwise take it from the real time.
QPointingDevice* touchScreen()
{
    static QPointingDevice* const device =
        QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen,
                                 QInputDevice::Capability::Position | QInputDevice::Capability::Velocity);
    if (!device->parent())
        device->setParent(QCoreApplication::instance());
    return device;
}

// Keeps typing and reading from hitting a label or button that has the input's name.
Target asInput(const Target& target)
{
    return target.withRole(QAccessible::EditableText);
}

void emptyImages(QQuickItem& item)
{
    if (item.inherits("QQuickImage"))
        item.setProperty("source", QUrl());
    for (QQuickItem* child : item.childItems())
        emptyImages(*child);
}

} // namespace

Target Target::containing(const QString& part)
{
    Target target(part);
    target.exact = false;
    return target;
}

Target Target::withRole(QAccessible::Role wanted) const
{
    Target target = *this;
    target.role = wanted;
    return target;
}

Target Target::nth(int wanted) const
{
    Target target = *this;
    target.index = wanted;
    return target;
}

UiDriver::UiDriver(StageWindow& window, VirtualClock& clock) : _window(window), _clock(clock)
{
    // Nothing is painted while the content item's opacity is 0; `grab` raises it for its picture.
    _window.contentItem()->setOpacity(0);
    _window.show();
    _window.requestActivate();
    EXPECT_TRUE(waitUntil([&] { return _window.isExposed() && _window.isActive(); }));
}

// Needs the window, so a fixture must declare the window before the driver. `keys()` gives a copy,
// since `sendTouch` takes each released finger out of `_fingers`.
UiDriver::~UiDriver()
{
    // The touch screen outlives the test, and would still count these fingers as down in the next one.
    for (const int finger : _fingers.keys())
        sendTouch(finger, QEventPoint::Released);

    // The software renderer frees the textures of unused images at the end of a frame, and leaks those that
    // it still holds when the window goes.
    emptyImages(*_window.contentItem());
    layOut();
    _window.releaseResources();
    _window.update();
    layOut();
}

void UiDriver::settle()
{
    // The end of background work may change the scene, and laying that out may start more work, so
    // the two alternate until none is left.
    layOut();
    while (Platform::background().isBusy()) {
        ASSERT_TRUE(waitUntil([] { return !Platform::background().isBusy(); }));
        layOut();
    }
}

// Sends the frame request by hand, so that the frame comes now and not when the platform asks for
// it. Events are flushed before it, as they may change items, and after it, as the frame may queue
// more.
void UiDriver::layOut()
{
    flushEvents();
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&_window, &frame);
    flushEvents();
}

void UiDriver::advance(std::chrono::milliseconds duration)
{
    // An animation that follows another starts only with the next step.
    constexpr auto SHORT_STEP = 50ms;
    constexpr int MOST_STEPS = 20;
    // 3 s take 20 steps of 150 ms, while 120 ms take steps of 50, 50 and 20 ms.
    const auto step = std::max(SHORT_STEP, duration / MOST_STEPS);
    settle();
    for (auto left = duration; left > 0ms; left -= step) {
        _clock.advance(std::min(step, left), [this] { settle(); });
        flushEvents();
    }
    settle();
}

QList<QQuickItem*> UiDriver::findAll(const Target& target)
{
    layOut();
    QList<QQuickItem*> found = scene::visibleItems(_window.contentItem());
    found.removeIf([&](const QQuickItem* item) {
        const QString name = scene::accessibleName(item);
        return name.isEmpty() || !(target.exact ? name == target.name : name.contains(target.name)) ||
               (target.role && scene::accessibleRole(item) != target.role);
    });
    const auto isLabel = [](const QQuickItem* item) {
        return scene::accessibleRole(item) == QAccessible::StaticText;
    };
    // A control and the text on it often share a name. Labels count only if nothing else matches:
    // of a button "OK" and its text "OK", just the button stays, and a target's index counts
    // buttons.
    if (!std::ranges::all_of(found, isLabel))
        found.removeIf(isLabel);
    return found;
}

QQuickItem* UiDriver::find(const Target& target)
{
    // An index past the end gives null, and only then are the lists paged, so a match that already
    // shows causes no paging.
    if (QQuickItem* item = findAll(target).value(target.index))
        return item;
    if (pageListsTo(target))
        return findAll(target).at(target.index);

    QStringList names;
    for (const QQuickItem* item : scene::visibleItems(_window.contentItem()))
        names << scene::accessibleName(item);
    names.removeAll(QString());
    throw std::runtime_error(QString("Found no \"%1\" (number %2). Visible: %3")
                                 .arg(target.name, QString::number(target.index), names.join(" | "))
                                 .toStdString());
}

// Item views create their rows only around the part that shows. So each list goes to its top and
// then down by its own height until the target turns up, and stays there.
bool UiDriver::pageListsTo(const Target& target)
{
    // Paging one list may destroy another that lies in its rows; its pointer is then null and its
    // loop ends.
    QList<QPointer<QQuickItem>> lists;
    for (QQuickItem* item : scene::visibleItems(_window.contentItem())) {
        if (item->inherits("QQuickItemView"))
            lists << item;
    }
    for (const QPointer<QQuickItem>& list : lists) {
        for (qreal y = std::numeric_limits<int>::min(); list;) {
            // A list that already stands at its top need not move on the first pass. Later, a
            // scroll without effect means the end.
            const bool fromTop = y == std::numeric_limits<int>::min();
            if (!scrolling::scrollTo(*list, {0, y}) && !fromTop)
                break;
            // From 0, a list 400 high goes on to 400, then 800.
            y = list->property("contentY").toReal() + list->height();
            if (has(target))
                return true;
        }
    }
    return false;
}

QQuickItem* UiDriver::reveal(const Target& target)
{
    const QPointer<QQuickItem> item = find(target);
    // An input's name lies on the editor inside it, but a person looks for the whole field.
    const QQuickItem* whole = item;
    for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
        if (around->property("accessibleName").toString() == target.name)
            whole = around;
    }
    scrolling::reveal(*whole);
    settle();
    // Scrolling may have replaced the item, which leaves the pointer null, so the target is looked
    // up afresh.
    return item ? item.data() : find(target);
}

QPointF UiDriver::pointOn(const Target& target)
{
    const QRectF exposed = scene::exposedRect(reveal(target));
    if (exposed.isEmpty())
        throw std::runtime_error("No scrolling brings \"" + target.name.toStdString() + "\" into view");
    // The middle of the visible part, not of the item: a row from 80 to 120 that is cut off at 100
    // is touched at 90.
    return exposed.center();
}

QStringList UiDriver::texts()
{
    layOut();
    QStringList texts;
    for (const QQuickItem* item : scene::visibleItems(_window.contentItem()))
        texts << scene::drawnText(item);
    texts.removeAll(QString());
    return texts;
}

QString UiDriver::textOf(const Target& input)
{
    return find(asInput(input))->property("text").toString();
}

QPoint UiDriver::toWindow(QPointF point) const
{
    return _window.contentItem()->mapToScene(point).toPoint();
}

void UiDriver::sendTouch(int finger, QEventPoint::State state)
{
    // A touch event names every finger that is down, so all are entered as moves first, and a
    // press or release then overrides the move of its own finger. The event is sent when `event`
    // goes out of scope.
    auto event = QTest::touchEvent(&_window, touchScreen());
    for (const auto [id, position] : _fingers.asKeyValueRange())
        event.move(id, position);
    if (state == QEventPoint::Pressed)
        event.press(finger, _fingers[finger]);
    else if (state == QEventPoint::Released)
        event.release(finger, _fingers.take(finger));
}

void UiDriver::tapAt(QPointF point)
{
    press(point);
    release();
}

void UiDriver::tapLink(const QString& address)
{
    constexpr int STEP = 3;
    layOut();
    for (QQuickItem* text : scene::visibleItems(_window.contentItem())) {
        if (!text->inherits("QQuickText") || !text->property("text").toString().contains(address))
            continue;
        scrolling::reveal(*text);
        // Probes the text in a grid of 3 units. The tap goes one step further in, away from the
        // link's edge: a link first met at (12, 6) is tapped at (15, 9).
        for (int y = 0; y < text->height(); y += STEP) {
            for (int x = 0; x < text->width(); x += STEP) {
                QString link;
                QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                          Q_ARG(qreal, y));
                if (link.contains(address)) {
                    tapAt(text->mapToItem(_window.contentItem(), QPointF(x + STEP, y + STEP)));
                    return;
                }
            }
        }
    }
    throw std::runtime_error("Found no link to " + address.toStdString());
}

void UiDriver::press(QPointF point, int finger)
{
    layOut();
    // Must come first, as `sendTouch` takes the position from `_fingers`.
    _fingers[finger] = toWindow(point);
    sendTouch(finger, QEventPoint::Pressed);
    settle();
}

void UiDriver::move(QPointF point, int finger)
{
    _fingers[finger] = toWindow(point);
    sendTouch(finger, QEventPoint::Updated);
    // Qt Quick holds moves back until the next frame.
    layOut();
}

void UiDriver::release(int finger)
{
    sendTouch(finger, QEventPoint::Released);
    settle();
}

void UiDriver::drag(QPointF from, QPointF to, std::chrono::milliseconds duration)
{
    press(from);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        // Time passes before each move, so that no two share a moment. Whole milliseconds count:
        // 100 ms make 8 steps of 12.
        _clock.advance(duration / DRAG_STEPS);
        move(from + (to - from) * step / DRAG_STEPS);
    }
    release();
}

void UiDriver::clickAt(QPointF point)
{
    layOut();
    QTest::mouseClick(&_window, Qt::LeftButton, {}, toWindow(point));
    settle();
}

void UiDriver::doubleClickAt(QPointF point)
{
    layOut();
    QTest::mouseDClick(&_window, Qt::LeftButton, {}, toWindow(point));
    settle();
}

void UiDriver::dragMouse(QPointF from, QPointF to, std::chrono::milliseconds restBeforeRelease)
{
    layOut();
    // The delays only move the events' time stamps.
    QTest::mousePress(&_window, Qt::LeftButton, {}, toWindow(from));
    for (int step = 1; step <= DRAG_STEPS; ++step)
        QTest::mouseMove(&_window, toWindow(from + (to - from) * step / DRAG_STEPS), MOUSE_STEP_MS);
    QTest::mouseRelease(&_window, Qt::LeftButton, {}, toWindow(to), int(restBeforeRelease.count()));
    settle();
}

void UiDriver::wheel(QPointF point, int notches)
{
    layOut();
    const QPoint at = toWindow(point);
    // A notch is 120 units of angle, so 2 notches send 240. A positive number turns the wheel away
    // from the person.
    QWheelEvent event(at, _window.mapToGlobal(at), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(quint64(_clock.elapsed().count()) + 1);
    QCoreApplication::sendEvent(&_window, &event);
    settle();
}

void UiDriver::type(const Target& input, const QString& text)
{
    const QPointer<QQuickItem> item = find(asInput(input));
    tap(asInput(input));
    if (!item || !item->hasActiveFocus())
        throw std::runtime_error("A tap does not focus \"" + input.name.toStdString() + '"');
    // The selected old text gives way to the first character typed. An empty text types none, so
    // Backspace has to clear the input.
    QTest::keyClick(&_window, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(&_window, Qt::Key_Backspace);
    typeText(text);
}

void UiDriver::typeText(const QString& text)
{
    // Whole code points keep an emoji in one key event, where UTF-16 would split it into two
    // halves.
    for (const char32_t character : text.toUcs4()) {
        if (character == '\n')
            QTest::keyClick(&_window, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, &_window, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                                {});
    }
    settle();
}

void UiDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&_window, key, modifiers);
    settle();
}

QImage UiDriver::grab()
{
    settle();
    // Raised only around the grab, which renders a frame of its own.
    _window.contentItem()->setOpacity(1);
    QImage picture = _window.grabWindow();
    _window.contentItem()->setOpacity(0);
    return picture;
}

void UiDriver::screenshot(const QString& name)
{
    const QDir folder(QString("%1/%2x%3")
                          .arg(qEnvironmentVariable("SOLK_SCREENSHOT_DIR", SOLK_BINARY_DIR "/screenshots"))
                          .arg(_window.width())
                          .arg(_window.height()));
    EXPECT_TRUE(folder.mkpath(".") && grab().save(folder.filePath(name + ".png"))) << name;
}

QSize chosenScreenSize()
{
    // A side that is missing or no number becomes 0: "800" gives 800 by 0.
    const QStringList sides = qEnvironmentVariable("SOLK_SCREEN_SIZE", "640x1136").split('x');
    return {sides.value(0).toInt(), sides.value(1).toInt()};
}
