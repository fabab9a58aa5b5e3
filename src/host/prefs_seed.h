#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs.h"

namespace host {

// Writes each key of `values` into the store: JSON integers as integer keys, other numbers as
// float keys, texts as text keys. False, with `error` naming the key, for any other value or
// an integer out of the store's range; nothing is written then.
bool WritePrefs(const nlohmann::json& values, engine::PrefsStore& store, std::string& error);

}  // namespace host
