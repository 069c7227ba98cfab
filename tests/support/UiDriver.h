// Uses a window as a person would: finds controls by their accessible names and sends real touches, mouse
// events and keys. Every position is in stage units.
#pragma once

#include "kit/StageWindow.h"
#include "support/Printers.h"
#include "support/Scene.h"
#include "support/VirtualClock.h"

#include <QTest>

/// Which item is meant: "SAVE", `Target::containing("Lisbon")`, `Target("Name").withRole(...).nth(1)`.
/// Where a control and a label share the name, the control is meant.
struct Target
{
    Target(const char* exactName) : name(exactName) {}
    Target(QString exactName) : name(std::move(exactName)) {}

    [[nodiscard]] static Target containing(const QString& part);
    [[nodiscard]] Target withRole(QAccessible::Role wanted) const;
    /// Counts from 0 in reading order, pop-ups first.
    [[nodiscard]] Target nth(int wanted) const;

    QString name;
    bool exact = true;
    std::optional<QAccessible::Role> role;
    int index = 0;
};

class UiDriver
{
    Q_DISABLE_COPY_MOVE(UiDriver)

public:
    /// Shows the window. Painting is the costly part of a frame, so it stays blank but for `grab`.
    UiDriver(StageWindow& window, VirtualClock& clock);
    virtual ~UiDriver();

    [[nodiscard]] StageWindow& window() const { return _window; }

    /// Lets events, layout and background work finish, without moving the clock. Every action ends with it.
    virtual void settle();
    void advance(std::chrono::milliseconds duration);

    // Looking. An item counts as visible when it shows or when scrolling would show it.

    [[nodiscard]] QList<QQuickItem*> findAll(const Target& target);
    [[nodiscard]] bool has(const Target& target) { return findAll(target).size() > target.index; }
    /// Pages through long lists if need be. When there is no such item the test fails and ends, with a list
    /// of what is visible.
    QQuickItem* find(const Target& target);
    /// Finds the item and scrolls it into view.
    QQuickItem* reveal(const Target& target);
    [[nodiscard]] QRectF rectOf(const Target& target) { return scene::stageRect(find(target)); }
    /// The texts that are drawn, in reading order.
    [[nodiscard]] QStringList texts();
    /// Whether a drawn text contains `part`.
    [[nodiscard]] bool sees(const QString& part) { return !texts().filter(part).isEmpty(); }
    /// The content of the input of that name.
    [[nodiscard]] QString textOf(const Target& input);

    // Touch. A finger has no speed, so a list stops where it is left; `fling` throws it.

    void tap(const Target& target) { tapAt(pointOn(target)); }
    void tapAt(QPointF point);
    /// Taps the link of an HTML text whose address contains `address`.
    void tapLink(const QString& address);
    void press(QPointF point, int finger = 0);
    void move(QPointF point, int finger = 0);
    void release(int finger = 0);
    void drag(QPointF from, QPointF to, std::chrono::milliseconds duration = 400ms);
    void swipe(QPointF from, QPointF to) { drag(from, to, 80ms); }
    /// Scrolls the item into view and gives the middle of what shows of it.
    [[nodiscard]] QPointF pointOn(const Target& target);

    // Mouse and keyboard.

    void click(const Target& target) { clickAt(pointOn(target)); }
    void clickAt(QPointF point);
    void doubleClickAt(QPointF point);
    void mouseDrag(QPointF from, QPointF to) { dragMouse(from, to, 500ms); }
    void fling(QPointF from, QPointF to) { dragMouse(from, to, 1ms); }
    /// Positive notches turn the wheel away from the user, which scrolls up.
    void wheel(QPointF point, int notches);
    /// Taps the input and types over its text.
    void type(const Target& input, const QString& text);
    /// Types into whatever has the focus.
    void typeText(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    // Pictures.

    [[nodiscard]] QImage grab();
    /// Writes <SOLK_SCREENSHOT_DIR, or screenshots in the build folder>/<WxH>/<name>.png.
    void screenshot(const QString& name);

private:
    void layOut();
    [[nodiscard]] bool pageListsTo(const Target& target);
    [[nodiscard]] QPoint toWindow(QPointF point) const;
    void sendTouch(int finger, QEventPoint::State state);
    void dragMouse(QPointF from, QPointF to, std::chrono::milliseconds restBeforeRelease);

    StageWindow& _window;
    VirtualClock& _clock;
    QMap<int, QPoint> _fingers;
};

/// The screen that pictures are taken on: SOLK_SCREEN_SIZE as "WxH", or a phone's 640x1136.
[[nodiscard]] QSize chosenScreenSize();
