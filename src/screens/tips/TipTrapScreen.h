// One tip or trap to read: its place, its author, its picture and its texts.
#pragma once

#include "kit/ShownText.h"
#include "screens/tips/MapScreen.h"

// Serves the view from two records that arrive at different times: `tipChanged` announces what
// comes from `_tip`, and `authorChanged` what comes from `_author`. `isOwn` compares the tip with
// the user, but is announced along with the author, who is set only after the tip.
class TipTrapScreen : public MapScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool hasAuthor READ hasAuthor NOTIFY authorChanged)
    Q_PROPERTY(bool isOwn READ isOwn NOTIFY authorChanged)
    Q_PROPERTY(QString authorName READ authorName NOTIFY authorChanged)
    Q_PROPERTY(QString authorPicture READ authorPicture NOTIFY authorChanged)
    Q_PROPERTY(QString city READ city NOTIFY tipChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY tipChanged)
    Q_PROPERTY(QString category READ category NOTIFY tipChanged)
    Q_PROPERTY(QString name READ name NOTIFY tipChanged)
    Q_PROPERTY(QString address READ address NOTIFY tipChanged)
    Q_PROPERTY(QString description READ description NOTIFY tipChanged)

public:
    // Acts only on a `TipTrapVO`; other data goes no further than the base class and leaves tip
    // and author as they were.
    void setData(const ScreenData& data) override;

    /// Everything below the map waits for the author.
    [[nodiscard]] bool hasAuthor() const { return _author.isRecord(); }
    [[nodiscard]] bool isOwn() const;
    [[nodiscard]] QString authorName() const { return ShownText::ofFittedName(_author["name"].text()); }
    [[nodiscard]] QString authorPicture() const;

    [[nodiscard]] QString city() const { return ShownText::ofFittedName(_tip.city); }
    [[nodiscard]] QString picture() const { return _tip.smallPicture(); }
    [[nodiscard]] QString category() const;
    [[nodiscard]] QString name() const { return ShownText::ofName(_tip.name); }
    [[nodiscard]] QString address() const { return ShownText::ofName(_tip.address); }
    [[nodiscard]] QString description() const { return ShownText::of(_tip.comment); }

    // Leads to the user's own profile for an own tip, and otherwise sends the author's record on
    // with the change of screen.
    Q_INVOKABLE void showAuthor();

signals:
    void tipChanged();
    void authorChanged();

private:
    // Needs `_tip` to be set. Another's tip without a `friend_id` starts no request, so its author
    // stays unset.
    void loadAuthor();
    void setAuthor(const Json& author);

    TipTrapVO _tip;
    Json _author;
};
