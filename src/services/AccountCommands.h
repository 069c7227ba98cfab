// The commands of the user's account: signing in and up, a new password, reading and changing a user.
#pragma once

#include "services/SOLKCommand.h"

/// A sign-in, which has failed unless its reply holds a `user`.
class SignInCommand : public SOLKCommand
{
protected:
    using SOLKCommand::SOLKCommand;

    [[nodiscard]] std::optional<Json> readReply(bool isEmpty,
                                                const std::optional<Json>& parsed) const override;
};

class LoginCommand : public SignInCommand
{
public:
    LoginCommand(const QString& email, const QString& password);

protected:
    void onLoaderError(const ServiceFailure& failure) override;
};

class FacebookLoginCommand : public SignInCommand
{
public:
    explicit FacebookLoginCommand(const QString& token);
};

struct Registration
{
    QString email;
    QString password;
    QString first_name;
    QString last_name;
};

class RegisterCommand : public SOLKCommand
{
public:
    explicit RegisterCommand(const Registration& account);
};

/// The web site answers with a page, so any reply counts as success.
class ResetPassword : public SOLKCommand
{
public:
    explicit ResetPassword(const QString& email);

protected:
    [[nodiscard]] std::optional<Json> readReply(bool isEmpty,
                                                const std::optional<Json>& parsed) const override;
};

class GetUserCommand : public SOLKCommand
{
public:
    /// The empty id means the signed-in user.
    explicit GetUserCommand(const QString& id = {});
};

/// Phone and e-mail are always sent; whatever else is left empty stays as the server has it.
struct UserUpdate
{
    QString phone;
    QString email;
    QString first_name;
    QString last_name;
    /// Sent whenever it is given; the empty text clears it.
    std::optional<QString> nationality;
    QString occupation;
    QList<int> languages;
    QList<int> interests;
    /// Makes the photo that was just uploaded the user's.
    bool pic = false;
    bool update_last_viewed_messages = false;

    /// An update that changes nothing yet: the signed-in user's own phone and e-mail.
    [[nodiscard]] static UserUpdate unchanged();
};

class UpdateUserCommand : public SOLKCommand
{
public:
    explicit UpdateUserCommand(const UserUpdate& update);

protected:
    void updateSession(const Json& reply) override;
};
