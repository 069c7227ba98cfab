// The app's navigation graph: every screen, its view, and where each of its events leads.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class Screen;

struct ScreenEntry
{
    /// The events that the shell handles itself, and whether this screen's reach it.
    enum Handler { Back = 1, SendData = 2, LoginSuccess = 4 };

    QString id;
    std::function<Screen*()> create;
    /// "Module/File", for File.qml of the module Solk.Module.
    QString view;
    int handlers = 0;
    /// From event name to screen id.
    QHash<QString, QString> targets;
    /// What showing the screen writes into `screenCurrent`; empty writes nothing.
    QString marker = id;
};

[[nodiscard]] const QList<ScreenEntry>& screenRegistry();

/// Null for an id that isn't registered.
[[nodiscard]] const ScreenEntry* findScreen(const QString& id);

/// Whether a visitor is sent to the start screen instead.
[[nodiscard]] bool needsSignIn(const QString& id);
