/*
 * Runs one conversation: it polls for messages, shows them, and sends what the user types. A poll
 * goes from poll() through readReply() and takeMessages() to pollLater(), and a failed one goes
 * straight to pollLater(), so the next request waits for the last to end. _lastId marks the
 * highest message id taken so far and keeps repeated replies from adding lines twice. A sent text
 * shows at once as an echo, which a later poll replaces or takeBack() returns to the input.
 */
#include "screens/messaging/MessagesScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "languages/Messages.h"
#include "model/PhotoAddresses.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"
#include "screens/messaging/MessageRules.h"
#include "services/MessageCommands.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace {

/// The messages above `lastId` of a list that has the newest first, as lines in reading order.
QList<ChatLine> linesAfter(qint64 lastId, const Json& messages, const QString& ownId, const QDateTime& now)
{
    using namespace MessageRules;
    QList<ChatLine> lines;
    for (const Json& message : messages.records()) {
        // An unreadable or negative id counts as 0. The first load, with _lastId at -1, still
        // shows such a message; later polls skip it.
        const qint64 id = std::max<qint64>(0, message["id"].text().toLongLong());
        if (id > lastId) {
            lines.prepend({.id = id,
                           .author = message["author"]["name"].text().simplified(),
                           .body = shownText(message["body"].text()),
                           .age = timeDifference(timeOf(message["created_at"].text()), now),
                           .isOwn = message["author"]["id"].text() == ownId});
        }
    }
    return lines;
}

} // namespace

void MessagesScreen::initialize()
{
    BaseScreen::initialize();
    setTitle("MESSAGES");
    // Has to exist before setData() starts the first poll, since poll() gives up without it.
    _polling = std::make_unique<QObject>();
}

void MessagesScreen::setData(const ScreenData& data)
{
    BaseScreen::setData(data);
    const auto* chat = std::get_if<ChatVO>(&data);
    // poll() reads _chat unchecked, so polling begins only after a complete conversation has been
    // stored.
    if (!chat || chat->userId.isEmpty() || chat->friendId.isEmpty())
        return;
    UserProfile::user().readMessages();
    _chat = *chat;
    // poll() sends nothing without this mark. Set after the call below, it would delay the first
    // request by a whole POLL_PAUSE.
    UserProfile::user().messageScreen = "1";
    emit opened();
    poll();
}

bool MessagesScreen::isTravellerSide() const
{
    return _chat && _chat->userId == UserProfile::user().id;
}

QString MessagesScreen::ownPicture() const
{
    return Utils::getThumbPhotoURL(UserProfile::user().image);
}

QString MessagesScreen::partyPicture() const
{
    if (!_chat)
        return {};
    const Json party = isTravellerSide() ? _chat->friend_ : _chat->user;
    // The record itself decides the field: "photo" serves when it has no "image".
    return party[party["image"].isNull() ? "photo" : "image"].picture("thumb_url");
}

bool MessagesScreen::givesWayTo(const ChatVO& chat) const
{
    const bool isShown = _chat && _chat->userId == chat.userId && _chat->friendId == chat.friendId;
    return !isShown && _input->text().isEmpty();
}

bool MessagesScreen::isNewMessage(qint64 id)
{
    // Compares with the value before the update. With _lastId at 7, id 9 is stored and 7 < 9 gives
    // true; id 8 then leaves 9 in place and 9 < 8 gives false.
    return std::exchange(_lastId, std::max(id, _lastId)) < id;
}

void MessagesScreen::poll()
{
    if (!_polling)
        return;
    // Another value suspends the requests but not the timer, so polling resumes by itself when the
    // mark is back.
    if (UserProfile::user().messageScreen != u"1") {
        pollLater();
        return;
    }
    makeCommand<GetMessageCommand>(_chat->userId, _chat->friendId)
        .onComplete(_polling.get(), [this](const Json& reply) { readReply(reply); })
        .onError(_polling.get(), [this](const ServiceFailure&) { pollLater(); })
        .load();
}

