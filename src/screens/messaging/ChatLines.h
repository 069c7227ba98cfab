// The lines of a conversation: the server's messages, oldest first, and below them the echoes of what the
// user has sent and the server has not yet reported. Lines are plain values, so thousands of them cost
// little.
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

struct ChatLine
{
    /// The server's id of a message; for an echo, a number of the screen's own.
    qint64 id = 0;
    QString author;
    QString body;
    QString age;
    bool isOwn = false;
};

class ChatLines : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the conversation screen")

public:
    using QAbstractListModel::QAbstractListModel;

    /// Messages from before the visit. One of the user's own ends the wait of an echo with its very text.
    void addHistory(const QList<ChatLine>& messages);
    /// One of the user's own takes the place of an echo, if one is waiting.
    void addMessage(const ChatLine& message);

    void addEcho(const ChatLine& echo);
    void removeEcho(qint64 id);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { Author = Qt::UserRole, Body, Age, IsOwn };

    [[nodiscard]] qsizetype findEcho(const QString& body) const;
    void insertMessages(const QList<ChatLine>& messages);
    void removeEchoAt(qsizetype position);

    QList<ChatLine> _messages;
    QList<ChatLine> _echoes;
};
