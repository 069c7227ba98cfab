// The whole app on a fresh sandbox, with a wire that can misbehave between them and a watchdog beside them.
// Two rigs with one seed behave alike.
#pragma once

#include "journeys/robustness/Watchdog.h"

/// 0, unless SOLK_SEED asks for other runs than the usual ones.
[[nodiscard]] quint32 chosenSeed();

/// An app whose requests go over a `Wire`.
class WiredApp : public App
{
public:
    WiredApp(TestBackend& backend, PlatformParts parts, quint32 seed);

    void settle() override;
    /// Both taps come before any reply does.
    void doubleTapAt(QPointF point);

    Wire& wire;

private:
    bool _isTappingTwice = false;
};

class Rig
{
public:
    explicit Rig(quint32 seed);
    ~Rig();

    /// Fails the test with whatever the watchdog finds now, or has found since the last call.
    void expectSound();

    /// From wherever the app is to the explore screen, as that user or as a visitor.
    void startOver(const demo::Account* account);
    /// Ends the slide, if one is under way, and those that follow from it.
    void finishSlides();
    void pushMessage();
    void pickPhoto();
    /// Does on the open PayPal page what its "Pay now" does.
    void payOnPayPalPage();

private:
    [[nodiscard]] PlatformParts parts(quint32 seed);

    QDateTime _start;
    const Clock* _clock = nullptr;

public:
    TestBackend backend;
    DeviceStorage storage;
    WiredApp app;
    Wire& wire = app.wire;
    Watchdog watchdog{app, wire, storage};
};
