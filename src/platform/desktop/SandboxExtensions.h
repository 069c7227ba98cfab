// A desktop has no social login or push of its own. These use the sandbox's stand-ins when the settings name
// one, and otherwise report themselves unsupported.
#pragma once

#include "platform/Clock.h"
#include "platform/Push.h"
#include "platform/SocialLogin.h"

#include <optional>

class SandboxSocialLogin : public SocialLogin
{
public:
    explicit SandboxSocialLogin(QString sandboxUrl) : _sandboxUrl(std::move(sandboxUrl)) {}

    [[nodiscard]] bool isSupported() const override { return !_sandboxUrl.isEmpty(); }
    [[nodiscard]] bool isFacebookSupported() const override { return isSupported(); }
    void initializeFacebook(const QString& appId) override { _appId = appId; }
    void authenticate(const QString& permissions) override;
    [[nodiscard]] bool isAuthenticated() const override { return !_token.isEmpty(); }
    [[nodiscard]] QString accessToken() const override { return _token; }

private:
    QString _sandboxUrl;
    QString _appId;
    QString _token;
    bool _isAuthenticating = false;
};

/// Polls for the notifications of the tagged user.
class SandboxPush : public Push
{
public:
    static constexpr std::chrono::milliseconds POLL_INTERVAL = 2s;

    explicit SandboxPush(QString sandboxUrl) : _sandboxUrl(std::move(sandboxUrl)) {}

    [[nodiscard]] bool isAvailable() const override { return !_sandboxUrl.isEmpty(); }
    void initialize(const QString& appId, const QString& /*senderNumber*/) override { _appId = appId; }
    void sendTags(const QMap<QString, QString>& tags) override;

private:
    void poll();

    QString _sandboxUrl;
    QString _appId;
    QString _userId;
    /// The serial of the last notification seen; unknown until the first poll has answered.
    std::optional<qint64> _last;
    /// Owns the poll under way and the wait for the next.
    std::unique_ptr<QObject> _polling;
};
