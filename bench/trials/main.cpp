// solk-bench-trial NAME INPUT: runs one trial for solk-bench. The input and the output are JSON objects.
#include "bench/Setup.h"
#include "bench/trials/Trials.h"
#include "kit/web/EmbeddedWebView.h"
#include "model/city/CityCatalogue.h"
#include "platform/Memory.h"
#include "support/Headless.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <iostream>

using namespace bench;

PaintedApp::PaintedApp(PlatformParts parts) : App(nullptr, std::move(parts))
{
    // Qt Quick leaves an item of opacity 0 and its children out of the scene, so 1 makes sure that
    // the window's content is drawn.
    window().contentItem()->setOpacity(1);
}

void PaintedApp::paint(QQuickWindow& window)
{
    // sendEvent delivers at once instead of queueing, so the event may live on the stack and is
    // handled before this returns.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &frame);
}

CityVO PaintedApp::homeCity()
{
    const QList<CityVO> cities = CityCatalogue::cities();
    return *std::ranges::find(cities, demo::HOME_CITY_SLUG, &CityVO::id);
}

ChatVO PaintedApp::chatWith(int friendId)
{
    // The traveller's user id goes first, then the Local Friend's id, both as text: 101 gives "1"
    // and "101".
    return {QString::number(demo::TRAVELLER.userId), QString::number(friendId)};
}

int main(int argc, char** argv)
try {
    // As the app does.
    returnLargeBlocksWhenFreed();
    const Headless application(argc, argv);
    const QHash<QString, Trial*> trials = {
        {"mainRoad", mainRoad}, {"stalls", stalls}, {"hugeTexts", hugeTexts}, {"visits", visits},
        {"scroll", scroll},     {"idle", idle},     {"paging", paging},       {"chat", chat}};
    const QStringList arguments = QCoreApplication::arguments();
    // Both lookups fall back on a default, so an unknown or missing name ends as a null trial,
    // which fails the check below.
    Trial* trial = trials.value(arguments.value(1));
    const Json input = Json::parse(arguments.value(2).toUtf8()).value_or(Json());
    require(trial && input.isRecord(), "This program is run by solk-bench");

    // Declared before the parts made from it, so it is destroyed after them and the app.
    DeviceStorage storage;
    PlatformParts parts = fakeParts(std::get<Settings>(Settings::read(input["settings"].text())), storage);
    static_cast<FakeDevice&>(*parts.device).size = WINDOW;
    useDrawnDialogs(parts);
    // Beside the web engine's memory, a leak of the app's own would look small.
    if (trial != visits)
        parts.webView = std::make_unique<EmbeddedWebView>();

    PaintedApp app(std::move(parts));
    std::cout << QJsonDocument(trial(app, input)).toJson().toStdString() << std::flush;
    // A failed expectation doesn't hold back the figures; it shows in the exit code.
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
