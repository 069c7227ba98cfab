// The form that creates and edits tips: a map whose marker a tap moves, a photo, a category and three texts.
#pragma once

#include "kit/Fields.h"
#include "platform/Settings.h"
#include "screens/tips/MapScreen.h"
#include "services/TipCommands.h"

class TipFormScreen : public MapScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool isShown MEMBER _isShown NOTIFY formChanged)
    Q_PROPERTY(QString photo MEMBER _photo NOTIFY formChanged)
    Q_PROPERTY(QString addressPrompt MEMBER _addressPrompt NOTIFY formChanged)
    Q_PROPERTY(bool isAddressLoading MEMBER _isAddressLoading NOTIFY formChanged)
    Q_PROPERTY(Choice* category READ category CONSTANT)
    Q_PROPERTY(TextField* name READ name CONSTANT)
    Q_PROPERTY(TextField* address READ address CONSTANT)
    Q_PROPERTY(TextField* description READ description CONSTANT)

public:
    /// The marker's foot lands this far above a tap, where the finger doesn't hide it.
    static constexpr double MARKER_LIFT = 60;

    [[nodiscard]] Choice* category() { return &_category; }
    [[nodiscard]] TextField* name() { return &_name; }
    [[nodiscard]] TextField* address() { return &_address; }
    [[nodiscard]] TextField* description() { return &_description; }

    Q_INVOKABLE void takePicture();
    Q_INVOKABLE void save();

signals:
    void formChanged();

protected:
    struct Wording
    {
        QString title;
        QString addressPrompt;
        bool compactCategories = false;
    };

    /// Shows the fields, filled from `tip`. The map follows with `showMap`.
    void showForm(const Wording& wording, const TipTrapVO& tip);
    void showMap(Settings::Position centre);
    /// Where the tips map stood last, or would stand now.
    void findUsersPlace(const std::function<void(Settings::Position)>& found);
    /// Puts the marker there, in world units, and asks for the address.
    void moveTo(QPointF place);
    /// Locks the address field until a lookup answers.
    void awaitAddress();

    [[nodiscard]] virtual ServiceCommand& saveCommand(const TipDraft& draft) const = 0;
    virtual void onSaveFailed() {}

private:
    void onTap(QPointF point);
    void lookUpAddress();
    void setAddress(const QString& address);
    [[nodiscard]] int pickedCategory() const;

    /// Its position and category are the marker's.
    TipTrapVO _tip;
    MapMarker* _marker = nullptr;
    Choice _category{this};
    TextField _name{this};
    TextField _address{this};
    TextField _description{this};
    QString _addressPrompt;
    QString _photo;
    /// Null until a photo is uploaded: the tip's own picture is never sent back.
    QString _uploadedPhoto;
    /// Owns the answer of the latest lookup, so that a newer one drops it.
    std::unique_ptr<QObject> _lookup;
    bool _isShown = false;
    bool _isAddressLoading = false;
    bool _isSaving = false;
};
