#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/draw_list.h"
#include "app/font_set.h"
#include "app/picture_catalog.h"
#include "app/png_file.h"
#include "app/sdl_backend.h"
#include "app/sdl_handles.h"

namespace {

using app::Rgba;

constexpr int kSide = 200;
constexpr Rgba kBackground{10, 20, 30, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr app::PixelRect kWhole{0, 0, kSide, kSide};

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sdl_.isReady()) << SDL_GetError();
        std::string error;
        fonts_ = app::FontSet::Open(error);
        ASSERT_TRUE(fonts_) << error;
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        ASSERT_TRUE(renderer_) << SDL_GetError();
        backend_ = std::make_unique<app::SdlBackend>(renderer_.get(), *fonts_, pictures_);
    }

    // Draws the commands and reads the picture back.
    void Render(std::vector<app::DrawCommand> commands) { Render(*backend_, std::move(commands)); }
    void Render(app::SdlBackend& backend, std::vector<app::DrawCommand> commands) {
        app::DrawList list{{kSide, kSide}, kBackground, std::move(commands)};
        backend.Execute(list, {0, 0, kSide, kSide});
        pixels_.resize(kSide * kSide * 4);
        ASSERT_EQ(SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                       pixels_.data(), kSide * 4),
                  0);
    }
    Rgba At(int x, int y) const {
        const uint8_t* p = &pixels_[static_cast<std::size_t>((y * kSide + x) * 4)];
        return {p[0], p[1], p[2], p[3]};
    }
    int CountNot(Rgba color, app::PixelRect area) const {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < area.y + area.h; ++y) {
            for (int x = static_cast<int>(area.x); x < area.x + area.w; ++x)
                count += At(x, y) == color ? 0 : 1;
        }
        return count;
    }

    app::SdlSession sdl_{0};
    std::unique_ptr<app::FontSet> fonts_;
    app::PictureCatalog pictures_;
    app::SurfaceHandle surface_;
    app::RendererHandle renderer_;
    std::unique_ptr<app::SdlBackend> backend_;
    std::vector<uint8_t> pixels_;
};

TEST_F(SdlBackendTest, ShapesFillTheirAreaInsideTheClip) {
    app::PolygonCommand square{{{20, 20}, {80, 20}, {80, 80}, {20, 80}}, {50, 50}, kRed, {}, 0};
    app::RingCommand ring{{150, 50}, 20, 30, 0, 2 * engine::kPi, kRed};
    app::RectCommand half{{0, 100, kSide, 100}, kRed, {}, 0};
    Render({{square, kWhole}, {ring, kWhole}, {half, {0, 0, 100, kSide}}});

    EXPECT_EQ(At(50, 50), kRed);
    EXPECT_EQ(At(10, 10), kBackground);
    EXPECT_EQ(At(150, 50), kBackground);  // the hole of the ring
    EXPECT_EQ(At(175, 50), kRed);
    EXPECT_EQ(At(50, 150), kRed);
    EXPECT_EQ(At(150, 150), kBackground);  // clipped away
}

TEST_F(SdlBackendTest, TranslucentColoursBlendOverWhatIsBelow) {
    Render({{app::RectCommand{kWhole, {255, 255, 255, 128}, {}, 0}, kWhole}});
    Rgba mixed = At(100, 100);
    EXPECT_NEAR(mixed.r, (255 + 10) / 2, 2);
    EXPECT_NEAR(mixed.b, (255 + 30) / 2, 2);
    EXPECT_EQ(mixed.a, 255);
}

TEST_F(SdlBackendTest, ChineseAndLatinTextIsDrawnInsideItsBox) {
    app::PixelRect box{20, 60, 160, 60};
    app::TextCommand text{"金币 12", box, engine::TextAlignment::Center, 40, {255, 255, 255, 255}};
    Render({{text, kWhole}});
    EXPECT_GT(CountNot(kBackground, box), 100);
    EXPECT_EQ(CountNot(kBackground, {0, 0, kSide, 50}), 0);
    EXPECT_EQ(CountNot(kBackground, {0, 130, kSide, 70}), 0);
}

TEST_F(SdlBackendTest, PictureFromTheCatalogFolderIsDrawnTintedAndFilledFromTheLeft) {
    std::filesystem::path folder = ::testing::TempDir() + "/spindrel_pictures";
    std::filesystem::create_directories(folder);
    app::RgbaImage white{2, 2, std::vector<uint8_t>(16, 255)};
    std::string error;
    ASSERT_TRUE(app::WritePng(folder / "coin.png", white, error)) << error;
    std::ofstream(folder / "notes.txt") << "not a picture";
    app::PictureCatalog pictures = app::PictureCatalog::FromFolder(folder);
    EXPECT_TRUE(pictures.Has("coin"));
    EXPECT_FALSE(pictures.Has("notes"));

    app::SdlBackend backend(renderer_.get(), *fonts_, pictures);
    app::PictureCommand coin{"coin", {0, 0, 100, 100}, {0, 255, 0, 255}, 0.5f, false};
    Render(backend, {{coin, kWhole}});
    EXPECT_EQ(At(25, 50), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(75, 50), kBackground);
    std::filesystem::remove_all(folder);
}

TEST_F(SdlBackendTest, MissingPictureIsARectangleOfItsTint) {
    app::PictureCommand picture{"nowhere", {0, 0, 100, 100}, kRed, 0.5f, false};
    Render({{picture, kWhole}});
    EXPECT_EQ(At(25, 50), kRed);
    EXPECT_EQ(At(75, 50), kBackground);  // half filled
}

}  // namespace
