// Users and Local Friends as the API shows them, each with only what the asking user may see.
#pragma once

#include "sandbox/routes/Call.h"

namespace sandbox {

/// The address of a stored picture, or of its "small_" or "thumb_" copy.
[[nodiscard]] QString pictureUrl(const Call& call, const QString& path, const QString& prefix = {});

[[nodiscard]] QJsonObject cityRecord(int id);

/// Name and photo, which anyone may see.
[[nodiscard]] QJsonObject publicUserRecord(const Call& call, const Row& user);
[[nodiscard]] QJsonObject userRecord(const Call& call, const Row& user);

/// The name in plain letters, then the id.
[[nodiscard]] QString friendSlug(const Row& host);
/// `image` is an object, or null without a photo.
[[nodiscard]] QJsonObject friendRecord(const Call& call, const Row& host);

} // namespace sandbox
