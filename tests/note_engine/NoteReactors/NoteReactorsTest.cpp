/*
 * Checks how a note event finds the reactors filed under that note, and what each kind of reactor
 * does with it. A reactor joins the list of its TriggeringNote when it is switched on and leaves
 * it when it is switched off; ReactToNote and the two Trigger calls walk that list and call
 * HandleNoteBegan or HandleNoteEnded. The note is set inside World::Build so that it is in place
 * when the reactor is filed. Tests of tweens step the harness, since movement needs frames to
 * pass.
 */
#include "engine/anim/Tween.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "note_engine/NoteReactors/AnimatorReactor.h"
#include "note_engine/NoteReactors/ParticleSystemReactor.h"
#include "note_engine/NoteReactors/PositionReactor.h"
#include "note_engine/NoteReactors/RotateReactor.h"
#include "note_engine/NoteReactors/ScaleReactor.h"

#include <gtest/gtest.h>

using namespace Tamberlo;
using engine::Vector3;

namespace {

// Records the order in which reactors of one note are reached.
class RecordingReactor : public AbstractNoteReactor {
public:
    // Not owned, and null until the test sets it, so it must be set before a note arrives.
    // Reactors share one vector, which is what makes the order between them visible.
    std::vector<std::string>* Calls = nullptr;
    std::string Label;
    void HandleNoteBegan() override { Calls->push_back(Label + " on"); }
    void HandleNoteEnded() override { Calls->push_back(Label + " off"); }
};

NoteInfo Note(AllNotes value, NoteInfoTypes type) {
    NoteInfo note;
    note.NoteValue.Value = value;
    note.NoteType = type;
    return note;
}

// The note is assigned in the same Build callback that adds the component; set later, it would
// come after the reactor was filed. The world owns the object, so the reference is good only while
// that object lives.
template <class T>
T& MakeReactor(const std::string& name, AllNotes note) {
    auto& obj = engine::World::Current().CreateObject(name);
    T* reactor = nullptr;
    engine::World::Current().Build([&] {
        reactor = &obj.AddComponent<T>();
        reactor->TriggeringNote.Value = note;
    });
    return *reactor;
}

} // namespace

TEST(NoteReactors, ReactInSwitchOnOrderAndRefileBehindOnSwitchOnAgain) {
    engine::testing::Harness h;
    std::vector<std::string> calls;
    auto& a = MakeReactor<RecordingReactor>("a", AllNotes::C1);
    auto& b = MakeReactor<RecordingReactor>("b", AllNotes::C1);
    auto& other = MakeReactor<RecordingReactor>("other", AllNotes::D1);
    for (auto* r : {&a, &b, &other}) r->Calls = &calls;
    a.Label = "a";
    b.Label = "b";
    other.Label = "other";

    AbstractNoteReactor::ReactToNote(Note(AllNotes::C1, NoteInfoTypes::NoteOn));
    // An event whose type is neither on nor off reaches no handler, even with two reactors filed
    // under the note.
    AbstractNoteReactor::ReactToNote(Note(AllNotes::C1, NoteInfoTypes::Invalid));
    AbstractNoteReactor::ReactToNote(Note(AllNotes::E1, NoteInfoTypes::NoteOn)); // nobody listens
    EXPECT_EQ(calls, (std::vector<std::string>{"a on", "b on"}));

    calls.clear();
    // Off and on again takes the reactor out of the C1 list and puts it back at the end, so from
    // here on b comes before a.
    a.SetEnabled(false);
    a.SetEnabled(true);
    AbstractNoteReactor::ReactToNote(Note(AllNotes::C1, NoteInfoTypes::NoteOff));
    AbstractNoteReactor::TriggerNoteBegan(AllNotes::D1);
    AbstractNoteReactor::TriggerNoteEnded(AllNotes::C1);
    // The first two entries come from ReactToNote, the third from the D1 trigger and the last two
    // from the C1 trigger. The new order holds for both ways in.
    EXPECT_EQ(calls, (std::vector<std::string>{"b off", "a off", "other on", "b off", "a off"}));

    // Deactivating the object takes its reactors off the list just as switching off the component
    // does.
    a.GetGameObject().SetActive(false);
    b.GetGameObject().SetActive(false);
    EXPECT_TRUE(AbstractNoteReactor::RegisteredFor(24).empty());
    // The one key left belongs to D1, where the third reactor is still filed.
    EXPECT_EQ(AbstractNoteReactor::RegisteredNoteCount(), 1u); // the empty list's key is dropped
    EXPECT_EQ(a.ToString(), "NoteReactor for C1 24");
    EXPECT_EQ(AbstractNoteReactor::NoteToInt(AllNotes::B2), 47);
}

