/*
 * Runs the form that edits one tip: the fields hold what is typed, while `_tip` holds the marker's
 * position and category. `showForm` has to come before `showMap`, which builds the marker from the
 * stored `_tip`. A tap leads through `onTap` and `moveTo` to an address lookup, whose answer fills
 * the address field. `save` gathers fields, position and uploaded photo into a draft, and the
 * subclass's `saveCommand` decides how it is sent.
 */
#include "screens/tips/TipFormScreen.h"

#include "components/GetPictureOptionPopup.h"
#include "components/PhotoUpload.h"
#include "model/UserProfile.h"
#include "model/tipstraps/TipCategories.h"
#include "screens/tips/FirstPosition.h"
#include "services/FriendCommands.h"

void TipFormScreen::showForm(const Wording& wording, const TipTrapVO& tip)
{
    _tip = tip;
    setTitle(wording.title);

    QStringList labels;
    for (const TipCategory& row : categoryList)
        labels << (wording.compactCategories ? row.compactText() : row.text);
    _category.setLabels(labels);
    // A category that isn't in the list selects row 0. The handler is connected only after this,
    // so the selection made here doesn't write back into `_tip`.
    const auto row = std::ranges::find(categoryList, tip.category, &TipCategory::value);
    _category.setSelectedIndex(row == categoryList.end() ? 0 : int(row - categoryList.begin()));
    connect(&_category, &Choice::selectedIndexChanged, this, [this] {
        _tip.category = pickedCategory();
        if (_marker)
            MapHelper::setCategory(*_marker, _tip.category);
    });

    _name.setText(tip.name);
    _address.setText(tip.address);
    _description.setText(tip.comment);
    _addressPrompt = wording.addressPrompt;
    _photo = tip.smallPicture();
    _isShown = true;
    emit formChanged();
}

void TipFormScreen::showMap(Settings::Position centre)
{
    openMap(mercator::toWorld(centre.latitude, centre.longitude));
    connect(map(), &TiledMap::tapped, this, &TipFormScreen::onTap);
    _marker = addMarker(_tip);
}

// A stored place wins over the user's own coordinates whenever `longPlace` isn't empty. If the
// chosen pair is a position, `found` runs before this returns; otherwise it is handed to
// `FirstPosition`, so a caller must cope with both.
void TipFormScreen::findUsersPlace(const std::function<void(Settings::Position)>& found)
{
    const UserProfile& user = UserProfile::user();
    const auto place = user.longPlace.isEmpty() ? positionOf(user.lat, user.long_)
                                                : positionOf(user.latPlace, user.longPlace);
    if (place)
        found(*place);
    else
        FirstPosition::find(this, found);
}

void TipFormScreen::onTap(QPointF point)
{
    // The lift is taken off in view units, before the conversion: a tap at (100, 300) puts the
    // marker at the world point seen at (100, 240).
    const QPointF place = map()->viewport().toWorld(point - QPointF(0, MARKER_LIFT));
    // Zoomed far out, the view reaches past the edges of the world.
    if (QRectF(0, 0, mercator::WORLD_SIZE, mercator::WORLD_SIZE).contains(place))
        moveTo(place);
}

void TipFormScreen::moveTo(QPointF place)
{
    // Stored first, because both a newly added marker and the address lookup read the position
    // from `_tip`.
    _tip.latitude = mercator::latitudeOf(place);
    _tip.longitude = mercator::longitudeOf(place);
    if (_marker)
        _marker->setPosition(place);
    else
        _marker = addMarker(_tip);
    lookUpAddress();
}

void TipFormScreen::awaitAddress()
{
    _address.setText("Loading...");
    _isAddressLoading = true;
    emit formChanged();
}

void TipFormScreen::lookUpAddress()
{
    awaitAddress();
    _lookup = std::make_unique<QObject>();
    makeCommand<GetCityLocation>(decimalText(_tip.latitude), decimalText(_tip.longitude))
        .onComplete(_lookup.get(), [this](const Json& reply) { setAddress(GetCityLocation::address(reply)); })
        .onError(_lookup.get(), [this](const ServiceFailure&) { setAddress({}); })
        .load();
}

// Both outcomes of a lookup end here. A failure passes an empty text, which removes "Loading..."
// and unlocks the field for typing.
void TipFormScreen::setAddress(const QString& address)
{
    _address.setText(address);
    _isAddressLoading = false;
    emit formChanged();
}

int TipFormScreen::pickedCategory() const
{
    // An index outside the list, such as -1, gives the first category.
    return categoryList.value(_category.selectedIndex(), categoryList.first()).value;
}

void TipFormScreen::takePicture()
{
    GetPictureOptionPopup::open(this, [this](const QImage& photo) {
        PhotoUpload::uploadTipPhoto(photo, this, [this](const QString& url) {
            _photo = url;
            _uploadedPhoto = url;
            emit formChanged();
        });
    });
}

void TipFormScreen::save()
{
    // The spinners that cover the button at these times don't show while a city's pages load.
    if (!map() || _isSaving || PhotoUpload::isUnderWay() || !UserProfile::user().isLocalFriend())
        return;
    // Stays set after a success, when the screen is left; only a failure clears it, so that the
    // user can try again.
    _isSaving = true;
    // While a lookup runs, the address field holds "Loading...", so an empty address is sent in
    // its place.
    saveCommand({.name = _name.text(),
                 .category = pickedCategory(),
                 .description = _description.text(),
                 .latitude = _tip.latitude,
                 .longitude = _tip.longitude,
                 .address = _isAddressLoading ? QString() : _address.text(),
                 .image = _uploadedPhoto})
        .onComplete(this, [this](const Json&) { dispatchEvent(BACK); })
        .onError(this,
                 [this](const ServiceFailure&) {
                     _isSaving = false;
                     onSaveFailed();
                 })
        .load();
}
