/*
 * Turns the INI text into a filled Settings value or a single message. The reader first parses the
 * whole file into a flat table keyed "section/key"; its getters then look a value up, check it and
 * hand it back even when it is bad. Because a failed check only leaves a complaint behind, read()
 * can run straight through and decide once, at the end. The first complaint wins, so a malformed
 * line is reported before any missing or ill-formed setting, and those in the order of the
 * lookups.
 */
#include "platform/Settings.h"

#include "platform/Network.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>

namespace {

constexpr int TILE_MIRROR_COUNT = 4;
constexpr double MAX_LATITUDE = 90;
constexpr double MAX_LONGITUDE = 180;

// QHostAddress parses numeric addresses only, so the name "localhost" needs its own comparison.
bool isLoopback(const QUrl& url)
{
    return url.host() == u"localhost" || QHostAddress(url.host()).isLoopback();
}

/// Hands out checked values and remembers the first complaint. QSettings won't do: it gives commas,
/// quotes and "@" meanings of their own.
class IniReader
{
public:
    explicit IniReader(const QString& text)
    {
        QString section;
        int number = 0;
        for (const QString& rawLine : text.split('\n')) {
            // Blank lines and comments count too, so the number in a complaint matches what an
            // editor shows.
            ++number;
            const QString line = rawLine.trimmed();
            if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
                continue;
            // The split is at the first "=", so "a = b=c" stores "b=c" under "a". A line that
            // starts with "=" has no key and is refused. When a key comes twice in a section, the
            // later value replaces the earlier.
            if (line.startsWith('[') && line.endsWith(']'))
                section = line.sliced(1, line.size() - 2).trimmed();
            else if (const qsizetype equals = line.indexOf('='); equals > 0)
                _values.insert(section + '/' + line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
            else
                complain(QString("line %1 is neither a [section] nor a key = value").arg(number));
        }
    }

    [[nodiscard]] QString complaint() const { return _complaint; }
    // A key with nothing after its "=" counts as missing, just like one that isn't there.
    [[nodiscard]] bool has(const QString& key) const { return !_values.value(key).isEmpty(); }

    QString text(const QString& key)
    {
        if (!has(key))
            complain("the setting " + key + " is missing");
        return _values.value(key);
    }

    QString matching(const QString& key, const QString& pattern, const QString& form)
    {
        QString value = text(key);
        // The anchored pattern must cover the whole value: 13 digits fail "[0-9]{12}" although 12
        // of them would match. For a missing value this check fails as well, but text() has
        // complained already and that message stays.
        require(value.contains(QRegularExpression(QRegularExpression::anchoredPattern(pattern))), key, form);
        return value;
    }

    QString address(const QString& key)
    {
        QString value = text(key);
        const QUrl url(value, QUrl::StrictMode);
        require(isWebAddress(url) && (url.scheme() == u"https" || isLoopback(url)), key,
                "an https address (http is taken for loopback only)");
        return value;
    }

    // Callers append paths to the result, which would end up inside a query or fragment if the
    // value had one. All trailing slashes go, so a path "x//" becomes "x".
    QString base(const QString& key)
    {
        QString value = address(key);
        require(!value.contains('?') && !value.contains('#'), key, "an address without a query");
        while (value.endsWith('/'))
            value.chop(1);
        return value;
    }

    double degrees(const QString& key, double limit)
    {
        bool isNumber = false;
        const double value = text(key).toDouble(&isNumber);
        // The limit itself is accepted: 90 passes as a latitude, 90.5 doesn't. "nan" parses as a
        // number but fails the comparison, so it is refused too.
        require(isNumber && std::abs(value) <= limit, key, QString("a number from -%1 to %1").arg(limit));
        return value;
    }

    Settings::SocialPage page(const QString& network)
    {
        // Braces evaluate from left to right, so a missing text is reported ahead of a bad
        // address.
        return {text("contact/" + network + "_text"), address("contact/" + network + "_url")};
    }

private:
    void require(bool holds, const QString& key, const QString& form)
    {
        if (!holds)
            complain("the setting " + key + " must be " + form);
    }

    void complain(const QString& complaint)
    {
        // Later complaints are often mere consequences of the first, as when an absent value also
        // fails its format check.
        if (_complaint.isEmpty())
            _complaint = complaint;
    }

    QHash<QString, QString> _values;
    QString _complaint;
};

} // namespace

std::variant<Settings, QString> Settings::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return path + ": " + file.errorString();

    IniReader ini(QString::fromUtf8(file.readAll()));
    Settings settings;
    // base() has removed whatever slashes the file gave, so exactly one ends the address.
    settings.apiUrl = ini.base("services/api_url") + '/';
    settings.siteUrl = ini.base("services/site_url");
    settings.geocodingUrl = ini.base("services/geocoding_url");
    for (int mirror = 1; mirror <= TILE_MIRROR_COUNT; ++mirror)
        settings.tileMirrors << ini.base(QString("map/tile_mirror_%1").arg(mirror));

    const QString keyPattern = "[a-z0-9]{20}";
    const QString keyForm = "20 lower-case letters and digits";
    settings.uploadUrl = ini.base("upload/url") + '/';
    settings.uploadPublicKey = ini.matching("upload/public_key", keyPattern, keyForm);
    settings.uploadPrivateKey = ini.matching("upload/private_key", keyPattern, keyForm);

    settings.imageStoreUrl = ini.base("pictures/image_store_url");
    settings.cityPictureUrl = ini.base("pictures/city_picture_url");
    settings.cataloguePictureUrl = ini.base("pictures/catalogue_picture_url");
    settings.defaultAvatarUrl = ini.address("pictures/default_avatar_url");

    settings.socialLoginAppId = ini.matching("social_login/app_id", "[0-9]+", "decimal digits");
    // The pattern takes either letter case and wants groups of 8, 4, 4, 4 and 12 hexadecimal
    // digits with hyphens between them.
    settings.pushAppId =
        ini.matching("push/app_id", "(?i)[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}", "a UUID");
    settings.pushSenderNumber = ini.matching("push/sender_number", "[0-9]{12}", "12 decimal digits");
    // At least one dot is required: "date.picker" passes, "picker" doesn't.
    settings.datePickerExtensionId =
        ini.matching("date_picker/extension_id", "[\\w-]+(\\.[\\w-]+)+", "a reverse-domain identifier");

    settings.contactEmail = ini.matching("contact/email", "[^@\\s]+@[^@\\s]+", "an e-mail address");
    settings.skypeName = ini.text("contact/skype_name");
    settings.facebook = ini.page("facebook");
    settings.twitter = ini.page("twitter");
    settings.youtube = ini.page("youtube");
    settings.instagram = ini.page("instagram");
    settings.blogUrl = ini.address("contact/blog_url");

    if (ini.has("desktop/sandbox_url"))
        settings.sandboxUrl = ini.base("desktop/sandbox_url");
    // Either coordinate alone enters the branch, so that a lone latitude draws a complaint about
    // the missing longitude instead of being ignored.
    if (ini.has("desktop/latitude") || ini.has("desktop/longitude"))
        settings.fixedPosition = Position{ini.degrees("desktop/latitude", MAX_LATITUDE),
                                          ini.degrees("desktop/longitude", MAX_LONGITUDE)};

    // One complaint discards all the settings; a caller never gets a partly valid set.
    if (!ini.complaint().isEmpty())
        return path + ": " + ini.complaint();
    return settings;
}
