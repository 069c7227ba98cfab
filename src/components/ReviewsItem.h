// One review in a profile's list. A review names its author only by id, so the row stays empty until it has
// fetched the author. ReviewsItemView shows it.
#pragma once

#include "corbel/net/Json.h"
#include "kit/ShownText.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ReviewsItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(bool filled READ isFilled NOTIFY authorLoaded)
    Q_PROPERTY(QString author READ author NOTIFY authorLoaded)
    Q_PROPERTY(int rating READ rating CONSTANT)
    Q_PROPERTY(QString remark READ remark CONSTANT)

public:
    ReviewsItem(Json review, QObject* parent);

    [[nodiscard]] bool isFilled() const { return _author.isRecord(); }
    [[nodiscard]] QString author() const { return ShownText::ofName(_author["name"].text()); }
    /// The index of the last lit star.
    [[nodiscard]] int rating() const { return _review["rating"].integer(); }
    [[nodiscard]] QString remark() const;

signals:
    void authorLoaded();

private:
    Json _review;
    Json _author;
};

[[nodiscard]] inline ReviewsItem* createReviewsItem(const Json& review, QObject* parent)
{
    return new ReviewsItem(review, parent);
}
