/*
 * Prefills an application from the user's profile, checks it and sends it. apply() builds the
 * application from the fields, shows the first objection it is given, and otherwise sends a single
 * request. Success moves the user on to the registration fee; failure lets them apply again.
 */
#include "screens/profile/BecomeFriendScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "model/PhotoAddresses.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"
#include "screens/profile/FriendApplicationRules.h"

void BecomeFriendScreen::initialize()
{
    BaseScreen::initialize();
    setTitle("BECOME A FRIEND");

    const UserProfile& user = UserProfile::user();
    _cities = user.tempCity;
    // Sorted before the labels are made, because apply() uses the selected label's index to look
    // up the city in this same list.
    std::ranges::sort(_cities, {}, &CityVO::name);
    QStringList names;
    for (const CityVO& city : std::as_const(_cities))
        names.append(city.name);
    _city->setLabels(names);

    _name->setText(user.username);
    _email->setText(user.email);
    _phone->setText(user.phone);
    _photoUrl = Utils::getThumbPhotoURL(user.image);
}

void BecomeFriendScreen::openTerms() const
{
    Platform::device().openAddress(Platform::settings().siteUrl + "/en/terms");
}

void BecomeFriendScreen::apply()
{
    if (_isSent)
        return;
    // value() gives a default city when the index is out of range, so having no selection doesn't
    // read past the list.
    const FriendApplication application{.city_id = _cities.value(_city->selectedIndex()).ids,
                                        .name = _name->text(),
                                        .phone = _phone->text(),
                                        .fullday = _fee->text(),
                                        .discount_code = _discountCode->text()};
    // Checked before _isSent is set, so a refused form can be corrected and sent again.
    if (const std::optional<Objection> objection = objectionTo(application, _agreement->isChecked())) {
        NativeDialogs::getIntance().showAlert(objection->message, objection->title);
        return;
    }

    // Blocks further taps while the request runs, and stays set after success.
    _isSent = true;
    makeCommand<CreateFriendCommand>(application)
        .onComplete(this,
                    [this](const Json& /*reply*/) {
                        dispatchEvent(ON_LOGIN_SUCCESS);
                        // The fee is handed over before NEXT is dispatched, so it is already there
                        // when that event is handled.
                        sendData(RegistrationFee());
                        dispatchEvent(NEXT);
                    })
        .onError(this, [this](const ServiceFailure& /*failure*/) { _isSent = false; })
        .load();
}
