// Creates a tip of the signed-in Local Friend, starting from the place of the tips map.
#pragma once

#include "screens/tips/TipFormScreen.h"

class NewTipsTrapsScreen : public TipFormScreen
{
public:
    void initialize() override;

private:
    [[nodiscard]] ServiceCommand& saveCommand(const TipDraft& draft) const override;
};
