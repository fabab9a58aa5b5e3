#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <typeinfo>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/type_name.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class TemplateReader;
struct Collision;

// Bits naming the per-frame steps a component may override.
enum FrameStep : uint8_t {
    kFixedUpdateStep = 1,
    kUpdateStep = 2,
    kLateUpdateStep = 4,
    kAllFrameSteps = 7
};

// Behaviour hung on a game object. The world calls the steps below; every one does nothing
// unless overridden. Creation (Awake) runs when the component comes alive in an active
// hierarchy; Start runs once before the first Update.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return isEnabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // Destroyed this frame; lookups no longer find it.
    bool isPendingDestroy() const { return isPendingDestroy_; }

    // Full type name, namespaces included, of the concrete class.
    virtual std::string_view TypeName() const = 0;

    // Timed routines run on behalf of this component; they end when its object is deactivated
    // or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);

    template <class T>
    T* GetComponent() const;

    // Takes this component's template values from a scene or template file.
    virtual void Load(const TemplateReader& /*values*/) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // The FrameStep bits of the steps that the concrete class overrides; the world calls only
    // those.
    virtual uint8_t OverriddenSteps() const { return kAllFrameSteps; }

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool isEnabled_ = true;
    bool isAwake_ = false;
    bool isStarted_ = false;
    bool isEnableNotified_ = false;  // OnEnable sent without a matching OnDisable
    bool isPendingDestroy_ = false;
    // Places in the world's lists: every live component, then those of each frame step.
    std::array<std::size_t, 4> listIndex_{SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};
};

// Whether D takes the step from Component as it is; false as well when that cannot be told
// (an override out of reach), so that such a component is still called.
template <class D>
concept InheritsFixedUpdate = std::same_as<decltype(&D::FixedUpdate), void (Component::*)()>;
template <class D>
concept InheritsUpdate = std::same_as<decltype(&D::Update), void (Component::*)()>;
template <class D>
concept InheritsLateUpdate = std::same_as<decltype(&D::LateUpdate), void (Component::*)()>;

// Components derive from this to get their type name filled in.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::string_view TypeName() const override { return engine::TypeName<Derived>(); }
    uint8_t OverriddenSteps() const override {
        if (typeid(*this) != typeid(Derived)) return kAllFrameSteps;  // a further subclass
        return (InheritsFixedUpdate<Derived> ? 0 : kFixedUpdateStep) |
               (InheritsUpdate<Derived> ? 0 : kUpdateStep) |
               (InheritsLateUpdate<Derived> ? 0 : kLateUpdateStep);
    }
};

}  // namespace engine
