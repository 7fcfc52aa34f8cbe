#pragma once
// Resumable routines on C++20 coroutines. A routine is owned by the component that started it
// and resumed by the world once a frame (after the asynchronous scene operations, before the
// late-frame step), in the order the routines were started.
//
//   engine::Routine Blink() {
//       while (true) {
//           co_await engine::WaitSeconds(0.5f);   // scaled game time
//           co_await engine::NextFrame();
//       }
//   }
//   StartRoutine(Blink());
//
// A routine ends when its component's object is deactivated or destroyed, or the component is
// destroyed; switching only the component off does not end it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

class Component;
class AsyncOperation;

namespace detail {
enum class WaitKind : uint8_t { None, Frame, ScaledSeconds, RealSeconds, Routine, Operation };

struct RoutineState {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    uint64_t id = 0;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    uint64_t frameIssued = 0;
    std::shared_ptr<RoutineState> awaited;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<RoutineState> child; // a routine awaited by value runs as part of this one
    bool running = false;
    bool done = false;
    bool stopRequested = false;
    std::exception_ptr error;
};
} // namespace detail

struct NextFrame {};
// Waits N seconds of scaled game time (frozen while the time scale is 0). N <= 0 waits one frame.
struct WaitSeconds {
    explicit WaitSeconds(float seconds) : Seconds(seconds) {}
    float Seconds;
};
// Waits N seconds of unscaled time (runs while the game is paused).
struct WaitRealSeconds {
    explicit WaitRealSeconds(float seconds) : Seconds(seconds) {}
    float Seconds;
};

class Routine;

// Refers to a started routine; reads as not running once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : m_state(std::move(state)) {}
    [[nodiscard]] bool IsRunning() const noexcept {
        auto s = m_state.lock();
        return s && !s->done;
    }
    [[nodiscard]] bool IsValid() const noexcept { return !m_state.expired(); }
    explicit operator bool() const noexcept { return IsRunning(); }
    [[nodiscard]] std::shared_ptr<detail::RoutineState> State() const { return m_state.lock(); }
    bool operator==(const RoutineHandle& other) const { return State() == other.State(); }

private:
    std::weak_ptr<detail::RoutineState> m_state;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> h);
        void await_resume() const noexcept {}
        detail::RoutineState* self;
        detail::WaitKind kind;
        double seconds = 0.0;
        std::shared_ptr<detail::RoutineState> awaited;
        std::shared_ptr<AsyncOperation> operation;
        Routine* child = nullptr;
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {
            if (state) state->error = std::current_exception();
        }

        Awaiter await_transform(NextFrame) { return {state, detail::WaitKind::Frame}; }
        Awaiter await_transform(WaitSeconds w) { return {state, detail::WaitKind::ScaledSeconds, w.Seconds}; }
        Awaiter await_transform(WaitRealSeconds w) { return {state, detail::WaitKind::RealSeconds, w.Seconds}; }
        Awaiter await_transform(const RoutineHandle& other) {
            return {state, detail::WaitKind::Routine, 0.0, other.State()};
        }
        Awaiter await_transform(Routine&& nested);
        Awaiter await_transform(const std::shared_ptr<AsyncOperation>& op) {
            return {state, detail::WaitKind::Operation, 0.0, nullptr, op};
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete; // a routine has exactly one owner
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool Valid() const noexcept { return static_cast<bool>(m_handle); }
    // Hands the coroutine over to the scheduler.
    Handle Release() noexcept { return std::exchange(m_handle, {}); }

private:
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

} // namespace engine
