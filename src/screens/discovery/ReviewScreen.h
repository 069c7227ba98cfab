// The form on which a user gives a Local Friend one to five stars and a comment.
#pragma once

#include "kit/Fields.h"
#include "kit/ShownText.h"
#include "screens/base/BaseScreen.h"

class ReviewScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool hasFriend READ hasFriend NOTIFY friendChanged)
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY friendChanged)
    Q_PROPERTY(QString name READ name NOTIFY friendChanged)
    Q_PROPERTY(QString city READ city NOTIFY friendChanged)
    Q_PROPERTY(QString date READ date CONSTANT)
    /// 0 to 4, for one to five stars.
    Q_PROPERTY(int stars MEMBER _stars NOTIFY starsChanged)
    Q_PROPERTY(TextField* comments READ comments CONSTANT)

public:
    static inline const QString RATE_SUCCESS = "rateSu";

    void setData(const ScreenData& data) override;

    [[nodiscard]] bool hasFriend() const { return std::holds_alternative<FriendData>(_data); }
    [[nodiscard]] QString pictureUrl() const { return _friend["image"].picture(); }
    [[nodiscard]] QString name() const { return ShownText::ofName(_friend["name"].text()); }
    [[nodiscard]] QString city() const { return ShownText::ofName(_friend["city"]["name"].text()); }
    [[nodiscard]] static QString date();
    [[nodiscard]] TextField* comments() { return &_comments; }

    Q_INVOKABLE void onRateClick();

signals:
    void friendChanged();
    void starsChanged();

private:
    Json _friend;
    int _stars = 0;
    TextField _comments{this};
    /// The spinner alone can't prevent a second tap: it stays hidden while a city is still loading.
    bool _isSent = false;
};
