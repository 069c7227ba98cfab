/*
 * Keeps the e-mail and the flag in one JSON store and passes the password to the platform's
 * credential storage. Whatever reads the store goes through `readStore`, which first moves out a
 * plain password, so any call but `forget` may also write both storages.
 */
#include "model/RememberedSignIn.h"

#include "platform/Platform.h"

namespace {

const QString STORE = "loginData";
const QString EMAIL_KEY = "user";
const QString FLAG_KEY = "CheckState";
/// Where earlier versions kept the password, in the clear.
const QString PLAIN_PASSWORD_KEY = "pass";

/// The store, after a plain password has been moved out of it.
QJsonObject readStore()
{
    QJsonObject store = Platform::stores().read(STORE);
    if (store.contains(PLAIN_PASSWORD_KEY)) {
        // `take` drops the key even when its value is empty. The credentials are written before
        // the store, so an interruption in between leaves the plain copy to be moved next time.
        if (const QString password = store.take(PLAIN_PASSWORD_KEY).toString(); !password.isEmpty())
            Platform::credentials().writePassword(password);
        Platform::stores().write(STORE, store);
    }
    return store;
}

} // namespace

bool RememberedSignIn::isOn()
{
    return readStore().value(FLAG_KEY).toBool();
}

QString RememberedSignIn::email()
{
    return readStore().value(EMAIL_KEY).toString();
}

void RememberedSignIn::readPassword(QObject* owner, std::function<void(const QString&)> done)
{
    // Called only for its move: a password still in the plain store must reach the credentials
    // before they are asked.
    readStore();
    Platform::credentials().readPassword(owner, std::move(done));
}

void RememberedSignIn::remember(bool ticked, const QString& email, const QString& password)
{
    QJsonObject store = readStore();
    store.insert(FLAG_KEY, ticked);
    if (ticked) {
        store.insert(EMAIL_KEY, email);
        Platform::credentials().writePassword(password);
    }
    Platform::stores().write(STORE, store);
}

void RememberedSignIn::changeEmail(const QString& email)
{
    QJsonObject store = readStore();
    store.insert(EMAIL_KEY, email);
    Platform::stores().write(STORE, store);
}

void RememberedSignIn::forget()
{
    // The new object holds the flag alone, so the e-mail goes, and so does a plain password not
    // yet moved.
    Platform::stores().write(STORE, {{FLAG_KEY, false}});
    Platform::credentials().erasePassword();
}
