#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/routine_frame_pool.h"

namespace engine {

// What a suspended routine waits for.
enum class WaitKind : uint8_t { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Routine };

struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 names no routine
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// A timed routine: a coroutine that co_awaits the waits below. Started through
// Component::StartCoroutine, it runs at once up to its first wait.
class Routine {
public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitSeconds = 0;
        RoutineHandle waitRoutine;  // child routine this one waits for
        RoutineHandle self;         // set by the scheduler when it takes the routine

        static void* operator new(std::size_t size) { return routine_frames::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            routine_frames::Give(frame, size);
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        Routine&& await_transform(Routine&& child);
        template <class Awaitable>
        Awaitable&& await_transform(Awaitable&& a) {
            return std::forward<Awaitable>(a);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Hands the coroutine over to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
    bool IsValid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a child and resumes when it has finished.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    std::coroutine_handle<promise_type> handle_;
};

inline Routine&& Routine::promise_type::await_transform(Routine&& child) {
    return std::move(child);
}

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().waitKind = kind;
        h.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of game time (scaled, stands still while paused). Reusable.
struct WaitForSeconds {
    double seconds = 0;
    detail::WaitAwaiter operator co_await() const { return {WaitKind::GameSeconds, seconds}; }
};

// Waits the given seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    double seconds = 0;
    detail::WaitAwaiter operator co_await() const { return {WaitKind::RealSeconds, seconds}; }
};

// Resumes in the next frame, after the updates.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {WaitKind::NextFrame, 0}; }
};

// Resumes at the end of the current frame.
struct WaitForEndOfFrame {
    detail::WaitAwaiter operator co_await() const { return {WaitKind::EndOfFrame, 0}; }
};

}  // namespace engine
