// The client of the signed upload service, which stores the app's photos.
#pragma once

#include "corbel/net/ServiceCommand.h"
#include "platform/Singleton.h"

class Kilnpath : public Singleton<Kilnpath>
{
public:
    /// `apiurl` ends in "/".
    static void initialize(const QString& publickey, const QString& privatekey, const QString& apiurl);

    /// Adds `section`, `action` and the public key to `postdata`, signs it off the UI thread and posts it.
    /// The callbacks are dropped with `owner`; the request is not.
    static void sendAPIRequest(const QString& section, const QString& action, QJsonObject postdata,
                               QObject* owner, std::function<void(const Json&)> complete = {},
                               std::function<void(const ServiceFailure&)> error = {});

private:
    QString APIURL;
    QString PUBLICKEY;
    QString PRIVATEKEY;
};
