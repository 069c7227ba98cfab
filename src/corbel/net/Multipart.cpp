/*
 * Lays out each field and file as a part, then picks a boundary against the finished parts and
 * joins them with it. Building leaves the stored lists alone, so a form can be built again until
 * `clear` empties them.
 */
#include "corbel/net/Multipart.h"

#include "corbel/net/Json.h"
#include "platform/Platform.h"

namespace {

constexpr double MAX_BOUNDARY = 100'000'000;

QByteArray disposition(const QString& name)
{
    return "Content-Disposition: form-data; name=\"" + name.toUtf8() + '"';
}

QByteArray boundaryFor(const QByteArrayList& parts)
{
    // Whole parts are searched, file bytes included, since a boundary found inside one would end
    // that part early.
    while (true) {
        QByteArray boundary = QByteArray::number(qRound(Platform::random().fraction() * MAX_BOUNDARY));
        if (std::ranges::none_of(parts, [&](const QByteArray& part) { return part.contains(boundary); }))
            return boundary;
    }
}

} // namespace

void Multipart::addFields(const QJsonObject& fields)
{
    // A null, boolean, list or record has no text, so its field goes out empty.
    for (const QString& name : fields.keys())
        addField(name, Json(fields[name]).text());
}

void Multipart::clear()
{
    _fields.clear();
    _files.clear();
}

Multipart::Request Multipart::request() const
{
    QByteArrayList parts;
    for (const auto& [name, value] : _fields)
        parts << disposition(name) + "\r\n\r\n" + value.toUtf8();
    for (const File& file : _files) {
        parts << disposition(file.name) + "; filename=\"" + file.fileName.toUtf8() +
                     "\"\r\nContent-Type: " + file.mimeType.toUtf8() + "\r\n\r\n" + file.bytes;
    }

    const QByteArray boundary = boundaryFor(parts);
    QByteArray body;
    for (const QByteArray& part : std::as_const(parts))
        body += "--" + boundary + "\r\n" + part + "\r\n";
    // A form without parts is this closing line alone.
    body += "--" + boundary + "--\r\n";
    return {url, "multipart/form-data; boundary=" + boundary, body};
}
