/*
 * Shows QML snippets in a window on platform parts, one at a time. `load` replaces the root item,
 * and `evaluate` runs its expression in that root's context, so a test loads before it evaluates.
 * Both settle the window, so that the test sees finished bindings and layout.
 */
#include "support/QmlFixture.h"

#include "kit/base/StageAccessibility.h"

#include <QQmlComponent>
#include <QQmlExpression>

QmlFixture::QmlFixture(QSize screenSize)
    : QmlFixture(screenSize, [](DeviceStorage& kept) { return fakeParts(exampleSettings(), kept); })
{}

QmlFixture::QmlFixture(QSize screenSize, const std::function<PlatformParts(DeviceStorage&)>& makeParts)
    : platform(makeParts(storage)), window(screenSize), ui(window, fake::clock())
{
    fake::device().size = screenSize;
    engine.addImportPath("qrc:/qt/qml");
}

QQuickItem* QmlFixture::load(const QString& qml, const QVariantMap& properties)
{
    _root.reset();
    QQmlComponent component(&engine);
    component.setData("import QtQuick; import Solk.Kit; " + qml.toUtf8(), QUrl("qrc:/Snippet.qml"));
    QVariantMap initial = properties;
    // Set at creation, so that bindings to the parent hold from the start.
    initial["parent"] = QVariant::fromValue(window.contentItem());
    // As the app's own views do, once the modules that the snippet imports have loaded.
    stageAccessibility::install();
    if (component.isReady())
        _root.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(initial)));
    if (!_root)
        throw std::runtime_error(component.errorString().toStdString());
    ui.settle();
    // True only if both sides are 0: a root with just a width keeps it, and its height of 0.
    if (_root->size().isNull())
        _root->setSize(window.contentItem()->size());
    ui.settle();
    return _root.get();
}

QVariant QmlFixture::evaluate(const QString& expression)
{
    ui.settle();
    QQmlExpression script(qmlContext(_root.get()), _root.get(), expression);
    QVariant value = script.evaluate();
    EXPECT_FALSE(script.hasError()) << script.error().toString();
    return value;
}
