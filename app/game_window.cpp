/*
 * Opens an SDL window, starts the game in it and drives it frame by frame. Open prepares fonts,
 * window, renderer, sound and services before the world and then boots the game; an error text
 * from it ends the run with exit code 1. Run then loops over events, letterbox, world step, sounds
 * and drawing. Mouse and finger positions share one pointer path, and an advert on show takes
 * presses away from the world. The letterbox in box_ ties input to drawing, as both place the game
 * by it.
 */
#include "app/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/font_set.h"
#include "app/frame_compose.h"
#include "app/front_end_pictures.h"
#include "app/front_end_services.h"
#include "app/game_start.h"
#include "app/letterbox.h"
#include "app/locale.h"
#include "app/options.h"
#include "app/picture_catalog.h"
#include "app/picture_textures.h"
#include "app/sdl_backend.h"
#include "app/sdl_handles.h"
#include "app/shown_settings.h"
#include "app/sound_cues.h"
#include "app/sound_player.h"
#include "app/window_controls.h"
#include "config/saved_keys.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/world.h"
#include "ui/restored_save_text.h"

namespace app {
namespace {

constexpr ScreenSize kDesign{540, 960};
constexpr double kFrameSeconds = 1.0 / 60;
constexpr float kLongestStep = 0.1f;   // a stall is not caught up all at once
constexpr float kScreenShare = 0.92f;  // of the usable display height, at most
constexpr Uint32 kPausedWaitMs = 100;
constexpr PixelSize kIconSize{128, 128};

int Fail(const std::string& why) {
    std::fprintf(stderr, "spindrel: %s\n", why.c_str());
    return 1;
}

// Positive away from the player, whatever the system's natural-scrolling setting.
float WheelNotches(const SDL_MouseWheelEvent& wheel) {
    const auto notches = static_cast<float>(wheel.y);
    return wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
}

// The clock's tick count, so games started at different moments get different seeds.
uint64_t SeedFromTime() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

class GameWindow {
public:
    GameWindow() : sdl_(SDL_INIT_VIDEO | SDL_INIT_EVENTS) {}

    std::string Open(const Options& options);
    void Run();

private:
    SDL_Window* MakeWindow();
    void SetWindowIcon();
    RendererHandle MakeRenderer();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void GoBack();
    bool IsQuitConfirmed();
    void TellRestoredSave();
    void PointerDown(engine::Vec2 window);
    void PointerMove(engine::Vec2 window);
    void PointerUp(engine::Vec2 window);
    engine::Vec2 ToGame(engine::Vec2 window) const;
    engine::Vec2 FingerToWindow(const SDL_TouchFingerEvent& finger) const;
    void FitScreen();
    void SyncTextInput();
    void PlaySounds();
    void Draw();