/// Every reply holds the whole conversation, however long, so it is sifted off the UI thread.
void MessagesScreen::readReply(const Json& reply)
{
    // The worker gets copies of the id, the user and the time, so it touches no member of the
    // screen.
    Platform::background().run(
        _polling.get(),
        [reply, lastId = _lastId, ownId = UserProfile::user().id, now = Platform::clock().now()] {
            return linesAfter(lastId, reply["messages"], ownId, now);
        },
        [this](const QList<ChatLine>& messages) { takeMessages(messages); });
}

void MessagesScreen::takeMessages(const QList<ChatLine>& messages)
{
    // Read before the loop, because isNewMessage() raises _lastId.
    const bool isFirstLoad = _lastId == NO_ID;
    if (isFirstLoad)
        _lines->addHistory(messages);
    for (const ChatLine& message : messages) {
        // isNewMessage() must come first in the condition: on the first load it still has to raise
        // _lastId, though addHistory() has already added the lines. Later it checks again, since
        // _lastId may have grown while the worker ran.
        if (isNewMessage(message.id) && !isFirstLoad)
            _lines->addMessage(message);
    }
    // What follows an empty conversation is no history.
    _lastId = std::max<qint64>(_lastId, 0);
    if (!messages.isEmpty())
        emit linesArrived();
    pollLater();
}

void MessagesScreen::pollLater()
{
    Platform::clock().after(POLL_PAUSE, _polling.get(), [this] { poll(); });
}

void MessagesScreen::send()
{
    // An on-screen keyboard may still hold the last word.
    QGuiApplication::inputMethod()->commit();
    const QString text = _input->text();
    if (!_chat || text.isEmpty())
        return;

    const UserProfile& user = UserProfile::user();
    // The body goes through shownText() just as the server's copy will in linesAfter(), so that
    // ChatLines can match the two by text.
    const ChatLine echo{.id = ++_lastEchoId,
                        .author = (user.first_name + ' ' + user.last_name).simplified(),
                        .body = MessageRules::shownText(text),
                        .age = "now",
                        .isOwn = true};
    // The user must learn of a failure even after leaving the screen.
    makeCommand<NewMessageCommand>(text, _chat->userId, _chat->friendId)
        .onError(&NativeDialogs::getIntance(),
                 [screen = QPointer(this), echoId = echo.id, text](const ServiceFailure&) {
                     // The pointer is null once the screen is destroyed; the alert below shows
                     // either way.
                     if (screen)
                         screen->takeBack(echoId, text);
                     NativeDialogs::getIntance().showAlert(Messages::ConnectionError);
                 })
        .load();
    _lines->addEcho(echo);
    emit linesArrived();
    _input->setText({});
    // The input no longer holds the returned text. If this were kept, new typing that began with
    // the same words would be taken for it.
    _returned.clear();
}

/// The text goes back in the order of writing: after those that failed before it, before newer typing.
void MessagesScreen::takeBack(qint64 echoId, const QString& text)
{
    _lines->removeEcho(echoId);
    // Once the user has edited the returned part, the whole input counts as newer typing. The
    // check also ensures that the input is long enough for the cut below.
    if (!_input->text().startsWith(_returned))
        _returned.clear();
    const QString newer = _input->text().sliced(_returned.size());
    _returned += _returned.isEmpty() ? text : ' ' + text;
    // With "one" returned earlier and "one new" in the input, a failed "two" gives newer = " new"
    // and _returned = "one two", so the input becomes "one two new".
    _input->setText(_returned + (newer.isEmpty() || newer.startsWith(' ') ? "" : " ") + newer);
}

void MessagesScreen::book()
{
    // True only with a conversation open, so _chat can be read below.
    if (!isTravellerSide())
        return;
    UserProfile::user().city_tt = _chat->city();
    sendData(FriendData{_chat->friend_});
    dispatchEvent(SHOW_CHECKOUT);
}
