// Puts the real web engine into a journey, and works its page.
#pragma once

#include "kit/web/EmbeddedWebView.h"
#include "support/Headless.h"
#include "support/Journey.h"

#include <QQmlExpression>

namespace web {

/// For `Journey::restart`.
inline void useRealWebView(PlatformParts& parts)
{
    parts.webView = std::make_unique<EmbeddedWebView>();
}

/// The engine's view; null while no page is open.
[[nodiscard]] inline QQuickItem* view()
{
    const auto* page = Stage::instance().item()->findChild<WebPageBase*>({}, Qt::FindDirectChildrenOnly);
    return page ? page->childItems().value(0) : nullptr;
}

/// Runs a script in the page, without waiting for it.
inline void run(const QString& script)
{
    ASSERT_TRUE(view());
    QQmlExpression(qmlContext(view()), view(), "runJavaScript(`" + script + "`)").evaluate();
}

[[nodiscard]] inline bool awaitTitle(const QString& title)
{
    return waitUntil([&] {
        return view() && view()->property("title") == title && !view()->property("loading").toBool();
    });
}

} // namespace web
