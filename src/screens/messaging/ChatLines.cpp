/*
 * Keeps server messages and waiting echoes in two lists and shows them as one, with echo number n
 * at row _messages.size() + n. History and new messages both retire echoes, matched by text.
 * Changes to the number of rows go through the begin and end calls that Qt requires around them,
 * so views stay in step.
 */
#include "screens/messaging/ChatLines.h"

#include "kit/ShownText.h"

void ChatLines::addHistory(const QList<ChatLine>& messages)
{
    for (const ChatLine& message : messages) {
        // Without a matching echo, findEcho() gives the list's size, which removeEchoAt() ignores.
        if (message.isOwn)
            removeEchoAt(findEcho(message.body));
    }
    insertMessages(messages);
}

void ChatLines::addMessage(const ChatLine& message)
{
    if (!message.isOwn || _echoes.isEmpty()) {
        insertMessages({message});
        return;
    }
    // The server may have tidied the text. Should this be a message from another device instead, it shows in
    // the echo's place, and the echo's own copy comes with a later poll.
    const qsizetype echo = findEcho(message.body);
    // The first echo already sits where the next message belongs, so it just changes lists. With
    // 10 messages and 2 echoes it is row 10 before and after; the total stays 12, and no model
    // signal is needed.
    if (echo == 0) {
        _messages << _echoes.takeFirst();
        return;
    }
    // When no text matches, the oldest echo gives way: with 2 echoes, a result of 2 becomes 0.
    removeEchoAt(echo < _echoes.size() ? echo : 0);
    insertMessages({message});
}

void ChatLines::addEcho(const ChatLine& echo)
{
    beginInsertRows({}, rowCount(), rowCount());
    _echoes << echo;
    endInsertRows();
}

void ChatLines::removeEcho(qint64 id)
{
    // An unknown id gives a position past the end, and nothing is removed.
    removeEchoAt(std::ranges::find(_echoes, id, &ChatLine::id) - _echoes.begin());
}

/// The number of echoes when there is none with that text.
qsizetype ChatLines::findEcho(const QString& body) const
{
    return std::ranges::find(_echoes, body, &ChatLine::body) - _echoes.begin();
}

void ChatLines::insertMessages(const QList<ChatLine>& messages)
{
    // An empty list would announce a last row before the first, which Qt doesn't allow.
    if (messages.isEmpty())
        return;
    // Both row numbers are inclusive: 2 messages added to 3 become rows 3 and 4, and the echoes
    // move down.
    beginInsertRows({}, int(_messages.size()), int(_messages.size() + messages.size() - 1));
    _messages << messages;
    endInsertRows();
}

void ChatLines::removeEchoAt(qsizetype position)
{
    if (position >= _echoes.size())
        return;
    const int row = int(_messages.size() + position);
    beginRemoveRows({}, row, row);
    _echoes.removeAt(position);
    endRemoveRows();
}

int ChatLines::rowCount(const QModelIndex& parent) const
{
    // A flat list has no rows beneath a row.
    return parent.isValid() ? 0 : int(_messages.size() + _echoes.size());
}

QVariant ChatLines::data(const QModelIndex& index, int role) const
{
    const qsizetype row = index.row();
    const ChatLine line =
        row < _messages.size() ? _messages.value(row) : _echoes.value(row - _messages.size());
    switch (role) {
    case Author:
        return ShownText::ofName(line.author);
    case Body:
        return ShownText::of(line.body);
    case Age:
        return ShownText::ofName(line.age);
    case IsOwn:
        return line.isOwn;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatLines::roleNames() const
{
    return {{Author, "author"}, {Body, "body"}, {Age, "age"}, {IsOwn, "isOwn"}};
}
