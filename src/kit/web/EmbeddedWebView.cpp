#include "kit/web/EmbeddedWebView.h"

#include "kit/Stage.h"
#include "kit/base/KeyScrolling.h"

#include <QQuickWindow>

#include <unistd.h>

void WebPageBase::attach(QQuickItem& stage, WebView::Gate gate)
{
    _gate = std::move(gate);
    setParent(&stage);
    setParentItem(&stage);
    window()->installEventFilter(this);
}

void WebPageBase::detach()
{
    _gate = nullptr;
    window()->removeEventFilter(this);
    setFocus(false);
    setVisible(false);
}

bool WebPageBase::allows(const QUrl& address) const
{
    // A copy, because the gate may close the page.
    const WebView::Gate gate = _gate;
    return gate && gate(address);
}

// The engine would swallow the back key, and the window the Tab between the fields of a page's form and the
// keys that scroll the page.
bool WebPageBase::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !hasActiveFocus())
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || keyScrolling::scrolls(*press))
        return QCoreApplication::sendEvent(window()->activeFocusItem(), event);
    if (key == Qt::Key_Back || key == Qt::Key_Escape)
        setFocus(false);
    return false;
}

EmbeddedWebView::EmbeddedWebView()
{
    // The engine refuses to start its own sandbox as root, which is how containers run.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void EmbeddedWebView::open(const QUrl& address, int band, Gate gate)
{
    close();
    _request = {address, band, std::move(gate)};
    if (!_engine) {
        _engine = std::make_unique<QQmlEngine>();
        _engine->addImportPath("qrc:/qt/qml");
        _component = std::make_unique<QQmlComponent>(_engine.get(), QUrl("qrc:/qt/qml/Solk/Kit/WebPage.qml"),
                                                     QQmlComponent::Asynchronous);
        connect(_component.get(), &QQmlComponent::statusChanged, this, &EmbeddedWebView::showRequested);
    }
    QMetaObject::invokeMethod(this, &EmbeddedWebView::showRequested, Qt::QueuedConnection);
}

void EmbeddedWebView::close()
{
    _request.reset();
    if (WebPageBase* page = std::exchange(_page, nullptr)) {
        page->disconnect(this);
        page->detach();
        // The engine may be in the middle of asking about a navigation.
        page->deleteLater();
    }
}

void EmbeddedWebView::showRequested()
{
    if (!_request || _component->isLoading())
        return;
    if (_component->isError()) {
        qWarning().noquote() << "The web view is not available:" << _component->errorString();
        _request.reset();
        emit failed();
        return;
    }

    const Request request = *std::exchange(_request, std::nullopt);
    _page = qobject_cast<WebPageBase*>(_component->beginCreate(_engine->rootContext()));
    _component->setInitialProperties(_page, {{"address", request.address}, {"band", request.band}});
    _page->attach(*Stage::instance().item(), request.gate);
    connect(_page, &WebPageBase::loaded, this, &WebView::loaded);
    connect(_page, &WebPageBase::failed, this, &WebView::failed);
    _component->completeCreate();
}
