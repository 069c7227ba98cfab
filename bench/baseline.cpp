// B, the yardstick: an empty Qt Quick window with one line of text.
#include "Setup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"width", bench::WINDOW.width()}, {"height", bench::WINDOW.height()}});
    engine.loadData(R"(import QtQuick; Window { visible: true; Text { text: "One line of text" } })");
    return QGuiApplication::exec();
}
