// A layer of the stage whose items belong to another engine, such as a web page's. Those items carry no type
// information that our code could rely on, so it leaves them alone: while the focus lies inside, our code
// sees no focus at all.
#pragma once

#include <QQmlEngine>
#include <QQuickItem>

class ForeignLayer : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ForeignLayer(QQuickItem* parent = nullptr) : QQuickItem(parent) { setFlag(ItemIsFocusScope); }
};
