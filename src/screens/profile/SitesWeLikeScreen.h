// Web sites that Solk recommends to travellers, in the sections of assets/sites.json.
#pragma once

#include "kit/ObjectListModel.h"
#include "screens/base/BaseScreen.h"

/// A site, or with an icon the title of a section.
class SiteItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the sites list")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)

public:
    explicit SiteItem(Json record) : _record(std::move(record)) {}

    [[nodiscard]] QString title() const { return _record["title"].text(); }
    [[nodiscard]] QString icon() const { return _record["icon"].text(); }

    Q_INVOKABLE void open() const;

private:
    Json _record;
};

class SitesWeLikeScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(ObjectListModel* rows READ rows CONSTANT)

public:
    void initialize() override;

    [[nodiscard]] ObjectListModel* rows() { return &_rows; }

private:
    ObjectListModel _rows{this};
};
