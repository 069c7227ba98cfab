// Turns the groups of a grouped list into its rows, and gives each the style of its place.
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class GroupedRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// Each has `rows`, a list of texts, and may have a `header` and a `footer`.
    Q_PROPERTY(QVariantList groups MEMBER _groups NOTIFY changed)
    Q_PROPERTY(QString listStyleName MEMBER _listStyleName NOTIFY changed)
    /// Each has `text`, `styleName`, `group` and `row`, which is -1 for a header or a footer.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] QVariantList rows() const;

signals:
    void changed();

private:
    QVariantList _groups;
    QString _listStyleName;
};
