#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/physics/physics_world.h"
#include "engine/routine_scheduler.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_event_system.h"

namespace engine {

// Fills a freshly made scene with the objects of the named scene asset. Returns an empty text
// on success, else what went wrong.
using SceneBuilder = std::function<std::string(World& world, Scene& scene)>;

// The running game: the loaded scene, the scene of objects that survive loads, clocks, input,
// routines, tweens, physics and the frame loop. One world is current at a time; the static
// reads (Time, Input, Screen) and handles use it.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // --- scenes ---
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    // Scene names by build index, for loads by index.
    void SetBuildScenes(std::vector<std::string> names) { buildScenes_ = std::move(names); }
    const std::vector<std::string>& buildScenes() const { return buildScenes_; }
    // Replaces the current scene now; used at start-up. Returns an empty text or the error.
    std::string LoadSceneNow(std::string_view name);
    // Replaces the current scene at the end of this frame.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // The error of the last scene load that failed, empty if none did.
    const std::string& loadError() const { return loadError_; }

    // Marks a root object to survive scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // Destruction takes effect at the end of the frame; the object keeps working until then.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Objects made between BeginBuild and EndBuild come alive together at EndBuild, in the
    // order they were made, once every reference between them can be set.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild(const std::vector<GameObject*>& roots);
    bool isBuilding() const { return buildDepth_ > 0; }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        if (T* t = active_->FindObjectOfType<T>(includeInactive)) return t;
        return persistent_->FindObjectOfType<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        active_->FindObjectsOfType(found, includeInactive);
        persistent_->FindObjectsOfType(found, includeInactive);
        return found;
    }
    // An object by path, in the loaded scene first, then among those that survive loads.
    GameObject* Find(std::string_view path) const;

    // --- the frame loop ---
    // Runs one frame of `dt` real seconds.
    void Step(float dt);
    void Pause();
    void Resume();
    void Quit();
    bool isPaused() const { return isPaused_; }
    bool isQuitRequested() const { return isQuitRequested_; }
    void RequestQuit() { isQuitRequested_ = true; }

    TimeState& time() { return time_; }
    InputState& input() { return input_; }
    RoutineScheduler& routines() { return routines_; }
    TweenSystem& tweens() { return tweens_; }
    PhysicsWorld& physics() { return physics_; }
    UIEventSystem& ui() { return ui_; }

    // Called by game objects and components; not for game code.
    void OnComponentAttached(Component& component);
    // The object's activeInHierarchy has just changed.
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Component& component);

private:
    void Awaken(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void AwakenTree(GameObject& object);
    void RunFixedSteps();
    void RunStarts();
    enum List : std::size_t { kLive, kFixedUpdates, kUpdates, kLateUpdates, kListCount };
    template <class Fn>
    void ForEachIn(List list, Fn fn);
    void DestroyNow(GameObject& object);
    bool RetireTree(GameObject& object);
    bool RetireComponent(Component& component);
    void FlushDestroyed();
    void CompactLive();
    void Broadcast(const std::function<void(Component&)>& call);
    std::string ReplaceScene(std::string_view name);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    SceneBuilder sceneBuilder_;
    std::vector<std::string> buildScenes_;
    std::string pendingScene_;
    bool isSceneLoadPending_ = false;
    std::string loadError_;

    TimeState time_;
    InputState input_;
    RoutineScheduler routines_;
    TweenSystem tweens_;
    PhysicsWorld physics_;
    UIEventSystem ui_;

    // Awake components in the order they came alive: all of them, then those that override
    // each frame step.
    std::array<std::vector<Component*>, kListCount> lists_;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<Component>> startScratch_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    bool hasDeadLive_ = false;
    int buildDepth_ = 0;
    bool isPaused_ = false;
    bool isQuitRequested_ = false;
    World* previous_ = nullptr;
};

}  // namespace engine
