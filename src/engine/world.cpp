/*
 * Runs the component lifecycle and the frame loop. Components enter the lists when awakened, are
 * queued for Start when enabled, and are called from those lists by Step in a fixed order; Destroy
 * and LoadScene only note a request, which Step carries out at the end of the frame. Callbacks may
 * add, disable or destroy things during a walk, so walks go by index, retired components leave
 * null slots, and CompactLive closes the gaps afterwards. During a build nothing wakes until the
 * outermost EndBuild.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/prefs.h"

namespace engine {
namespace {
World* currentWorld = nullptr;
constexpr double kFixedSlack = 1e-9;
}  // namespace

World* World::Current() {
    return currentWorld;
}

World::World()
    : active_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      previous_(currentWorld) {
    // The world this one replaces is kept in previous_ and made current again by the destructor,
    // so nested worlds must end in reverse order of creation.
    currentWorld = this;
    RoutineScheduler::SetCurrent(&routines_);
}

World::~World() {
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        while (scene->rootCount() > 0)
            DestroyNow(*scene->GetRoot(scene->rootCount() - 1));
    }
    currentWorld = previous_;
    RoutineScheduler::SetCurrent(previous_ ? &previous_->routines_ : nullptr);
}

// ---- lifecycle ---------------------------------------------------------------------------

void World::OnComponentAttached(Component& component) {
    if (!isBuilding() && component.gameObject().activeInHierarchy()) Awaken(component);
}

void World::Awaken(Component& component) {
    component.isAwake_ = true;
    uint8_t steps = component.OverriddenSteps();
    for (std::size_t list = 0; list < kListCount; ++list) {
        // kLive takes every component; the other lists need their bit in steps, one place below
        // the list number, so kUpdates (2) tests bit 1.
        if (list != kLive && (steps >> (list - 1) & 1u) == 0) continue;
        component.listIndex_[list] = lists_[list].size();
        lists_[list].push_back(&component);
    }
    component.Awake();
    // Tested after Awake, which may have switched the component or its object off; OnEnable then
    // waits for a later change.
    if (component.isActiveAndEnabled()) Enable(component);
}

void World::Enable(Component& component) {
    if (component.isEnableNotified_) return;
    component.isEnableNotified_ = true;
    // Switching off and on before the first Start queues a component twice; RunStarts skips the
    // second entry by isStarted_.
    if (!component.isStarted_) startQueue_.emplace_back(&component);
    component.OnEnable();
}

void World::Disable(Component& component) {
    if (!component.isEnableNotified_) return;
    component.isEnableNotified_ = false;
    component.OnDisable();
}

void World::OnActiveChanged(GameObject& object) {
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.isPendingDestroy_) continue;
        // Read afresh: an earlier component's callback may have turned the object back.
        if (object.activeInHierarchy()) {
            if (!c.isAwake_) {
                if (!isBuilding()) Awaken(c);
            } else if (c.isEnabled_) {
                Enable(c);
            }
        } else {
            Disable(c);
            // Routines stop when the object goes inactive, even those of a disabled component;
            // OnEnabledChanged leaves them running.
            routines_.StopAllOf(c);
        }
    }
}

void World::OnEnabledChanged(Component& component) {
    if (!component.isAwake_ || !component.gameObject().activeInHierarchy()) return;
    if (component.isEnabled_) {
        Enable(component);
    } else {
        Disable(component);
    }
}

void World::AwakenTree(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!c.isAwake_ && !c.isPendingDestroy_ && object.activeInHierarchy()) Awaken(c);
    }
    object.ForEachChildWhileChanging([this](GameObject& child) { AwakenTree(child); });
}

void World::EndBuild(const std::vector<GameObject*>& roots) {
    // With nested builds only the outermost call wakes objects, and only those under its own
    // roots: at depth 2 an inner call just lowers the depth to 1.
    if (buildDepth_ > 0) --buildDepth_;
    if (isBuilding()) return;
    for (GameObject* root : roots) {
        if (root) AwakenTree(*root);
    }
}

// ---- destruction -------------------------------------------------------------------------

void World::Destroy(GameObject& object) {
    if (object.isPendingDestroy_) return;
    object.isPendingDestroy_ = true;
    destroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.isPendingDestroy_) return;
    destroyComponents_.emplace_back(&component);
    component.isPendingDestroy_ = true;
}

bool World::RetireComponent(Component& component) {
    component.isPendingDestroy_ = true;
    const bool wasAwake = component.isAwake_;
    if (wasAwake) {
        Disable(component);
        routines_.StopAllOf(component);
        component.OnDestroy();
        component.isAwake_ = false;
    }
    // Slots are nulled, not erased, because a walk may be running and the other components'
    // indexes must hold. Comparing the pointer keeps a component that was never listed from
    // clearing another's slot.
    for (std::size_t list = 0; list < kListCount; ++list) {
        std::size_t& at = component.listIndex_[list];
        if (at < lists_[list].size() && lists_[list][at] == &component) {
            lists_[list][at] = nullptr;
            hasDeadLive_ = true;
        }
        at = SIZE_MAX;
    }
    return wasAwake;
}

// Returns whether it found anything not yet retired. Retired objects stay in their tree, so
// everything the walk reaches goes with it.
bool World::RetireTree(GameObject& object) {
    bool found = !object.isRetired_;
    object.isRetired_ = true;
    object.isPendingDestroy_ = true;
    for (std::size_t i = 0; i < object.components().size(); ++i)
        found |= RetireComponent(*object.components()[i]);
    object.ForEachChildWhileChanging([&](GameObject& child) { found |= RetireTree(child); });
    return found;
}

// Retires the tree until a pass finds nothing new: a plain tree takes two passes, and a component
// that OnDestroy awakens on a part already walked costs a third. Freeing waits until then, so
// callbacks can still reach the whole tree.
void World::DestroyNow(GameObject& object) {
    // OnDestroy may hang new objects or components on parts of the tree already walked.
    while (RetireTree(object)) {
    }
    auto owned = object.parent() ? object.DetachFromOwner() : object.scene()->TakeRoot(&object);
    owned.reset();
}

void World::FlushDestroyed() {
    // OnDestroy may queue more components, and reading the growing queue by index handles them in
    // this same loop. Those queued during the object loop below come after the clear and wait for
    // the next flush.
    for (std::size_t i = 0; i < destroyComponents_.size(); ++i) {
        Component* c = destroyComponents_[i].Get();
        if (!c) continue;
        RetireComponent(*c);
        GameObject& owner = c->gameObject();
        auto& list = owner.components_;
        auto it = std::find_if(list.begin(), list.end(),
                               [c](const auto& owned) { return owned.get() == c; });
        if (it != list.end()) list.erase(it);
        ++owner.componentsVersion_;
    }
    destroyComponents_.clear();
    for (std::size_t i = 0; i < destroyObjects_.size(); ++i) {
        if (GameObject* o = destroyObjects_[i].Get()) DestroyNow(*o);
    }
    destroyObjects_.clear();
}

// Packs each list in place and keeps its order: [A, null, B] becomes [A, B], and B's index goes
// from 2 to 1. Entries move, so no walk over the lists may be in progress.
void World::CompactLive() {
    if (!hasDeadLive_) return;
    for (std::size_t list = 0; list < kListCount; ++list) {
        std::size_t out = 0;
        for (Component* c : lists_[list]) {
            if (!c) continue;
            c->listIndex_[list] = out;
            lists_[list][out++] = c;
        }
        lists_[list].resize(out);
    }
    hasDeadLive_ = false;
}

// ---- scenes ------------------------------------------------------------------------------

std::string World::ReplaceScene(std::string_view name) {
    if (!sceneBuilder_) return "no scene builder installed";
    auto it = std::find(buildScenes_.begin(), buildScenes_.end(), name);
    int index = it == buildScenes_.end() ? -1 : static_cast<int>(it - buildScenes_.begin());
    auto next = std::make_unique<Scene>(std::string(name), index);

    // The new scene is built beside the old one, so a failed build leaves the old scene running.
    // The build stays open while the old roots are destroyed, so the new scene wakes only after
    // their OnDestroy calls.
    BeginBuild();
    std::string error = sceneBuilder_(*this, *next);
    if (!error.empty()) {
        buildDepth_ = std::max(0, buildDepth_ - 1);
        return error;  // the half-built scene never came alive; it goes without callbacks
    }
    while (active_->rootCount() > 0)
        DestroyNow(*active_->GetRoot(active_->rootCount() - 1));
    active_ = std::move(next);
    std::vector<GameObject*> roots;
    // Copied first, because waking a root may add roots or move one to the persistent scene.
    for (const auto& root : active_->roots())
        roots.push_back(root.get());
    EndBuild(roots);
    return {};
}

std::string World::LoadSceneNow(std::string_view name) {
    loadError_ = ReplaceScene(name);
    if (!loadError_.empty()) LogError("scene '" + std::string(name) + "': " + loadError_);
    return loadError_;
}

void World::LoadScene(std::string_view name) {
    pendingScene_ = std::string(name);
    isSceneLoadPending_ = true;
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildScenes_.size()) {
        LogError("LoadScene: no scene has build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(buildScenes_[static_cast<std::size_t>(buildIndex)]);
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent())
        root = root->parent();
    if (root->scene() == persistent_.get()) return;
    auto owned = root->scene()->TakeRoot(root);
    if (owned) persistent_->AdoptRoot(std::move(owned), persistent_->rootCount());
}

GameObject* World::Find(std::string_view path) const {
    if (GameObject* o = active_->Find(path)) return o;
    return persistent_->Find(path);
}

// ---- the frame ---------------------------------------------------------------------------

template <class Fn>
void World::ForEachIn(List list, Fn fn) {
    // New components join the end of the list during the walk; they are not started yet, so
    // they are skipped until the next frame.
    const std::vector<Component*>& components = lists_[list];
    // A callback may make the vector reallocate, so slots are read by index. State is tested just
    // before each call, so a component switched off earlier in the walk is passed over.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c && c->isStarted_ && c->isActiveAndEnabled()) fn(*c);
    }
}

void World::RunStarts() {
    // After the swap, components enabled by a Start join the other queue and start next frame. One
    // that is inactive here is dropped, and Enable queues it again.
    std::swap(startQueue_, startScratch_);
    for (const Handle<Component>& handle : startScratch_) {
        Component* c = handle.Get();
        if (!c || c->isStarted_ || !c->isActiveAndEnabled()) continue;
        c->isStarted_ = true;
        c->Start();
    }
    startScratch_.clear();
}

void World::RunFixedSteps() {
    // Catches fixed time up with scaled time: with steps of 0.02, fixedTime 0 and time 0.05, it
    // runs at 0.02 and 0.04 and leaves 0.01 for a later frame. The slack lets a step that is due
    // exactly now run despite rounding.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + kFixedSlack) {
        time_.fixedTime += time_.fixedDeltaTime;
        time_.isInFixedStep = true;
        ForEachIn(kFixedUpdates, [](Component& c) { c.FixedUpdate(); });
        physics_.Step(time_.fixedDeltaTime);
        time_.isInFixedStep = false;
    }
}

void World::Step(float dt) {
    if (isPaused_) return;
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    time_.realtimeSinceStartup += dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    routines_.SetClock(time_.frameCount, time_.time, time_.realtimeSinceStartup);

    input_.BeginFrame();
    ui_.DispatchPointer(*this, input_);
    // Fixed steps come before starts, so a component can get its first Update in the frame of its
    // Start, but its first FixedUpdate only in a later frame.
    RunFixedSteps();
    RunStarts();
    ForEachIn(kUpdates, [](Component& c) { c.Update(); });
    routines_.ResumeTimed();
    tweens_.Update(time_.deltaTime, time_.unscaledDeltaTime);
    ForEachIn(kLateUpdates, [](Component& c) { c.LateUpdate(); });
    routines_.ResumeEndOfFrame();

    FlushDestroyed();
    if (isSceneLoadPending_) {
        // Cleared first, so that a load asked for while the new scene wakes is kept for the next
        // frame.
        isSceneLoadPending_ = false;
        LoadSceneNow(pendingScene_);
    }
    CompactLive();
    if (PrefsStore* store = PlayerPrefs::Store()) store->Commit();
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    // Components that come alive during the broadcast first hear the next one.
    const std::size_t count = lists_[kLive].size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = lists_[kLive][i];
        if (c && c->isActiveAndEnabled()) call(*c);
    }
}

void World::Pause() {
    if (isPaused_) return;
    isPaused_ = true;
    Broadcast([](Component& c) { c.OnApplicationPause(true); });
    // Comes after the broadcast, so that values saved by the pause handlers are included; Step,
    // with its Commit, does nothing until Resume.
    if (PrefsStore* store = PlayerPrefs::Store()) store->Flush();
}

void World::Resume() {
    if (!isPaused_) return;
    isPaused_ = false;
    Broadcast([](Component& c) { c.OnApplicationPause(false); });
}

void World::Quit() {
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
    isQuitRequested_ = true;
    if (PrefsStore* store = PlayerPrefs::Store()) store->Flush();
}

}  // namespace engine
