// The rows of pictures on the about-me panel. Each picture is an option that is selected or not.
#pragma once

#include "kit/Fields.h"
#include "kit/ObjectListModel.h"

class SelectorOption : public Toggle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a selector")
    Q_PROPERTY(QString image MEMBER _image CONSTANT)
    Q_PROPERTY(QString word READ word CONSTANT)

public:
    SelectorOption(QString image, QString word) : _image(std::move(image)), _word(std::move(word)) {}

    [[nodiscard]] QString word() const { return _word; }
    Q_INVOKABLE void toggle() { setChecked(!isChecked()); }

private:
    QString _image;
    QString _word;
};

class Selector : public ObjectListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the about-me screen")

public:
    /// Selects every option whose word occurs in `text`, and leaves the others as they are.
    void setOptions(const QString& text);

signals:
    /// The user has used the selector, whether or not that changed anything.
    void selectorChange();

protected:
    /// Each option is an atlas image and a word.
    Selector(std::initializer_list<std::pair<const char*, const char*>> options, QObject* parent);
};

class LanguageSelect : public Selector
{
public:
    explicit LanguageSelect(QObject* parent);
};

class InterestsSelect : public Selector
{
public:
    explicit InterestsSelect(QObject* parent);
};

class SocialSelect : public Selector
{
public:
    explicit SocialSelect(QObject* parent);

    /// The selected words. A comma follows each but that of the last option.
    [[nodiscard]] QString toString() const;
};
