#include "kit/navigation/ScreenNavigator.h"

#include "kit/base/StageAccessibility.h"

#include <QQuickWindow>

namespace {

/// Keeps touches off a view while it slides: the one going out has no more to do, and the one coming in moves
/// under the finger, which aimed at something else. Disabling the view would change its looks.
class Shield : public QQuickItem
{
public:
    explicit Shield(QQuickItem* view) : QQuickItem(view)
    {
        setSize(view->size());
        connect(view, &QQuickItem::widthChanged, this, [this, view] { setSize(view->size()); });
        connect(view, &QQuickItem::heightChanged, this, [this, view] { setSize(view->size()); });
        setZ(std::numeric_limits<int>::max());
        setAcceptedMouseButtons(Qt::AllButtons);
        // A screen reader's press can't reach what a finger can't.
        setProperty("coversBelow", true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

/// A finger that went down on the view before it began to leave ends nowhere.
void cancelTouches(QQuickItem& item)
{
    item.ungrabMouse();
    item.ungrabTouchPoints();
    for (QQuickItem* child : item.childItems())
        cancelTouches(*child);
}

} // namespace

ScreenNavigator::ScreenNavigator(QQuickItem* parent) : QQuickItem(parent)
{
    setClip(true);
    _slide.setStartValue(0.0);
    _slide.setEndValue(1.0);
    _slide.setDuration(int(SLIDE_DURATION.count()));
    _slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&_slide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { place(value.toReal()); });
}

void ScreenNavigator::show(const QString& id, QQuickItem* view, QObject* model)
{
    finishSlide();
    _leaving = std::exchange(_current, {id, view, model});
    view->setParent(this);
    view->setParentItem(this);
    view->setSize(size());
    view->forceActiveFocus();

    const qsizetype passed = _history.indexOf(id);
    _direction = passed < 0 ? 1 : -1;
    if (passed >= 0)
        _history.resize(passed);
    else if (_leaving.view)
        _history << _leaving.id;

    if (_leaving.view)
        cancelTouches(*_leaving.view);
    if (std::exchange(_skipAnimation, false) || !_leaving.view) {
        complete();
        return;
    }
    new Shield(_leaving.view);
    _arrivalShield = new Shield(view);
    place(0);
    _slide.start();
    _slideEnd.start();
}

void ScreenNavigator::finishSlide()
{
    if (isSliding())
        complete();
}

void ScreenNavigator::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (_current.view)
        _current.view->setSize(now.size());
}

void ScreenNavigator::place(qreal progress)
{
    if (_current.view)
        _current.view->setX(_direction * (1 - progress) * width());
    if (_leaving.view)
        _leaving.view->setX(-_direction * progress * width());
}

void ScreenNavigator::complete()
{
    _slideEnd.stop();
    _slide.stop();
    place(1);
    delete _arrivalShield.data();
    if (const Page left = std::exchange(_leaving, {}); left.view) {
        left.view->setVisible(false);
        // Later, because one of its handlers may be what led here; the view first, because it binds to the
        // model.
        left.view->deleteLater();
        left.model->deleteLater();
    }
    emit transitionComplete();
    // Once the screen has its data.
    QMetaObject::invokeMethod(this, &ScreenNavigator::land, Qt::QueuedConnection);
}

// A screen reader learns of a new screen when the focus moves into it, and until then reads the last one.
void ScreenNavigator::land()
{
    QQuickItem* view = _current.view;
    if (!view || !window() || isSliding())
        return;
    // Unless the screen has put the focus somewhere of its own, or a pop-up has it.
    if (const QQuickItem* focused = window()->activeFocusItem(); focused && focused != view)
        return;
    if (QQuickItem* landing = stageAccessibility::landingIn(*view))
        landing->forceActiveFocus(Qt::OtherFocusReason);
}
