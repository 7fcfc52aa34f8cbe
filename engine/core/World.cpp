/*
 * Owns the game objects of a world and drives their components from creation to destruction.
 * Objects made inside Build are queued and activated once the outermost build ends; otherwise
 * components are activated as they are attached. Destroy only marks and queues, FlushDestroyed
 * runs the closing steps, and CollectGarbage frees the memory later, so raw pointers held in the
 * frame lists stay valid in between. Since a step may create or destroy objects, activation works
 * on handles taken beforehand and resolves each one again. One world at a time is current.
 */
#include "engine/core/World.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
World* s_current = nullptr;

// The current world's states are reached without a call (engine/core/WorldContext.h).
void MakeCurrent(World* world) noexcept {
    s_current = world;
    detail::g_currentStates = world != nullptr ? &world->States() : nullptr;
}

// Every object of a subtree, parent before children, in child order.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out, bool onlyActiveSelf) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) {
        GameObject& o = child->GetGameObject();
        // An object switched off itself keeps its whole branch inactive whatever happens above, so
        // an activity change can skip the branch.
        if (onlyActiveSelf && !o.ActiveSelf()) continue;
        CollectSubtree(o, out, onlyActiveSelf);
    }
}

} // namespace

World::World() {
    // The first world becomes current by itself; one made while another is current has to be
    // selected with SetCurrent.
    if (s_current == nullptr) MakeCurrent(this);
}

World::~World() {
    World* previous = s_current;
    // Made current for the duration, so closing steps that ask for World::Current() reach this
    // world and not another.
    MakeCurrent(this);
    // Everything goes through its switch-off and destruction steps.
    std::vector<Handle<GameObject>> roots;
    for (auto& object : m_objects) {
        if (object->IsAlive() && object->GetTransform().GetParent() == nullptr) roots.emplace_back(object.get());
    }
    for (auto& root : roots) {
        if (GameObject* o = root.Get()) DestroyNow(*o);
    }
    m_routines.StopAll();
    m_systems.clear();
    m_objects.clear();
    m_graveyardObjects.clear();
    m_graveyardComponents.clear();
    // While this world is still current, so that a state's destructor reaches this world's states.
    m_states.Clear();
    // Another world that was current before gets its place back; if it was this one, none is
    // current afterwards.
    MakeCurrent(previous == this ? nullptr : previous);
}

World& World::Current() {
    if (s_current == nullptr) throw InvalidOperationException("No world is current.");
    return *s_current;
}
World* World::CurrentOrNull() noexcept { return s_current; }
void World::SetCurrent(World* world) noexcept { MakeCurrent(world); }

void World::LogStepException(const char* step) noexcept {
    try {
        // Rethrows the exception being handled to learn its type, so this may only be called from
        // within a catch block; elsewhere the bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Write(LogType::Exception, std::string("Unknown exception in ") + step);
    }
}

// ---------------------------------------------------------------------------------------------
// objects

GameObject& World::NewObject(std::string name, Transform* parent, bool asTemplate, const GameObject* copyOf) {
    // Claimed directly before the construction it is meant for; a call with copyOf therefore needs
    // an active tree-copy scope.
    if (copyOf != nullptr) detail::s_activeTreeCopy->ClaimNextFor(*copyOf);
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject& object = *owned;
    // A child of a template is a template too, even when made through CreateObject.
    object.m_template = asTemplate || (parent && parent->GetGameObject().IsTemplate());
    if (copyOf != nullptr) detail::s_activeTreeCopy->ClaimNextFor(copyOf->GetTransform());
    auto transform = std::make_unique<Transform>();
    object.m_transform = transform.get();
    transform->m_gameObject = &object;
    transform->m_stage = LifecycleStage::SwitchedOff; // has no steps of its own
    // The Transform goes in first, which matches the order in which ReserveCopies and CopyTree
    // visit object, Transform, other components and children.
    object.m_components.push_back(std::move(transform));
    m_objects.push_back(std::move(owned));

    if (parent != nullptr) {
        // Linked by hand: SetParent would try to remove the object from a root list it has not
        // entered.
        object.m_transform->m_parent = parent;
        parent->m_children.push_back(object.m_transform);
        object.m_scene = parent->GetGameObject().m_scene;
    } else if (!object.m_template) {
        object.m_scene = m_scenes.SceneForNewRoot();
        m_scenes.AddRoot(object, object.m_scene);
    }
    if (m_buildDepth > 0 && !object.m_template) m_pendingActivation.emplace_back(&object);
    return object;
}

