// Passwords and tokens. Only their hashes are stored.
#pragma once

#include "sandbox/store/Database.h"

namespace sandbox {

/// Lower-case letters and digits from the system's secure source.
[[nodiscard]] QString randomText(int length);

/// The form in which addresses are stored and compared.
[[nodiscard]] QString normalEmail(const QString& email);

class Credentials
{
public:
    Credentials(Database& db, int passwordRounds) : _db(db), _passwordRounds(passwordRounds) {}

    [[nodiscard]] QString hashPassword(const QString& password) const;

    [[nodiscard]] Row userByEmail(const QString& email) const;
    [[nodiscard]] Row userByPassword(const QString& email, const QString& password) const;
    [[nodiscard]] Row userByToken(const QString& email, const QString& token) const;

    [[nodiscard]] QString issueToken(const Row& user);
    [[nodiscard]] QString issueSocialToken();
    [[nodiscard]] bool isSocialToken(const QString& token) const;

private:
    Database& _db;
    int _passwordRounds;
};

} // namespace sandbox
