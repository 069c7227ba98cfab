/*
 * Builds a conversation from a server record, or from two ids by wrapping them in a record of the
 * same shape.
 */
#include "model/chat/ChatVO.h"

#include "platform/Platform.h"

namespace {

QDateTime localTimeOf(const QString& text)
{
    // 19 characters: of "2020-05-01T10:20:30.000Z" the fraction and the zone are cut off, so no
    // conversion to local time takes place.
    constexpr qsizetype DIGITS_LENGTH = std::string_view("YYYY-MM-DDTHH:MM:SS").size();
    const QDateTime time = QDateTime::fromString(text.left(DIGITS_LENGTH), Qt::ISODate);
    return time.isValid() ? time : Platform::clock().now();
}

} // namespace

ChatVO::ChatVO(const Json& record)
    : date(localTimeOf(record["last_created_at"].text())), unread(record["unread"].isTrue()),
      userId(record["user_id"].text()), friendId(record["friend_id"].text())
{}

ChatVO::ChatVO(const QString& user_id, const QString& friend_id)
    : ChatVO(QJsonObject{{"user_id", user_id}, {"friend_id", friend_id}})
{}
