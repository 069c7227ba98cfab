/*
 * Tests the reading of the settings file and the choice of addresses that a device opens. readWith
 * changes one line of the example file and reads the result, which is either Settings or a text
 * naming the faulty entry. The example therefore has to be valid by itself.
 */
#include "support/FakePlatform.h"

#include <QRegularExpression>
#include <QTemporaryFile>
#include <gmock/gmock.h>

namespace {

/// Reads the example file with the first line that begins with `key` replaced.
std::variant<Settings, QString> readWith(const QString& key, const QString& line)
{
    QFile example(SOLK_SOURCE_DIR "/solk.example.ini");
    example.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(example.readAll());
    // Matches from the line's start to its end, so an entry that is commented out needs its
    // semicolon in the key, as in ";latitude"; replacing that line puts the entry in force.
    const auto match = QRegularExpression("^" + key + ".*$", QRegularExpression::MultilineOption).match(text);
    text.replace(match.capturedStart(), match.capturedLength(), line);

    QTemporaryFile file;
    file.open();
    file.write(text.toUtf8());
    // Settings::read opens the file by name, so buffered text has to be written out first.
    file.flush();
    return Settings::read(file.fileName());
}

TEST(Settings, NamesWhatIsMissingOrMalformed)
{
    const struct
    {
        // An empty line stands for a removed entry. The host 127.0.0.1.evil.example merely begins
        // like the loopback address and is refused, and a latitude without a longitude is
        // incomplete.
        QString key, line, named;
    } cases[] = {
        {"site_url", "", "services/site_url is missing"},
        {"api_url", "api_url = http://www.solk.example/api/v1/", "services/api_url must be an https"},
        {"api_url", "api_url = http://127.0.0.1.evil.example/", "services/api_url must be an https"},
        {"tile_mirror_3", "tile_mirror_3 = file:///etc", "map/tile_mirror_3"},
        {"private_key", "private_key = TopSecret", "upload/private_key"},
        {"sender_number", "sender_number = 123", "push/sender_number"},
        {";latitude", "latitude = 91\nlongitude = 0", "desktop/latitude"},
        {";latitude", "latitude = 10", "desktop/longitude is missing"},
        {"skype_name", "what is this", "neither a [section] nor a key"},
    };
    for (const auto& [key, line, named] : cases) {
        const auto result = readWith(key, line);
        ASSERT_TRUE(std::holds_alternative<QString>(result)) << line;
        EXPECT_THAT(std::get<QString>(result).toStdString(), testing::HasSubstr(named.toStdString()));
        // The message names the key but must not repeat the private value.
        EXPECT_FALSE(std::get<QString>(result).contains("TopSecret"));
    }
    EXPECT_TRUE(std::get<QString>(Settings::read("/no/such.ini")).contains("/no/such.ini"));
}

TEST(Settings, TakesLoopbackHttpAndEvensOutTrailingSlashes)
{
    // Plain http passes for loopback hosts. A slash is added to apiUrl where it lacks one, and
    // taken off the end of siteUrl.
    EXPECT_EQ(std::get<Settings>(readWith("api_url", "api_url=http://127.0.0.1:81/api/v1")).apiUrl,
              "http://127.0.0.1:81/api/v1/");
    EXPECT_EQ(std::get<Settings>(readWith("site_url", "site_url=http://localhost/")).siteUrl,
              "http://localhost");
    EXPECT_EQ(exampleSettings().twitter.text, "@solk");
}

TEST(Device, OpensOnlyWebAndMailAddresses)
{
    FakeDevice device;
    // Spaces are trimmed and a missing scheme becomes https. "a.example:8080/me" is the hard case,
    // since the part before the colon could be read as a scheme. Other schemes, a bare path and an
    // empty text open nothing.
    for (const char* address : {"https://a.example/x?y=1", "http://a.example", "mailto:me@a.example",
                                " a.example/me ", "a.example:8080/me", "file:///etc/passwd",
                                "javascript:alert(1)", "smb://a.example/share", "/etc/passwd", ""})
        device.openAddress(address);
    EXPECT_EQ(device.opened,
              (QStringList{"https://a.example/x?y=1", "http://a.example", "mailto:me@a.example",
                           "https://a.example/me", "https://a.example:8080/me"}));
}

} // namespace
