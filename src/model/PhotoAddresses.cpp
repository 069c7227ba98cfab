/*
 * Builds photo addresses from text alone, without asking the host whether the picture exists.
 */
#include "model/PhotoAddresses.h"

#include "platform/Network.h"
#include "platform/Platform.h"

namespace {

QString withFilePrefix(QString url, const QString& prefix)
{
    // "a/b.jpg" becomes "a/small_b.jpg"; without a slash lastIndexOf gives -1, so the prefix goes
    // to the front.
    return url.isEmpty() ? "" : url.insert(url.lastIndexOf('/') + 1, prefix);
}

} // namespace

QString Utils::getPhotoURL(const QString& id)
{
    return Platform::settings().imageStoreUrl + "/users/mobile_" + urlEncoded(id) + ".jpg";
}

QString Utils::getSmallPhotoURL(const QString& url)
{
    return withFilePrefix(url, "small_");
}

QString Utils::getThumbPhotoURL(const QString& url)
{
    return withFilePrefix(url, "thumb_");
}
