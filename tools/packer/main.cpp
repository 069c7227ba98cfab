// Draws a table of artwork at build time, into one file for each row or into an atlas.
#include "packer/Artist.h"
#include "packer/Atlas.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <iostream>

using namespace packer;

namespace {

constexpr int JPEG_QUALITY = 90;
// Leaves the choice to Qt's image writer.
constexpr int DEFAULT_QUALITY = -1;

// Qt takes the format from the path's suffix. The folder is created first, so a picture's name may
// contain a subfolder.
void save(const QImage& image, const QString& path)
{
    const int quality = path.endsWith(".jpg") ? JPEG_QUALITY : DEFAULT_QUALITY;
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, nullptr, quality))
        throw Error("cannot write " + path);
}

// QSaveFile replaces the old file only in `commit`, so a failed write leaves the old one whole.
// Unlike the overload for images, this one needs the folder to exist.
void save(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error("cannot write " + path);
}

void run(const QCommandLineParser& options)
{
    const QList<Picture> pictures =
        parsePictures(readRows(options.value("table")), parsePalette(readRows(options.value("palette"))));
    // Comes before the drawing, so a missing name stops the run before it writes anything.
    if (options.isSet("required"))
        requireNames(pictures, readRows(options.value("required")));

    const Artist artist{.folders = {{"art", options.value("art")}, {"bootstrap", options.value("bootstrap")}},
                        .font = options.value("font")};
    // The shapes are drawn at the final size, not enlarged afterwards: a 24x20 picture at scale 2
    // gets 48x40 pixels.
    const int scale = options.value("scale").toInt();
    QMap<QString, QImage> images;
    // `parsePictures` rejects repeated names, so no image replaces another.
    for (const Picture& picture : pictures)
        images.insert(picture.name, artist.draw(picture, scale));

    const QDir out(options.value("out"));
    if (options.isSet("atlas")) {
        const QString name = options.value("atlas");
        const Atlas atlas = Atlas::pack(images);
        // The image must be saved first, because that creates the folder for the XML.
        save(atlas.image, out.filePath(name + ".png"));
        save(atlas.regionList(name + ".png", scale), out.filePath(name + ".xml"));
    } else {
        // Here a picture's name is its file name, and needs a suffix that Qt can write.
        for (const auto& [name, image] : images.asKeyValueRange())
            save(image, out.filePath(name));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Fonts need a platform, and a build machine has neither a display nor a desktop session.
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // Reads the variables above as it is constructed, so they must be set by now. The temporary
    // folder is declared earlier and thus outlives it.
    const QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({
        {"table", "The table to draw.", "file"},
        {"palette", "The table of colours.", "file"},
        {"art", "Our own SVG drawings.", "folder"},
        {"bootstrap", "The SVG files of Bootstrap Icons.", "folder"},
        {"font", "The font that words are set in.", "file"},
        {"out", "Where the results go.", "folder"},
        {"scale", "Pixels to one unit of the table.", "number", "1"},
        {"atlas", "Pack the pictures into <name>.png and <name>.xml.", "name"},
        {"required", "The names that the table must hold.", "file"},
    });
    // Ends the program itself after --help or an unknown option.
    options.process(application);

    try {
        run(options);
    } catch (const Error& error) {
        // Names the table even when the fault lies in another file, such as the palette. The exit
        // code is what makes the build stop.
        std::cerr << options.value("table").toStdString() << ": error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
