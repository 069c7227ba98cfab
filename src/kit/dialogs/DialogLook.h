// The colours of the drawn dialogs.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class DialogLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor paper MEMBER _paper CONSTANT)
    Q_PROPERTY(QColor ink MEMBER _ink CONSTANT)
    Q_PROPERTY(QColor accent MEMBER _accent CONSTANT)

    QColor _paper{0xFCFBF6};
    QColor _ink{0x383838};
    QColor _accent{0x00676E};
};
