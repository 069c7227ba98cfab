/*
 * Plays a user who acts at random, one action per step, and has the rig check the app after each.
 * A step first asks what the situation calls for, such as an alert to close, a page to answer or
 * the next part of a planned form, and otherwise draws a weighted random action. Every draw comes
 * from one seeded generator, so the choices follow from the seed. The trail gets one line per
 * step, which also counts the steps, and actions add notes to its last line.
 */
#include "journeys/robustness/Walker.h"

#include "journeys/robustness/Damage.h"
#include "kit/base/HitTest.h"
#include "kit/base/Scrolling.h"
#include "support/Paying.h"

#include <set>

namespace {

// A shorter trail makes the start negative, for which mid() returns the whole list.
constexpr int STEPS_SHOWN = 30;
// The step after these, the 31st in a row without a sign-in, starts over.
constexpr int MOST_STEPS_SIGNED_OUT = 30;
// changeNetwork() adds 2 to a draw below this, so a mishap is planned to last 2 to 13 steps.
constexpr int MOST_STEPS_OF_MISHAP = 12;

/// The screens with a form that random taps would hardly ever complete, and the buttons that send them.
const QHash<QString, QString> FORMS{{"checkout", "CHECK OUT"},
                                    {"payment", "PAY"},
                                    {"becomeFriend", "Pay Fee to go Online"},
                                    {"loginemail", "SIGN IN"},
                                    {"signupone", "SIGN ME UP!"}};

/// They lead deeper into the app, so they are tapped more often than their share.
const QStringList TEMPTING{
    "BOOK FIRST AVAILABLE FRIEND", "REVIEWS",       "LEAVE REVIEW", "TIPS/TRAPS", "RATE ME", "CONTINUE",
    "PAY FEE TO GO ONLINE",        "CREATE NEW TIP"};

// typeInto() takes one of these in about 7 of 100 cases, whatever the input asks for.
const QStringList ODD_TEXTS{"",      " ",           "0",    "-1e9",          "são", "<b>&amp;%1{}",
                            "../..", "你好 🙂", "a\nb", QString(70, 'W')};

// Disabled items don't count, nor do headings and pictures, which have no role in the set.
bool isControl(const QQuickItem* item)
{
    using enum QAccessible::Role;
    static const QSet<QAccessible::Role> roles{Button,  CheckBox,    ComboBox, EditableText, ListItem,
                                               PageTab, RadioButton, Slider,   SpinBox};
    return item->isEnabled() && roles.contains(scene::accessibleRole(item));
}

/// Whether nothing lies over the item or, where it is scrolled out of view, over what holds it.
bool isUncovered(const QQuickItem* item)
{
    // Climbs to the nearest ancestor of which something shows, so a row scrolled out of its list
    // is judged by the list.
    while (scene::exposedRect(item).isEmpty())
        item = item->parentItem();
    // The rectangle is in the content item's units, which may differ from the scene's.
    const QPointF middle = item->window()->contentItem()->mapToScene(scene::exposedRect(item).center());
    const QQuickItem* hit = controlAt(*item->window(), middle, DisabledControls::LetThrough);
    // The hit may be a part inside the item or a control around it; only an unrelated one means
    // that something lies on top.
    return hit && (hit == item || item->isAncestorOf(hit) || hit->isAncestorOf(item));
}

} // namespace

// Keeps a reference to the account, which must outlive the walker. The rig has to be declared
// before `_app`, which refers into it.
Walker::Walker(const demo::Account& account, quint32 seed) : _account(account), _dice(seed), _rig(seed)
{
    _rig.startOver(&account);
}

// The number is a total, not an addition: after walk(100), a second walk(100) does nothing, as the
// trail already has 100 lines.
void Walker::walk(int steps)
{
    while (_trail.size() < steps && !testing::Test::HasFailure())
        step();
    if (testing::Test::HasFailure())
        ADD_FAILURE() << "The last steps:\n"
                      << qPrintable(_trail.mid(_trail.size() - STEPS_SHOWN).join('\n'));
}

void Walker::step()
{
    // Comes first, since note() appends to the trail's last line and needs one to be there.
    _trail << QString("%1 %2:").arg(_trail.size()).arg(App::screen());
    _screensSeen << App::screen();
    // What is sent from here until the next step counts as one intent, so two orders from one
    // double tap are reported.
    _rig.watchdog.beginIntent();
    // The rest of a plan names controls of the screen it was made for and is worthless on another.
    if (App::screen() != _planScreen)
        _plan.clear();

    const Action obvious = obviousAction();
    // An empty action is false and gives way to a random one.
    try {
        (obvious ? obvious : randomAction())();
    } catch (const std::runtime_error&) {
        // A control that can't be found is part of a restless walk, not a failure of the test. A
        // planned action has left the plan by now, so it isn't tried again.
        note("in vain");
    }
    // Mostly the user lets things come to rest, but not always.
    if (chance(0.8)) {
        fake::clock().advance(350ms, [this] { _app.settle(); });
        _app.settle();
    }
    // Checked after each step, even one in vain, so that a failure belongs to the last line of the
    // trail.
    _rig.expectSound();
}

