// Shows a long profile text to read or to edit. It lives in ComponentPopups.
#pragma once

#include "components/OwnedPopup.h"
#include "kit/ShownText.h"
#include "platform/Singleton.h"

#include <functional>

class popupManager : public OwnedPopup, public Singleton<popupManager>
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PopupManager)
    Q_PROPERTY(QString title READ title NOTIFY opened)
    Q_PROPERTY(QString text READ text NOTIFY opened)
    Q_PROPERTY(bool editable READ isEditable NOTIFY opened)

public:
    /// With `saved` the text can be edited, and it gets the text that the user saves.
    static void open(QObject* owner, const QString& title, const QString& text,
                     std::function<void(const QString&)> saved = {});

    [[nodiscard]] QString title() const { return ShownText::ofName(_title); }
    [[nodiscard]] QString text() const { return ShownText::forEditing(_text); }
    [[nodiscard]] bool isEditable() const { return _saved != nullptr; }

    /// Saving the text as it was shown keeps the whole of it.
    Q_INVOKABLE void save(const QString& text);

signals:
    void opened();

private:
    QString _title;
    QString _text;
    std::function<void(const QString&)> _saved;
};
