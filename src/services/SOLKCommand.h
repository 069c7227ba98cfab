// The base of every REST command: the app's defaults, the authentication headers, the spinner and the toasts.
#pragma once

#include "corbel/net/ServiceCommand.h"

class SOLKCommand : public ServiceCommand
{
public:
    /// The signed-in user's credentials; both empty while nobody is signed in.
    static inline QString TOKEN;
    static inline QString EMAIL;

    void load() override;

protected:
    enum class Headers {
        /// The JSON content type with its character set, and the credentials.
        Default,
        /// The credentials alone.
        Empty,
        /// The content type alone, wherever the request goes.
        Anonymous,
    };

    struct Operation
    {
        QByteArray method = "post";
        QString url;
        QJsonObject payload;
        /// The fields of a form that go out in this order, before those of `payload`.
        QList<std::pair<QString, QString>> fields;
        Headers headers = Headers::Default;
        Type type = Type::Json;
        std::chrono::milliseconds timeout = 60s;
        /// Shown while the request runs; the empty text is a spinner without words.
        std::optional<QString> spinner;
        QString successToast;
        QString failureToast;
        /// The reply holds the user's own records. Once they have signed out it reaches nobody, not even a
        /// screen that is still sliding out.
        bool isPersonal = false;
    };

    explicit SOLKCommand(const Operation& operation);

    /// An address under the API or the web site. Each "{}" of `path` takes the next of `values`, encoded.
    [[nodiscard]] static QString api(const QString& path, const QStringList& values = {});
    [[nodiscard]] static QString site(const QString& path, const QStringList& values = {});

    /// Takes a reply into the session, between the toast and `onComplete`. Skipped when the user who sent
    /// the request has signed out since.
    virtual void updateSession(const Json& /*reply*/) {}

    void onLoaderComplete(const Json& reply) override;
    void onLoaderError(const ServiceFailure& failure) override;

private:
    [[nodiscard]] static Request requestFor(const Operation& operation);
    void endFeedback(const QString& toast) const;

    std::optional<QString> _spinner;
    QString _successToast;
    QString _failureToast;
    bool _isPersonal;
    QString _sentWithToken = TOKEN;
};

/// Adds a member that the server must not receive empty.
void insertUnlessEmpty(QJsonObject& record, const QString& key, const QString& value);
