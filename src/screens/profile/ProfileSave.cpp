/*
 * Sends a draft in one or two requests and updates the session after each reply. A Save starts the
 * user update in its constructor; if the draft has a Local Friend's texts, the friend update
 * follows. Success and failure both finish in end, which deletes the object and then signals the
 * session. The draft stays in the session until all has succeeded, so after a failure the editor
 * can show it again.
 */
#include "screens/profile/ProfileSave.h"

#include "corbel/mobile/NativeDialogs.h"
#include "languages/Messages.h"
#include "model/Badges.h"
#include "model/UserProfile.h"
#include "screens/profile/ProfileFields.h"
#include "services/AccountCommands.h"
#include "services/FriendCommands.h"

using enum ProfileFields::Index;

namespace {

QList<int> idsOf(const QList<ENUMS::Row>& rows)
{
    QList<int> ids;
    for (const ENUMS::Row& row : rows)
        ids.append(row.id);
    return ids;
}

UserUpdate userUpdateOf(const ProfileDraft& draft)
{
    const QStringList& text = draft.texts;
    // Reads positions 0 to 5, which a draft of either role has.
    return {.phone = text[PHONE_FIELD],
            .email = text[EMAIL_FIELD],
            .first_name = text[FIRST_NAME_FIELD],
            .last_name = text[LAST_NAME_FIELD],
            .nationality = text[NACIONALITY_FIELDS],
            .occupation = text[OCCUPATION_FIELDS],
            .languages = idsOf(draft.languages),
            .interests = idsOf(draft.interests)};
}

FriendUpdate friendUpdateOf(const ProfileDraft& draft)
{
    const QStringList& text = draft.texts;
    // Reads up to position 14, so the draft must hold all 15 texts; onUserUpdated checks that
    // first.
    return {.phone = text[PHONE_FIELD],
            .email = text[EMAIL_FIELD],
            .first_name = text[FIRST_NAME_FIELD],
            .about_me = text[ABOUT_ME_FIELDS],
            .city_id = draft.city ? std::optional(draft.city->ids) : std::nullopt,
            .link_facebook = text[FACEBOOK_FIELDS],
            .link_linkedin = text[LINKEDIN_FIELDS],
            .link_skype = text[SKYPE_FIELDS],
            .link_instagram = text[INSTAGRAM_FIELDS],
            .video_url = text[VIDEO_URL_FIELDS],
            .occupation = text[OCCUPATION_FIELDS],
            .hobbies = text[HOBBIES_FIELDS],
            .extra = text[EXTRA_FIELDS],
            .experience = text[EXPERIENCE_FIELDS]};
}

/// One save. It ends itself, and a sign-out ends it early.
class Save : public QObject
{
public:
    explicit Save(const ProfileDraft& draft) : QObject(&UserProfile::user()), _draft(draft)
    {
        // This way out skips end, so a sign-out brings neither an alert nor a signal from here.
        connect(&_user, &UserProfile::signedOut, this, [this] { delete this; });
        _user.profileDraft = draft;
        // Holds off the editor's toggle until end clears it.
        _user.isSavingProfile = true;
        send(makeCommand<UpdateUserCommand>(userUpdateOf(draft)), &Save::onUserUpdated);
    }

private:
    void send(ServiceCommand& command, void (Save::*next)(const Json&))
    {
        // Both handlers are set before load starts the request. A failure of either request ends
        // the save but leaves the draft in the session.
        command.onComplete(this, std::bind_front(next, this))
            .onError(this,
                     [this](const ServiceFailure& /*failure*/) {
                         NativeDialogs::getIntance().showAlert(Messages::ConnectionError);
                         end();
                     })
            .load();
    }

    void onUserUpdated(const Json& reply)
    {
        // The session follows at once, because the server has accepted this part whatever becomes
        // of the second request.
        takeUserUpdate(userUpdateOf(_draft), reply["user"]);
        // VIDEO_URL_FIELDS is 14: a draft of 15 texts goes on to the friend update, one of 6 is
        // done. The draft decides rather than the user's present role, since friendUpdateOf
        // indexes the draft.
        const bool hasLocalFriendTexts = _draft.texts.size() > VIDEO_URL_FIELDS;
        if (hasLocalFriendTexts)
            send(makeCommand<UpdateFriend>(friendUpdateOf(_draft)), &Save::onFriendUpdated);
        else
            succeed();
    }

    /// An empty first name or occupation isn't sent, so the session keeps what the server has kept.
    void takeUserUpdate(const UserUpdate& sent, const Json& record)
    {
        // The last name and the username change only along with a first name.
        if (!sent.first_name.isEmpty()) {
            _user.first_name = sent.first_name;
            _user.last_name = sent.last_name;
            _user.username = sent.first_name + ' ' + sent.last_name;
        }
        if (!sent.occupation.isEmpty())
            _user.occupation = sent.occupation;
        _user.nacionality = *sent.nationality;
        _user.phone = sent.phone;
        // A reply without this list leaves the session's languages as they are.
        if (record["languages"].isList())
            _user._languages = record["languages"].records();
        if (record["interests"].isList())
            _user._interests = record["interests"].records();

        // The server has the new address from here on, even should the second update fail. The new sign-in
        // then waits for a save that succeeds, since it would take the draft with it.
        _user.takeSavedEmail(sent.email);
        _needsSignIn = _needsSignIn || _user.goLogin;
    }

    void onFriendUpdated(const Json& /*reply*/)
    {
        // The city travels only with the friend update, so the session takes it only now. The slug
        // is what the editor compares a chosen city with.
        if (_draft.city) {
            _user.city.name = _draft.city->name;
            _user.city.raw = _user.city.raw.with("slug", QJsonValue(_draft.city->id));
        }
        succeed();
    }

    void succeed()
    {
        // Must come before end, which tells success from failure by whether a draft is left.
        _user.profileDraft.reset();
        Badges::profileComplete();
        end();
    }

    void end()
    {
        // The member is gone after the delete below, so the session is reached through a local
        // reference.
        UserProfile& user = _user;
        // After a failure the flag stays in the session, where the next Save picks it up.
        user.goLogin = _needsSignIn;
        user.isSavingProfile = false;
        delete this;

        // The new sign-in is asked for only after a success. In all other cases the editor is told
        // to show the session again.
        if (user.goLogin && !user.profileDraft) {
            NativeDialogs::getIntance().showAlert(Messages::NOT_LOGGED_IN);
            emit user.signInRequired();
        } else {
            emit user.profileSaveEnded();
        }
    }

    UserProfile& _user = UserProfile::user();
    ProfileDraft _draft;
    // Initialized from _user, so it must be declared after it.
    bool _needsSignIn = _user.goLogin;
};

} // namespace

void saveProfile(const ProfileDraft& draft)
{
    // No pointer is kept: the object is a child of the session and deletes itself when the save
    // ends.
    new Save(draft);
}
