#pragma once

#include <array>
#include <string_view>

namespace app {

// The window's icon.
inline constexpr std::string_view kWindowIcon = "appIcon";

// Every picture the front end shows of its own accord, beside those the scenes name.
inline constexpr std::array<std::string_view, 1> kFrontEndPictures = {kWindowIcon};

}  // namespace app
