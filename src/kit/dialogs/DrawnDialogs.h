// The spinner, toast and alerts of a device that has none of its own. DialogLayer draws them.
#pragma once

#include "platform/Platform.h"

#include <QtQml/qqmlregistration.h>

class DrawnDialogs : public QObject, public Dialogs
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the platform")
    Q_PROPERTY(bool spinnerVisible READ isSpinnerVisible NOTIFY spinnerChanged)
    Q_PROPERTY(QString spinnerText READ spinnerText NOTIFY spinnerChanged)
    Q_PROPERTY(QString toast READ toast NOTIFY toastChanged)
    Q_PROPERTY(bool alertVisible READ isAlertVisible NOTIFY alertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)
    Q_PROPERTY(QString alertButton READ alertButton NOTIFY alertChanged)

public:
    void showSpinner(const QString& message) override;
    void hideSpinner() override;
    [[nodiscard]] bool isSpinnerVisible() const { return _spinner.has_value(); }
    [[nodiscard]] QString spinnerText() const { return _spinner.value_or(QString()); }

    /// Replaces the toast that shows.
    void showToast(const QString& message, std::chrono::seconds duration) override;
    /// Empty while none shows.
    [[nodiscard]] QString toast() const { return _toast; }

    void showAlert(const QString& title, const QString& message, const QString& button) override;
    Q_INVOKABLE void dismissAlert();
    [[nodiscard]] bool isAlertVisible() const { return !_alerts.isEmpty(); }
    [[nodiscard]] QString alertTitle() const { return _alerts.value(0).title; }
    [[nodiscard]] QString alertMessage() const { return _alerts.value(0).message; }
    [[nodiscard]] QString alertButton() const { return _alerts.value(0).button; }

signals:
    void spinnerChanged();
    void toastChanged();
    void alertChanged();

private:
    struct Alert
    {
        QString title;
        QString message;
        QString button;
    };

    void setToast(const QString& message);

    std::optional<QString> _spinner;
    QString _toast;
    std::optional<Timer> _toastEnd;
    /// The first one shows; the others wait for their turn.
    QList<Alert> _alerts;
};

/// Makes the dialogs and the date picker of `parts` the drawn ones.
void useDrawnDialogs(PlatformParts& parts);
