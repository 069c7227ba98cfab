// The ways to reach Solk: by mail, by applying as a Local Friend, and on social networks.
#pragma once

#include "kit/ObjectListModel.h"
#include "screens/base/BaseScreen.h"

// One contact row: three texts that stay fixed, and a signal for its activation. The row doesn't
// know what it leads to, since ContactUsScreen connects the signal to an action or leaves it
// unconnected.
class ContactItemContainer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the contact screen")
    Q_PROPERTY(QString icon MEMBER _icon CONSTANT)
    Q_PROPERTY(QString title MEMBER _title CONSTANT)
    Q_PROPERTY(QString description MEMBER _description CONSTANT)

public:
    // The texts must be complete here, because their properties are CONSTANT and have no change
    // signal.
    ContactItemContainer(QString icon, QString title, QString description)
        : _icon(std::move(icon)), _title(std::move(title)), _description(std::move(description))
    {}

signals:
    void triggered();

private:
    QString _icon;
    QString _title;
    QString _description;
};

class ContactUsScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(ObjectListModel* rows READ rows CONSTANT)

public:
    void initialize() override;

    [[nodiscard]] ObjectListModel* rows() { return &_rows; }

private:
    void becomeLocalFriend();

    // Empty until initialize has run.
    ObjectListModel _rows{this};
};
