/*
 * Each check works out whether its field passes and leaves the alert to `alertUnless`, which
 * returns the result unchanged.
 */
#include "kit/Utils.h"

#include "corbel/mobile/NativeDialogs.h"

namespace {

bool alertUnless(bool passed, const QString& message)
{
    if (!passed)
        NativeDialogs::getIntance().showAlert(message);
    return passed;
}

} // namespace

bool Utils::checkField(const TextField& input, const QString& message, int minLength, const QString& type)
{
    const QString text = input.text();
    // An empty text fails even with a `minLength` of 0.
    const bool longEnough = !text.isEmpty() && text.size() >= minLength;
    // "@b" fails, as its "@" is at 0; "a@b" has it at 1 and passes.
    return alertUnless(longEnough && (type != "email" || text.indexOf('@') > 0), message);
}

bool Utils::checkField(const Toggle& checkBox, const QString& message)
{
    return alertUnless(checkBox.isChecked(), message);
}
