// The form of the user's own profile and its two modes, viewing and editing. Leaving edit mode saves. What
// isn't saved when the screen goes stays in the session, and the next visit opens with it in edit mode.
#pragma once

#include "components/profile/CheckList.h"
#include "kit/ObjectListModel.h"
#include "screens/profile/ProfileInput.h"

class ProfileEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the profile screen")
    Q_PROPERTY(bool editing READ isEditing NOTIFY editingChanged)
    Q_PROPERTY(ObjectListModel* accountInputs READ accountInputs CONSTANT)
    Q_PROPERTY(ObjectListModel* personalInputs READ personalInputs CONSTANT)
    Q_PROPERTY(ObjectListModel* aboutInputs READ aboutInputs CONSTANT)
    Q_PROPERTY(Choice* city READ city CONSTANT)
    Q_PROPERTY(QString cityPrompt MEMBER _cityPrompt CONSTANT)
    Q_PROPERTY(CheckList* languages READ languages CONSTANT)
    Q_PROPERTY(CheckList* interests READ interests CONSTANT)
    Q_PROPERTY(QString languagesText MEMBER _languagesText NOTIFY profileShown)
    Q_PROPERTY(QString interestsText MEMBER _interestsText NOTIFY profileShown)

public:
    explicit ProfileEditor(QObject* parent);

    [[nodiscard]] bool isEditing() const { return _isEditing; }
    [[nodiscard]] bool hasChanges() const;
    /// Switches the mode. Nothing happens while a save is under way.
    void toggle();
    /// Keeps unsaved edits for the next visit, and stops following the session.
    void leave();

    /// The inputs above the languages, those below them, and those of the ABOUT tab.
    [[nodiscard]] ObjectListModel* accountInputs() { return &_accountInputs; }
    [[nodiscard]] ObjectListModel* personalInputs() { return &_personalInputs; }
    [[nodiscard]] ObjectListModel* aboutInputs() { return &_aboutInputs; }
    [[nodiscard]] Choice* city() { return &_city; }
    [[nodiscard]] CheckList* languages() { return &_languages; }
    [[nodiscard]] CheckList* interests() { return &_interests; }

signals:
    void editingChanged();
    void profileShown();

private:
    void addInput(const ProfileFields::Field& field);
    void listCities();
    void showSession(const QString& textForNone);
    void showDraft(const ProfileDraft& draft);
    void setTexts(const QStringList& texts);
    void setEditing(bool editing);
    [[nodiscard]] ProfileDraft draft() const;

    QList<ProfileInput*> _inputs;
    ObjectListModel _accountInputs{this};
    ObjectListModel _personalInputs{this};
    ObjectListModel _aboutInputs{this};
    QList<CityVO> _cities;
    Choice _city{this};
    QString _cityPrompt = "CITY";
    CheckList _languages{ENUMS::LANGUAGES, this};
    CheckList _interests{ENUMS::INTEREST, this};
    QString _languagesText;
    QString _interestsText;
    bool _isEditing = false;
    /// A change that comparing the texts wouldn't find: a toggled box, or what a failed save has left.
    bool _changed = false;
};
