// Thanks the user for a review. The shell still holds the Local Friend, so the profile needs no data from
// here.
#pragma once

#include "screens/base/BaseScreen.h"

class RateComplete : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")

public:
    static inline const QString SHOW_FRIEND = "showFriend";

    /// It has no header.
    void initialize() override {}

    Q_INVOKABLE void onDiscover() { dispatchEvent(SHOW_FRIEND); }
};