TEST(NoteReactors, AReactorSwitchedOffByAnEarlierHandlerIsSkipped) {
    engine::testing::Harness h;
    std::vector<std::string> calls;
    struct Switcher : RecordingReactor {
        // Set only after both reactors exist, because first has to be created, and so filed, ahead
        // of its victim.
        engine::Handle<AbstractNoteReactor> Victim;
        void HandleNoteBegan() override {
            RecordingReactor::HandleNoteBegan();
            Victim->SetEnabled(false);
        }
    };
    auto& first = MakeReactor<Switcher>("first", AllNotes::C1);
    auto& second = MakeReactor<RecordingReactor>("second", AllNotes::C1);
    first.Calls = second.Calls = &calls;
    first.Label = "first";
    second.Label = "second";
    first.Victim = &second;
    AbstractNoteReactor::TriggerNoteBegan(AllNotes::C1);
    // The victim was still in the list when the walk began, so the walk has to check each reactor
    // again just before calling it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first on"}));
}

TEST(NoteReactors, AnimatorKindSetsBooleanOrTriggers) {
    engine::testing::Harness h;
    auto& obj = engine::World::Current().CreateObject("anim");
    auto& animator = obj.AddComponent<engine::Animator>();
    // The names must match those the reactor uses by default, as the test sets none on it.
    animator.AddParameter("BooleanParameter", engine::AnimatorParameterType::Bool);
    animator.AddParameter("NoteOn", engine::AnimatorParameterType::Trigger);
    animator.AddParameter("NoteOff", engine::AnimatorParameterType::Trigger);
    AnimatorReactor* reactor = nullptr;
    engine::World::Current().Build([&] {
        reactor = &obj.AddComponent<AnimatorReactor>();
        reactor->TriggeringNote.Value = AllNotes::G1;
    });
    AbstractNoteReactor::TriggerNoteBegan(AllNotes::G1);
    EXPECT_TRUE(animator.GetBool("BooleanParameter"));
    AbstractNoteReactor::TriggerNoteEnded(AllNotes::G1);
    EXPECT_FALSE(animator.GetBool("BooleanParameter"));

    reactor->Mode = AnimatorReactor::AnimatorModes::TriggerStrings;
    AbstractNoteReactor::TriggerNoteBegan(AllNotes::G1);
    AbstractNoteReactor::TriggerNoteEnded(AllNotes::G1);
    // A mode without support lets the note pass: the list of fired triggers below gains no third
    // entry, and no warning is logged.
    reactor->Mode = AnimatorReactor::AnimatorModes::UnsupportedFloat;
    AbstractNoteReactor::TriggerNoteBegan(AllNotes::G1);
    // Both triggers stem from the TriggerStrings mode; the boolean mode before it fired none.
    EXPECT_EQ(animator.FiredTriggers(), (std::vector<std::string>{"NoteOn", "NoteOff"}));
    EXPECT_EQ(reactor->AnimatorParameterList(),
              "Animator Parameters:\nBooleanParameter [Bool]\nNoteOn [Trigger]\nNoteOff [Trigger]\n");
    EXPECT_EQ(h.CountLogs(engine::LogType::Warning), 0);
}

TEST(NoteReactors, AnimatorKindWithoutAnimatorSaysSo) {
    engine::testing::Harness h;
    auto& reactor = MakeReactor<AnimatorReactor>("bare", AllNotes::G1);
    EXPECT_EQ(reactor.AnimatorParameterList(), "Animator Parameters:\n (No Animator Component Found)");
    // Said once, naming the component and its object; the notes are ignored, never thrown.
    EXPECT_NO_THROW(reactor.HandleNoteBegan());
    EXPECT_NO_THROW(reactor.HandleNoteEnded());
    reactor.Mode = AnimatorReactor::AnimatorModes::TriggerStrings;
    EXPECT_NO_THROW(reactor.HandleNoteBegan());
    // Three handler calls in two modes still make one error, so a long roll does not flood the
    // log.
    EXPECT_EQ(h.CountLogs(engine::LogType::Error), 1);
    EXPECT_TRUE(h.HasLog("AnimatorReactor on \"bare\" needs an Animator component on its object; its notes are ignored."));
}

