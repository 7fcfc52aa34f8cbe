#pragma once
// Base of the components that answer one note: a note-on moves them to their "on" state, a
// note-off to their "off" state. Switched-on reactors are filed by note number in a static
// registry, so a dispatcher reaches every reactor of a note with one static call.
// Lifecycle: OnSwitchedOn files the reactor, OnSwitchedOff kills its tweens and unfiles it.
#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "note_engine/NoteEvents/NoteInfo.h"
#include "note_engine/NoteValues/LogicNoteValue.h"

#include <map>
#include <string>
#include <vector>

namespace Tamberlo {

class AbstractNoteReactor : public engine::Behaviour {
public:
    using ReactorRegistry = std::map<int, std::vector<engine::Handle<AbstractNoteReactor>>>;

    LogicNoteValue TriggeringNote{AllNotes::InvalidDefault}; // not to be changed while switched on
    float OnTransitionTime = 0.1f;  // seconds
    float OffTransitionTime = 0.5f; // seconds
    engine::Ease OnEase = engine::Ease::OutExpo;
    engine::Ease OffEase = engine::Ease::OutExpo;

    [[nodiscard]] virtual std::string ToString() const;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    virtual void HandleNoteBegan() = 0;
    virtual void HandleNoteEnded() = 0;

    [[nodiscard]] int TriggeringNoteAsInt() const noexcept { return TriggeringNote.AsInt(); }
    // Kills every tween on this object's transform where it stands.
    void StopAllTweens();

    // Every reactor filed under the note's number, in switch-on order: note-on -> HandleNoteBegan,
    // note-off -> HandleNoteEnded. A reactor switched off by an earlier handler is skipped.
    static void ReactToNote(const NoteInfo& note);
    static void TriggerNoteBegan(AllNotes noteValue);
    static void TriggerNoteEnded(AllNotes noteValue);
    [[nodiscard]] static int NoteToInt(AllNotes noteValue) noexcept { return static_cast<int>(noteValue); }
    // The switched-on reactors of a note number, in switch-on order.
    [[nodiscard]] static std::vector<AbstractNoteReactor*> RegisteredFor(int noteNumber);
    [[nodiscard]] static size_t RegisteredNoteCount();

protected:
    AbstractNoteReactor() = default;
    AbstractNoteReactor(const AbstractNoteReactor&) = default;
};

} // namespace Tamberlo
