// A QmlFixture with a session, whose requests go to a sandbox of its own.
#pragma once

#include "model/Session.h"
#include "support/Pictures.h"
#include "support/QmlFixture.h"
#include "support/TestBackend.h"

/// A base class, so that the sandbox is there before the platform reads its settings.
struct WithSandbox
{
    TestBackend server;
};

class ComponentFixture : protected WithSandbox, public QmlFixture
{
protected:
    explicit ComponentFixture(QSize screenSize = {500, 888})
        : QmlFixture(screenSize, [settings = server.settings()](DeviceStorage& kept) {
              return fakeParts(settings, kept);
          })
    {}

    /// Lets every request that isn't stalled end, and whatever follows from it.
    void finishRequests()
    {
        server.settle();
        ui.settle();
    }

    /// Waits for the remote pictures near the screen.
    void loadPictures()
    {
        ui.advance(1s);
        finishRequests();
    }

    /// The address of a picture that the sandbox now serves.
    QString serve(const QString& name, const QImage& picture)
    {
        server.answer({"GET", "^/" + name + "$"}, pictureFile(picture));
        return server.url() + "/" + name;
    }

    Session session;
};
