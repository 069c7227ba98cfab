// One Local Friend as travellers and visitors see them, and the place to book, message or rate them.
#pragma once

#include "components/ConversationOpener.h"
#include "components/profile/ProfileLists.h"
#include "kit/Fields.h"
#include "kit/ShownText.h"
#include "screens/base/BaseScreen.h"
#include "screens/discovery/FriendContacts.h"
#include "screens/discovery/FriendSummary.h"

// Shows one record through read-only properties. The texts are not stored: their getters read
// _friend at each call, so a single friendChanged() after a new record is enough to refresh them.
// Contacts, tabs, reviews and tips are members that stay the same objects throughout, hence their
// constant properties. The footer's label follows the tab instead of the friend and has a signal
// of its own.
class FriendProfileScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool hasFriend READ hasFriend NOTIFY friendChanged)
    Q_PROPERTY(FriendSummary summary READ summary NOTIFY friendChanged)
    Q_PROPERTY(QString languages READ languages NOTIFY friendChanged)
    Q_PROPERTY(QString interests READ interests NOTIFY friendChanged)
    Q_PROPERTY(QString occupation READ occupation NOTIFY friendChanged)
    Q_PROPERTY(QString about READ about NOTIFY friendChanged)
    Q_PROPERTY(QString hobbies READ hobbies NOTIFY friendChanged)
    Q_PROPERTY(QString extras READ extras NOTIFY friendChanged)
    Q_PROPERTY(QString experience READ experience NOTIFY friendChanged)
    Q_PROPERTY(QString videoUrl READ shownVideoUrl NOTIFY friendChanged)
    Q_PROPERTY(FriendContacts* contacts READ contacts CONSTANT)
    Q_PROPERTY(Choice* tabs READ tabs CONSTANT)
    Q_PROPERTY(ReviewsList* reviews READ reviews CONSTANT)
    Q_PROPERTY(TipsList* tips READ tips CONSTANT)
    Q_PROPERTY(QString footerLabel READ footerLabel NOTIFY footerLabelChanged)

public:
    // The order must match the labels set in the constructor, since these values are compared with
    // the selected index: ReviewsTab is 2, the place of "REVIEWS".
    enum Tab { ProfileTab, AboutTab, ReviewsTab, TipsTab };
    Q_ENUM(Tab)

    static inline const QString SHOW_CHECKOUT = "showCheckout";
    static inline const QString SHOW_FRIEND_REVIEWS = "showFriendReviews";
    static inline const QString SHOW_LOGIN = "showLogin";

    FriendProfileScreen();

    void setData(const ScreenData& data) override;

    // Goes by the kind of data in _data, not by whether _friend has been filled.
    [[nodiscard]] bool hasFriend() const { return std::holds_alternative<FriendData>(_data); }
    // Made anew at each read. Unlike the card's summary, it prefers the nickname and does not
    // shorten the name.
    [[nodiscard]] FriendSummary summary() const { return FriendSummary::forProfile(_friend); }
    [[nodiscard]] QString languages() const { return namesOf("languages"); }
    [[nodiscard]] QString interests() const { return namesOf("interests"); }
    [[nodiscard]] QString occupation() const { return ShownText::ofName(_friend["occupation"].text()); }
    [[nodiscard]] QString about() const { return ShownText::of(_friend["about"].text()); }
    [[nodiscard]] QString hobbies() const { return ShownText::of(_friend["hobbies"].text()); }
    [[nodiscard]] QString extras() const { return ShownText::of(_friend["things_to_offer"].text()); }
    [[nodiscard]] QString experience() const { return ShownText::of(_friend["tour_description"].text()); }
    // The address as the record has it, which openVideo() gives to the device. The QML property of
    // this name reads shownVideoUrl() instead.
    [[nodiscard]] QString videoUrl() const { return _friend["video_url"].text(); }
    [[nodiscard]] QString shownVideoUrl() const { return ShownText::of(videoUrl()); }
    [[nodiscard]] FriendContacts* contacts() { return &_contacts; }
    [[nodiscard]] Choice* tabs() { return &_tabs; }
    [[nodiscard]] ReviewsList* reviews() { return &_reviews; }
    /// The tabs show once it has loaded.
    [[nodiscard]] TipsList* tips() { return &_tips; }
    [[nodiscard]] QString footerLabel() const;

    // Leads to the reviews on the reviews tab. On the others it leads to the checkout, or to the
    // login for a visitor.
    Q_INVOKABLE void onBookClick();
    Q_INVOKABLE void onChatClick() { _conversation.openFromProfile(_friend); }
    // The footer gets here through onBookClick() on the reviews tab; the view can also call it
    // directly, whatever the tab.
    Q_INVOKABLE void leaveReview();
    Q_INVOKABLE void openVideo() const;

signals:
    void friendChanged();
    // Comes from the tabs' selectedIndexChanged, connected in the constructor.
    void footerLabelChanged();

private:
    // `list` is a member of the record, such as "languages". A list without names to show reads
    // "None".
    [[nodiscard]] QString namesOf(const QString& list) const;

    // Default-constructed until the first friend arrives, so the getters can be called without a
    // real record.
    Json _friend;
    FriendContacts _contacts{this};
    Choice _tabs{this};
    ReviewsList _reviews{this};
    TipsList _tips{this};
    ConversationOpener _conversation{this};
};
