// Saves a profile: the user's record, and then a Local Friend's own. The save belongs to the session, not to
// a screen, so it runs to its end wherever the user goes meanwhile.
#pragma once

#include "model/ProfileDraft.h"

/// Ends in `UserProfile::profileSaveEnded`, or in `signInRequired` for a new e-mail address. A failure alerts
/// the user and leaves the draft in the session.
void saveProfile(const ProfileDraft& draft);
