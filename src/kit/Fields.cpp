/*
 * Setters store the new value first and signal only a real change, so a two-way binding settles
 * instead of calling back and forth.
 */
#include "kit/Fields.h"

#include "kit/ShownText.h"

void TextField::setText(const QString& text)
{
    if (std::exchange(_text, text) != text)
        emit textChanged();
}

QString TextField::shownText() const
{
    return ShownText::forEditing(_text);
}

QString TextField::shownLine() const
{
    return ShownText::forEditingName(_text);
}

QString TextField::label() const
{
    return ShownText::of(_text);
}

void Toggle::setChecked(bool checked)
{
    if (std::exchange(_checked, checked) != checked)
        emit checkedChanged();
}

void Choice::setLabels(const QStringList& labels)
{
    if (std::exchange(_labels, labels) == labels)
        return;
    // Checks the old index against the new labels: index 3 with two labels left becomes `NONE`.
    setSelectedIndex(_selectedIndex);
    emit labelsChanged();
    // Needed even if the index stays, since another label may now stand there.
    emit selectedLabelChanged();
}

void Choice::setSelectedIndex(int index)
{
    if (index < 0 || index >= _labels.size())
        index = NONE;
    if (std::exchange(_selectedIndex, index) == index)
        return;
    emit selectedLabelChanged();
    emit selectedIndexChanged();
}

void NumberField::setValue(int value)
{
    value = std::clamp(value, _minimum, _maximum);
    if (std::exchange(_value, value) != value)
        emit valueChanged();
}

void NumberField::setRange(int minimum, int maximum)
{
    _minimum = minimum;
    _maximum = maximum;
    emit rangeChanged();
    // Brings the value inside the new limits: 80 becomes 50 when the maximum drops to 50.
    setValue(_value);
}
