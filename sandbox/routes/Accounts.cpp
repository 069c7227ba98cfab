/*
 * Signs users in, registers them and lets them read and change their profile. Password sign-in,
 * social sign-in and registration each establish who the user is and then end in `session`, which
 * hands out a token. Registration and `changeEmail` share one check of the address, and a failed
 * check throws, so the lines after it never run.
 */
#include "sandbox/routes/Handlers.h"
#include "sandbox/routes/Records.h"

#include <QRegularExpression>

namespace sandbox {

namespace {

// Issues a token for whatever row it gets, so callers must have settled the identity first. `pick`
// names the columns to send, which keeps `password_hash` out of the answer.
Response session(Call& call, const Row& user, int status = status::OK)
{
    QJsonObject record = user.pick({"id", "email", "name"});
    record["authentication_token"] = call.backend.credentials.issueToken(user);
    return wrapped("user", record, status);
}

/// The app looks for the word "email" in a failed registration, so only this refusal may hold it.
void requireFreeEmail(Call& call, const QString& email)
{
    static const QRegularExpression form(R"(\A[^@\s]+@[^@\s]+\.[^@\s]+\z)");
    require(email.contains(form) && !call.backend.credentials.userByEmail(email),
            "The email is invalid or already taken.");
}

// Without an array the column keeps its value, while an empty array clears it. `column` becomes
// part of the SQL text and must be a fixed name.
void updateIds(Call& call, const char* column, const QMap<int, QString>& known)
{
    if (!call.body[column].isArray())
        return;
    QStringList ids;
    for (const QJsonValue id : call.body[column].toArray()) {
        // Nothing is stored until the loop is through, so one unknown id refuses the whole list.
        require(known.contains(asInteger(id)), QString("Unknown entry in %1.").arg(column));
        ids << asText(id);
    }
    // With 3 and 5 known, [3, "3", 5] is stored as "3,5".
    ids.removeDuplicates();
    call.update("users", call.user.id(), column, ids.join(','));
}

} // namespace

Response signIn(Call& call)
{
    const Row user = call.backend.credentials.userByPassword(call.request.field("user[email]"),
                                                             call.request.field("user[password]"));
    require(bool(user), "Invalid email or password.", status::UNAUTHORIZED);
    return session(call, user);
}

Response signInSocially(Call& call)
{
    require(call.backend.credentials.isSocialToken(asText(call.body["token"])), "Invalid access token.",
            status::UNAUTHORIZED);
    // Every accepted token leads to this same demo user.
    return session(call, call.find("users", demo::SOCIAL.userId));
}

Response registerUser(Call& call)
{
    // Normalised before the check and the insert, so that both use the same form of the address.
    // The password is taken exactly as sent, spaces included.
    const QString email = normalEmail(call.request.field("user[email]"));
    const QString name = call.request.field("user[name]").trimmed();
    const QString password = call.request.field("user[password]");
    requireFreeEmail(call, email);
    require(!name.isEmpty() && !password.isEmpty(), "The name and the password can't be blank.");
    const int id = call.db.run(
        "INSERT INTO users (email, name, password_hash, last_viewed_messages) VALUES (?, ?, ?, ?)",
        {email, name, call.backend.credentials.hashPassword(password), call.backend.timestamp()});
    // Reads the new row back, because `session` needs its id.
    return session(call, call.find("users", id), status::CREATED);
}

Response showUser(Call& call)
{
    return wrapped("user", userRecord(call, call.find("users", call.id())));
}

Response updateUser(Call& call)
{
    const int id = call.id();
    requireAllowed(id == call.user.id());
    const QJsonValue sent = call.body["user"];

    // The address stands at the top level of the body, as does the phone, while the occupation and
    // the name are inside "user".
    changeEmail(call, asText(call.body["email"]));
    call.update("users", id, "phone", call.body["phone"]);
    call.update("users", id, "occupation", sent["occupation"]);
    call.update("users", id, "nationality", sent["nationality"]);
    updateIds(call, "language_ids", languages());
    updateIds(call, "interest_ids", interests());
    // A blank name counts as not sent and leaves the old one.
    if (const QString name = asText(sent["name"]).trimmed(); !name.isEmpty())
        call.update("users", id, "name", name);
    if (const QString address = asText(sent["remote_photo_url"]); !address.isEmpty())
        call.update("users", id, "photo", ownPicture(call, address));
    if (call.body["update_last_viewed_messages"].toBool())
        call.update("users", id, "last_viewed_messages", call.backend.timestamp());
    // `call.user` still holds the values from before the updates, so the answer is built from a
    // fresh row.
    return showUser(call);
}

void changeEmail(Call& call, const QString& email)
{
    const QString wanted = normalEmail(email);
    // The user's own address must be let through here, since `requireFreeEmail` would find their
    // own row and call it taken.
    if (wanted.isEmpty() || wanted == call.user.text("email"))
        return;
    requireFreeEmail(call, wanted);
    call.update("users", call.user.id(), "email", wanted);
}

} // namespace sandbox
