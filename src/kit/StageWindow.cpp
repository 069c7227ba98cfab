#include "kit/StageWindow.h"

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

StageWindow::StageWindow(QSize size) : _stage(size), _stretch(new Stretch(contentItem()))
{
    setColor(QColor(0xFCFBF6));
    resize(size);
    _stretch->appendToItem(contentItem());
    fitStage(size);

    const QInputMethod* keyboard = QGuiApplication::inputMethod();
    connect(keyboard, &QInputMethod::keyboardRectangleChanged, this, &StageWindow::followKeyboard);
    connect(keyboard, &QInputMethod::visibleChanged, this, &StageWindow::followKeyboard);
}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    // The base class would give the content item the window's size, and lay every screen out twice.
    if (!event->size().isEmpty())
        fitStage(event->size());
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Back && event->key() != Qt::Key_Escape) {
        QQuickWindow::keyPressEvent(event);
        return;
    }
    event->ignore();
    QQuickWindow::keyPressEvent(event);
    if (!event->isAccepted() && !event->isAutoRepeat())
        emit backPressed();
    event->accept();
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
