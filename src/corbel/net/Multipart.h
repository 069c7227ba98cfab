// Builds the body of a multipart form post.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QUrl>

class Multipart
{
public:
    struct File
    {
        QString name;
        QByteArray bytes;
        QString mimeType;
        QString fileName;
    };

    struct Request
    {
        QUrl url;
        QByteArray contentType;
        QByteArray body;
    };

    explicit Multipart(QUrl target = {}) : url(std::move(target)) {}

    void addFields(const QJsonObject& fields);
    void addField(const QString& name, const QString& value) { _fields.append({name, value}); }
    void addFile(File file) { _files.append(std::move(file)); }
    void clear();

    /// Fields first, then files, each in the order added, between a boundary that none of them contains.
    [[nodiscard]] Request request() const;

    QUrl url;

private:
    QList<std::pair<QString, QString>> _fields;
    QList<File> _files;
};
