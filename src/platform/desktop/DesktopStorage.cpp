/*
 * Keeps the named stores as JSON files and the password in the system keyring. Store calls finish
 * before they return, while keyring calls only start a job that completes later through the event
 * loop.
 */
#include "platform/desktop/DesktopStorage.h"

#include <QJsonDocument>
#include <QSaveFile>
#include <qt6keychain/keychain.h>

namespace {

/// A job that deletes itself. QtKeychain runs jobs one at a time, in the order they were started.
template <typename Job>
Job* passwordJob()
{
    auto* job = new Job("Solk");
    job->setKey("remembered-password");
    // Without a usable keyring the job fails instead of falling back to unencrypted storage.
    job->setInsecureFallback(false);
    return job;
}

} // namespace

QJsonObject FileStores::read(const QString& name) const
{
    QFile file(pathOf(name));
    // Damaged JSON parses to a null document, whose object is empty, so it reads the same as a
    // missing file.
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

void FileStores::write(const QString& name, const QJsonObject& values)
{
    // The data goes to a temporary file that replaces the old one only on commit, so a failed
    // write leaves the former store intact.
    QSaveFile file(pathOf(name));
    if (!_folder.mkpath(".") || !file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(QJsonDocument(values).toJson());
    file.commit();
}

void KeyringCredentials::readPassword(QObject* owner, std::function<void(const QString&)> done)
{
    auto* job = passwordJob<QKeychain::ReadPasswordJob>();
    // With the owner as context, the callback is dropped if the owner is destroyed before the job
    // ends.
    QObject::connect(job, &QKeychain::Job::finished, owner, [job, done = std::move(done)] {
        done(job->error() == QKeychain::NoError ? job->textData() : QString());
    });
    job->start();
}

void KeyringCredentials::writePassword(const QString& password)
{
    auto* job = passwordJob<QKeychain::WritePasswordJob>();
    job->setTextData(password);
    job->start();
}

void KeyringCredentials::erasePassword()
{
    passwordJob<QKeychain::DeletePasswordJob>()->start();
}
