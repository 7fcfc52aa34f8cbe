// ZodiacWheel: under a slowly turning wheel of twelve signs, the hero, dressed as a dancing god,
// jumps past the dancing gods on the temple floor to the exit. The wheel plays its score: a piano
// roll sounds it and sends each of its notes to the signs and ornaments keyed to that note.
#include "content/WheelScore.h"
#include "content/sections/SectionKit.h"
#include "game/ShaderDriving/ThreeCurveShaderDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "note_engine/NoteReactors/AnimatorReactor.h"
#include "note_engine/NoteReactors/ParticleSystemReactor.h"
#include "note_engine/NoteReactors/PositionReactor.h"
#include "note_engine/NoteReactors/RotateReactor.h"
#include "note_engine/NoteReactors/ScaleReactor.h"
#include "note_engine/PianoRoll/PianoRoller.h"
#include "game/Actors/Enemies/DancingGod.h"
#include "game/Actors/Heroes/DanceImposterHero.h"
#include "library/Runtime/Animators/Rotator.h"

#include <cmath>

namespace Kestrane::Content::Sections {

namespace {
using Tamberlo::AllNotes;

template <class TReactor>
TReactor& Reactor(engine::GameObject& o, int key) {
    auto& reactor = o.AddComponent<TReactor>();
    reactor.TriggeringNote = Tamberlo::LogicNoteValue{static_cast<AllNotes>(key)};
    return reactor;
}

// The roll, the bass ornaments and the signs of the melody (sign i answers key 36 + i).
void ScoreTheWheel(engine::Transform& root, engine::Transform& wheel) {
    const std::shared_ptr<Tamberlo::MidiParserSO> notes = WheelScoreNotes();
    if (!notes) return;
    static const std::shared_ptr<engine::AudioClip> clip = ScoreClip("Wheel Score", *notes);

    for (int i = 0; i < wheel.ChildCount(); ++i) {
        auto& pulse = Reactor<Tamberlo::ScaleReactor>(wheel.GetChild(i).GetGameObject(), 36 + i);
        pulse.NoteOffScale = engine::Vector3::One();
        pulse.NoteOnScale = engine::Vector3::One() * 1.35f;
    }
    // C: the sun disc at the hub rises; G: its animator is told of the note.
    engine::GameObject& hub = Block(root, "SunDisc", {0.0f, 2.0f, 2.4f}, {1.6f, 1.6f, 0.2f}, {1.0f, 0.8f, 0.3f, 1.0f}, false);
    auto& rise = Reactor<Tamberlo::PositionReactor>(hub, 24);
    rise.NoteOffLocalPos = {0.0f, 2.0f, 2.4f};
    rise.NoteOnLocalPos = {0.0f, 2.6f, 2.4f};
    auto& animator = hub.AddComponent<engine::Animator>();
    animator.AddParameter("NoteOn", engine::AnimatorParameterType::Trigger);
    animator.AddParameter("NoteOff", engine::AnimatorParameterType::Trigger);
    Reactor<Tamberlo::AnimatorReactor>(hub, 31).Mode = Tamberlo::AnimatorReactor::AnimatorModes::TriggerStrings;
    // A: the obelisks lean; F: star dust thickens over the wheel.
    for (float x : {-9.0f, 9.0f}) {
        engine::GameObject& obelisk = Block(root, x < 0 ? "ObeliskLeft" : "ObeliskRight", {x, 1.0f, 1.5f}, {0.8f, 4.0f, 0.8f},
                                            {0.55f, 0.5f, 0.4f, 1.0f}, false);
        auto& lean = Reactor<Tamberlo::RotateReactor>(obelisk, 33);
        lean.NoteOffEuler = engine::Vector3::Zero();
        lean.NoteOnEuler = {0.0f, 0.0f, x < 0 ? -10.0f : 10.0f};
    }
    engine::GameObject& dust = engine::CreateObject("StarDust", &root);
    dust.GetTransform().SetLocalPosition({0.0f, 2.0f, 2.0f});
    auto& stars = dust.AddComponent<engine::ParticleSystem>();
    stars.RateOverTime = 4.0f;
    stars.StartSpeed = 1.2f;
    stars.StartSize = 0.25f;
    stars.EndSize = 0.05f;
    stars.ConeAngle = 70.0f;
    stars.StartColor = {1.0f, 0.9f, 0.55f, 1.0f};
    stars.EndColor = {1.0f, 0.6f, 0.2f, 0.0f};
    auto starLook = std::make_shared<engine::Material>("Particle");
    dust.AddComponent<engine::ParticleSystemRenderer>().SetSharedMaterial(starLook);
    auto& thicken = Reactor<Tamberlo::ParticleSystemReactor>(dust, 29);
    thicken.NoteOffEmissionRate = 4.0f;
    thicken.NoteOnEmissionRate = 40.0f;

    engine::GameObject& score = engine::CreateObject("Score", &root);
    auto& source = score.AddComponent<engine::AudioSource>();
    source.Loop = true;
    source.SetVolume(0.7f);
    auto& roller = score.AddComponent<Tamberlo::PianoRoller>();
    roller.ParsedMidi = notes;
    roller.AudioToPlay = clip;
}
} // namespace

void BuildZodiacWheel() {
    engine::GameObject& root = MakeRoot("ZodiacWheel");
    engine::Transform& r = root.GetTransform();
    auto& hero = Hero<Actors::Heroes::DanceImposterHero>(r, {-12.0f, -4.5f, 0.0f});
    hero.FlipTransform = &hero.GetTransform().GetChild(0);
    Entrance(r, hero.GetGameObject(), {-12.0f, -4.5f, 0.0f});
    Frame(r, -14.0f, 14.0f, -6.0f, 8.0f, {0.2f, 0.22f, 0.35f, 1.0f});

    // The wheel hangs behind the play plane, so it is drawn but never touched.
    engine::GameObject& wheel = engine::CreateObject("Wheel", &r);
    wheel.GetTransform().SetLocalPosition({0.0f, 2.0f, 2.5f});
    wheel.AddComponent<Quintaro::Animators::Rotator>().Speed = {0.0f, 0.0f, 12.0f};
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
        const engine::Color c = engine::Color::HSVToRGB(static_cast<float>(i) / 12.0f, 0.6f, 0.9f);
        Block(wheel.GetTransform(), "Sign" + std::to_string(i), {5.0f * std::cos(a), 5.0f * std::sin(a), 0.0f},
              {1.2f, 1.2f, 0.3f}, c, false);
    }

