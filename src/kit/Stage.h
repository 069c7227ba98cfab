// The design stage that every size in the app refers to: 500 units wide, as high as the screen's shape
// makes it. A singleton in QML too.
#pragma once

#include "platform/Singleton.h"

#include <QQmlEngine>
#include <QQuickItem>

class Stage : public QObject, public Singleton<Stage>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height NOTIFY resized)
    Q_PROPERTY(qreal scale READ scale NOTIFY resized)
    Q_PROPERTY(bool isTablet READ isTablet CONSTANT)
    Q_PROPERTY(qreal keyboardOverlap READ keyboardOverlap NOTIFY keyboardOverlapChanged)

public:
    static constexpr int WIDTH = 500;

    Stage(QQuickItem* item, QSize windowSize) : _item(item), _windowSize(windowSize) {}

    [[nodiscard]] static Stage& instance() { return current(); }
    [[nodiscard]] static Stage* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    /// The item that the screens and the pop-ups lie in.
    [[nodiscard]] QQuickItem* item() const { return _item; }
    [[nodiscard]] int width() const { return WIDTH; }
    [[nodiscard]] int height() const { return WIDTH * _windowSize.height() / _windowSize.width(); }
    /// Window pixels to one unit.
    [[nodiscard]] qreal scale() const { return qreal(_windowSize.width()) / WIDTH; }
    [[nodiscard]] bool isTablet() const;
    /// How many units at the bottom the on-screen keyboard covers.
    [[nodiscard]] qreal keyboardOverlap() const { return _keyboardOverlap; }

    void setWindowSize(QSize size);
    void setKeyboardOverlap(qreal overlap);

signals:
    void resized();
    void keyboardOverlapChanged();

private:
    QQuickItem* _item;
    QSize _windowSize;
    qreal _keyboardOverlap = 0;
};