    // Members are destroyed in reverse order: the renderer goes before its window and sdl_ goes
    // last. Keep each one below whatever it uses.
    SdlSession sdl_;
    WindowHandle window_;
    RendererHandle renderer_;
    std::unique_ptr<FontSet> fonts_;
    PictureCatalog pictures_;
    Locales locales_;
    std::unique_ptr<SdlBackend> backend_;
    std::unique_ptr<SoundPlayer> sounds_;
    SoundCues cues_;
    std::unique_ptr<FrontEndServices> services_;  // outlives the world that calls it
    std::unique_ptr<engine::World> world_;
    Letterbox box_;
    std::optional<SDL_FingerID> finger_;  // the touch that drives the pointer
    bool isPointerOnAdvert_ = false;      // the press went to the advert, so its release does too
    // Mirrors whether SDL text input is on, and starts false to match the stop in Open.
    bool isTextInput_ = false;
    bool isClosing_ = false;
    bool isMinimised_ = false;  // silent and paused
};

SDL_Window* GameWindow::MakeWindow() {
    float scale = 1;
    SDL_Rect usable{};
    // Without readable bounds the design size is used as it is. Otherwise a window taller than the
    // share is shrunk: 800 usable rows give a scale of about 0.77, so roughly 414 by 736. It is
    // never enlarged.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        scale = std::min(1.0f, kScreenShare * static_cast<float>(usable.h) / kDesign.height);
    }
    auto w = static_cast<int>(kDesign.width * scale), h = static_cast<int>(kDesign.height * scale);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return SDL_CreateWindow("Spindrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            flags);
}

void GameWindow::SetWindowIcon() {
    // A missing icon is only logged, since the game can run without one.
    SurfaceHandle icon = LoadPictureSurface(pictures_.FileOf(kWindowIcon), kIconSize);
    if (icon) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    } else {
        engine::LogError(std::string("no window icon: ") + SDL_GetError());
    }
}

RendererHandle GameWindow::MakeRenderer() {
    RendererHandle renderer(SDL_CreateRenderer(
        window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The software fallback does not ask for vsync, so there the delay at the end of Run's loop
    // sets the pace.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    return renderer;
}

std::string GameWindow::Open(const Options& options) {
    if (!sdl_.isReady()) return std::string("SDL does not start: ") + SDL_GetError();
    std::string error;
    fonts_ = FontSet::Open(error);
    if (!fonts_) return error;
    window_.reset(MakeWindow());
    if (!window_) return std::string("no window: ") + SDL_GetError();
    SDL_SetWindowMinimumSize(window_.get(), kDesign.width / 3, kDesign.height / 3);
    renderer_ = MakeRenderer();
    if (!renderer_) return std::string("no renderer: ") + SDL_GetError();
    pictures_ = PictureCatalog::FromFolder(PicturesFolder());
    SetWindowIcon();
    backend_ = std::make_unique<SdlBackend>(renderer_.get(), *fonts_, pictures_);
    // Sound is optional: on failure sounds_ stays null and the game runs silent, so every use of
    // it must check first.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::LogWarning(std::string("no sound: ") + SDL_GetError());
    } else {
        sounds_ = std::make_unique<SoundPlayer>(SoundsFolder());
    }
    SDL_StopTextInput();  // on until a field is being edited
    // The services have to be installed before StartGame, because booting the game relies on them.
    services_ = PlayerServices(options, error);
    if (!services_) return error;
    services_->Install();
    world_ = std::make_unique<engine::World>();
    // Gives the world its screen size before the boot, so that the first scenes do not start
    // without one.
    FitScreen();
    std::string started = StartGame(*world_, SeedFromTime());
    // Only after a good start; otherwise the returned text is the error to report.
    if (started.empty()) TellRestoredSave();
    return started;
}

// Once, when the save could not be read and its newest sound backup was brought back.
void GameWindow::TellRestoredSave() {
    std::optional<int64_t> lost = services_->prefs->TakeRestoredLoss();
    if (!lost) return;
    // Read from the save itself, with the default language when none has been stored.
    const std::string language =
        services_->prefs->GetString(Spindrel::SavedKeys::kLanguage, std::string(kDefaultLanguage));
    const std::string text = locales_.For(language).Translate(Spindrel::RestoredSaveText(*lost));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Spindrel", text.c_str(), window_.get());
}

void GameWindow::Run() {
    Uint64 last = SDL_GetPerformanceCounter();
    const auto ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!isClosing_) {
        // Each pass measures from the start of the previous one, so time spent sleeping or drawing
        // counts towards the next step.
        Uint64 start = SDL_GetPerformanceCounter();
        auto elapsed = static_cast<float>(static_cast<double>(start - last) / ticks);
        last = start;
        for (SDL_Event event; SDL_PollEvent(&event);)
            HandleEvent(event);
        // Closing skips the rest of the pass, so the world is not stepped again after Quit.
        if (isClosing_) break;
        if (world_->isPaused()) {
            // Real time goes on in the background, as on a phone.
            world_->time().realtimeSinceStartup += elapsed;
            // Sleeps until an event comes or the wait runs out. With a null pointer SDL leaves the
            // event in the queue, so the next pass polls and handles it.
            SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
            continue;
        }
        FitScreen();
        // After a stall of 2 seconds, or a message box left open that long, the game moves on by
        // only 0.1 seconds.
        world_->Step(std::min(elapsed, kLongestStep));
        // Here the game itself asked to quit during the step, so no further frame is drawn.
        if (world_->isQuitRequested()) break;
        PlaySounds();
        SyncTextInput();
        Draw();
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticks;
        // Holds the loop near 60 frames a second even on a faster display. A frame that took 10 ms
        // leaves 6.67 ms, cut to a delay of 6 ms; one that took longer than its share gets no
        // delay.
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
    }
}

void GameWindow::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            world_->Quit();
            isClosing_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            world_->Pause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            world_->Resume();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches, marked with this id. They are dropped
            // here and below because the finger events already move the pointer, and one tap would
            // otherwise press twice.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                PointerDown(
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                PointerMove(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                PointerUp({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        case SDL_FINGERDOWN:
            // Only the first finger down drives the pointer; further ones are ignored until it
            // lifts.
            if (!finger_) {
                finger_ = event.tfinger.fingerId;
                PointerDown(FingerToWindow(event.tfinger));
            }
            break;
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so this also fails when no touch is being followed.
            if (finger_ == event.tfinger.fingerId) PointerMove(FingerToWindow(event.tfinger));
            break;
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                // Freed on release, so the next finger to go down can take over the pointer.
                finger_.reset();
                PointerUp(FingerToWindow(event.tfinger));
            }
            break;
        case SDL_MOUSEWHEEL:
            world_->input().Scroll(WheelNotches(event.wheel));
            break;
        case SDL_TEXTINPUT:
            // Text that arrives while no field has the focus is dropped.
            if (engine::InputField* field = world_->ui().focusedField())
                field->TypeText(event.text.text);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        default:
            break;
    }
}

void GameWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        isMinimised_ = true;
        world_->Pause();
        // Muted at once, because Run skips PlaySounds while the world is paused. Nothing unmutes
        // on restore: the next PlaySounds works the muting out again from isMinimised_ and the
        // settings.
        if (sounds_) sounds_->SetMuted(true);
    } else if (event.event == SDL_WINDOWEVENT_RESTORED) {
        isMinimised_ = false;
        world_->Resume();
    }
}

