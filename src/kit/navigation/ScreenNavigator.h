// Shows one view at a time and slides from each to the next.
#pragma once

#include "platform/Clock.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>

class ScreenNavigator : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr std::chrono::milliseconds SLIDE_DURATION = 300ms;

    explicit ScreenNavigator(QQuickItem* parent = nullptr);

    /// Takes `view` over and slides it in: from the left when `id` is among the screens passed on the way
    /// here, else from the right. The view it replaces is deleted at the end, and `model` with it. The first
    /// view, and one after `skipNextAnimation`, is there at once.
    void show(const QString& id, QQuickItem* view, QObject* model);

    [[nodiscard]] bool isSliding() const { return _slideEnd.isRunning(); }
    /// Ends the slide under way, if there is one, now.
    void finishSlide();

    void clearHistory() { _history.clear(); }
    void skipNextAnimation() { _skipAnimation = true; }

signals:
    void transitionComplete();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    struct Page
    {
        QString id;
        QPointer<QQuickItem> view;
        QPointer<QObject> model;
    };

    void place(qreal progress);
    void complete();
    void land();

    Page _current;
    Page _leaving;
    /// Over the view that slides in, until it is in place.
    QPointer<QQuickItem> _arrivalShield;
    QStringList _history;
    bool _skipAnimation = false;
    /// 1 while the new view comes from the right, -1 from the left.
    int _direction = 1;
    QVariantAnimation _slide;
    Timer _slideEnd{SLIDE_DURATION, [this] { complete(); }};
};
