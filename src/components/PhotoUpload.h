// Turns a photo into a square picture stored by the upload service, under a spinner. An upload runs to its
// end even when `owner` has gone; only the callbacks are dropped. A failure alerts the user and calls
// nothing.
#pragma once

#include <QImage>
#include <QObject>

#include <chrono>
#include <functional>

namespace PhotoUpload {

inline constexpr int PIC_SIZE = 768;

/// The photo as it will be stored, for a preview.
void square(const QImage& photo, QObject* owner, std::function<void(const QImage&)> done,
            int side = PIC_SIZE);

struct UserPhotoSteps
{
    /// How long the spinner shows before the work starts.
    std::chrono::milliseconds delay{};
    /// The photo is stored; `freshUrl` reaches it past any cache on the way.
    std::function<void(const QString& freshUrl)> stored;
    /// The user's record points at it.
    std::function<void()> updated;
};

/// Stores the photo as the signed-in user's, then updates the user's record.
void uploadUserPhoto(const QImage& photo, QObject* owner, UserPhotoSteps steps);

void uploadTipPhoto(const QImage& photo, QObject* owner, std::function<void(const QString& url)> stored);

/// From the call until the picture is stored or the upload has failed.
[[nodiscard]] bool isUnderWay();

} // namespace PhotoUpload
