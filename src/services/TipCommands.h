// The commands that read, create and change tips and traps.
#pragma once

#include "services/SOLKCommand.h"

class GetTipsTrapsByCity : public SOLKCommand
{
public:
    /// The city's numeric id, not its slug.
    explicit GetTipsTrapsByCity(const QString& city_id);
};

class GetTipsTrapsFriendCommand : public SOLKCommand
{
public:
    explicit GetTipsTrapsFriendCommand(const QString& id);
};

struct TipDraft
{
    QString name;
    int category = 0;
    QString description;
    double latitude = 0;
    double longitude = 0;
    QString address;
    /// The address of a newly uploaded photo, if there is one.
    QString image;
};

class PostTipsAndTraps : public SOLKCommand
{
public:
    explicit PostTipsAndTraps(const TipDraft& tip);
};

class UpdateTipsAndTraps : public SOLKCommand
{
public:
    UpdateTipsAndTraps(int id, const TipDraft& tip);
};
