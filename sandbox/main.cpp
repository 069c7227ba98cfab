// solk-sandbox: runs the stand-in for the outside services until it is ended.
#include "sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

// Returns the exit code, so that main() can report and leave in one statement.
int fail(const QString& reason)
{
    // The temporary stream flushes when it is destroyed at the end of the statement, before main()
    // returns.
    QTextStream(stderr) << "solk-sandbox: " << reason << '\n';
    return EXIT_FAILURE;
}

void printWelcome(const sandbox::Sandbox& running, bool hasOwnPassword)
{
    using namespace sandbox::demo;
    // A password from the command line is not repeated in the output; only the built-in one is
    // printed.
    QTextStream(stdout) << "The Solk sandbox listens on " << running.url() << '\n'
                        << "Settings for the app: " << running.settingsPath() << "\n\n"
                        << "Demo accounts (password: " << (hasOwnPassword ? "as given" : PASSWORD) << ")\n"
                        << "  " << TRAVELLER.email << "  a traveller with trips and messages\n"
                        << "  " << FRIEND.email << "     a Local Friend with bookings to answer\n"
                        << "  " << PENDING.email << "    a Local Friend who has yet to pay the fee\n\n"
                        << "Any card is taken, except " << DECLINED_CARD << ". Nothing is charged.\n";
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(SOLK_VERSION);

    const QCommandLineOption port("port", "The port on 127.0.0.1; 0, the default, takes any free one.", "N",
                                  "0");
    const QCommandLineOption data("data", "The folder that keeps the state and gets solk.ini.", "DIR");
    const QCommandLineOption password("password", "The password of the demo accounts.", "P",
                                      sandbox::demo::PASSWORD);
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the outside services of Solk, with demo data.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({port, data, password});
    // Ends the program itself after --help, --version or an unknown option. The version must be
    // set by then.
    parser.process(application);

    bool isPort = false;
    // toUShort() clears isPort for text and for numbers that do not fit: 70000 fails, 0 and 65535
    // pass.
    const sandbox::Options options{parser.value(data), parser.value(port).toUShort(&isPort),
                                   parser.value(password)};
    if (!isPort)
        return fail("--port must be a number from 0 to 65535");
    // --data has no default, so leaving it out gives an empty string here.
    if (options.dataDir.isEmpty())
        return fail("--data DIR is required");
    if (options.password.isEmpty())
        return fail("--password must not be empty");

    // Lives on the stack of main(), so it stays up for as long as exec() runs and is destroyed
    // after the event loop ends.
    const sandbox::Sandbox running(options);
    if (!running.error().isEmpty())
        return fail(running.error());
    printWelcome(running, parser.isSet(password));
    return QCoreApplication::exec();
}
