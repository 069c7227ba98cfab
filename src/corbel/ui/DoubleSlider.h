// A range slider with two knobs on one track. A screen owns it and shows it with a DoubleSliderView.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class DoubleSlider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(qreal trackX READ trackX CONSTANT)
    Q_PROPERTY(qreal trackLength READ trackLength CONSTANT)
    Q_PROPERTY(qreal knobSize READ knobSize CONSTANT)
    Q_PROPERTY(qreal leftX READ leftX NOTIFY change)
    Q_PROPERTY(qreal rightX READ rightX NOTIFY change)

public:
    static constexpr qreal TRACK_X = 15;
    /// The stage less a margin of 30 on each side.
    static constexpr qreal TRACK_LENGTH = 440;
    static constexpr qreal KNOB_SIZE = 32;

    /// The centres of the two knobs, as fractions of the track's length.
    struct Value
    {
        qreal left = 0;
        qreal right = 0;

        bool operator==(const Value&) const = default;
    };

    using QObject::QObject;

    [[nodiscard]] Value value() const { return {_leftX / TRACK_LENGTH, _rightX / TRACK_LENGTH}; }
    /// Unlike a drag, this keeps no limits.
    void setValue(Value value);
    /// Sends `change`, for a listener that wants to hear the first value.
    void updateBarPosition() { emit change(); }

    [[nodiscard]] static qreal trackX() { return TRACK_X; }
    [[nodiscard]] static qreal trackLength() { return TRACK_LENGTH; }
    [[nodiscard]] static qreal knobSize() { return KNOB_SIZE; }
    [[nodiscard]] qreal leftX() const { return _leftX; }
    [[nodiscard]] qreal rightX() const { return _rightX; }

    Q_INVOKABLE void dragLeftKnob(qreal stageX);
    Q_INVOKABLE void dragRightKnob(qreal stageX);

signals:
    void change();

private:
    qreal _leftX = TRACK_X;
    qreal _rightX = TRACK_LENGTH;
};