// Returns the most pressing action, or an empty one to leave the step to chance. The checks run
// from what blocks the whole walk to what is merely useful: signed out for too long, a mishap that
// is over, an alert, an open photo source, a payment page, a form.
Walker::Action Walker::obviousAction()
{
    _stepsSignedOut = UserProfile::user().isSignedIn() ? 0 : _stepsSignedOut + 1;
    if (_stepsSignedOut > MOST_STEPS_SIGNED_OUT) {
        return [this] {
            note("start over");
            _rig.startOver(&_account);
        };
    }
    // Zero means that no mishap is counting down. With 2 set, the next step leaves 1 and the one
    // after it ends the mishap.
    if (_stepsOfMishap > 0 && --_stepsOfMishap == 0)
        return [this] { changeNetwork(); };
    // One step in ten ignores what is open. It comes after both counters, which would otherwise
    // miss steps.
    if (chance(0.1))
        return {};
    if (App::dialogs().isAlertVisible())
        return [this] { tap(_app.find("OK"), false); };
    if (!fake::photoSource().open.isEmpty())
        return [this] { answerPhotoSource(); };
    if (!fake::webView().page.isEmpty())
        return [this] { answerPayPal(); };
    // A form is planned only when the last plan is used up and no menu is open. Until the walk has
    // booked and paid, that happens in 60 of 100 cases, later in 15.
    if (_plan.isEmpty() && FORMS.contains(App::screen()) && !Main::instance().isMenuOpen() &&
        chance(isKeen() ? 0.6 : 0.15))
        planForm(FORMS[App::screen()]);
    return _plan.isEmpty() ? Action() : _plan.takeFirst();
}

// Draws by weight. A roll of 60 falls to 12 after the first row, to 5 after the second and to -2
// at the third, so the menu is used.
Walker::Action Walker::randomAction()
{
    const auto pressBack = [this] {
        note("back");
        _app.key(Qt::Key_Back);
    };
    // The shares must add up to 100, or a high roll would find no row and the end iterator would
    // be dereferenced.
    const std::pair<int, Action> percentages[] = {
        {48, [this] { tap(chooseControl(), false); }},
        {7, [this] { tap(chooseControl(), true); }},
        {7, [this] { useMenu(); }},
        {5, [this] { tapAnywhere(); }},
        {8, [this] { drag(); }},
        {5, [this] { pressKey(); }},
        {5, [this] { typeSomewhere(); }},
        {4, pressBack},
        {1, [this] { push(); }},
        {8, [this] { wait(); }},
        {2, [this] { changeNetwork(); }},
    };
    int roll = _dice.below(100);
    return std::ranges::find_if(percentages, [&](const auto& row) { return (roll -= row.first) < 0; })
        ->second;
}

// Prints the whole line so far on each call, so a step with two notes shows up twice, the second
// time longer.
void Walker::note(const QString& what)
{
    _trail.last() += ' ' + what;
    // A crash leaves no chance to print the trail.
    if (qEnvironmentVariableIsSet("SOLK_SHOW_STEPS"))
        std::cerr << qPrintable(_trail.last()) << '\n';
}

QPointF Walker::anywhere()
{
    const QSizeF stage = _app.window().contentItem()->size();
    return {qreal(_dice.below(int(stage.width()))), qreal(_dice.below(int(stage.height())))};
}

// Items that something covers may still be among them; chooseControl() passes over those with
// isUncovered().
QList<QQuickItem*> Walker::controls()
{
    QList<QQuickItem*> found = scene::visibleItems(_app.window().contentItem());
    found.removeIf(std::not_fn(isControl));
    return found;
}

