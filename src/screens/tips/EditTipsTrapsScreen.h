// Edits the Local Friend's own tip that it is handed.
#pragma once

#include "screens/tips/TipFormScreen.h"

class EditTipsTrapsScreen : public TipFormScreen
{
public:
    void setData(const ScreenData& data) override;

private:
    [[nodiscard]] ServiceCommand& saveCommand(const TipDraft& draft) const override;
    void onSaveFailed() override;

    int _id = 0;
};
