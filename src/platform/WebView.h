// The device's embedded browser: one page at a time, lying over the lower part of the stage.
#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

class WebView : public QObject
{
    Q_OBJECT

public:
    /// Asked before each navigation that the page itself starts in its main frame; false stops it. It may
    /// close the view.
    using Gate = std::function<bool(const QUrl& address)>;

    /// Replaces the page that is open. The top `band` units of the stage stay uncovered.
    virtual void open(const QUrl& address, int band, Gate gate) = 0;
    /// Nothing of the page remains, and nothing more is reported of it.
    virtual void close() = 0;

signals:
    /// For the first page and for every later one.
    void loaded();
    void failed();
};
