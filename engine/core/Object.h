#pragma once
// Base of everything that lives in a world (scene objects and components), and the weak handle
// by which anything refers to one across frames: a handle reads as none once its target is
// destroyed.
#include "engine/core/Exceptions.h"
#include "engine/core/detail/ObjectSlots.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class Object {
public:
    Object();
    // A copy is a new object: it gets its own identity and life.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    [[nodiscard]] bool IsAlive() const noexcept {
        return detail::s_objectSlots.slots[m_slot.index].generation == m_slot.generation;
    }
    [[nodiscard]] uint64_t InstanceId() const noexcept { return m_id; }
    // The object's slot while it lives (what a handle to it holds).
    [[nodiscard]] detail::SlotId HandleSlot() const noexcept { return m_slot; }

protected:
    void MarkDestroyed() noexcept {
        if (IsAlive()) detail::RetireSlot(m_slot.index);
    }

private:
    detail::SlotId m_slot;
    uint64_t m_id;
};

// A weak reference to a world object of any type: a slot index and generation, copied as a
// value. It reads as none once the object is destroyed, even when its slot holds a newer object.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(const Object& object) noexcept : m_slot(object.HandleSlot()) {}
    // A copy made while a tree is being copied follows a target inside that tree to its copy.
    ObjectRef(const ObjectRef& other) noexcept : m_slot(other.m_slot) {
        if (detail::s_activeTreeCopy != nullptr) [[unlikely]] detail::MapIntoCopy(m_slot);
    }
    ObjectRef(ObjectRef&&) noexcept = default;
    ObjectRef& operator=(const ObjectRef&) noexcept = default;
    ObjectRef& operator=(ObjectRef&&) noexcept = default;

    [[nodiscard]] bool Alive() const noexcept {
        return detail::s_objectSlots.slots[m_slot.index].generation == m_slot.generation;
    }
    // The object referred to, or nullptr once destroyed.
    [[nodiscard]] Object* GetObject() const noexcept {
        const detail::ObjectSlot& slot = detail::s_objectSlots.slots[m_slot.index];
        return slot.generation == m_slot.generation ? slot.object : nullptr;
    }

protected:
    detail::SlotId m_slot;
};

template <class T>
class Handle : public ObjectRef {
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

    [[nodiscard]] T* Get() const noexcept {
        const detail::ObjectSlot& slot = detail::s_objectSlots.slots[m_slot.index];
        if (slot.generation != m_slot.generation) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(slot.object) + m_offset);
    }
    // Access through a handle that reads as none is a missing-reference error, never a null use.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const noexcept { return Alive(); }
    bool operator==(const Handle& other) const noexcept { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const noexcept { return !Alive(); }
    bool operator==(const T* other) const noexcept { return Get() == other; }

    T& Checked() const {
        T* target = Get();
        if (target == nullptr) {
            throw MissingReferenceException("The object you are trying to access has been destroyed or was never assigned.");
        }
        return *target;
    }

private:
    void Set(T* target) {
        if (target == nullptr) {
            *this = Handle();
            return;
        }
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = static_cast<const Object*>(target);
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (object == nullptr) throw ArgumentException("A handle can only refer to a world object.");
        m_slot = object->HandleSlot();
        // A copy of the object has the same type, so the same offset finds T in the copy.
        m_offset = static_cast<int32_t>(reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(object));
    }

    int32_t m_offset = 0; // bytes from the Object to its T
};

} // namespace engine
