#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Base of everything a handle can point at: game objects and components. Each object holds a
// slot in a process-wide table; a slot's generation moves on when its object dies, so handles
// taken earlier read as none from then on.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }

    // Looks an object up by slot and generation; null once it has died.
    static Object* Resolve(uint32_t slot, uint32_t generation);

private:
    uint32_t slot_;
    uint32_t generation_;
};

// A weak reference. Reads as none (null, false) once the object is destroyed, including when
// its scene is unloaded. Cheap to copy and compare.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a null pointer
    Handle(T* object)          // NOLINT(google-explicit-constructor): taking a handle is implicit
        : slot_(object ? object->Slot() : 0), generation_(object ? object->Generation() : 0) {}
    template <class U>
    Handle(const Handle<U>& other)  // NOLINT(google-explicit-constructor): upcast
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const {
        return generation_ == 0 ? nullptr : static_cast<T*>(Object::Resolve(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 never names a live object
};

}  // namespace engine
