// The main function of every test program. Any Qt or QML warning fails the test it happens in.
#include "support/Headless.h"

#include <gmock/gmock.h>

namespace {

/// What Qt 6.4's web engine says of itself when it starts, here without a graphics card.
bool isWebEngineNotice(const QString& message)
{
    return message.startsWith(u"No suitable graphics backend found") ||
           (message.startsWith(u"QWebEngine") && message.endsWith(u"You should not use it as a QML type."));
}

void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const std::string line = qFormatLogMessage(type, context, message).toStdString();
    if (type == QtDebugMsg || type == QtInfoMsg || isWebEngineNotice(message))
        std::cerr << line << '\n';
    else
        ADD_FAILURE() << "Unexpected warning: " << line;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const Headless application(argc, argv);
    const QtMessageHandler previous = qInstallMessageHandler(failOnWarning);
    const int status = RUN_ALL_TESTS();
    qInstallMessageHandler(previous);
    return status;
}
