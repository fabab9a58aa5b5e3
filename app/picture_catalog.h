#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace app {

// The picture files the front end can show, by name (the file name without ".png").
class PictureCatalog {
public:
    // Every PNG file directly in `folder`; none when the folder is missing.
    static PictureCatalog FromFolder(const std::filesystem::path& folder);

    void Add(std::string name, std::filesystem::path file);
    bool Has(std::string_view name) const { return files_.find(name) != files_.end(); }
    // The file of a picture; empty when there is none.
    std::filesystem::path FileOf(std::string_view name) const;

private:
    std::map<std::string, std::filesystem::path, std::less<>> files_;
};

}  // namespace app
