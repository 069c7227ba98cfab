/*
 * Checks two sets of rules as tables, calling the rule functions directly on plain data. The first
 * table gives each profile field its weight for both roles, and its rows are filled one after
 * another, so their order is the order in which empty fields must be reported. The second table's
 * rows stand alone: each is one application form with the single objection it must meet, or none.
 */
#include "screens/profile/FriendApplicationRules.h"
#include "screens/profile/ProfileFields.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(ProfileCompletion, WeighsEachFieldByTheRoleAndListsTheEmptyOnes)
{
    const struct
    {
        QString UserData::*field;
        const char* name;
        int localFriend;
        int traveller;
    } inCalloutOrder[] = {
        {&UserData::first_name, "First Name", 10, 20}, {&UserData::last_name, "Last Name", 5, 20},
        {&UserData::occupation, "Occupation", 10, 20}, {&UserData::nacionality, "Nacionality", 10, 20},
        {&UserData::phone, "Phone", 10, 20},           {&UserData::skype, "Skype", 10, 0},
        {&UserData::instagram, "Instagram", 5, 0},     {&UserData::linkedin, "Linkedin", 5, 0},
        {&UserData::about_me, "About Me", 10, 0},      {&UserData::extra, "Extras things i can offer", 10, 0},
        {&UserData::hobbies, "Hobbies", 10, 0},        {&UserData::experience, "Local experience", 5, 0},
    };
    // A `friend_id` of "0" makes the user a traveller.
    for (const bool isLocalFriend : {true, false}) {
        UserData user;
        user.friend_id = isLocalFriend ? "7" : "0";
        int percent = 0;
        for (const auto& [field, name, localFriend, traveller] : inCalloutOrder) {
            const int weight = isLocalFriend ? localFriend : traveller;
            // A traveller reaches 100 after five fields of 20, so from Skype on nothing may be
            // reported missing, though seven fields are still empty.
            EXPECT_EQ(ProfileFields::missing(user).value(0), weight > 0 ? name : "");
            user.*field = "filled";
            // The sum grows inside the check, which evaluates it once: a local friend goes 10, 15,
            // 25, 35 and on to 100.
            EXPECT_EQ(ProfileFields::ProfileComplete(user), percent += weight) << name;
        }
        EXPECT_EQ(percent, ProfileFields::COMPLETE);
    }
}

TEST(FriendApplicationRules, ObjectToTheFirstThingThatIsWrong)
{
    const Objection lowFee{"Minimun price is USD 50."};
    const Objection noNumber{"Minimum price in US$: 50", "My full day fee"};
    const struct
    {
        const char* city;
        const char* fee;
        const char* phone;
        bool agrees;
        std::optional<Objection> expected;
    } cases[] = {
        {"", "", "", false, {{"Please, select a city."}}},
        {"4", "", "", false, lowFee},
        {"4", "  ", "12345678", true, lowFee},
        {"4", "49.5", "12345678", true, lowFee},
        {"4", "fifty", "1234567", false, {{"Please, enter a valid phone number"}}},
        {"4", "fifty", "12345678", false, {{"You must agree terms  of use and conditions."}}},
        {"4", "fifty", "12345678", true, noNumber},
        {"4", "inf", "12345678", true, noNumber},
        {"4", "1,000", "12345678", true, noNumber},
        {"4", "50", "1 2 3 4 ", true, {}},
        {"4", " 60 ", "12345678", true, {}},
    };
    for (const auto& [city, fee, phone, agrees, expected] : cases)
        EXPECT_EQ(objectionTo({.city_id = city, .phone = phone, .fullday = fee}, agrees), expected) << fee;
}
