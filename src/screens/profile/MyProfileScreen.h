// The signed-in user's own profile: the photo, the completion gauge and the editor, and for a Local Friend
// also the reviews and the tips.
#pragma once

#include "components/profile/ProfileLists.h"
#include "screens/base/BaseScreen.h"
#include "screens/profile/ProfileEditor.h"

// Binds the session's profile to QML. The editor, the tabs and the lists are members, so the
// pointers handed to QML live as long as the screen. The plain values get their content in
// initialize.
class MyProfileScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool isLocalFriend MEMBER _isLocalFriend CONSTANT)
    Q_PROPERTY(QString photoUrl MEMBER _photoUrl NOTIFY photoChanged)
    Q_PROPERTY(int completion MEMBER _completion CONSTANT)
    Q_PROPERTY(bool isComplete READ isComplete CONSTANT)
    Q_PROPERTY(Choice* tabs READ tabs CONSTANT)
    Q_PROPERTY(ProfileEditor* editor READ editor CONSTANT)
    Q_PROPERTY(ReviewsList* reviews READ reviews CONSTANT)
    Q_PROPERTY(TipsList* tips READ tips CONSTANT)
    Q_PROPERTY(QString footerLabel READ footerLabel NOTIFY footerChanged)

public:
    // The values are tab positions and must match the order of the labels set in initialize.
    enum Tab { ProfileTab, AboutTab, ReviewsTab, TipsTab };
    Q_ENUM(Tab)

    static inline const QString SHOW_PAYMENT_DATA = "showPaymentData";

    void initialize() override;
    void saveEdits() override;
    // Hands unsaved edits to the session and cuts the editor off from the session's signals.
    void onLeave() override { _editor.leave(); }

    [[nodiscard]] bool isEditing() const { return _editor.isEditing(); }
    // An exact comparison, which works because the weights in the field table add up to 100 for
    // both roles.
    [[nodiscard]] bool isComplete() const { return _completion == ProfileFields::COMPLETE; }
    [[nodiscard]] Choice* tabs() { return &_tabs; }
    [[nodiscard]] ProfileEditor* editor() { return &_editor; }
    [[nodiscard]] ReviewsList* reviews() { return &_reviews; }
    [[nodiscard]] TipsList* tips() { return &_tips; }
    [[nodiscard]] QString footerLabel() const;

    /// What the gauge's callout says at this moment.
    Q_INVOKABLE QString missingText() const;
    // Works both ways: it opens edit mode, or closes it and saves if something has changed.
    Q_INVOKABLE void onEditClick() { _editor.toggle(); }
    Q_INVOKABLE void onFooterClick();
    Q_INVOKABLE void choosePhoto();
    Q_INVOKABLE void createTip() { dispatchEvent("createTip"); }
    Q_INVOKABLE void logout();

signals:
    void photoChanged();
    void footerChanged();

private:
    void onGetPhoto(const QImage& photo);

    bool _isLocalFriend = false;
    // True if the friend state was PENDING at initialize. Outside edit mode it turns the footer
    // into the payment button.
    bool _owesFee = false;
    QString _photoUrl;
    int _completion = 0;
    Choice _tabs{this};
    // Its constructor already reads the session and may restore a draft in edit mode, before
    // initialize runs. The footer is still right, since its label asks the editor for the current
    // mode.
    ProfileEditor _editor{this};
    ReviewsList _reviews{this};
    TipsList _tips{this};
};
