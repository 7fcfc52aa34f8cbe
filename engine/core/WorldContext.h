#pragma once
// Game-wide state owned by a world. The static facades of the game (the beat clock, the event
// bus, preferences, the zone registries...) keep their data in a plain struct reached through
// WorldState<T>(): one default-constructed T per world, made on first use in the current world and
// destroyed with that world once all its objects are gone, the newest first. A new world is
// therefore a fresh game state, with nothing to reset by hand.
//
// With no world current (code that runs before the application or a tool makes its world, after
// it is gone, and unit tests that need no world) the state lives in one process-wide context.
//
// A look-up is an index assigned once per state type and a vector access; keep no reference to a
// state across frames or worlds, ask again.
#include <cstddef>
#include <vector>

namespace engine {

class WorldContext;

namespace detail {
// The current world's context, null while no world is current. World keeps it beside its
// current world, so that a look-up makes no call.
inline WorldContext* g_currentStates = nullptr;

[[nodiscard]] size_t NextStateTypeIndex() noexcept;

template <class T>
[[nodiscard]] size_t StateTypeIndex() noexcept {
    static const size_t index = NextStateTypeIndex();
    return index;
}
} // namespace detail

class WorldContext {
public:
    WorldContext() = default;
    ~WorldContext() { Clear(); }
    WorldContext(const WorldContext&) = delete;            // owns its states
    WorldContext& operator=(const WorldContext&) = delete;

    // The context of the current world, or the process-wide one when no world is current.
    [[nodiscard]] static WorldContext& Current() noexcept {
        WorldContext* states = detail::g_currentStates;
        return states != nullptr ? *states : Fallback();
    }
    // The process-wide context. It is never destroyed, so nothing that runs while the process
    // exits can reach a state that is gone.
    [[nodiscard]] static WorldContext& Fallback() noexcept;

    template <class T>
    [[nodiscard]] T& Get() {
        const size_t index = detail::StateTypeIndex<T>();
        if (index < m_byType.size() && m_byType[index] != nullptr) [[likely]] return *static_cast<T*>(m_byType[index]);
        return Create<T>(index);
    }

    // Destroys every state, the newest first. A destructor that uses a state already destroyed
    // gets a fresh one, destroyed in its turn.
    void Clear() noexcept;
    [[nodiscard]] size_t StateCount() const noexcept { return m_created.size(); }

private:
    struct Created {
        size_t Index;
        void (*Destroy)(void*) noexcept;
    };

    template <class T>
    T& Create(size_t index) {
        // A constructor that uses other states makes them first: they are destroyed after it.
        T* state = new T();
        if (m_byType.size() <= index) m_byType.resize(index + 1, nullptr);
        m_byType[index] = state;
        m_created.push_back({index, [](void* p) noexcept { delete static_cast<T*>(p); }});
        return *state;
    }

    std::vector<void*> m_byType;    // by state type index; null until made
    std::vector<Created> m_created; // in creation order
};

// The current world's instance of T (see above).
template <class T>
[[nodiscard]] T& WorldState() {
    return WorldContext::Current().Get<T>();
}

// A public static data member whose value lives in the current world: `Type::Member = v` and
// reading `Type::Member` keep their meaning while every world starts from the initial value.
// `State` is a struct with one member `Value` holding that initial value.
template <class State>
class WorldValue {
public:
    using ValueType = decltype(State::Value);

    constexpr WorldValue() noexcept = default;
    [[nodiscard]] ValueType& Get() const { return WorldState<State>().Value; }
    operator ValueType() const { return Get(); } // NOLINT: reads as the plain member it stands for
    const WorldValue& operator=(const ValueType& value) const {
        Get() = value;
        return *this;
    }
};

} // namespace engine
