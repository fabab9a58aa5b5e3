/*
 * Produces a PNG of one game frame without a window: it has the draw list composed, rasterises it
 * on a memory surface and writes the pixels out. The stages share one `error` string, which
 * RunScreenshot prints to stderr before it returns exit code 1.
 */
#include "app/screenshot.h"

#include <cstdio>
#include <string>

#include "app/font_set.h"
#include "app/options.h"
#include "app/picture_catalog.h"
#include "app/png_file.h"
#include "app/offscreen_frame.h"
#include "app/sdl_backend.h"
#include "app/sdl_handles.h"

namespace app {
namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "spindrel: %s\n", why.c_str());
    return 1;
}

// Draws the frame into a fresh surface and reads it back before anything is presented.
bool Render(const DrawList& frame, FontSet& fonts, const PictureCatalog& pictures, RgbaImage& image,
            std::string& error) {
    ScreenSize size = frame.size;
    // Declared before the renderer, which draws into its memory, so that it is destroyed after it.
    // The backend comes last for the same reason: it works with the renderer.
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
    // A failed surface leaves the renderer null too, so the one test below covers both and
    // SDL_GetError gives the reason.
    RendererHandle renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    SdlBackend backend(renderer.get(), fonts, pictures);
    backend.Execute(frame, {0, 0, size.width, size.height});
    image = {size.width, size.height, {}};
    image.pixels.resize(static_cast<std::size_t>(size.width) * size.height * 4);
    // RGBA32 means the bytes r, g, b, a in memory order on either endianness, which is the layout
    // RgbaImage needs. The pitch of width * 4 leaves no padding between rows.
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             size.width * 4) != 0) {
        error = std::string("cannot read the picture back: ") + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace

int RunScreenshot(const Options& options) {
    // Nothing here opens a window; the hint keeps any video use away from a display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Declared ahead of the fonts so that they are released before SDL_ttf shuts down.
    SdlSession sdl(0);
    if (!sdl.isReady()) return Fail(std::string("SDL does not start: ") + SDL_GetError());
    std::string error;
    std::unique_ptr<FontSet> fonts = FontSet::Open(error);
    if (!fonts) return Fail(error);
    PictureCatalog pictures = PictureCatalog::FromFolder(PicturesFolder());
    std::optional<DrawList> frame = OffscreenFrame(options, pictures, error);
    RgbaImage image;
    // The chain stops at the first stage that fails, so `error` holds that stage's message and an
    // empty frame is not dereferenced.
    if (!frame || !Render(*frame, *fonts, pictures, image, error) ||
        !WritePng(options.screenshotFile, image, error)) {
        return Fail(error);
    }
    return 0;
}

}  // namespace app