/// First a kind of control, or a list's many rows would crowd out the one button below them. Then the one of
/// that kind that has been tapped least.
QQuickItem* Walker::chooseControl()
{
    QList<QQuickItem*> left = controls();
    // Shuffled before the stable sort below, so that controls tapped equally often stay in random
    // order.
    _dice.shuffle(left);
    // The screen is part of the key, so a "Back" tapped on one screen is still fresh on the next.
    const auto key = [](const QQuickItem* item) { return App::screen() + scene::accessibleName(item); };
    const auto kindOf = [](const QQuickItem* item) {
        return std::pair(scene::accessibleRole(item), item->height());
    };

    const auto tempting = std::ranges::find_if(
        left, [](const QQuickItem* item) { return TEMPTING.contains(scene::accessibleName(item)); });
    if (tempting != left.end() && chance(isKeen() ? 0.6 : 0.2) && isUncovered(*tempting))
        return *tempting;

    // Puts the least tapped first, so the first uncovered match of a kind is the right one.
    std::ranges::stable_sort(left, {}, [&](const QQuickItem* item) { return _tapCounts.value(key(item)); });
    while (!left.isEmpty()) {
        std::set<std::pair<QAccessible::Role, qreal>> kinds;
        std::ranges::transform(left, std::inserter(kinds, kinds.end()), kindOf);
        // Each kind has the same chance: forty rows of one height and a single button make two
        // kinds, so the button is drawn half the time. The set's order depends on role and height,
        // not on addresses, which keeps the draw repeatable.
        const auto kind = *std::next(kinds.begin(), _dice.below(std::ssize(kinds)));
        for (QQuickItem* item : std::as_const(left)) {
            if (kindOf(item) == kind && isUncovered(item)) {
                ++_tapCounts[key(item)];
                return item;
            }
        }
        // Everything of this kind is covered. Dropping it shortens the list on each round, so the
        // loop ends.
        left.removeIf([&](const QQuickItem* item) { return kindOf(item) == kind; });
    }
    // step() catches this and notes the step as in vain.
    throw std::runtime_error("No control");
}

void Walker::tap(QQuickItem* control, bool twice)
{
    note((twice ? "double-tap \"" : "tap \"") + scene::accessibleName(control).simplified().left(40) + '"');
    // Scrolling moves the control, so the point is worked out only afterwards.
    scrolling::reveal(*control);
    const QPointF point = scene::exposedRect(control).center();
    twice ? _app.doubleTapAt(point) : _app.tapAt(point);
}

void Walker::typeInto(const QString& input)
{
    const QString text = chance(0.93) ? plausibleText(input) : oneOf(ODD_TEXTS, _dice);
    note(QString("type \"%1\" into \"%2\"").arg(text, input));
    _app.type(input, text);
}

// The first row whose word is in the input's name wins, so "My full day fee*" gets "80". The empty
// word at the end matches any name, so a row is always found.
QString Walker::plausibleText(const QString& input)
{
    const bool isKnownAddress = App::screen() == Main::LOGINEMAIL;
    const std::pair<const char*, QString> texts[] = {
        {"mail", isKnownAddress ? _account.email : QString("w%1@example.com").arg(_trail.size())},
        {"password", demo::PASSWORD},
        {"card number", chance(0.85) ? paying::GOOD_CARD : demo::DECLINED_CARD},
        {"expiration", "12/39"},
        {"security code", SECURITY_CODE},
        {"phone", "55501234"},
        {"fee", "80"},
        {"search", oneOf(QStringList{"sao", "lis", "a", "mar"}, _dice)},
        {"", "Ana"}};
    return std::ranges::find_if(
               texts, [&](const auto& row) { return input.contains(row.first, Qt::CaseInsensitive); })
        ->second;
}

// Queues the actions that fill in the form, one for each coming step, with the sending button
// last. They remember controls by name and look them up again when run, as the items may be gone
// by then.
void Walker::planForm(const QString& button)
{
    _planScreen = App::screen();
    for (const QQuickItem* control : controls()) {
        const QString name = scene::accessibleName(control);
        const auto tapIt = [this, name] { tap(_app.find(name), false); };
        // On the checkout only the starred inputs are filled in; on other forms all are. Inputs
        // that hold text are left alone.
        const bool isWanted = name.endsWith('*') || _planScreen != Main::CHECKOUT;
        if (scene::accessibleRole(control) == QAccessible::EditableText) {
            if (isWanted && control->property("text").toString().isEmpty())
                _plan << [this, name] { typeInto(name); };
        } else if (name == u"I agree" && !control->property("checked").toBool()) {
            _plan << tapIt;
        } else if (name == u"City") {
            // The first tap opens the choice of cities, and the second takes any control that
            // shows then.
            _plan << tapIt << [this] { tap(chooseControl(), false); };
        }
    }
    // One action for each date box, with a draw from 1 to 6.
    for (int day = 0; day < _app.findAll(paying::dateBox()).size(); ++day) {
        _plan << [this, day] {
            note("pick a date");
            paying::pickDate(_app, day, 1 + _dice.below(6));
        };
    }
    _plan << [this, button] { tap(_app.find(button), chance(0.5)); };
}

