// A person's languages, interests and social networks at a glance. On the user's own panel each use of a
// selector saves at once.
#pragma once

#include "screens/base/BaseScreen.h"
#include "screens/profile/Selectors.h"

class AboutMeScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool hasPerson MEMBER _hasPerson NOTIFY personChanged)
    Q_PROPERTY(bool canEdit MEMBER _canEdit NOTIFY personChanged)
    Q_PROPERTY(Selector* languages READ languages CONSTANT)
    Q_PROPERTY(Selector* interests READ interests CONSTANT)
    Q_PROPERTY(Selector* social READ social CONSTANT)

public:
    /// Takes a person's record; anything else means the signed-in user.
    void setData(const ScreenData& data) override;

    [[nodiscard]] Selector* languages() { return &_languages; }
    [[nodiscard]] Selector* interests() { return &_interests; }
    [[nodiscard]] Selector* social() { return &_social; }

    Q_INVOKABLE void uploadPhoto();

signals:
    void personChanged();

private:
    void showOwn();
    void showOther(const Json& person);
    void save();

    bool _hasPerson = false;
    bool _canEdit = false;
    LanguageSelect _languages{this};
    InterestsSelect _interests{this};
    SocialSelect _social{this};
};