void GameWindow::HandleKey(const SDL_KeyboardEvent& event) {
    SDL_Keycode key = event.keysym.sym;
    // A focused field takes all keys, so Esc first leaves the field and only a later press reaches
    // GoBack. F11 does nothing while editing.
    if (engine::InputField* field = world_->ui().focusedField()) {
        if (key == SDLK_BACKSPACE) field->Backspace();
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) field->Blur();
    } else if (key == SDLK_ESCAPE && !event.repeat) {
        // Repeats are ignored, so holding the key goes back one step only.
        GoBack();
    } else if (key == SDLK_F11 && !event.repeat) {
        bool isFull = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        // A flag of 0 returns to a normal window.
        SDL_SetWindowFullscreen(window_.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

// Esc as a phone's back key: the advert's button, else the open panel's back button, else
// the question whether to quit.
void GameWindow::GoBack() {
    // Completing the advert reports Finished once it has been watched to the end and Skipped
    // before that, the same results as its on-screen buttons give.
    if (std::optional<AdvertShowing> advert = ShowingAdvert(services_->ads)) {
        services_->ads.Complete(advert->isWatched() ? platform::BrindleRewardedAdResult::Finished
                                                    : platform::BrindleRewardedAdResult::Skipped);
    } else if (engine::Button* back = FindBackButton(*world_)) {
        back->Press();
    } else if (IsQuitConfirmed()) {
        world_->Quit();
        isClosing_ = true;
    }
}

// Blocks until the player answers, in the language of the current settings.
bool GameWindow::IsQuitConfirmed() {
    const Locale& locale = locales_.For(ReadSettings(*world_).language);
    std::string question = locale.Translate("要退出游戏吗？");
    // These strings must outlive the message box call, as the button data holds only pointers to
    // their text.
    std::string quit = locale.Translate("退出"), stay = locale.Translate("继续玩");
    // Esc answers with id 0, stay, so pressing it again closes the question instead of the game.
    // Return answers with id 1, quit.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, stay.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, quit.c_str()}};
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                           window_.get(),
                           "Spindrel",
                           question.c_str(),
                           2,
                           buttons,
                           nullptr};
    int chosen = 0;
    // A box that could not be shown, or was closed without a button, counts as staying.
    return SDL_ShowMessageBox(&box, &chosen) == 0 && chosen == 1;
}

// Events come in window points while the letterbox is in renderer pixels, so both sizes are
// needed; they differ on HiDPI displays.
engine::Vec2 GameWindow::ToGame(engine::Vec2 window) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    SDL_GetRendererOutputSize(renderer_.get(), &dw, &dh);
    return WindowToGame(window, {static_cast<float>(ww), static_cast<float>(wh)},
                        {static_cast<float>(dw), static_cast<float>(dh)}, box_);
}