    ScoreTheWheel(r, wheel.GetTransform());
    // The night sky behind the wheel shimmers with the kick, the bass line and the timpani.
    engine::GameObject& sky = Block(r, "Sky", {0.0f, 1.0f, 4.0f}, {30.0f, 16.0f, 0.2f}, {0.08f, 0.1f, 0.25f, 1.0f}, false);
    engine::GameObject& skyLook = sky.GetTransform().GetChild(0).GetGameObject();
    skyLook.GetComponent<engine::MeshRenderer>()->SharedMaterial()->ShaderName = "Kestrane/BeatChannels";
    auto& shimmer = skyLook.AddComponent<ShaderDriving::ThreeCurveShaderDriver>();
    using Channel = ShaderDriving::ThreeCurveShaderDriver::ChannelIds;
    shimmer.MetronomeChannelA = Channel::KickVelocity;
    shimmer.MetronomeChannelB = Channel::BasslineVelocity;
    shimmer.MetronomeChannelC = Channel::TimpaniVelocity;

    for (int i = 0; i < 3; ++i) {
        const engine::Vector3 at{-5.0f + 6.0f * static_cast<float>(i), -5.0f, 0.0f};
        auto& god = Enemy<Enemies::DancingGod>(r, "DancingGod" + std::to_string(i), at, 1.2f, {0.9f, 0.7f, 0.2f, 1.0f});
        god.FlipTransform = &god.GetTransform().GetChild(0);
        god.ReversedX = i % 2 == 1;
    }

    Exit(r, {12.5f, -4.5f, 0.0f}, {2.0f, 3.0f, 2.0f});
}

} // namespace Kestrane::Content::Sections
