/*
 * Hands out shared looks, each made on first request and then kept by the theme, and replaces the
 * overlays behind pop-ups.
 */
#include "theme/SOLKTheme.h"

Look* SOLKTheme::look(Look::Kind kind, const QString& styleName, bool enabled, bool down, bool selected)
{
    const Style& style = _registry.find(kind, styleName);
    // The style's address is part of the key, so an unknown name shares the looks of the default
    // style that find() falls back to. A new key starts as null.
    Look*& look = _looks[{&style, enabled, down, selected}];
    if (!look) {
        look = new Look(style, {enabled, down, selected}, this);
        QJSEngine::setObjectOwnership(look, QJSEngine::CppOwnership);
    }
    return look;
}

void SOLKTheme::setOverlay(const Skin& skin, qreal alpha)
{
    _modalOverlay = skin;
    _calloutOverlay = skin;
    _overlayAlpha = alpha;
    emit overlayChanged();
}

SOLKTheme* SOLKTheme::create(QQmlEngine* /*engine*/, QJSEngine* /*scriptEngine*/)
{
    // Without this the QML engine would take the theme over and delete it along with itself.
    QJSEngine::setObjectOwnership(&current(), QJSEngine::CppOwnership);
    return &current();
}
