// A restless user: taps, drags, types and waits at random, and now and then sees a form through.
#pragma once

#include "journeys/robustness/Rig.h"

class Walker
{
public:
    Walker(const demo::Account& account, quint32 seed);

    /// Ends early, with its last steps, when the test has failed.
    void walk(int steps);

    /// One line for each step.
    [[nodiscard]] const QStringList& trail() const { return _trail; }
    [[nodiscard]] const QSet<QString>& screensSeen() const { return _screensSeen; }
    [[nodiscard]] qsizetype bookings() const { return _rig.watchdog.orderCount("/bookings"); }
    [[nodiscard]] qsizetype payments() const
    {
        return _rig.watchdog.orderCount("/payments") + _payPalPayments;
    }

private:
    using Action = std::function<void()>;

    void step();
    /// What the situation asks for, if anything.
    [[nodiscard]] Action obviousAction();
    [[nodiscard]] Action randomAction();
    void note(const QString& what);
    [[nodiscard]] bool chance(double share) { return _dice.fraction() < share; }
    /// Until it has booked and paid once, the walk heads for that more often.
    [[nodiscard]] bool isKeen() const { return bookings() == 0 || payments() == 0; }
    [[nodiscard]] QPointF anywhere();

    /// Those that a finger can reach, if need be after scrolling.
    [[nodiscard]] QList<QQuickItem*> controls();
    [[nodiscard]] QQuickItem* chooseControl();
    void tap(QQuickItem* control, bool twice);
    void typeInto(const QString& input);
    [[nodiscard]] QString plausibleText(const QString& input);
    void planForm(const QString& button);

    void useMenu();
    void tapAnywhere();
    void drag();
    void pressKey();
    void typeSomewhere();
    void push();
    void wait();
    void changeNetwork();
    void answerPhotoSource();
    void answerPayPal();

    const demo::Account& _account;
    SeededRandom _dice;
    Rig _rig;
    WiredApp& _app = _rig.app;

    /// The rest of filling in the form of `_planScreen`.
    QList<Action> _plan;
    QString _planScreen;
    int _stepsOfMishap = 0;
    int _stepsSignedOut = 0;
    QHash<QString, int> _tapCounts;

    QStringList _trail;
    QSet<QString> _screensSeen;
    int _payPalPayments = 0;
};
