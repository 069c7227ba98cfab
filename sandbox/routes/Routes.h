// Leads a request to the function that answers it.
#pragma once

#include "sandbox/Http.h"

namespace sandbox {

class Backend;

constexpr const char* API_PATH = "/api/v1/";
constexpr const char* STORE_PATH = "/store/";
constexpr const char* DEFAULT_AVATAR_PATH = "/assets/avatar_small_default.jpg";

/// These name the app to the stand-ins. They are no secrets.
constexpr const char* SOCIAL_APP_ID = "100000000000001";
constexpr const char* PUSH_APP_ID = "5a4db0c5-0000-4000-8000-000000000001";

/// Answers in one transaction.
[[nodiscard]] Response route(Backend& backend, const Request& request);

} // namespace sandbox
