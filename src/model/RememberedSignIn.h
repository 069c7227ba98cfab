// "Remember me": the e-mail and the flag live in a local store, the password in the protected storage only.
#pragma once

#include <QObject>

#include <functional>

namespace RememberedSignIn {

/// "Remember me" was ticked at the last e-mail sign-in, and nobody has logged out since.
[[nodiscard]] bool isOn();
[[nodiscard]] QString email();
/// Answers later; the empty text when the protected storage doesn't have it.
void readPassword(QObject* owner, std::function<void(const QString&)> done);

/// Unticked, only the flag changes.
void remember(bool ticked, const QString& email, const QString& password);
void changeEmail(const QString& email);
void forget();

} // namespace RememberedSignIn
