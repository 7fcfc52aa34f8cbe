/*
 * Files switched-on reactors by note number and passes note events to them. The registry, held in
 * the engine's world state, maps a number to a list of handles: switching on appends, switching
 * off removes, and dispatch walks a copy of the list, checking each handle against the live
 * registry before calling the handler. This relies on TriggeringNote staying the same between
 * switching on and off.
 */
#include "note_engine/NoteReactors/AbstractNoteReactor.h"

#include "engine/anim/Tween.h"
#include "engine/core/Format.h"
#include "engine/core/WorldContext.h"

#include <algorithm>

namespace Tamberlo {

namespace {

struct RegistryState {
    AbstractNoteReactor::ReactorRegistry Reactors;
};

AbstractNoteReactor::ReactorRegistry& Registry() { return engine::WorldState<RegistryState>().Reactors; }

bool IsFiled(int key, const AbstractNoteReactor* reactor) {
    auto it = Registry().find(key);
    if (it == Registry().end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const auto& h) { return h.Get() == reactor; });
}

template <class Fn>
void ForEachFiled(int key, Fn fn) {
    auto it = Registry().find(key);
    if (it == Registry().end()) return;
    const auto snapshot = it->second; // handlers may switch reactors off while we walk
    for (const auto& handle : snapshot) {
        AbstractNoteReactor* reactor = handle.Get();
        // The copy may still name a reactor that an earlier handler switched off, so each is
        // looked up again. One switched on during the walk is not in the copy and first hears the
        // next event.
        if (reactor != nullptr && IsFiled(key, reactor)) fn(*reactor);
    }
}

} // namespace

std::string AbstractNoteReactor::ToString() const {
    return engine::Format("NoteReactor for {0}", TriggeringNote.ToString());
}

void AbstractNoteReactor::OnSwitchedOn() {
    Registry()[TriggeringNoteAsInt()].emplace_back(this);
}

void AbstractNoteReactor::OnSwitchedOff() {
    StopAllTweens();
    auto it = Registry().find(TriggeringNoteAsInt());
    if (it == Registry().end()) return;
    auto& list = it->second;
    // Handles whose reactor is gone are dropped along with this one; the others keep their
    // switch-on order.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& h) { return h.Get() == this || h.Get() == nullptr; }),
               list.end());
    // Leaves no empty list behind, so RegisteredNoteCount does not count a number whose last
    // reactor was switched off.
    if (list.empty()) Registry().erase(it);
}

void AbstractNoteReactor::StopAllTweens() { engine::Tween::KillAll(GetTransform(), false); }

void AbstractNoteReactor::ReactToNote(const NoteInfo& note) {
    switch (note.NoteType) {
    case NoteInfoTypes::NoteOn: ForEachFiled(note.NoteValue.AsInt(), [](AbstractNoteReactor& r) { r.HandleNoteBegan(); }); break;
    case NoteInfoTypes::NoteOff: ForEachFiled(note.NoteValue.AsInt(), [](AbstractNoteReactor& r) { r.HandleNoteEnded(); }); break;
    case NoteInfoTypes::Invalid: break;
    }
}

void AbstractNoteReactor::TriggerNoteBegan(AllNotes noteValue) {
    ForEachFiled(NoteToInt(noteValue), [](AbstractNoteReactor& r) { r.HandleNoteBegan(); });
}

void AbstractNoteReactor::TriggerNoteEnded(AllNotes noteValue) {
    ForEachFiled(NoteToInt(noteValue), [](AbstractNoteReactor& r) { r.HandleNoteEnded(); });
}

std::vector<AbstractNoteReactor*> AbstractNoteReactor::RegisteredFor(int noteNumber) {
    std::vector<AbstractNoteReactor*> out;
    auto it = Registry().find(noteNumber);
    if (it == Registry().end()) return out;
    for (const auto& h : it->second) {
        if (h.Get() != nullptr) out.push_back(h.Get());
    }
    return out;
}

size_t AbstractNoteReactor::RegisteredNoteCount() { return Registry().size(); }

} // namespace Tamberlo
