// A Qt application that draws without a display and keeps off the user's own files.
#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>

#include <functional>

class Headless
{
public:
    Headless(int& argc, char** argv);

private:
    QTemporaryDir _home;
    std::unique_ptr<QGuiApplication> _application;
};

/// Handles events until `condition` holds. False when it still doesn't after a generous bound of real time.
bool waitUntil(const std::function<bool()>& condition);

/// Handles the events that are due, deferred deletions included.
void flushEvents();
