/*
 * Maps picture names to files in one folder and remembers which missing names were already
 * reported. Looking up an unknown name gives an empty path, not an error.
 */
#include "app/picture_catalog.h"

#include <system_error>

#include "engine/assets/template.h"
#include "engine/log.h"

namespace app {

PictureCatalog PictureCatalog::FromFolder(const std::filesystem::path& folder) {
    PictureCatalog catalog;
    std::error_code error;
    // Error codes throughout: a folder that vanishes or cannot be read just has no pictures.
    std::filesystem::directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        const std::filesystem::path& file = it->path();
        // An error from this check does not end the walk: `increment` sets `error` afresh before
        // the loop tests it.
        if (!it->is_regular_file(error)) continue;
        std::string name = file.stem().string();
        // Folder order is unspecified, so both cases are covered: an SVG replaces a PNG already
        // added, and a PNG is taken only while its name is free.
        if (file.extension() == ".svg" || (file.extension() == ".png" && !catalog.Has(name))) {
            catalog.Add(std::move(name), file);
        }
    }
    return catalog;
}

void PictureCatalog::Add(std::string name, std::filesystem::path file) {
    files_[std::move(name)] = std::move(file);
}

std::filesystem::path PictureCatalog::FileOf(std::string_view name) const {
    auto found = files_.find(name);
    return found == files_.end() ? std::filesystem::path{} : found->second;
}

void PictureCatalog::ReportMissing(std::string_view name) const {
    // `emplace` reports false for a name already in the set.
    if (!reported_.emplace(name).second) return;
    engine::LogError("picture '" + std::string(name) + "' has no file in the pictures folder");
}

std::filesystem::path PicturesFolder() {
    return std::filesystem::path(engine::TemplateLibrary::AssetRoot()) / "pictures";
}

}  // namespace app
