/*
 * Moves the profile between the session and the form. The constructor makes the inputs for the
 * user's role, and showSession fills them from the session or from a leftover draft. Leaving edit
 * mode collects a draft and passes it to saveProfile, whose end comes back as profileSaveEnded and
 * fills the form again. The draft, the saving flag and the edit mode live in the session, where
 * the save and the next visit find them.
 */
#include "screens/profile/ProfileEditor.h"

#include "components/profile/ProfileLists.h"
#include "kit/ShownText.h"
#include "model/UserProfile.h"
#include "screens/profile/ProfileSave.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace {

const QString NO_NAMES = "None";

QString ownCitySlug()
{
    return UserProfile::user().city.raw["slug"].text();
}

QString namesOr(const QList<Json>& records, const QString& textForNone, NameOf which = NameOf::English)
{
    const QString names = shownNames(records, which);
    return names.isEmpty() ? textForNone : names;
}

/// The word that the on-screen keyboard is still composing is part of what the user typed.
void finishTyping()
{
    QGuiApplication::inputMethod()->commit();
}

} // namespace

ProfileEditor::ProfileEditor(QObject* parent) : QObject(parent)
{
    const UserProfile& user = UserProfile::user();
    for (const ProfileFields::Field& field : ProfileFields::of(user))
        addInput(field);
    // Must precede showSession, which looks up a draft's city in this list.
    if (user.isLocalFriend())
        listCities();

    for (const CheckList* list : {&_languages, &_interests})
        connect(list, &CheckList::toggled, this, [this] { _changed = true; });
    // Once saved, a Local Friend's empty list shows as nothing at all.
    connect(&user, &UserProfile::profileSaveEnded, this,
            [this] { showSession(UserProfile::user().isLocalFriend() ? QString() : NO_NAMES); });
    showSession(NO_NAMES);
}

bool ProfileEditor::hasChanges() const
{
    const ProfileDraft typed = draft();
    // Choosing one's own city again is no change, and neither is leaving the city unchosen.
    return _changed || typed.texts != ProfileFields::texts(UserProfile::user()) ||
           (typed.city && typed.city->id != ownCitySlug());
}

void ProfileEditor::toggle()
{
    // This keeps a second save from starting while the first still runs.
    if (UserProfile::user().isSavingProfile)
        return;
    // Has to come before hasChanges and draft, which read the inputs.
    finishTyping();
    setEditing(!_isEditing);
    // The mode has just been flipped, so this is the way out of edit mode. Without a change no
    // request is sent.
    if (!_isEditing && hasChanges())
        saveProfile(draft());
}

void ProfileEditor::leave()
{
    UserProfile& user = UserProfile::user();
    // From here on, the end of a running save no longer refills this form.
    user.disconnect(this);
    finishTyping();
    // Nothing is kept after a sign-out. In view mode a running save has already put its draft into
    // the session.
    if (_isEditing && user.isSignedIn() && hasChanges())
        user.profileDraft = draft();
}

void ProfileEditor::addInput(const ProfileFields::Field& field)
{
    // The position in the table picks the group: 0 to 2 are account inputs, 3 to 9 personal ones,
    // and 10 onwards belong to the ABOUT tab. A traveller's fields end at 5.
    const qsizetype index = _inputs.size();
    _inputs.append(new ProfileInput(field, this));
    if (index < ProfileFields::PHONE_FIELD)
        _accountInputs.append(_inputs.last());
    else if (index < ProfileFields::ABOUT_ME_FIELDS)
        _personalInputs.append(_inputs.last());
    else
        _aboutInputs.append(_inputs.last());
}

void ProfileEditor::listCities()
{
    QStringList names;
    for (const CityVO& city : std::as_const(UserProfile::user().tempCity)) {
        if (city.name.isEmpty())
            continue;
        // Both lists grow together and skip the same nameless cities, so an index in the choice is
        // also an index in _cities.
        _cities.append(city);
        names.append(city.name);
        if (city.id == ownCitySlug())
            _cityPrompt = city.name;
    }
    _city.setLabels(names);
}

void ProfileEditor::showSession(const QString& textForNone)
{
    const UserProfile& user = UserProfile::user();
    _languagesText = namesOr(user._languages, textForNone);
    _interestsText = namesOr(user._interests, textForNone, NameOf::Record);
    emit profileShown();

    // A draft is here if edits were left unsaved or a save failed. A successful save has cleared
    // it, so the saved values are shown instead.
    if (user.profileDraft) {
        showDraft(*user.profileDraft);
        // In view mode the draft would pass for the saved profile.
        setEditing(!user.isSavingProfile);
    } else {
        setTexts(ProfileFields::texts(user));
        _languages.setTickedByName(user.languageNames());
        _interests.setTickedByName(user.interestNames());
    }
    // A restored draft counts as changed even if its texts equal the session's. That happens when
    // the first request of a save succeeded and the second failed, and the draft must still be
    // sent again.
    _changed = user.profileDraft.has_value();
}

void ProfileEditor::showDraft(const ProfileDraft& draft)
{
    // A traveller's draft lacks the texts of the Local Friend that they may have become since.
    setTexts(draft.texts + ProfileFields::texts(UserProfile::user()).mid(draft.texts.size()));
    _languages.setTicked(draft.languages);
    _interests.setTicked(draft.interests);
    if (draft.city)
        _city.setSelectedIndex(
            int(std::ranges::find(_cities, draft.city->id, &CityVO::id) - _cities.begin()));
}

void ProfileEditor::setTexts(const QStringList& texts)
{
    // value gives an empty text for an index past the end, so a short list clears the remaining
    // inputs.
    for (qsizetype index = 0; index < _inputs.size(); ++index)
        _inputs[index]->setText(texts.value(index));
}

void ProfileEditor::setEditing(bool editing)
{
    _isEditing = editing;
    UserProfile::user().editMode = editing;
    emit editingChanged();
}

ProfileDraft ProfileEditor::draft() const
{
    ProfileDraft draft{.languages = _languages.ticked(), .interests = _interests.ticked()};
    for (const ProfileInput* input : _inputs)
        draft.texts.append(input->text());
    // A traveller's choice has no labels, and a Local Friend may not have picked a city; the draft
    // then carries none.
    if (_city.selectedIndex() != Choice::NONE)
        draft.city = _cities[_city.selectedIndex()];
    return draft;
}
