// The camera and photo library of a desktop: a viewfinder of our own, and the system's file dialog or, where
// no desktop environment offers one, a grid of thumbnails.
#pragma once

#include "platform/PhotoSource.h"

#include <QImage>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class DrawnPhotoSource : public PhotoSource
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the platform")
    Q_PROPERTY(bool cameraOpen READ isCameraOpen NOTIFY openChanged)
    Q_PROPERTY(bool libraryOpen READ isLibraryOpen NOTIFY openChanged)
    Q_PROPERTY(bool fileDialogOpen READ isFileDialogOpen NOTIFY openChanged)
    Q_PROPERTY(QUrl folder READ folder NOTIFY folderChanged)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY folderChanged)
    Q_PROPERTY(QString fileFilter READ fileFilter CONSTANT)

public:
    void openCamera() override { setOpen(Open::Camera); }
    void openLibrary() override;

    [[nodiscard]] bool isCameraOpen() const { return _open == Open::Camera; }
    [[nodiscard]] bool isLibraryOpen() const { return _open == Open::Library; }
    [[nodiscard]] bool isFileDialogOpen() const { return _open == Open::FileDialog; }
    [[nodiscard]] bool coversStage() const { return isCameraOpen() || isLibraryOpen(); }

    [[nodiscard]] static QString fileFilter();
    /// The folder being browsed: at first the user's pictures, later the one of the last pick.
    [[nodiscard]] QUrl folder() const;
    /// Its folders and photos, each with `name`, `url` and `isFolder`.
    [[nodiscard]] QVariantList entries() const;
    Q_INVOKABLE void openFolder(const QUrl& folder);
    Q_INVOKABLE void openParentFolder();

    // What the views report. Each ends the pick, and does nothing when none is under way.
    Q_INVOKABLE void pickFrame(const QVariant& frame);
    Q_INVOKABLE void pickFile(const QUrl& file);
    Q_INVOKABLE void cancel();
    /// Tells the user that there is no camera or file dialog to be had, and cancels.
    Q_INVOKABLE void reportUnavailable();

signals:
    void openChanged();
    void folderChanged();

private:
    enum class Open { Nothing, Camera, Library, FileDialog };

    void setOpen(Open open);
    /// False when nothing was open.
    bool close();

    Open _open = Open::Nothing;
    QUrl _folder;
};
