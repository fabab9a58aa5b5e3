/*
 * Finds the asset folder, checks asset names, and reads and parses asset files for the loaders.
 * The root is worked out anew on each request, so a change to it affects the next file read.
 * Reading reports failure through its result, while parsing throws AssetError.
 */
#include "engine/assets/template_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/assets/asset_error.h"
#include "engine/assets/template.h"

namespace engine {
namespace {

std::string& RootOverride() {
    // Empty means that no root has been set.
    static std::string root;
    return root;
}

}  // namespace

std::string TemplateLibrary::AssetRoot() {
    if (!RootOverride().empty()) return RootOverride();
    const char* fromEnvironment = std::getenv("SPINDREL_ASSETS");
    // A variable that is set but empty counts as not set.
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return SPINDREL_ASSET_DIR;
}

void TemplateLibrary::SetAssetRoot(std::string root) {
    RootOverride() = std::move(root);
}

bool IsSafeAssetName(std::string_view name) {
    // The length is given because the third character is a NUL, where a plain C string would end.
    constexpr std::string_view kForbidden("\\:\0", 3);
    if (name.empty() || name.find_first_of(kForbidden) != std::string_view::npos) return false;
    while (true) {
        auto slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        // The empty part covers "/a", "a/" and "a//b" alike.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        name.remove_prefix(slash + 1);
    }
}

std::string AssetLabel(std::string_view relative) {
    return "assets/" + std::string(relative);
}

bool ReadAssetFile(std::string_view relative, std::string& text) {
    std::ifstream file(TemplateLibrary::AssetRoot() + "/" + std::string(relative),
                       std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    // An empty file sets the fail state of `content`, not of `file`, so it still reads as an empty
    // text.
    content << file.rdbuf();
    if (file.bad()) return false;
    text = std::move(content).str();
    return true;
}

nlohmann::json ParseAssetJson(std::string_view text, const std::string& label) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        std::string_view what = e.what();
        if (auto close = what.find("] "); close != std::string_view::npos) {
            what.remove_prefix(close + 2);
        }
        throw AssetError(label + ": " + std::string(what));
    }
}

}  // namespace engine
