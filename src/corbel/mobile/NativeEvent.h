// What the device services tell their listeners.
#pragma once

#include <QImage>
#include <QString>

struct NativeEvent
{
    static inline const QString ON_CANCEL = "onCancel";
    static inline const QString ON_GET_PHOTO = "onGetPhoto";
    static inline const QString ON_SHOW_DATEPICKER = "onShowDatepicker";
    static inline const QString ON_HIDE_DATEPICKER = "onHideDatepicker";

    QString type;
    /// The upright photo of "onGetPhoto"; null for the other types.
    QImage data;
};
