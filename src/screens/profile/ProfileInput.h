// One text of the profile editor. ProfileInputs shows it.
#pragma once

#include "kit/Fields.h"
#include "screens/profile/ProfileFields.h"

// A text field tied to its row in the field table, from which it takes everything but the text
// itself.
class ProfileInput : public TextField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the profile screen")
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(int hints READ hints CONSTANT)
    Q_PROPERTY(bool multiline READ isMultiline CONSTANT)

public:
    // Only a reference is kept, so the row must outlive the input. The rows of the static table
    // do.
    ProfileInput(const ProfileFields::Field& field, QObject* parent) : TextField(parent), _field(field) {}

    [[nodiscard]] QString caption() const { return _field.caption; }
    [[nodiscard]] QString icon() const { return _field.icon; }
    [[nodiscard]] QString prompt() const { return _field.prompt; }
    [[nodiscard]] int hints() const { return _field.hints.toInt(); }
    // Derived from the keyboard hint, so a row needs no separate flag for a text of several lines.
    [[nodiscard]] bool isMultiline() const { return _field.hints.testFlag(Qt::ImhMultiLine); }

private:
    const ProfileFields::Field& _field;
};
