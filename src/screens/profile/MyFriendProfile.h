// A read-only summary of the signed-in user's Local Friend profile.
#pragma once

#include "screens/base/BaseScreen.h"

class MyFriendProfile : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(QString pictureUrl MEMBER _pictureUrl CONSTANT)
    /// Each row is a caption and its value.
    Q_PROPERTY(QVariantList identity MEMBER _identity CONSTANT)
    Q_PROPERTY(QVariantList details MEMBER _details CONSTANT)

public:
    void initialize() override;

private:
    QString _pictureUrl;
    QVariantList _identity;
    QVariantList _details;
};
