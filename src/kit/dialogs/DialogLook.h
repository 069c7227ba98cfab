// The colours and faces of the drawn dialogs.
#pragma once

#include "theme/BaseSOLKTheme.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Gives QML one shared set of colours and fonts, taken from the theme when the singleton is made.
// The values must not change afterwards: the properties are CONSTANT, so no binding would follow.
class DialogLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor paper MEMBER _paper CONSTANT)
    Q_PROPERTY(QColor ink MEMBER _ink CONSTANT)
    Q_PROPERTY(QColor accent MEMBER _accent CONSTANT)
    Q_PROPERTY(QFont plain MEMBER _plain CONSTANT)
    Q_PROPERTY(QFont bold MEMBER _bold CONSTANT)

    QColor _paper{BaseSOLKTheme::PRIMARY_BACKGROUND_COLOR};
    QColor _ink{BaseSOLKTheme::GRAY_TEXT_COLOR};
    QColor _accent{BaseSOLKTheme::SELECTED_TEXT_COLOR};
    QFont _plain = TextFormat{Face::Device}.font();
    QFont _bold = TextFormat{Face::Bold}.font();
};
