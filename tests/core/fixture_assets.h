#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/template.h"

namespace CoreTests {

// Points the template library at this folder's fixtures for the life of the object.
class FixtureAssets {
public:
    FixtureAssets() {
        engine::TemplateLibrary::SetAssetRoot(
            (std::filesystem::path(__FILE__).parent_path() / "fixtures").string());
    }
    ~FixtureAssets() { engine::TemplateLibrary::SetAssetRoot(""); }
    FixtureAssets(const FixtureAssets&) = delete;
    FixtureAssets& operator=(const FixtureAssets&) = delete;
};

}  // namespace CoreTests
