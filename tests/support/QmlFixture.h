// A fixture for testing controls: a window on fake platform parts that shows a snippet of QML.
#pragma once

#include "support/FakePlatform.h"
#include "support/UiDriver.h"
#include "theme/SOLKTheme.h"

#include <gmock/gmock.h>

class QmlFixture : public testing::Test
{
protected:
    /// With the default size one unit is one pixel.
    explicit QmlFixture(QSize screenSize = {500, 888});
    /// For tests that need some real parts. What they refer to must outlive the fixture.
    QmlFixture(QSize screenSize, const std::function<PlatformParts(DeviceStorage&)>& makeParts);
    /// Takes the snippet down while the objects that the test gave it are still there.
    void TearDown() override { _root.reset(); }

    /// Replaces what shows. QtQuick and Solk.Kit are imported; further imports may open the snippet. A root
    /// without a size gets the stage's.
    QQuickItem* load(const QString& qml, const QVariantMap& properties = {});
    /// The value of a JavaScript expression, which may use the snippet's ids.
    QVariant evaluate(const QString& expression);

    DeviceStorage storage;
    Platform platform;
    SOLKTheme theme{nullptr};
    StageWindow window;
    QQmlEngine engine;
    UiDriver ui;

private:
    std::unique_ptr<QQuickItem> _root;
};
