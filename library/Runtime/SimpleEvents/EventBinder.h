#pragma once
// The static event bus. Components announce a change by raising a value of an event
// enumeration; everyone bound to that value (and everyone bound to the whole enumeration) is
// called at once, inside the Trigger call, in bind order.
//
// Usage, in a component:
//
//   #include "library/Runtime/SimpleEvents/EventBinder.h"
//   using Quintaro::SimpleEvents::EventBinder;
//   using Quintaro::SimpleEvents::HeroEventTypes;
//
//   void OnSwitchedOn() override  { EventBinder::Bind(HeroEventTypes::Died, this, &MyComp::OnDied); }
//   void OnSwitchedOff() override { EventBinder::Unbind(HeroEventTypes::Died, this, &MyComp::OnDied); }
//   void OnDied();                                   // no arguments
//
//   // Every value of one enumeration; the member receives the value:
//   EventBinder::BindAll<HeroEventTypes>(this, &MyComp::OnHeroEvent);    // void OnHeroEvent(HeroEventTypes)
//   EventBinder::UnbindAll<HeroEventTypes>(this, &MyComp::OnHeroEvent);
//
//   // Several values at once (array order):
//   EventBinder::Bind({SectionEventTypes::Exited, SectionEventTypes::MustRestart}, this, &MyComp::OnRoute);
//
//   // Raise:
//   EventBinder::Trigger(SectionEventTypes::Exited);
//
// Identity: a handler is (owner object, member function). Binding the same pair again changes
// nothing (it keeps its first place); unbinding with the same pair removes it, so build the
// arguments afresh in OnSwitchedOff, as above. Lambdas and free functions need an explicit
// identity: EventBinder::Bind(value, HandlerId::Named(this, "refresh"), [this] { ... }) and
// EventBinder::Unbind(value, HandlerId::Named(this, "refresh")).
//
// Every Bind/BindAll returns an unbind action; calling it undoes that bind. Keeping it is
// optional.
//
// Rules of a dispatch:
// - InvalidIgnore (value 0) is never bound, unbound or raised: those calls do nothing.
// - Value handlers run first, then the enumeration's every-value handlers.
// - The dispatch walks the handlers bound when it started: a handler bound during it waits for
//   the next raise; a handler unbound during it (also by a component switching itself off) is
//   skipped if its turn has not come. Every handler that stays bound runs exactly once.
// - A handler may raise another value; that dispatch completes inside the handler.
// - An exception from a handler ends the dispatch (later handlers do not run) and reaches the
//   code that called Trigger. The bus never catches.
// - The bus belongs to the world and outlives scenes: unbind what you bound. (A component
//   destroyed while still bound is skipped, never called, but its entry stays until unbound.)
//   A new world starts with an empty bus.
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "library/Runtime/SimpleEvents/BrellockEventTypes.h"
#include "library/Runtime/SimpleEvents/CameraEventTypes.h"
#include "library/Runtime/SimpleEvents/CoreEventTypes.h"
#include "library/Runtime/SimpleEvents/HeroEventTypes.h"
#include "library/Runtime/SimpleEvents/NuvaroEventTypes.h"
#include "library/Runtime/SimpleEvents/SectionEventTypes.h"

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quintaro::SimpleEvents {

// Who a handler is: an owner object plus the operation it calls on it. Member pointers are
// compared by value (never by the address of generated code, which the linker may fold).
class HandlerId {
public:
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    [[nodiscard]] static HandlerId Member(const Owner* owner, Method method) {
        return HandlerId(OwnerAddress(owner), std::type_index(typeid(Method)), std::any(method), &EqualAs<Method>);
    }

    // An explicit identity for a lambda or free function: the owner plus a name of its choice.
    [[nodiscard]] static HandlerId Named(const void* owner, std::string_view name) {
        return HandlerId(owner, std::type_index(typeid(std::string)), std::any(std::string(name)),
                         &EqualAs<std::string>);
    }

    [[nodiscard]] bool operator==(const HandlerId& other) const {
        return m_owner == other.m_owner && m_kind == other.m_kind && m_equal(m_operation, other.m_operation);
    }

    [[nodiscard]] const void* Owner() const noexcept { return m_owner; }

private:
    HandlerId(const void* owner, std::type_index kind, std::any operation,
              bool (*equal)(const std::any&, const std::any&))
        : m_owner(owner), m_kind(kind), m_operation(std::move(operation)), m_equal(equal) {}

    // The whole object's address, so a handler bound through a base pointer and unbound
    // through the derived one is still the same owner.
    template <class Owner>
    static const void* OwnerAddress(const Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>) {
            return owner == nullptr ? nullptr : dynamic_cast<const void*>(owner);
        } else {
            return static_cast<const void*>(owner);
        }
    }

    // Only called once the kinds are known to be equal.
    template <class T>
    static bool EqualAs(const std::any& a, const std::any& b) {
        return *std::any_cast<T>(&a) == *std::any_cast<T>(&b);
    }

    const void* m_owner;
    std::type_index m_kind;
    std::any m_operation;
    bool (*m_equal)(const std::any&, const std::any&);
};

template <class E>
concept EventEnum = engine::NamedEnum<E> && std::is_integral_v<std::underlying_type_t<E>>;

class EventBinder {
public:
    using SimpleEventHandler = std::function<void()>;
    template <EventEnum E>
    using GlobalEventHandler = std::function<void(E)>;
    using UnbindAction = std::function<void()>;

    // --- One value -------------------------------------------------------------------------

