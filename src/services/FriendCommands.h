// The commands that read and write Local Friends and their reviews, and the one that names a position.
#pragma once

#include "services/SOLKCommand.h"

/// The Local Friends of a city, by its slug.
class GetFriendsFilter : public SOLKCommand
{
public:
    explicit GetFriendsFilter(const QString& id, bool moreUsers = false, int page = 1);
};

class GetFriendFilterID : public SOLKCommand
{
public:
    explicit GetFriendFilterID(const QString& id);
};

/// The e-mail and the three links are always sent; whatever else is left empty stays as the server has it.
struct FriendUpdate
{
    QString phone;
    QString email;
    QString first_name;
    QString address1;
    QString about_me;
    /// The numeric id of a newly picked city. Without one the Local Friend's own city is sent.
    std::optional<QString> city_id;
    QString link_facebook;
    QString link_linkedin;
    QString link_skype;
    QString link_instagram;
    QString video_url;
    QString occupation;
    QString hobbies;
    QString extra;
    QString experience;
};

class UpdateFriend : public SOLKCommand
{
public:
    explicit UpdateFriend(const FriendUpdate& update);

protected:
    void updateSession(const Json& reply) override;

private:
    FriendUpdate _sent;
};

struct FriendApplication
{
    QString city_id;
    QString name;
    QString slug = "none";
    QString phone;
    QString fullday;
    QString discount_code;
};

/// Has failed unless the reply holds the new `friend`, which the session then takes over.
class CreateFriendCommand : public SOLKCommand
{
public:
    explicit CreateFriendCommand(const FriendApplication& data);

protected:
    [[nodiscard]] std::optional<Json> readReply(bool isEmpty,
                                                const std::optional<Json>& parsed) const override;
    void updateSession(const Json& reply) override;
};

class NewReviewCommand : public SOLKCommand
{
public:
    /// `score` is 0 to 4, for one to five stars.
    NewReviewCommand(int score, const QString& comment, const QString& friend_id);
};

class GetCityCommand : public SOLKCommand
{
public:
    explicit GetCityCommand(const QString& name);
};

/// Reverse geocoding.
class GetCityLocation : public SOLKCommand
{
public:
    GetCityLocation(const QString& latitude, const QString& longitude);

    /// What a reply says of the place; empty when it doesn't say.
    [[nodiscard]] static QString address(const Json& reply);
    [[nodiscard]] static QString locality(const Json& reply);
    /// Every locality that it names; nothing when it doesn't know the place at all.
    [[nodiscard]] static std::optional<QStringList> localities(const Json& reply);
};
