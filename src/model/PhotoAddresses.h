// Where the storage host keeps a photo and its two smaller copies.
#pragma once

#include <QString>

namespace Utils {

/// The photo that the user with this id uploaded last.
[[nodiscard]] QString getPhotoURL(const QString& id);

/// No address gives no address.
[[nodiscard]] QString getSmallPhotoURL(const QString& url);
[[nodiscard]] QString getThumbPhotoURL(const QString& url);

} // namespace Utils
