// The form with which a traveller applies to become a Local Friend. It leads on to the registration fee.
#pragma once

#include "components/profile/CheckList.h"
#include "screens/base/BaseScreen.h"

class BecomeFriendScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(Choice* city MEMBER _city CONSTANT)
    Q_PROPERTY(TextField* fee MEMBER _fee CONSTANT)
    Q_PROPERTY(TextField* name MEMBER _name CONSTANT)
    Q_PROPERTY(TextField* email MEMBER _email CONSTANT)
    Q_PROPERTY(TextField* phone MEMBER _phone CONSTANT)
    Q_PROPERTY(CheckList* languages MEMBER _languages CONSTANT)
    Q_PROPERTY(CheckList* interests MEMBER _interests CONSTANT)
    Q_PROPERTY(TextField* discountCode MEMBER _discountCode CONSTANT)
    Q_PROPERTY(Toggle* agreement MEMBER _agreement CONSTANT)
    Q_PROPERTY(QString photoUrl MEMBER _photoUrl CONSTANT)

public:
    void initialize() override;

    Q_INVOKABLE void openTerms() const;
    Q_INVOKABLE void apply();

private:
    QList<CityVO> _cities;
    Choice* _city = new Choice(this);
    TextField* _fee = new TextField(this);
    TextField* _name = new TextField(this);
    TextField* _phone = new TextField(this);
    TextField* _discountCode = new TextField(this);
    Toggle* _agreement = new Toggle(this);
    // The form shows these three, but an application has no place for them.
    TextField* _email = new TextField(this);
    CheckList* _languages = new CheckList(ENUMS::LANGUAGES, this);
    CheckList* _interests = new CheckList(ENUMS::INTEREST, this);
    QString _photoUrl;
    bool _isSent = false;
};
