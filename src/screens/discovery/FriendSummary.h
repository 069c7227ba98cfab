// What the picture of a Local Friend says about them, on a city's card and at the top of the profile.
#pragma once

#include "corbel/net/Json.h"

#include <QtQml/qqmlregistration.h>

struct FriendSummary
{
    Q_GADGET
    QML_VALUE_TYPE(friendSummary)
    Q_PROPERTY(QString pictureUrl MEMBER pictureUrl CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString price MEMBER price CONSTANT)
    Q_PROPERTY(int stars MEMBER stars CONSTANT)

public:
    /// A longer first name is cut short on a card.
    static constexpr int MAX_CARD_NAME_LENGTH = 10;

    [[nodiscard]] static FriendSummary forCard(const Json& record);
    [[nodiscard]] static FriendSummary forProfile(const Json& record);

    QString pictureUrl;
    QString name;
    /// Empty without a half-day fee.
    QString price;
    /// The index of the last lit star; -1 for none.
    int stars = -1;
};
