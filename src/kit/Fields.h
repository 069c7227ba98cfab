// The state of a form, which a screen owns and its controls bind to in both directions.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class TextField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// What an editor shows. The text stays whole until the user edits it.
    Q_PROPERTY(QString shownText READ shownText NOTIFY textChanged)
    /// What an editor of one line shows.
    Q_PROPERTY(QString shownLine READ shownLine NOTIFY textChanged)
    /// What a label shows of it while it is not edited: cut, with "...", as any shown text.
    Q_PROPERTY(QString label READ label NOTIFY textChanged)

public:
    explicit TextField(QObject* parent = nullptr) : QObject(parent) {}

    [[nodiscard]] QString text() const { return _text; }
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] QString shownLine() const;
    [[nodiscard]] QString label() const;
    void setText(const QString& text);

signals:
    void textChanged();

private:
    QString _text;
};

class Toggle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY checkedChanged)

public:
    explicit Toggle(QObject* parent = nullptr) : QObject(parent) {}

    [[nodiscard]] bool isChecked() const { return _checked; }
    void setChecked(bool checked);

signals:
    void checkedChanged();

private:
    bool _checked = false;
};

/// One of several labels: for picker lists, radios and tab bars.
class Choice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY labelsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY selectedLabelChanged)

public:
    static constexpr int NONE = -1;

    explicit Choice(QObject* parent = nullptr) : QObject(parent) {}

    [[nodiscard]] QStringList labels() const { return _labels; }
    /// Keeps the selected index if the new labels reach that far.
    void setLabels(const QStringList& labels);

    [[nodiscard]] int selectedIndex() const { return _selectedIndex; }
    /// An index without a label selects nothing, so set the labels first.
    void setSelectedIndex(int index);
    [[nodiscard]] QString selectedLabel() const { return _labels.value(_selectedIndex); }

signals:
    void labelsChanged();
    void selectedIndexChanged();
    void selectedLabelChanged();

private:
    QStringList _labels;
    int _selectedIndex = NONE;
};

/// A whole number that stays between its limits.
class NumberField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)

public:
    explicit NumberField(QObject* parent = nullptr) : QObject(parent) {}

    [[nodiscard]] int value() const { return _value; }
    void setValue(int value);

    [[nodiscard]] int minimum() const { return _minimum; }
    [[nodiscard]] int maximum() const { return _maximum; }
    void setMinimum(int minimum) { setRange(minimum, std::max(minimum, _maximum)); }
    void setMaximum(int maximum) { setRange(std::min(_minimum, maximum), maximum); }

signals:
    void valueChanged();
    void rangeChanged();

private:
    void setRange(int minimum, int maximum);

    int _value = 0;
    int _minimum = 0;
    int _maximum = 100;
};