TEST(NoteReactors, ParticleKindSetsEmissionRateOnlyWhenEmissionIsOn) {
    engine::testing::Harness h;
    auto& obj = engine::World::Current().CreateObject("sparks");
    auto& particles = obj.AddComponent<engine::ParticleSystem>();
    // The particle system is already on the object, so the reactor finds it when it is switched
    // on.
    engine::World::Current().Build([&] { obj.AddComponent<ParticleSystemReactor>().TriggeringNote.Value = AllNotes::A1; });
    AbstractNoteReactor::TriggerNoteBegan(AllNotes::A1);
    // The rates 50 and 10 are the reactor's own defaults, since the test sets neither.
    EXPECT_FLOAT_EQ(particles.RateOverTime, 50.0f);
    AbstractNoteReactor::TriggerNoteEnded(AllNotes::A1);
    EXPECT_FLOAT_EQ(particles.RateOverTime, 10.0f);
    particles.EmissionEnabled = false;
    AbstractNoteReactor::TriggerNoteBegan(AllNotes::A1);
    // The rate stays at the 10 left by the last note off, which shows that the note on was dropped
    // and not stored for later.
    EXPECT_FLOAT_EQ(particles.RateOverTime, 10.0f);
    EXPECT_TRUE(h.HasLog("Emission module is not enabled on the Particle System."));

    MakeReactor<ParticleSystemReactor>("none", AllNotes::B1);
    EXPECT_TRUE(h.HasLog("ParticleSystemReactor requires a ParticleSystem component."));
    AbstractNoteReactor::TriggerNoteBegan(AllNotes::B1); // ignored
}

TEST(NoteReactors, PositionOffTweenStartsWhileOnTweenRunsAndSwitchOffFreezes) {
    engine::testing::Harness h; // 1/60 s frames
    auto& reactor = MakeReactor<PositionReactor>("mover", AllNotes::C2);
    reactor.NoteOnLocalPos = Vector3(0, 10, 0);
    reactor.OnEase = reactor.OffEase = engine::Ease::Linear;
    AbstractNoteReactor::TriggerNoteBegan(AllNotes::C2);
    // Three frames are too few for the "on" tween to finish, and the count of two below depends on
    // that.
    h.Step(3); // 0.05 s
    AbstractNoteReactor::TriggerNoteEnded(AllNotes::C2);
    h.Step(1);
    // KillAll returns how many tweens it stopped, and it also clears the object for the second
    // half of the test.
    EXPECT_EQ(engine::Tween::KillAll(reactor.GetTransform()), 2); // the "on" tween still runs beside the "off" one

    AbstractNoteReactor::TriggerNoteBegan(AllNotes::C2);
    h.Step(4);
    const float y = reactor.GetTransform().GetLocalPosition().y;
    // Strictly between the two ends means the tween was caught midway, so a jump to either end on
    // switch-off would be noticed below.
    EXPECT_GT(y, 0.0f);
    EXPECT_LT(y, 10.0f);
    reactor.SetEnabled(false);
    EXPECT_FALSE(engine::Tween::IsTweening(reactor.GetTransform()));
    // About 0.67 s pass here, in which a tween left running would have moved the object on.
    h.Step(40);
    EXPECT_FLOAT_EQ(reactor.GetTransform().GetLocalPosition().y, y);
}

TEST(NoteReactors, ScaleAndRotateKindsReachTheirTargets) {
    engine::testing::Harness h;
    // Both reactors listen to D2, so a single trigger drives the two of them. The scale targets, 1
    // for on and 0 for off, are defaults.
    auto& scale = MakeReactor<ScaleReactor>("scale", AllNotes::D2);
    auto& rotate = MakeReactor<RotateReactor>("rotate", AllNotes::D2);
    rotate.NoteOnEuler = Vector3(0, 90, 0);
    AbstractNoteReactor::TriggerNoteBegan(AllNotes::D2);
    h.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(scale.GetTransform().GetLocalScale().x, 1.0f);
    // Angles are compared with a tolerance because they are worked out from a rotation and may be
    // off by rounding.
    EXPECT_NEAR(rotate.GetTransform().GetEulerAngles().y, 90.0f, 0.01f);
    AbstractNoteReactor::TriggerNoteEnded(AllNotes::D2);
    h.StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(scale.GetTransform().GetLocalScale().y, 0.0f);
    EXPECT_NEAR(rotate.GetTransform().GetRotation().EulerAngles().y, 0.0f, 0.01f);
}

TEST(NoteReactors, CopiesFromTemplatesFileThemselves) {
    engine::testing::Harness h;
    auto& templ = engine::World::Current().CreateTemplate("templ");
    templ.AddComponent<ScaleReactor>().TriggeringNote.Value = AllNotes::E2;
    auto& copy = engine::World::Current().Instantiate(templ, nullptr);
    // E2 is number 40. A size of one shows that the copy is filed while the template, which
    // carries the same component, is not.
    ASSERT_EQ(AbstractNoteReactor::RegisteredFor(40).size(), 1u);
    EXPECT_EQ(AbstractNoteReactor::RegisteredFor(40)[0], copy.GetComponent<ScaleReactor>());
}
