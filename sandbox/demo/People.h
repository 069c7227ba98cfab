// The demo data's travellers and Local Friends, with their reviews and tips, put together from names.json
// and texts.json.
#pragma once

#include "sandbox/store/Backend.h"

namespace sandbox::demo {

void addPeople(Backend& backend);

} // namespace sandbox::demo
