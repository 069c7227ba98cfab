// The signed-in user's conversations, one row for each pair of traveller and Local Friend.
#pragma once

#include "kit/ObjectListModel.h"
#include "screens/base/BaseScreen.h"

class MessagesBoardScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(ObjectListModel* rows MEMBER _rows CONSTANT)
    /// The server has said that there are no conversations.
    Q_PROPERTY(bool isEmpty MEMBER _isEmpty NOTIFY loaded)

public:
    static inline const QString DISCOVER_SCREEN = "discoverScreen";

    void initialize() override;

    Q_INVOKABLE void discover() { dispatchEvent(DISCOVER_SCREEN); }

signals:
    void loaded();

private:
    void showConversations(const QList<Json>& records);

    ObjectListModel* _rows = new ObjectListModel(this);
    bool _isEmpty = false;
};