GameObject& World::CreateObject(std::string name, Transform* parent) { return NewObject(std::move(name), parent, false); }

GameObject& World::CreateTemplate(std::string name, Transform* parent) { return NewObject(std::move(name), parent, true); }

void World::ReserveCopies(const GameObject& original, detail::TreeCopyScope& scope) {
    // All slots are reserved before the first copy exists, so a handle in an early component can
    // already be mapped to an object copied later.
    scope.Reserve(original);
    for (const auto& component : original.m_components) scope.Reserve(*component);
    for (const Transform* child : original.GetTransform().Children()) ReserveCopies(child->GetGameObject(), scope);
}

// Runs inside a tree-copy scope that reserved a slot for the copy of every object here: each
// copy takes its slot as it is built, and handles copied along are mapped into the copy.
GameObject& World::CopyTree(const GameObject& original, Transform* parent, detail::TreeCopyScope& scope) {
    GameObject& copy = NewObject(original.GetName(), parent, false, &original);
    copy.m_activeSelf = original.m_activeSelf;
    copy.m_layer = original.m_layer;
    copy.m_tag = original.m_tag;
    const Transform& from = original.GetTransform();
    copy.m_transform->m_localPosition = from.m_localPosition;
    copy.m_transform->m_localRotation = from.m_localRotation;
    copy.m_transform->m_localScale = from.m_localScale;
    for (const auto& component : original.m_components) {
        if (component.get() == original.m_transform) continue;
        scope.ClaimNextFor(*component);
        Component* clone = component->m_cloner ? component->m_cloner(*component) : nullptr;
        if (clone == nullptr) {
            throw InvalidOperationException("The component " + component->TypeName() + " on '" + original.GetName() +
                                            "' cannot be copied.");
        }
        // Carried over before activation: m_steps decides which frame lists the copy joins, and
        // m_cloner lets the copy be copied in turn.
        clone->m_cloner = component->m_cloner;
        clone->m_steps = component->m_steps;
        copy.AttachComponent(std::unique_ptr<Component>(clone));
    }
    for (Transform* child : from.Children()) CopyTree(child->GetGameObject(), copy.m_transform, scope);
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
    GameObject* result = nullptr;
    // The scope ends with the lambda, so the activation steps that Build runs afterwards, and
    // copies they make, are outside it.
    Build([&] {
        detail::TreeCopyScope scope;
        ReserveCopies(original, scope);
        scope.Seal();
        result = &CopyTree(original, parent, scope);
    });
    return *result;
}

GameObject& World::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    GameObject* result = nullptr;
    // The outer build holds activation back until the world pose is set, so the first steps see
    // the final position; the inner Instantiate goes from depth 2 back to 1 and activates nothing.
    Build([&] {
        result = &Instantiate(original, parent);
        result->GetTransform().SetPositionAndRotation(position, rotation);
    });
    return *result;
}

void World::Build(const std::function<void()>& build) {
    ++m_buildDepth;
    try {
        build();
    } catch (...) {
        --m_buildDepth;
        if (m_buildDepth == 0) m_pendingActivation.clear();
        throw;
    }
    --m_buildDepth;
    if (m_buildDepth > 0) return;
    std::vector<Handle<GameObject>> pending;
    // Swapped out first, as activation may run further builds that fill the member list again.
    pending.swap(m_pendingActivation);
    for (const auto& handle : pending) {
        GameObject* object = handle.Get();
        if (object == nullptr || object->IsTemplate() || m_authoring) continue;
        if (object->ActiveInHierarchy()) ActivateObject(*object);
    }
}

void World::OnComponentAttached(Component& component) {
    GameObject& object = component.GetGameObject();
    if (object.IsTemplate() || m_authoring) return;
    if (m_buildDepth > 0) {
        // Adding three components in a row to one object queues it once; only the last entry is
        // compared, so an object can still appear twice.
        if (m_pendingActivation.empty() || m_pendingActivation.back().Get() != &object) {
            m_pendingActivation.emplace_back(&object);
        }
        return;
    }
    if (object.ActiveInHierarchy()) ActivateComponent(component);
}

void World::ActivateObject(GameObject& object) {
    // A step may attach or destroy components and so change the list, hence the copy as handles.
    // Those attached meanwhile come in through OnComponentAttached.
    std::vector<Handle<Component>> components;
    components.reserve(object.m_components.size());
    for (auto& c : object.m_components) components.emplace_back(c.get());
    for (auto& handle : components) {
        if (Component* c = handle.Get()) ActivateComponent(*c);
    }
}

