// Reads the options and the settings, and starts the app on the desktop platform.
#include "Preloader.h"
#include "kit/dialogs/DrawnDialogs.h"
#include "kit/dialogs/DrawnPhotoSource.h"
#include "kit/web/EmbeddedWebView.h"
#include "platform/Memory.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FramePacer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QRegularExpression>
#include <QScreen>

#include <iostream>

namespace {

constexpr int USAGE_ERROR = 2;
constexpr int FRAMES_PER_SECOND = 30;

struct Options
{
    Settings settings;
    std::optional<QSize> size;
};

// Callers may carry on as if their check had passed, since control never comes back. `std::exit`
// does not unwind the stack, so the destructors of the callers' locals do not run.
[[noreturn]] void quit(const QString& complaint)
{
    std::cerr << "solk: " << qPrintable(complaint) << '\n';
    std::exit(USAGE_ERROR);
}

QSize parseSize(const QString& text)
{
    constexpr int MIN_SIDE = 200;
    // The pattern lets through sides of 100 to 9999, and the check against MIN_SIDE then drops 100
    // to 199: "150x900" matches but is refused. Text that does not match has empty captures, which
    // `toInt` turns into 0, so the same check refuses it.
    const auto match = QRegularExpression("^(\\d{3,4})x(\\d{3,4})$").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < MIN_SIDE || size.height() < MIN_SIDE)
        quit("--size takes WIDTHxHEIGHT, each from 200 to 9999 pixels, not \"" + text + '"');
    return size;
}

/// Needs no display, so that help and complaints come out anywhere. Makes no application object either:
/// one made and dropped before the real one leaves the window unseen by assistive technology.
Options readOptions(int argc, char** argv)
{
    const QCommandLineOption config("config", "The settings; see solk.example.ini.", "FILE");
    const QCommandLineOption size("size", "The window's size in pixels. By default a phone's shape.",
                                  "WIDTHxHEIGHT");

    QCommandLineParser parser;
    parser.setApplicationDescription("Solk: see a city with the people who live there.");
    parser.addOptions({config, size});
    // This adds `--help-all` as well but returns the plain help option, so the other is looked up
    // by its name below.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    // `QCoreApplication::arguments()` would need an application object, so the list is built by
    // hand. The program's name stays in front, as `parse` skips the first entry.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments))
        quit(parser.errorText());
    // This stands ahead of the checks below, so that `--help` works without `--config`.
    if (parser.isSet(help) || parser.isSet("help-all") || parser.isSet(version)) {
        // Qt's own texts need an application object; the program ends in them.
        const QCoreApplication application(argc, argv);
        parser.process(application);
    }
    if (!parser.positionalArguments().isEmpty())
        quit("unexpected argument \"" + parser.positionalArguments().first() + '"');
    if (!parser.isSet(config))
        quit("--config FILE is required; scripts/run starts the app on a local sandbox");

    const std::variant<Settings, QString> settings = Settings::read(parser.value(config));
    if (const auto* complaint = std::get_if<QString>(&settings))
        quit(*complaint);
    // The size is parsed last, so a fault in the settings is complained of before one in `--size`.
    return {std::get<Settings>(settings),
            parser.isSet(size) ? std::optional(parseSize(parser.value(size))) : std::nullopt};
}

QSize phoneThatFits(const QScreen& screen)
{
    constexpr QSize PHONE(500, 960);
    constexpr qreal SHARE_OF_SCREEN = 0.92;
    // `boundedTo` takes the smaller of each side, and `scaled` then shrinks the phone into that
    // box. With 1600x1000 available, the share is 1472x920, the box 500x920 and the result
    // 479x920. A roomy screen gives 500x960 unchanged.
    return PHONE.scaled(PHONE.boundedTo(screen.availableSize() * SHARE_OF_SCREEN), Qt::KeepAspectRatio);
}

QDir assetFolder()
{
    // `applicationDirPath` needs the application object, so this may run only after `main` has
    // made it.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // `filePath` returns an absolute path as it is and joins a relative one to the program's
    // folder. An `assets` folder beside the program wins over the installed one.
    return programFolder.filePath(programFolder.exists("assets") ? "assets" : SOLK_INSTALLED_ASSETS);
}

} // namespace

int main(int argc, char** argv)
{
    returnLargeBlocksWhenFreed();
    // The name and the version come before the options are read, because Qt's `--version` text is
    // made from them.
    QCoreApplication::setApplicationName("solk");
    QCoreApplication::setApplicationVersion(SOLK_VERSION);
    const Options options = readOptions(argc, argv);

    // The web view is loaded on first use, and needs this from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(":/solk/icon.png"));
    const FramePacer pacer(FRAMES_PER_SECOND);

    // A size from the command line is taken as it is, even if it exceeds the screen.
    const QSize size = options.size.value_or(phoneThatFits(*QGuiApplication::primaryScreen()));
    PlatformParts parts = desktopParts(options.settings, size);
    useDrawnDialogs(parts);
    parts.photoSource = std::make_unique<DrawnPhotoSource>();
    parts.webView = std::make_unique<EmbeddedWebView>();

    // The parts are moved from, so replacements such as the photo source have to be in place by
    // now.
    Preloader app(std::move(parts), assetFolder());
    app.window().setTitle("Solk");
    // Equal minimum and maximum sizes keep the user from resizing the window.
    app.window().setMinimumSize(size);
    app.window().setMaximumSize(size);
    app.window().show();
    return QGuiApplication::exec();
}
