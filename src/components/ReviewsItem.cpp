#include "components/ReviewsItem.h"

#include "services/AccountCommands.h"

ReviewsItem::ReviewsItem(Json review, QObject* parent) : QObject(parent), _review(std::move(review))
{
    // Without an id the request would fetch the signed-in user, and credit the review to them.
    const QString authorId = _review["user_id"].text();
    if (authorId.isEmpty())
        return;
    makeCommand<GetUserCommand>(authorId)
        .onComplete(this,
                    [this](const Json& reply) {
                        _author = reply["user"];
                        emit authorLoaded();
                    })
        .load();
}

QString ReviewsItem::remark() const
{
    return _review["remark"].isNull() ? "N/A" : ShownText::of(_review["remark"].text());
}