void World::ActivateComponent(Component& c) {
    GameObject& object = c.GetGameObject();
    if (m_authoring || object.IsTemplate() || !c.IsAlive() || c.m_pendingDestroy) return;
    if (m_buildDepth > 0 || !object.ActiveInHierarchy()) return;
    // Only a component still at Attached joins the lists and gets Create; one switched on again
    // later skips this block.
    if (c.m_stage == LifecycleStage::Attached) {
        m_components.push_back(&c);
        if (c.m_steps & Component::kPhysicsStep) m_physicsSteppers.push_back(&c);
        if (c.m_steps & Component::kFrame) m_framers.push_back(&c);
        if (c.m_steps & Component::kLateFrame) m_lateFramers.push_back(&c);
        ComponentLifecycle::Apply(c, LifecycleStep::Create);
    }
    // Everything is tested again because Create may have disabled or destroyed the component or
    // deactivated its object; after SwitchOn the stage is read once more in case the step switched
    // it off.
    if (c.m_enabled && c.IsAlive() && object.ActiveInHierarchy() && ComponentLifecycle::Apply(c, LifecycleStep::SwitchOn) &&
        c.m_stage == LifecycleStage::SwitchedOn) {
        QueueFirstFrame(c);
    }
}

void World::DeactivateComponent(Component& c) { ComponentLifecycle::Apply(c, LifecycleStep::SwitchOff); }

void World::QueueFirstFrame(Component& c) {
    if (c.m_firstFrameQueued) return;
    c.m_firstFrameQueued = true;
    m_firstFrameQueue.emplace_back(&c);
}

void World::OnActiveChanged(GameObject& object, bool nowActive) {
    // During a build nothing is done, because Build looks at the active state itself when it ends.
    if (m_authoring || object.IsTemplate() || m_buildDepth > 0) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree, true);
    std::vector<Handle<GameObject>> handles(subtree.begin(), subtree.end());
    for (auto& handle : handles) {
        GameObject* o = handle.Get();
        if (o == nullptr || o->ActiveInHierarchy() != nowActive) continue;
        if (nowActive) {
            ActivateObject(*o);
        } else {
            std::vector<Handle<Component>> components;
            for (auto& c : o->m_components) components.emplace_back(c.get());
            for (auto& ch : components) {
                Component* c = ch.Get();
                if (c == nullptr) continue;
                m_routines.StopAllOf(*c);
                DeactivateComponent(*c);
            }
        }
    }
}

void World::Destroy(GameObject& object) {
    if (object.m_pendingDestroy || object.m_destroyed) return;
    // With the mark set a second call returns early, so the object is queued once; it stays alive
    // until FlushDestroyed.
    object.m_pendingDestroy = true;
    m_destroyQueue.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (&component == component.GetGameObject().m_transform) {
        Log::Error("Can't destroy Transform component. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
        return;
    }
    if (component.m_pendingDestroy || !component.IsAlive()) return;
    component.m_pendingDestroy = true;
    m_destroyComponentQueue.emplace_back(&component);
}

void World::DestroyImmediate(GameObject& object) { DestroyNow(object); }

void World::DestroyImmediate(Component& component) {
    if (&component == component.GetGameObject().m_transform) return;
    DestroyComponentNow(component);
}

void World::DestroyNow(GameObject& object) {
    if (object.m_destroyed) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree, false);
    std::vector<Component*> components;
    for (GameObject* o : subtree) {
        o->m_pendingDestroy = true;
        for (const auto& c : o->m_components) components.push_back(c.get());
    }
    // Steps run while the tree is still linked, so they can reach parents and children; unlinking
    // and marking follow.
    EndComponents(components);
    Transform& t = object.GetTransform();
    if (t.m_parent != nullptr) {
        // Only the top is detached; links within the subtree stay, since all of it is marked
        // destroyed together.
        std::erase(t.m_parent->m_children, &t);
        t.m_parent = nullptr;
    } else {
        m_scenes.RemoveRoot(object);
    }
    for (GameObject* o : subtree) {
        o->m_destroyed = true;
        o->MarkDestroyed();
    }
    m_garbage = true;
}

