#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace app {

// The picture files the front end can show, by name (the file name without ".svg" or ".png").
class PictureCatalog {
public:
    // Every SVG and PNG file directly in `folder`; none when the folder is missing. An SVG
    // wins over a PNG of the same name.
    static PictureCatalog FromFolder(const std::filesystem::path& folder);

    void Add(std::string name, std::filesystem::path file);
    bool Has(std::string_view name) const { return files_.find(name) != files_.end(); }
    // The file of a picture; empty when there is none.
    std::filesystem::path FileOf(std::string_view name) const;
    // Logs a picture asked for that has no file, once per name.
    void ReportMissing(std::string_view name) const;

private:
    std::map<std::string, std::filesystem::path, std::less<>> files_;
    mutable std::set<std::string, std::less<>> reported_;
};

// assets/pictures of the asset root.
std::filesystem::path PicturesFolder();

}  // namespace app
