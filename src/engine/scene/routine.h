// Timed routines: coroutines that a component starts and the frame loop resumes, in start order. A routine waits with
// co_await on one of the waits below, on another Routine (which runs as part of it), or on a RoutineHandle.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/base/block_store.h"

namespace gorvanth::engine {

struct Wait {
    enum class Kind { Frame, EndOfFrame, FixedStep, GameTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    float duration = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}
};

Wait nextFrame();
Wait endOfFrame();
/// Resumes after the next physics step.
Wait fixedStep();
/// In game time, and at least until the next frame.
Wait seconds(float duration);
Wait realSeconds(float duration);
/// Tested at once and then every frame.
Wait until(std::function<bool()> condition);

/// Names a started routine. It tests true from its start until it is reset, whether or not the routine still runs.
/// The name a routine runs under, by which it can be stopped. Only text that lasts as long as the program can be one
/// (a quoted name, or a constant made of one), so the scheduler keeps a view of it instead of copying it for every
/// routine that starts.
class RoutineName {
public:
    constexpr RoutineName() = default;
    consteval RoutineName(const char* text) : text_(text) {}
    consteval RoutineName(std::string_view text) : text_(text) {}

    constexpr std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

struct RoutineHandle {
    std::uint64_t id = 0;

    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(std::uint64_t id) : id(id) {}

    explicit operator bool() const { return id != 0; }
    bool running() const;
    void stop() const;
    Wait operator co_await() const;
};

/// A routine that has not started yet. An empty one counts as finished.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// The routine that waits for this one.
        std::coroutine_handle<> caller;

        struct Finish {
            std::coroutine_handle<> caller;

            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept;
            void await_resume() const noexcept {}
        };

        // Frames come and go by the thousand with every floor.
        static void* operator new(std::size_t bytes) { return blockStore::take(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { blockStore::giveBack(frame, bytes); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Finish final_suspend() const noexcept { return {caller}; }
        void return_void() const {}
        void unhandled_exception() const noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine();

    std::coroutine_handle<> frame() const { return frame_; }

    bool await_ready() const { return !frame_; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {}

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

}  // namespace gorvanth::engine
