// Makes the QML views of the app's modules.
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>

#include <map>

class QQuickItem;

class Views
{
public:
    Views();

    /// A new `view` ("Module/File") as a child of `parent`, with its required properties set.
    QQuickItem* create(const QString& view, QQuickItem* parent, const QVariantMap& properties);

private:
    QQmlEngine _engine;
    std::map<QString, QQmlComponent> _components;
};
