#include "kit/StageWindow.h"

#include "kit/base/FocusKeeper.h"
#include "kit/base/KeyScrolling.h"
#include "kit/base/PopupLayer.h"
#include "kit/base/StageAccessibility.h"
#include "theme/BaseSOLKTheme.h"

#include <QGuiApplication>
#include <QMatrix4x4>
#include <QQuickItem>

/// The stage's height is a whole number, so the two directions differ a little in scale.
class StageWindow::Stretch : public QQuickTransform
{
public:
    using QQuickTransform::QQuickTransform;

    void setFactors(qreal across, qreal down)
    {
        _across = float(across);
        _down = float(down);
        update();
    }
    void applyTo(QMatrix4x4* matrix) const override { matrix->scale(_across, _down); }

private:
    float _across = 1;
    float _down = 1;
};

StageWindow::StageWindow(QSize size)
    : _stage(contentItem(), size), _stretch(new Stretch(contentItem())), _focus(new FocusKeeper(*this))
{
    // Before anything asks about the window, which keeps the description that it got first.
    stageAccessibility::install();
    setColor(BaseSOLKTheme::PRIMARY_BACKGROUND_COLOR);
    resize(size);
    _stretch->appendToItem(contentItem());
    fitStage(size);

    const QInputMethod* keyboard = QGuiApplication::inputMethod();
    connect(keyboard, &QInputMethod::keyboardRectangleChanged, this, &StageWindow::followKeyboard);
    connect(keyboard, &QInputMethod::visibleChanged, this, &StageWindow::followKeyboard);
    // Queued, so that the screen has made room for the keyboard by then.
    connect(&_stage, &Stage::keyboardOverlapChanged, _focus, &FocusKeeper::keyboardMoved,
            Qt::QueuedConnection);
}

bool StageWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::MouseButtonPress:
        // Buttons take no focus, so a form would be sent without the word that the keyboard is still
        // composing.
        QGuiApplication::inputMethod()->commit();
        _focus->pressing(static_cast<QPointerEvent*>(event)->point(0).scenePosition());
        break;
    case QEvent::TouchEnd:
    case QEvent::MouseButtonRelease: {
        auto* pointer = static_cast<QPointerEvent*>(event);
        _focus->releasing(pointer->exclusiveGrabber(pointer->point(0)));
        break;
    }
    case QEvent::InputMethod: {
        const bool handled = QQuickWindow::event(event);
        const auto* input = static_cast<QInputMethodEvent*>(event);
        if (!input->commitString().isEmpty() || !input->preeditString().isEmpty())
            _focus->typed();
        return handled;
    }
    default:
        break;
    }
    return QQuickWindow::event(event);
}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    // The base class would give the content item the window's size, and lay every screen out twice.
    if (!event->size().isEmpty())
        fitStage(event->size());
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    _focus->keyPressed();
    // Before the focused item, which would take them for its cursor.
    if (scrollByKey(*event))
        return;
    switch (event->key()) {
    case Qt::Key_Back:
    case Qt::Key_Escape:
        handleBackKey(event);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        focusNextInput(event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier));
        break;
    default:
        QQuickWindow::keyPressEvent(event);
        if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete || !event->text().isEmpty())
            _focus->typed();
    }
}

void StageWindow::handleBackKey(QKeyEvent* event)
{
    event->ignore();
    QQuickWindow::keyPressEvent(event);
    if (!event->isAccepted() && !event->isAutoRepeat()) {
        if (PopupLayer* popup = PopupLayer::topmost())
            popup->dismiss();
        else
            emit backPressed();
    }
    event->accept();
}

// Qt's own handling would type the tab into an editor of several lines, and reach below an open pop-up.
void StageWindow::focusNextInput(bool forward)
{
    const PopupLayer* popup = PopupLayer::topmost();
    QSet<QQuickItem*> passed;
    QQuickItem* item = activeFocusItem() ? activeFocusItem() : contentItem();
    while ((item = item->nextItemInFocusChain(forward)) && !passed.contains(item)) {
        if (item->activeFocusOnTab() && (!popup || popup->isAncestorOf(item))) {
            item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
        passed << item;
    }
}

// A screen reader on a phone scrolls with a swipe; on the desktop the keyboard has to. With a pop-up open,
// only what lies in it scrolls.
bool StageWindow::scrollByKey(const QKeyEvent& event)
{
    PopupLayer* popup = PopupLayer::topmost();
    return keyScrolling::scroll(event, _focus->focusItem(), popup ? *popup : *contentItem());
}

void StageWindow::fitStage(QSize size)
{
    _stage.setWindowSize(size);
    contentItem()->setSize(QSizeF(_stage.width(), _stage.height()));
    _stretch->setFactors(_stage.scale(), qreal(size.height()) / std::max(1, _stage.height()));
}

void StageWindow::followKeyboard()
{
    const QInputMethod* keyboard = QGuiApplication::inputMethod();
    const QRectF covered = keyboard->keyboardRectangle();
    const bool shows = keyboard->isVisible() && !covered.isEmpty();
    _stage.setKeyboardOverlap(shows ? std::max(0.0, height() - covered.top()) / _stage.scale() : 0);
}
