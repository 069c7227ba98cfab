// The app's theme: the atlas, the style registry and the pop-ups' overlays. `Theme` in QML. It must outlive
// every control.
#pragma once

#include "platform/Singleton.h"
#include "theme/Atlas.h"
#include "theme/BaseSOLKTheme.h"
#include "theme/StyleRegistry.h"

#include <QQmlEngine>

class SOLKTheme : public QObject, public BaseSOLKTheme, public Singleton<SOLKTheme>
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(int gridSize MEMBER gridSize CONSTANT)
    Q_PROPERTY(int gutterSize MEMBER gutterSize CONSTANT)
    Q_PROPERTY(int smallGutterSize MEMBER smallGutterSize CONSTANT)
    Q_PROPERTY(int popUpFillSize MEMBER popUpFillSize CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor accentColor READ accentColor CONSTANT)
    Q_PROPERTY(Skin modalOverlay MEMBER _modalOverlay NOTIFY overlayChanged)
    Q_PROPERTY(Skin calloutOverlay MEMBER _calloutOverlay NOTIFY overlayChanged)
    Q_PROPERTY(qreal overlayAlpha MEMBER _overlayAlpha NOTIFY overlayChanged)

public:
    /// Not a default constructor, with which each QML engine would make a theme of its own.
    explicit SOLKTheme(QObject* parent) : QObject(parent) {}

    [[nodiscard]] static SOLKTheme& getInstance() { return current(); }
    [[nodiscard]] static SOLKTheme* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    /// Nothing for a name that the atlas lacks.
    [[nodiscard]] std::optional<AtlasRegion> getTexture(const QString& name) const
    {
        return _atlas.region(name);
    }

    /// The look of a control of that kind and style name in that state.
    Q_INVOKABLE Look* look(Look::Kind kind, const QString& styleName = {}, bool enabled = true,
                           bool down = false, bool selected = false);
    Q_INVOKABLE QStringList styleNames(Look::Kind kind) const { return _registry.names(kind); }

    /// Replaces what covers the stage behind modal pop-ups and callouts.
    void setOverlay(const Skin& skin, qreal alpha);

    [[nodiscard]] QColor backgroundColor() const { return PRIMARY_BACKGROUND_COLOR; }
    [[nodiscard]] QColor accentColor() const { return SELECTED_TEXT_COLOR; }

signals:
    void overlayChanged();

private:
    const Atlas _atlas;
    const StyleRegistry _registry;
    std::map<std::tuple<const Style*, bool, bool, bool>, Look*> _looks;
    Skin _modalOverlay{.fill = MODAL_OVERLAY_COLOR};
    Skin _calloutOverlay;
    qreal _overlayAlpha = MODAL_OVERLAY_ALPHA;
};
