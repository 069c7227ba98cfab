// Every address, key and identifier of a deployment, read from one INI file (see solk.example.ini).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

struct Settings
{
    struct SocialPage
    {
        QString text;
        QString url;
    };

    struct Position
    {
        double latitude = 0;
        double longitude = 0;
    };

    // Base addresses have no trailing "/", except `apiUrl` and `uploadUrl`, which always have one.
    QString apiUrl;
    QString siteUrl;
    QString geocodingUrl;
    QStringList tileMirrors;

    QString uploadUrl;
    QString uploadPublicKey;
    QString uploadPrivateKey;

    QString imageStoreUrl;
    QString cityPictureUrl;
    QString cataloguePictureUrl;
    QString defaultAvatarUrl;

    QString socialLoginAppId;
    QString pushAppId;
    QString pushSenderNumber;
    QString datePickerExtensionId;

    QString contactEmail;
    QString skypeName;
    SocialPage facebook;
    SocialPage twitter;
    SocialPage youtube;
    SocialPage instagram;
    QString blogUrl;

    /// Where the desktop's social login and push find the sandbox; empty leaves them unsupported.
    QString sandboxUrl;
    /// Stands in for the position sensor.
    std::optional<Position> fixedPosition;

    /// The settings of the file, or a message that names what is missing or malformed.
    [[nodiscard]] static std::variant<Settings, QString> read(const QString& path);
};