    template <EventEnum E, class Owner, class Method>
        requires std::is_invocable_v<Method, Owner*>
    static UnbindAction Bind(E eventType, Owner* owner, Method method) {
        auto alive = LifeOf(owner);
        return Bind(eventType, HandlerId::Member(owner, method), [owner, method, alive] {
            if (alive()) std::invoke(method, owner);
        });
    }

    template <EventEnum E>
    static UnbindAction Bind(E eventType, const HandlerId& id, SimpleEventHandler callback) {
        BindInternal(MakeEventKey(eventType), ValueOf(eventType), id, std::move(callback));
        return [eventType, id] { Unbind(eventType, id); };
    }

    template <EventEnum E, class Owner, class Method>
        requires std::is_invocable_v<Method, Owner*>
    static void Unbind(E eventType, Owner* owner, Method method) {
        Unbind(eventType, HandlerId::Member(owner, method));
    }

    template <EventEnum E>
    static void Unbind(E eventType, const HandlerId& id) {
        UnbindInternal(MakeEventKey(eventType), ValueOf(eventType), id);
    }

    // --- Several values (array order) ------------------------------------------------------

    template <EventEnum E, class Owner, class Method>
        requires std::is_invocable_v<Method, Owner*>
    static UnbindAction Bind(std::initializer_list<E> multipleTypes, Owner* owner, Method method) {
        return Bind(std::vector<E>(multipleTypes), owner, method);
    }

    template <EventEnum E, class Owner, class Method>
        requires std::is_invocable_v<Method, Owner*>
    static UnbindAction Bind(const std::vector<E>& multipleTypes, Owner* owner, Method method) {
        for (E value : multipleTypes) Bind(value, owner, method);
        return [multipleTypes, id = HandlerId::Member(owner, method)] {
            for (E value : multipleTypes) Unbind(value, id);
        };
    }

    template <EventEnum E, class Owner, class Method>
        requires std::is_invocable_v<Method, Owner*>
    static void Unbind(std::initializer_list<E> multipleTypes, Owner* owner, Method method) {
        for (E value : multipleTypes) Unbind(value, owner, method);
    }

    template <EventEnum E, class Owner, class Method>
        requires std::is_invocable_v<Method, Owner*>
    static void Unbind(const std::vector<E>& multipleTypes, Owner* owner, Method method) {
        for (E value : multipleTypes) Unbind(value, owner, method);
    }

    // --- Every value of one enumeration ----------------------------------------------------

    template <EventEnum E, class Owner, class Method>
        requires std::is_invocable_v<Method, Owner*, E>
    static UnbindAction BindAll(Owner* owner, Method method) {
        auto alive = LifeOf(owner);
        return BindAll<E>(HandlerId::Member(owner, method), [owner, method, alive](E value) {
            if (alive()) std::invoke(method, owner, value);
        });
    }

    template <EventEnum E>
    static UnbindAction BindAll(const HandlerId& id, GlobalEventHandler<E> callback) {
        BindAllInternal(std::type_index(typeid(E)), id, [callback = std::move(callback)](int64_t value) {
            callback(static_cast<E>(value));
        });
        return [id] { UnbindAll<E>(id); };
    }

    template <EventEnum E, class Owner, class Method>
        requires std::is_invocable_v<Method, Owner*, E>
    static void UnbindAll(Owner* owner, Method method) {
        UnbindAll<E>(HandlerId::Member(owner, method));
    }

    template <EventEnum E>
    static void UnbindAll(const HandlerId& id) {
        UnbindAllInternal(std::type_index(typeid(E)), id);
    }

    // --- Raising ---------------------------------------------------------------------------

    template <EventEnum E>
    static void Trigger(E eventType) {
        TriggerInternal(MakeEventKey(eventType), std::type_index(typeid(E)), ValueOf(eventType));
    }

    // Empties the whole bus. A dispatch under way runs none of the removed handlers after this.
    static void DeregisterAllHandlers();

    // "{TypeName}-{value}", e.g. "HeroEventTypes-110".
    template <EventEnum E>
    [[nodiscard]] static std::string MakeEventKey(E eventType) {
        return std::string(engine::EnumTypeName<E>()) + "-" + std::to_string(ValueOf(eventType));
    }

    // How many handlers are bound to one value / to one enumeration's every value.
    template <EventEnum E>
    [[nodiscard]] static int HandlerCount(E eventType) {
        return HandlerCountInternal(MakeEventKey(eventType));
    }
    template <EventEnum E>
    [[nodiscard]] static int GlobalHandlerCount() {
        return GlobalHandlerCountInternal(std::type_index(typeid(E)));
    }

private:
    // A scene object destroyed without unbinding is skipped rather than called through a
    // dangling pointer.
    template <class Owner>
    static std::function<bool()> LifeOf(const Owner* owner) {
        if constexpr (std::is_base_of_v<engine::Object, Owner>) {
            return [life = engine::ObjectRef(*owner)] { return life.Alive(); };
        } else {
            return [] { return true; };
        }
    }

    template <EventEnum E>
    static int64_t ValueOf(E value) {
        return static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value));
    }

    static void BindInternal(const std::string& key, int64_t value, const HandlerId& id, SimpleEventHandler callback);
    static void UnbindInternal(const std::string& key, int64_t value, const HandlerId& id);
    static void BindAllInternal(std::type_index type, const HandlerId& id, std::function<void(int64_t)> callback);
    static void UnbindAllInternal(std::type_index type, const HandlerId& id);
    static void TriggerInternal(const std::string& key, std::type_index type, int64_t value);
    static int HandlerCountInternal(const std::string& key);
    static int GlobalHandlerCountInternal(std::type_index type);
};

} // namespace Quintaro::SimpleEvents
