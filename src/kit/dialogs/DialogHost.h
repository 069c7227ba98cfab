// The root of DialogLayer: finds the drawn parts of the running platform, and while one of them shows, takes
// the window's keys for it, wherever the focus is.
#pragma once

#include "kit/dialogs/DrawnDatePicker.h"
#include "kit/dialogs/DrawnDialogs.h"
#include "kit/dialogs/DrawnPhotoSource.h"

#include <QQuickItem>

class DialogHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Each is null where the platform has a part of another kind.
    Q_PROPERTY(DrawnDialogs* dialogs MEMBER _dialogs CONSTANT)
    Q_PROPERTY(DrawnDatePicker* datePicker MEMBER _datePicker CONSTANT)
    Q_PROPERTY(DrawnPhotoSource* photoSource MEMBER _photoSource CONSTANT)
    Q_PROPERTY(bool modal READ isModal NOTIFY modalChanged)

public:
    explicit DialogHost(QQuickItem* parent = nullptr);

    /// Something shows that keeps the user from the screen.
    [[nodiscard]] bool isModal() const;

signals:
    void modalChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeKeys();
    void press(int key);
    void pressInDatePicker(int key);

    DrawnDialogs* _dialogs;
    DrawnDatePicker* _datePicker;
    DrawnPhotoSource* _photoSource;
    /// The key that closed a dialog stays ours until it is let go.
    int _heldKey = 0;
};
