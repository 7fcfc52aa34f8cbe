#pragma once
// Base of everything that lives in a world (scene objects and components), and the weak handle
// by which anything refers to one across frames: a handle reads as none once its target is
// destroyed.
#include "engine/core/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object {
public:
    Object();
    // A copy is a new object: it gets its own identity and life.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    [[nodiscard]] bool IsAlive() const noexcept { return *m_life; }
    [[nodiscard]] uint64_t InstanceId() const noexcept { return m_id; }
    [[nodiscard]] const std::shared_ptr<bool>& LifeToken() const noexcept { return m_life; }

protected:
    void MarkDestroyed() noexcept { *m_life = false; }

private:
    std::shared_ptr<bool> m_life;
    uint64_t m_id;
};

namespace detail {
class HandleBase;
// While an object tree is being copied, every handle copied into the new tree registers here
// so it can be pointed at the copy of its target afterwards.
struct HandleFixups {
    std::vector<HandleBase*> handles;
};
HandleFixups*& ActiveFixups();

class HandleBase {
public:
    HandleBase() = default;
    HandleBase(const HandleBase& other)
        : m_object(other.m_object), m_target(other.m_target), m_life(other.m_life), m_cast(other.m_cast) {
        if (HandleFixups* fixups = ActiveFixups()) fixups->handles.push_back(this);
    }
    HandleBase(HandleBase&&) noexcept = default;
    HandleBase& operator=(const HandleBase&) = default;
    HandleBase& operator=(HandleBase&&) noexcept = default;

    [[nodiscard]] bool Alive() const noexcept { return m_life && *m_life; }
    // The object the handle refers to, or nullptr once destroyed.
    [[nodiscard]] Object* GetObject() const noexcept { return Alive() ? m_object : nullptr; }
    // Point at another object of a compatible type (used when an object tree is copied).
    void Retarget(Object* object);

protected:
    Object* m_object = nullptr;
    void* m_target = nullptr;
    std::shared_ptr<bool> m_life;
    void* (*m_cast)(Object*) = nullptr;
};
} // namespace detail

template <class T>
class Handle : public detail::HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Set(target); }
    Handle(T& target) { Set(&target); }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Handle(const Handle<U>& other) {
        Set(other.Get());
    }

    Handle& operator=(T* target) {
        Set(target);
        return *this;
    }
    Handle& operator=(std::nullptr_t) {
        *this = Handle();
        return *this;
    }

    [[nodiscard]] T* Get() const noexcept { return Alive() ? static_cast<T*>(m_target) : nullptr; }
    // Access through a handle that reads as none is a missing-reference error, never a null use.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const noexcept { return Alive(); }
    bool operator==(const Handle& other) const noexcept { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const noexcept { return !Alive(); }
    bool operator==(const T* other) const noexcept { return Get() == other; }

    T& Checked() const {
        if (!Alive()) {
            throw MissingReferenceException("The object you are trying to access has been destroyed or was never assigned.");
        }
        return *static_cast<T*>(m_target);
    }

private:
    void Set(T* target) {
        if (target == nullptr) {
            *this = Handle();
            return;
        }
        Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = static_cast<Object*>(target);
        } else {
            object = dynamic_cast<Object*>(target);
        }
        if (object == nullptr) throw ArgumentException("A handle can only refer to a world object.");
        m_object = object;
        m_target = target;
        m_life = object->LifeToken();
        m_cast = [](Object* o) -> void* {
            if constexpr (std::is_base_of_v<Object, T>) {
                return dynamic_cast<T*>(o);
            } else {
                return dynamic_cast<T*>(o);
            }
        };
    }
};

} // namespace engine
