// What is measured inside the running app. Each trial has a process to itself, and answers with its figures.
#pragma once

#include "bench/Meters.h"
#include "support/App.h"

namespace bench {

/// The whole app on the sandbox of the process that asked, with every frame painted.
class PaintedApp : public App
{
public:
    explicit PaintedApp(PlatformParts parts);

    /// Lays out and paints what has changed.
    static void paint(QQuickWindow& window);
    [[nodiscard]] static CityVO homeCity();
    /// A conversation of the demo traveller.
    [[nodiscard]] static ChatVO chatWith(int friendId);
};

using Trial = QJsonObject(PaintedApp& app, const Json& input);

Trial mainRoad;
Trial stalls;
Trial hugeTexts;
Trial visits;
Trial scroll;
Trial idle;
Trial paging;
Trial chat;

} // namespace bench
