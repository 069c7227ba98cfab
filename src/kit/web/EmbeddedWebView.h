// The web view of a desktop: Qt WebEngine, in an item over the stage. The engine is not linked, since that
// would slow every start; WebPage.qml imports it when the first page is opened.
#pragma once

#include "kit/base/ForeignLayer.h"
#include "platform/WebView.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

/// What WebPage.qml is built on. Once it is detached, whatever the engine still reports leads nowhere.
class WebPageBase : public ForeignLayer
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ForeignLayer::ForeignLayer;

    void attach(QQuickItem& stage, WebView::Gate gate);
    void detach();

    Q_INVOKABLE bool allows(const QUrl& address) const;

signals:
    void loaded();
    void failed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WebView::Gate _gate;
};

class EmbeddedWebView : public WebView
{
public:
    EmbeddedWebView();

    void open(const QUrl& address, int band, Gate gate) override;
    void close() override;

private:
    struct Request
    {
        QUrl address;
        int band;
        Gate gate;
    };

    void showRequested();

    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQmlComponent> _component;
    /// Waits here while the engine loads.
    std::optional<Request> _request;
    QPointer<WebPageBase> _page;
};
