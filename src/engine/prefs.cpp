// With no store installed, reads give their defaults and writes are dropped, so code that runs
// before the program installs its services (or in a test that needs none) still works.
#include "engine/prefs.h"

namespace engine {
namespace {

PrefsStore* installed = nullptr;

}  // namespace

void PlayerPrefs::Install(PrefsStore* store) {
    installed = store;
}
PrefsStore* PlayerPrefs::Store() {
    return installed;
}

int PlayerPrefs::GetInt(std::string_view key, int def) {
    return installed ? installed->GetInt(key, def) : def;
}

float PlayerPrefs::GetFloat(std::string_view key, float def) {
    return installed ? installed->GetFloat(key, def) : def;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
    return installed ? installed->GetString(key, def) : std::string(def);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return installed && installed->HasKey(key);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (installed) installed->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (installed) installed->SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (installed) installed->SetString(key, value);
}

}  // namespace engine