void Walker::useMenu()
{
    if (!Main::instance().isMenuOpen())
        tap(_app.find("Menu"), false);
    // Gives the menu time to open before its rows are looked up.
    _app.advance(300ms);
    const ObjectListModel& rows = *Main::instance().menu()->rows();
    // Most of the app lies behind the first row.
    int row = chance(isKeen() ? 0.5 : 0.15) ? 0 : _dice.below(rows.count());
    // A row whose screen was seen before is drawn again once. That favours new screens without
    // shutting out the old ones.
    if (row > 0 && _screensSeen.contains(rows.at<MenuRenderer>(row)->screen()))
        row = _dice.below(rows.count());
    // The role is needed because a screen's title can bear the same label as its row.
    tap(_app.find(Target(rows.at<MenuRenderer>(row)->label()).withRole(QAccessible::ListItem)), false);
}

void Walker::tapAnywhere()
{
    const QPointF point = anywhere();
    note(QString("tap at %1,%2").arg(point.x()).arg(point.y()));
    chance(0.2) ? _app.doubleTapAt(point) : _app.tapAt(point);
}

void Walker::drag()
{
    const QPointF ways[] = {{0, -400}, {0, -200}, {0, 300}, {300, 0}, {-300, 0}};
    const QPointF way = oneOf(ways, _dice);
    // Half of the drags to the right begin at the left edge.
    const QPointF from = way.x() > 0 && chance(0.5) ? QPointF(2, anywhere().y()) : anywhere();
    note(QString("drag from %1,%2 by %3,%4").arg(from.x()).arg(from.y()).arg(way.x()).arg(way.y()));
    _app.drag(from, from + way, chance(0.5) ? 80ms : 400ms);
}

void Walker::pressKey()
{
    // Return stands twice, so it makes up two of ten presses.
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab,  Qt::Key_Backtab,
                            Qt::Key_Escape, Qt::Key_Menu,   Qt::Key_Down,  Qt::Key_Left, Qt::Key_Backspace};
    const Qt::Key key = oneOf(keys, _dice);
    note("press " + QKeySequence(key).toString());
    _app.key(key);
}

void Walker::typeSomewhere()
{
    QList<QQuickItem*> inputs = controls();
    inputs.removeIf(
        [](const QQuickItem* item) { return scene::accessibleRole(item) != QAccessible::EditableText; });
    // With no input on the screen the text is typed all the same, to whatever takes keys.
    if (!inputs.isEmpty())
        return typeInto(scene::accessibleName(oneOf(inputs, _dice)));
    note("type with no input in sight");
    _app.typeText("x \n");
}

void Walker::push()
{
    note("push");
    if (chance(0.7))
        return _rig.pushMessage();
    const QJsonObject parties{{"user_id", 1 + _dice.below(8)}, {"friend_id", 100 + _dice.below(8)}};
    const QJsonObject notification{{"type", "message"}, {"params", parties}};
    // toObject() turns anything that isn't an object into an empty one, so the app still gets an
    // object.
    emit fake::push().notified(damaged(notification, Damage::Retype, _dice).toObject());
    _app.settle();
}

void Walker::wait()
{
    // The second draw is made only if the first fails: about 5% wait 61 s, 28.5% wait 3 s and the
    // rest 1 s.
    const std::chrono::milliseconds duration = chance(0.05) ? 61s : chance(0.3) ? 3s : 1s;
    note(QString("wait %1 ms").arg(duration.count()));
    _app.advance(duration);
}

/// Begins a mishap, or ends one when its steps are over.
void Walker::changeNetwork()
{
    const bool isOver = _rig.wire.mishap() != Mishap::None;
    // The draw spans the values between None and Stall, so it relies on None being 0. If Stall
    // were 4, it would give 1 to 3. Stall has a share of its own.
    const Mishap mishap = isOver        ? Mishap::None
                          : chance(0.3) ? Mishap::Stall
                                        : Mishap(1 + _dice.below(int(Mishap::Stall) - 1));
    note(nameOf(mishap));
    _stepsOfMishap = isOver ? 0 : 2 + _dice.below(MOST_STEPS_OF_MISHAP);
    _rig.wire.setMishap(mishap, _dice.below(2));
    _rig.wire.release();
    _app.settle();
}

void Walker::answerPhotoSource()
{
    note("answer the photo source");
    // Of 100 answers about 70 pick a photo, 15 cancel and 15 hand over something that is no
    // picture.
    if (chance(0.7))
        return _rig.pickPhoto();
    chance(0.5) ? fake::photoSource().cancel() : fake::photoSource().pick("no picture");
    _app.settle();
}

void Walker::answerPayPal()
{
    note("answer PayPal");
    if (chance(0.7)) {
        _rig.payOnPayPalPage();
        // Counted only if the confirmation shows. payments() adds these to the card payments, and
        // isKeen() goes by the sum.
        _payPalPayments += App::screen() == Main::CONFIRMATION;
        return;
    }
    if (chance(0.5))
        emit fake::webView().failed();
    else
        fake::webView().navigate(fake::webView().page.section("/paypal_payments", 0, 0) + "/payments");
    _app.settle();
}
