/*
 * Ties SDL objects and the libraries themselves to C++ scopes. Handles free their objects through
 * SDL, so they must be gone before the session ends.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace app {

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;

// SDL and SDL_ttf from construction to destruction; check isReady() before use.
class SdlSession {
public:
    explicit SdlSession(Uint32 subsystems) {
        // SDL_ttf is started only after SDL has succeeded, and a failure of either leaves the
        // session not ready.
        isReady_ = SDL_Init(subsystems) == 0 && TTF_Init() == 0;
    }
    ~SdlSession() {
        // SDL_ttf may not have started, so it is asked first; SDL_Quit may be called even after a
        // failed SDL_Init.
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
    // A copy would shut the libraries down a second time.
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool isReady() const { return isReady_; }

private:
    bool isReady_ = false;
};

}  // namespace app
