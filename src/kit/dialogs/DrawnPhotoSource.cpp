/*
 * Lets the user take a photo from a camera frame or a file, and reports the outcome by signal. An
 * opening ends in picked or cancelled, both of which go through close(). What picked carries is a
 * function that makes the image's bytes when called, so encoding and reading are left to the
 * receiver.
 */
#include "kit/dialogs/DrawnPhotoSource.h"

#include "corbel/utils/ImageUtils.h"
#include "platform/Platform.h"

#include <QDir>
#include <QStandardPaths>

namespace {

const QString NO_CAMERA = "No camera is available on this device.";
const QString NO_LIBRARY = "The photo library can't be opened on this device.";
const QStringList PHOTO_PATTERNS = {"*.jpg", "*.jpeg", "*.png", "*.gif"};
constexpr int FRAME_QUALITY = 95;
constexpr qint64 MAX_FILE_BYTES = 100 * 1024 * 1024;

QByteArray readPhotoFile(const QString& path)
{
    // A pipe or a device might never end.
    QFile file(path);
    // Checked before reading, so that a file over 100 MiB is not loaded. A failure gives empty
    // bytes, just as an empty file does.
    if (!QFileInfo(path).isFile() || file.size() > MAX_FILE_BYTES || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

void DrawnPhotoSource::openLibrary()
{
    // A Linux system that names no desktop gets the drawn library in place of a file dialog.
    const bool hasFileDialog =
        QSysInfo::kernelType() != u"linux" || !qEnvironmentVariableIsEmpty("XDG_CURRENT_DESKTOP");
    setOpen(hasFileDialog ? Open::FileDialog : Open::Library);
}

QString DrawnPhotoSource::fileFilter()
{
    // Not every system's dialog ignores case.
    const QString patterns = PHOTO_PATTERNS.join(u' ');
    // Gives "Photos (*.jpg *.jpeg *.png *.gif *.JPG *.JPEG *.PNG *.GIF)".
    return "Photos (" + patterns + u' ' + patterns.toUpper() + u')';
}

QUrl DrawnPhotoSource::folder() const
{
    if (!_folder.isEmpty())
        return _folder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(QFileInfo::exists(pictures)
                                   ? pictures
                                   : QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
}

QVariantList DrawnPhotoSource::entries() const
{
    QVariantList entries;
    // AllDirs lists folders whatever their names, where the patterns would otherwise hide them.
    const QFileInfoList files =
        QDir(folder().toLocalFile())
            .entryInfoList(PHOTO_PATTERNS,
                           QDir::AllDirs | QDir::Files | QDir::Readable | QDir::NoDotAndDotDot,
                           QDir::DirsFirst | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        entries << QVariantMap{{"name", file.fileName()},
                               {"url", QUrl::fromLocalFile(file.filePath())},
                               {"isFolder", file.isDir()}};
    }
    return entries;
}

void DrawnPhotoSource::openFolder(const QUrl& folder)
{
    if (std::exchange(_folder, folder) != folder)
        emit folderChanged();
}

void DrawnPhotoSource::openParentFolder()
{
    openFolder(QUrl::fromLocalFile(QFileInfo(folder().toLocalFile()).path()));
}

void DrawnPhotoSource::pickFrame(const QVariant& frame)
{
    // The function holds its own copy of the image, so the frame needn't outlive this call.
    if (close())
        emit picked([image = frame.value<QImage>()] { return ImageUtils::encodeJpeg(image, FRAME_QUALITY); });
}

void DrawnPhotoSource::pickFile(const QUrl& file)
{
    // Remembers the file's folder, so that the library starts there next time.
    openFolder(QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).path()));
    if (close())
        emit picked([path = file.toLocalFile()] { return readPhotoFile(path); });
}

void DrawnPhotoSource::cancel()
{
    if (close())
        emit cancelled();
}

void DrawnPhotoSource::reportUnavailable()
{
    // A view may find this out while it is being made, which is too early to take it down.
    const auto report = [this] {
        // The source may have been closed while this call was queued; then there is no alert, and
        // cancel() does nothing.
        if (_open != Open::Nothing)
            Platform::dialogs().showAlert({}, isCameraOpen() ? NO_CAMERA : NO_LIBRARY, "OK");
        cancel();
    };
    // With this object as the context, the call is dropped if the object is destroyed first.
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}

void DrawnPhotoSource::setOpen(Open open)
{
    _open = open;
    emit openChanged();
}

// True only for the call that really closed something, so a second pick or a late cancel reports
// nothing.
bool DrawnPhotoSource::close()
{
    if (_open == Open::Nothing)
        return false;
    setOpen(Open::Nothing);
    return true;
}
