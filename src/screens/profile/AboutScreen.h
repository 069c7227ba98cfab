// Tells what Solk is and why. The text is in its view.
#pragma once

#include "screens/base/BaseScreen.h"

class AboutScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")

public:
    AboutScreen() { setTitle("ABOUT US"); }
};
