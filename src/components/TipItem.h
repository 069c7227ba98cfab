// One tip or trap in a profile's list; a tap hands it to the next screen. TipItemView shows it.
#pragma once

#include "components/ScreenNode.h"
#include "kit/ShownText.h"

#include <QUrl>

class TipItem : public ScreenNode
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QUrl marker READ marker CONSTANT)

public:
    /// `parent` is the screen, or something of the screen's, since the row's events bubble.
    TipItem(const Json& record, QObject* parent) : ScreenNode(parent), _tip(record) {}

    // The row has one line for each.
    [[nodiscard]] QString name() const { return ShownText::ofName(_tip.name).simplified(); }
    [[nodiscard]] QString description() const { return ShownText::ofName(_tip.comment).simplified(); }
    [[nodiscard]] QUrl marker() const;

    Q_INVOKABLE void tap();

private:
    TipTrapVO _tip;
};