// SDL gives touches as fractions of the window: 0.5 across a window 540 wide becomes 270. The
// result can then go through ToGame just like a mouse position.
engine::Vec2 GameWindow::FingerToWindow(const SDL_TouchFingerEvent& finger) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    return {finger.x * static_cast<float>(ww), finger.y * static_cast<float>(wh)};
}

void GameWindow::PointerDown(engine::Vec2 window) {
    engine::Vec2 game = ToGame(window);
    std::optional<AdvertShowing> advert = ShowingAdvert(services_->ads);
    // Decided at the press and kept until the release. If the advert closes on this press, its
    // release still does not reach the world; if an advert opens during a press on the game, the
    // world still gets the release.
    isPointerOnAdvert_ = advert.has_value();
    if (!advert) {
        world_->input().PointerDown(game);
        return;
    }
    // The overlay takes every press; only its button does something.
    engine::Vec2 pixel{game.x, static_cast<float>(box_.height) - game.y};
    ScreenSize screen{box_.width, box_.height};
    // Tested in pixels from the top-left corner of the box, so y is flipped: in a box 960 high, a
    // press at game y 900 is tested at y 60.
    switch (AdvertButtonAt(*advert, pixel, screen)) {
        case AdvertButton::Skip:
            services_->ads.Complete(platform::BrindleRewardedAdResult::Skipped);
            break;
        case AdvertButton::Close:
            services_->ads.Complete(platform::BrindleRewardedAdResult::Finished);
            break;
        case AdvertButton::None:
            break;
    }
}

void GameWindow::PointerMove(engine::Vec2 window) {
    if (!isPointerOnAdvert_) world_->input().PointerMove(ToGame(window));
}

void GameWindow::PointerUp(engine::Vec2 window) {
    if (!isPointerOnAdvert_) world_->input().PointerUp(ToGame(window));
    // Cleared after the check, so that later moves reach the world again.
    isPointerOnAdvert_ = false;
}

// Run calls this before each step, so a resized window takes effect in the same frame and no
// resize event has to be handled.
void GameWindow::FitScreen() {
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &dw, &dh);
    box_ = FitAspect(dw, dh, kDesign.width, kDesign.height);
    // An empty drawable gives an empty box; the lower limit of 1 keeps the world from seeing a
    // zero screen size.
    world_->input().screenWidth = std::max(box_.width, 1);
    world_->input().screenHeight = std::max(box_.height, 1);
}

void GameWindow::SyncTextInput() {
    bool isEditing = world_->ui().focusedField() != nullptr;
    // SDL is called only when the focus state changes, not on every frame.
    if (isEditing == isTextInput_) return;
    isTextInput_ = isEditing;
    if (isEditing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void GameWindow::PlaySounds() {
    // Asked for before the check for a player, so cues_ follows the world even when there is no
    // sound.
    std::vector<SoundCue> cues = cues_.NewPlays(*world_);
    if (!sounds_) return;
    // Set before the new cues are played, so a changed audio setting already applies to them.
    sounds_->SetMuted(isMinimised_ || !ReadSettings(*world_).isAudio);
    for (const SoundCue& cue : cues)
        sounds_->Play(cue);
}

void GameWindow::Draw() {
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    // Black over the whole output; what the frame does not cover stays as the bars.
    SDL_RenderClear(renderer_.get());
    ScreenSize screen{box_.width, box_.height};
    // Composed at the size of the box and then placed at its offset, the same box ToGame
    // subtracts, so presses land on what is drawn.
    backend_->Execute(ComposeFrame(*world_, screen, pictures_, locales_, services_->ads),
                      {box_.x, box_.y, box_.width, box_.height});
    SDL_RenderPresent(renderer_.get());
}

}  // namespace

int RunWindow(const Options& options) {
    // Set before GameWindow is built, because its constructor starts SDL's video. With this one
    // off, a mouse click makes no touch events, which would press a second time.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // touches come as touches only
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    GameWindow window;
    if (std::string error = window.Open(options); !error.empty()) return Fail(error);
    window.Run();
    return 0;
}

}  // namespace app
