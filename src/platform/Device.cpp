#include "platform/Device.h"

#include "platform/Network.h"

#include <QRegularExpression>

bool Device::isTablet() const
{
    // Every screen counts as 326 dots per inch; four and a half inches across is no phone any more.
    constexpr double SCREEN_DPI = 326;
    constexpr double TABLET_MIN_INCHES = 4.5;
    return std::min(screenSize().width(), screenSize().height()) / SCREEN_DPI >= TABLET_MIN_INCHES;
}

bool Device::openAddress(const QString& address)
{
    // In "example.com:8080/page" what precedes the colon is a host, not a scheme.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d+(/|$))");
    const QString text = address.trimmed();
    const QUrl url(text.contains(scheme) ? text : "https://" + text);
    if (!isWebAddress(url) && !(url.isValid() && url.scheme() == u"mailto"))
        return false;
    openUrl(url);
    return true;
}
