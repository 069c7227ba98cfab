// The second step of signing up: a profile photo, which may be left out.
#pragma once

#include "screens/base/Screen.h"

#include <QImage>

class SignUpStepTwo : public Screen, public IBaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(QImage photo READ photo NOTIFY photoChanged)

public:
    /// The registration's reply holds nothing that the session doesn't.
    void setData(const ScreenData& /*data*/) override {}

    /// As it will be uploaded; null until one was picked.
    [[nodiscard]] QImage photo() const { return _photo; }

    Q_INVOKABLE void selectFromGallery();
    Q_INVOKABLE void takeSelfie();
    Q_INVOKABLE void submit();

signals:
    void photoChanged();

private:
    void awaitPhoto();

    QImage _photo;
};
