// Local stores as JSON files, and the remembered password in the desktop's keyring.
#pragma once

#include "platform/Storage.h"

#include <QDir>

class FileStores : public LocalStores
{
public:
    explicit FileStores(const QString& folder) : _folder(folder) {}

    [[nodiscard]] QJsonObject read(const QString& name) const override;
    void write(const QString& name, const QJsonObject& values) override;

private:
    [[nodiscard]] QString pathOf(const QString& name) const { return _folder.filePath(name + ".json"); }

    QDir _folder;
};

/// Without a keyring the password is simply not remembered; it never goes to a file.
class KeyringCredentials : public Credentials
{
public:
    void readPassword(QObject* owner, std::function<void(const QString&)> done) override;
    void writePassword(const QString& password) override;
    void erasePassword() override;
};
