/*
 * Checks logins by password or token against what the database holds. Passwords go through salted
 * PBKDF2, and the stored text carries its own settings. Tokens are random, so a plain SHA-256
 * digest is stored, and the same digest finds the row again. The plain token exists only in the
 * return value of the issuing method.
 */
#include "sandbox/store/Credentials.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace sandbox {

namespace {

constexpr int SALT_LENGTH = 24;
constexpr int TOKEN_LENGTH = 32;
constexpr int KEY_BYTES = 32;

/// "rounds:salt:key", so that a stored hash says how to check it.
QString derive(const QString& password, int rounds, const QString& salt)
{
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                                              salt.toUtf8(), rounds, KEY_BYTES);
    return QString::number(rounds) + ':' + salt + ':' + key.toHex();
}

QString digest(const QString& token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

QString randomText(int length)
{
    const QString alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    while (text.size() < length)
        text += alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
    return text;
}

// Lookups normalise only the address they are given, so rows must be stored in this form to be
// found.
QString normalEmail(const QString& email)
{
    return email.trimmed().toLower();
}

QString Credentials::hashPassword(const QString& password) const
{
    return derive(password, _passwordRounds, randomText(SALT_LENGTH));
}

Row Credentials::userByEmail(const QString& email) const
{
    return _db.row("SELECT * FROM users WHERE email = ?", {normalEmail(email)});
}

Row Credentials::userByPassword(const QString& email, const QString& password) const
{
    const Row user = userByEmail(email);
    const QString hash = user.text("password_hash");
    // The rounds and salt come from the stored hash, not from `_passwordRounds`, so older hashes
    // still check after that setting changes. Splitting at colons works because `randomText` never
    // puts one in a salt.
    const bool isRight =
        user && hash == derive(password, hash.section(':', 0, 0).toInt(), hash.section(':', 1, 1));
    return isRight ? user : Row();
}

Row Credentials::userByToken(const QString& email, const QString& token) const
{
    // The address may be the one the token was issued under or the user's present one, so a change
    // of address doesn't end a login.
    return _db.row("SELECT users.* FROM tokens JOIN users ON users.id = user_id "
                   "WHERE hash = ? AND ? IN (tokens.email, users.email)",
                   {digest(token), normalEmail(email)});
}

QString Credentials::issueToken(const Row& user)
{
    QString token = randomText(TOKEN_LENGTH);
    // The values go in by position and must follow the table's column order.
    _db.run("INSERT INTO tokens VALUES (?, ?, ?)", {digest(token), user.id(), user.text("email")});
    return token;
}

QString Credentials::issueSocialToken()
{
    QString token = randomText(TOKEN_LENGTH);
    _db.run("INSERT INTO social_tokens VALUES (?)", {digest(token)});
    return token;
}

bool Credentials::isSocialToken(const QString& token) const
{
    return bool(_db.row("SELECT hash FROM social_tokens WHERE hash = ?", {digest(token)}));
}

} // namespace sandbox