// Every component is switched off before any is destroyed; their routines end with them.
void World::EndComponents(const std::vector<Component*>& components) {
    for (Component* c : components) {
        if (!c->IsAlive()) continue;
        m_routines.StopAllOf(*c);
        ComponentLifecycle::Apply(*c, LifecycleStep::SwitchOff);
    }
    for (Component* c : components) {
        if (!c->IsAlive()) continue;
        c->m_pendingDestroy = true;
        ComponentLifecycle::Apply(*c, LifecycleStep::Destroy);
        // Stopped a second time, for routines started by the switch-off or destroy step.
        m_routines.StopAllOf(*c);
        c->MarkDestroyed();
    }
}

void World::DestroyComponentNow(Component& c) {
    if (!c.IsAlive()) return;
    // Set before the switch-off so that ActivateComponent refuses to bring the component back
    // during it.
    c.m_pendingDestroy = true;
    EndComponents({&c});
    auto& list = c.GetGameObject().m_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            // Ownership moves to the graveyard: the object no longer lists the component, but the
            // frame lists may still point to it until CollectGarbage.
            m_graveyardComponents.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
    m_garbage = true;
}

void World::FlushDestroyed() {
    // Destroy steps may queue more work, so this repeats until both queues are empty; each batch
    // is swapped out so that new entries do not disturb the loop.
    while (!m_destroyQueue.empty() || !m_destroyComponentQueue.empty()) {
        std::vector<Handle<Component>> components;
        components.swap(m_destroyComponentQueue);
        for (auto& handle : components) {
            if (Component* c = handle.Get()) DestroyComponentNow(*c);
        }
        std::vector<Handle<GameObject>> objects;
        objects.swap(m_destroyQueue);
        for (auto& handle : objects) {
            if (GameObject* o = handle.Get()) DestroyNow(*o);
        }
    }
}

void World::CollectGarbage() {
    if (!m_garbage) return;
    m_garbage = false;
    auto dead = [](Component* c) { return !c->IsAlive(); };
    // The raw-pointer lists are cleaned first, since the test reads the components and these are
    // freed below.
    std::erase_if(m_components, dead);
    std::erase_if(m_physicsSteppers, dead);
    std::erase_if(m_framers, dead);
    std::erase_if(m_lateFramers, dead);
    for (auto& object : m_objects) {
        // Moving leaves a null in the list, dropped next; the destructors run only at the clear,
        // when m_objects is whole again.
        if (object->m_destroyed) m_graveyardObjects.push_back(std::move(object));
    }
    std::erase_if(m_objects, [](const std::unique_ptr<GameObject>& o) { return o == nullptr; });
    m_graveyardObjects.clear();
    m_graveyardComponents.clear();
}

void World::MarkSurvivor(GameObject& object) {
    // A survivor takes its whole tree along: marking a grandchild moves its topmost parent, and
    // with it everything below.
    GameObject& root = object.GetTransform().Root().GetGameObject();
    if (root.IsTemplate()) return;
    const uint32_t survivors = m_scenes.SurvivorScene();
    if (root.m_scene == survivors) return;
    m_scenes.RemoveRoot(root);
    m_scenes.Place(root, survivors);
}

GameObject* World::FindObject(std::string_view name) const {
    // Scans in creation order, so the oldest active object with the name wins; templates and
    // inactive ones are not found.
    for (const auto& object : m_objects) {
        if (object->IsAlive() && !object->IsTemplate() && object->ActiveInHierarchy() && object->GetName() == name) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> all;
    for (const auto& object : m_objects) {
        if (object->IsAlive() && !object->IsTemplate()) all.push_back(object.get());
    }
    return all;
}

// ---------------------------------------------------------------------------------------------
// shorthands

GameObject& CreateObject(std::string name, Transform* parent) { return World::Current().CreateObject(std::move(name), parent); }
GameObject& CreateTemplate(std::string name, Transform* parent) {
    return World::Current().CreateTemplate(std::move(name), parent);
}
GameObject& Instantiate(const GameObject& original, Transform* parent) { return World::Current().Instantiate(original, parent); }
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return World::Current().Instantiate(original, position, rotation, parent);
}
// Destruction goes to the object's own world, while the creating shorthands above use the current
// one and throw when there is none.
void Destroy(GameObject& object) { object.GetWorld().Destroy(object); }
void Destroy(Component& component) { component.GetGameObject().GetWorld().Destroy(component); }
void DestroyImmediate(GameObject& object) { object.GetWorld().DestroyImmediate(object); }
void DestroyImmediate(Component& component) { component.GetGameObject().GetWorld().DestroyImmediate(component); }
void DontDestroyOnLoad(GameObject& object) { object.GetWorld().MarkSurvivor(object); }

} // namespace engine
