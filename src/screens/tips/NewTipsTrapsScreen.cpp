/*
 * Opens a blank tip form whose marker starts at the user's place, and turns what the form collects
 * into a posting command.
 */
#include "screens/tips/NewTipsTrapsScreen.h"

#include "model/tipstraps/TipCategories.h"

void NewTipsTrapsScreen::initialize()
{
    TipFormScreen::initialize();
    TipTrapVO blank;
    blank.category = categoryList.first().value;
    showForm({.title = "CREATE NEW TIP/TRAP", .addressPrompt = "Enter place address"}, blank);
    // Locks the address while the place is still being found; `moveTo` then starts the real
    // lookup.
    awaitAddress();
    findUsersPlace([this](Settings::Position place) {
        showMap(place);
        moveTo(map()->viewport().centre);
    });
}

ServiceCommand& NewTipsTrapsScreen::saveCommand(const TipDraft& draft) const
{
    return makeCommand<PostTipsAndTraps>(draft);
}
