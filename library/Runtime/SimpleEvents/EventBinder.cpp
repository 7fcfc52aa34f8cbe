#include "library/Runtime/SimpleEvents/EventBinder.h"

#include "engine/core/WorldContext.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace Quintaro::SimpleEvents {

namespace {

// One bound handler. A dispatch holds the entries it started with; unbinding clears `Bound`,
// so an entry removed during a dispatch is skipped if its turn has not come yet.
struct SimpleEntry {
    HandlerId Id;
    EventBinder::SimpleEventHandler Callback;
    bool Bound = true;
};

struct GlobalEntry {
    HandlerId Id;
    std::function<void(int64_t)> Callback; // casts back to the enumeration it was bound for
    bool Bound = true;
};

template <class Entry>
using EntryList = std::vector<std::shared_ptr<Entry>>;

struct Tables {
    std::unordered_map<std::string, EntryList<SimpleEntry>> m_handlers;
    std::unordered_map<std::type_index, EntryList<GlobalEntry>> m_globalHandlers;

    Tables() = default;
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;
    // A dispatch still walking its entries when the bus goes skips the rest.
    ~Tables() { UnbindAll(); }

    void UnbindAll() {
        for (auto& [key, list] : m_handlers) {
            for (auto& entry : list) entry->Bound = false;
        }
        for (auto& [type, list] : m_globalHandlers) {
            for (auto& entry : list) entry->Bound = false;
        }
        m_handlers.clear();
        m_globalHandlers.clear();
    }
};

Tables& Bus() { return engine::WorldState<Tables>(); }

template <class Entry>
typename EntryList<Entry>::iterator FindEntry(EntryList<Entry>& list, const HandlerId& id) {
    return std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<Entry>& e) { return e->Id == id; });
}

template <class Entry, class Callback>
void AddEntry(EntryList<Entry>& list, const HandlerId& id, Callback callback) {
    if (FindEntry(list, id) != list.end()) return; // already bound: keeps its first place
    list.push_back(std::make_shared<Entry>(Entry{id, std::move(callback), true}));
}

template <class Entry>
void RemoveEntry(EntryList<Entry>& list, const HandlerId& id) {
    auto it = FindEntry(list, id);
    if (it == list.end()) return;
    (*it)->Bound = false;
    list.erase(it);
}

} // namespace

void EventBinder::BindInternal(const std::string& key, int64_t value, const HandlerId& id, SimpleEventHandler callback) {
    if (value == 0) return;
    AddEntry(Bus().m_handlers[key], id, std::move(callback));
}

void EventBinder::UnbindInternal(const std::string& key, int64_t value, const HandlerId& id) {
    if (value == 0) return;
    auto& handlers = Bus().m_handlers;
    auto it = handlers.find(key);
    if (it != handlers.end()) RemoveEntry(it->second, id); // an emptied list stays in the map
}

void EventBinder::BindAllInternal(std::type_index type, const HandlerId& id, std::function<void(int64_t)> callback) {
    AddEntry(Bus().m_globalHandlers[type], id, std::move(callback));
}

void EventBinder::UnbindAllInternal(std::type_index type, const HandlerId& id) {
    auto& handlers = Bus().m_globalHandlers;
    auto it = handlers.find(type);
    if (it != handlers.end()) RemoveEntry(it->second, id);
}

void EventBinder::TriggerInternal(const std::string& key, std::type_index type, int64_t value) {
    if (value == 0) return;
    Tables& bus = Bus();

    // Both snapshots are taken before any handler runs: handlers bound during this dispatch
    // wait for the next one, in either group.
    EntryList<SimpleEntry> valueHandlers;
    if (auto it = bus.m_handlers.find(key); it != bus.m_handlers.end()) valueHandlers = it->second;
    EntryList<GlobalEntry> globalHandlers;
    if (auto it = bus.m_globalHandlers.find(type); it != bus.m_globalHandlers.end()) globalHandlers = it->second;

    for (const auto& entry : valueHandlers) {
        if (entry->Bound) entry->Callback();
    }
    for (const auto& entry : globalHandlers) {
        if (entry->Bound) entry->Callback(value);
    }
}

void EventBinder::DeregisterAllHandlers() { Bus().UnbindAll(); }

int EventBinder::HandlerCountInternal(const std::string& key) {
    auto& handlers = Bus().m_handlers;
    auto it = handlers.find(key);
    return it == handlers.end() ? 0 : static_cast<int>(it->second.size());
}

int EventBinder::GlobalHandlerCountInternal(std::type_index type) {
    auto& handlers = Bus().m_globalHandlers;
    auto it = handlers.find(type);
    return it == handlers.end() ? 0 : static_cast<int>(it->second.size());
}

} // namespace Quintaro::SimpleEvents
