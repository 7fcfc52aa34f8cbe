// The components the sections place for the player, each found where it was put and seen doing
// its work in play: the section loaded as the section loader loads it, stepped on the real clock.
#include "content/Content.h"
#include "content/Synth.h"
#include "content/WheelScore.h"
#include "content/sections/SectionScenes.h"
#include "tests/content/sections/LoadedSection.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Actors/Bosses/HathorCow.h"
#include "game/Actors/Bosses/HathorHuman.h"
#include "game/Actors/Bosses/Scarabaeus.h"
#include "game/Actors/Enemies/Scarab.h"
#include "game/ShaderDriving/ThreeCurveShaderDriver.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Mechanics/Zones/DeathZone.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Physics2D3D/SectionHeroBoundsChecker.h"
#include "game/Sections/SectionActivator.h"
#include "game/Sections/SectionDeathCounter.h"
#include "game/UserHints/ColliderDeathTuner.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformBase.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "game/Physics2D3D/TransformToProjection.h"
#include "game/Sections/SceneIndexes.h"
#include "note_engine/MidiParser/MidiParserSO.h"
#include "note_engine/NoteReactors/AnimatorReactor.h"
#include "note_engine/NoteReactors/ParticleSystemReactor.h"
#include "note_engine/NoteReactors/PositionReactor.h"
#include "note_engine/NoteReactors/RotateReactor.h"
#include "note_engine/NoteReactors/ScaleReactor.h"
#include "note_engine/PianoRoll/PianoRoller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>

namespace {
using Kestrane::Actors::Heroes::HeroFinder;
using Kestrane::Physics2D3D::SceneRoot;
namespace Events = Quintaro::SimpleEvents;
using Kestrane::Sections::SceneIndexes;
using Presets = Kestrane::Physics2D3D::TransformToProjection::Presets;

// Fixes the settle time at one frame, so a test takes over almost as soon as the root has been
// turned to its plane. beforeLoad is handed on for tests that must fill a store after the harness
// has started but before the scene's objects come to life.
struct Section : LoadedSection {
    Section(SceneIndexes index, const engine::Quaternion& plane, const std::function<void()>& beforeLoad = {})
        : LoadedSection(index, plane, 1, beforeLoad) {}
};

// Finds an object by its exact name and by the component it carries. The first match wins, so a
// name shared by two objects with a T gives whichever the engine lists first. With no match the
// result is null, which callers have to check before use.
template <class T>
T* Named(const std::string& name) {
    for (T* c : engine::FindObjectsOfType<T>())
        if (c->GetGameObject().GetName() == name) return c;
    return nullptr;
}

// The amplitude of one frequency in samples [from, from + count) of a clip.
float Amplitude(const std::vector<float>& x, int from, int count, float frequency) {
    // Correlates the window with a cosine and a sine of the wanted frequency. Using both makes the
    // result independent of the phase the note happens to have at the start of the window.
    double re = 0.0, im = 0.0;
    // Radians per sample, so that w * i is the phase after i samples of the window.
    const double w = 2.0 * std::numbers::pi * frequency / Kestrane::Content::SYNTH_RATE;
    for (int i = 0; i < count; ++i) {
        // The index wraps round the end of the clip, so a window that starts near the end goes on
        // with the clip's first samples instead of reading past the vector.
        const double v = x[static_cast<size_t>((from + i) % static_cast<int>(x.size()))];
        re += v * std::cos(w * i);
        im -= v * std::sin(w * i);
    }
    // A sine of amplitude A adds up to about A * count / 2 over the window, so the factor 2 /
    // count gives A back. With A = 0.1 and 1100 samples the sum is about 55, and 2 * 55 / 1100 is
    // 0.1 again.
    return static_cast<float>(2.0 * std::sqrt(re * re + im * im) / count);
}
} // namespace

// The wheel's roll plays the shipped note list with a clip made from those notes, and every
// reactor moves when the playhead reaches its note.
TEST(ZodiacWheel, TheRollSoundsTheShippedScoreAndItsReactorsMoveOnItsNotes) {
    Section s(SceneIndexes::ZodiacWheel, Presets::front);
    auto* roller = engine::FindObjectOfType<Tamberlo::PianoRoller>();
    ASSERT_NE(roller, nullptr);
    ASSERT_NE(roller->ParsedMidi, nullptr);
    // The list is read from the content file a second time, so the roller is compared with what is
    // on disk and not with itself.
    const Tamberlo::MidiParserSO shipped =
        Tamberlo::LoadMidiParserSO(Kestrane::Content::ContentAssetFile(Kestrane::Content::WHEEL_SCORE_NOTES));
    // The counts must agree before going on, because everything below takes its keys and times
    // from the file's list and applies them to what the roller plays.
    ASSERT_EQ(roller->ParsedMidi->ParsedNotes.size(), shipped.ParsedNotes.size());
    const auto& notes = shipped.ParsedNotes;

    // The clip: as long as the list, and each note sounding right after it is struck.
    ASSERT_NE(roller->AudioToPlay, nullptr);
    const auto& clip = roller->AudioToPlay;
    // The last entry of the list marks the end of the clip, which relies on the entries being in
    // order of time.
    EXPECT_NEAR(clip->Length(), notes.back().ElapsedTimeSeconds, 1e-3f);
    std::vector<float> x(static_cast<size_t>(clip->Samples()));
    ASSERT_TRUE(clip->GetData(x.data(), x.size(), 0));
    for (const auto& n : notes) {
        // Other entries, such as the release of a key, start no sound and have nothing to measure.
        if (n.NoteType != Tamberlo::NoteInfoTypes::NoteOn) continue;
        // The window opens 220 samples after the strike and covers the next 1100, so the
        // measurement begins once the note has had a moment to build up. A note struck at sample
        // 10000 is measured from 10220 up to 11319.
        const int at = static_cast<int>(n.ElapsedTimeSeconds * Kestrane::Content::SYNTH_RATE) + 220;
        // Keys in the list are raised by 36 to get the key that is sounded: 24 is listened for at
        // the frequency of key 60. The reactors further down are matched by the list's own,
        // unraised keys.
        EXPECT_GT(Amplitude(x, at, 1100, Kestrane::Content::KeyFrequency(n.NoteValue.AsInt() + 36)), 0.04f)
            << n.ToString() << " is not heard";
    }

    // Play a pass and a bit; note when each reactor first leaves its rest, by the playhead.
    auto* source = roller->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    auto* hub = Named<Tamberlo::PositionReactor>("SunDisc");
    auto* lean = Named<Tamberlo::RotateReactor>("ObeliskLeft");
    auto* dust = Named<Tamberlo::ParticleSystemReactor>("StarDust");
    auto* animator = Named<engine::Animator>("SunDisc");
    ASSERT_TRUE(hub && lean && dust && animator);
    std::map<int, float> swelled; // key -> playhead seconds of the first swell
    std::vector<std::pair<std::string, float>> moved;
    // Records a name once, with the playhead at the first step its condition holds. Later calls
    // with the same name return early, so a second swing or a second pass cannot overwrite the
    // first time.
    auto first = [&](const std::string& what, bool now) {
        for (const auto& [name, at] : moved)
            if (name == what) return;
        if (now) moved.emplace_back(what, source->GetTime());
    };
    const auto scales = engine::FindObjectsOfType<Tamberlo::ScaleReactor>();
    // One sign for each of the twelve keys from 36 to 47 that are checked below.
    EXPECT_EQ(scales.size(), 12u);
    // 540 steps, or nine seconds at 60 steps a second.
    for (int frame = 0; frame < 60 * 9; ++frame) {
        s.h.Step();
        // Until the source is playing, its playhead says nothing about the score, so these steps
        // are left out.
        if (!source->IsPlayingClip()) continue;
        for (auto* sign : scales)
            if (sign->GetTransform().GetLocalScale().x > 1.1f && !swelled.count(sign->TriggeringNoteAsInt()))
                swelled[sign->TriggeringNoteAsInt()] = source->GetTime();
        // Each condition is a threshold away from the rest pose, so small jitter does not count as
        // a reaction.
        first("hub", hub->GetTransform().GetLocalPosition().y > 2.3f);
        // This is the z part of a quaternion, not an angle. For a turn about z it is the sine of
        // half the angle, so 0.03 stands for about 3.4 degrees, and the absolute value accepts a
        // lean to either side.
        first("lean", std::fabs(lean->GetTransform().GetLocalRotation().z) > 0.03f);
        first("dust", dust->GetComponent<engine::ParticleSystem>()->RateOverTime > 20.0f);
        first("animator", !animator->FiredTriggers().empty());
    }
    EXPECT_TRUE(source->IsPlayingClip());
    // Each reactor's first move follows the first note-on of its key by at most a few frames.
    auto firstOn = [&](int key) {
        // A key without a note-on gives -1. The upper bound then becomes -0.85, which no playhead
        // meets, so a wrong key fails the check and does not slip through.
        for (const auto& n : notes)
            if (n.NoteValue.AsInt() == key && n.NoteType == Tamberlo::NoteInfoTypes::NoteOn) return n.ElapsedTimeSeconds;
        return -1.0f;
    };
    // The keys from 36 up belong to the signs. Lower ones, such as 24 or 33, drive the other
    // reactors and are checked separately.
    std::set<int> melody;
    for (const auto& n : notes)
        if (n.NoteValue.AsInt() >= 36) melody.insert(n.NoteValue.AsInt());
    for (int key = 36; key < 48; ++key) {
        SCOPED_TRACE(key);
        // A sign whose key is not in the score has to stay at rest through the whole run, which
        // shows that signs answer to their own key and not to any note.
        if (!melody.count(key)) {
            EXPECT_FALSE(swelled.count(key)) << "a sign swelled on a note the score never plays";
            continue;
        }
        // The assertion has to come first: indexing the map with a missing key would insert a time
        // of 0 and compare that.
        ASSERT_TRUE(swelled.count(key)) << "the sign never swelled";
        // The move may be seen from 0.08 s before the note to 0.15 s after it. For a note at 2.00
        // s that accepts 1.92 to 2.15, roughly five steps early and nine late at 60 steps a
        // second.
        EXPECT_GE(swelled[key], firstOn(key) - 0.08f);
        EXPECT_LE(swelled[key], firstOn(key) + 0.15f);
    }
    // The key each named reactor is expected to answer to. The names must be the ones passed to
    // first() above, since they are looked up here with at().
    const std::map<std::string, int> keyOf{{"hub", 24}, {"lean", 33}, {"dust", 29}, {"animator", 31}};
    // Equal sizes mean that all four reactors moved, because first() stores a name at most once.
    // Without this a reactor that never moved would simply be missing from the loop.
    ASSERT_EQ(moved.size(), keyOf.size());
    for (const auto& [name, at] : moved) {
        SCOPED_TRACE(name);
        EXPECT_GE(at, firstOn(keyOf.at(name)) - 0.08f);
        EXPECT_LE(at, firstOn(keyOf.at(name)) + 0.15f);
    }
}

// Every section brings the hero back when it leaves the section's area, and never while it
// stays; every box-shaped killer in it eases off after deaths in the section.
class SectionAssists : public ::testing::TestWithParam<SceneIndexes> {};

// Runs once per listed section. It first leaves the hero alone, then puts it far outside and waits
// for the restart event, and last looks over the killers' colliders.
TEST_P(SectionAssists, TheHeroIsBroughtBackFromOutsideAndKillersShrinkAfterDeaths) {
    Section s(GetParam(), Presets::front);
    int restarts = 0;
    // The handler is known by the counter's address together with a name, and Unbind needs the
    // same pair to remove it. It captures a local variable, so it must be gone before the test
    // returns.
    Events::EventBinder::Bind(Events::SectionEventTypes::MustRestart, Events::HandlerId::Named(&restarts, "restarts"),
                              [&] { ++restarts; });
    const auto checkers = engine::FindObjectsOfType<Kestrane::Physics2D3D::SectionHeroBoundsChecker>();
    ASSERT_EQ(checkers.size(), 1u);
    // Some heroes drift without input, so this also shows that their own motion does not carry
    // them out of the boundary in the first 3.5 seconds.
    s.h.StepSeconds(3.5f);
    EXPECT_EQ(restarts, 0) << "brought back while inside";
    EXPECT_TRUE(checkers.front()->SectionBoundary.Contains(HeroFinder::HeroWorldPosition()));
    // The point is given in the root's frame and turned into world space, because the section
    // stands at the placeholder and not at the world's origin. 500 units up is far beyond the play
    // area.
    HeroFinder::HeroTransform()->SetPosition(s.Root->GetTransform().TransformPoint({0.0f, 500.0f, 0.0f}));
    s.h.StepSeconds(1.2f);
    // At least one and not exactly one: the test does not fix how often the event may be raised
    // during the 1.2 seconds.
    EXPECT_GE(restarts, 1) << "left outside";
    Events::EventBinder::Unbind(Events::SectionEventTypes::MustRestart, Events::HandlerId::Named(&restarts, "restarts"));

    for (auto* zone : engine::FindObjectsOfType<Kestrane::Mechanics::Zones::DeathZone>()) {
        // Only box-shaped zones are required to have a tuner, so a zone with another collider
        // shape is passed over.
        if (zone->GetComponent<engine::BoxCollider>() == nullptr) continue;
        auto* tuner = zone->GetComponent<Kestrane::UserHints::ColliderDeathTuner>();
        ASSERT_NE(tuner, nullptr) << zone->GetGameObject().GetName() << " has no death tuner";
        EXPECT_EQ(tuner->ChildColliders.size(), 1u);
    }
}

// Sections are listed by hand, so a new one is covered only after it is added here. The enum name
// becomes part of the test's name, and the framework needs those names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, SectionAssists,
                         ::testing::Values(SceneIndexes::LightTheWay, SceneIndexes::IntroTranslation, SceneIndexes::ScarabChase,
                                           SceneIndexes::ScarabMiniboss, SceneIndexes::VerticalAscending,
                                           SceneIndexes::VerticalFalling, SceneIndexes::HorizontalFlight,
                                           SceneIndexes::StaircaseServants, SceneIndexes::ZodiacWheel,
                                           SceneIndexes::HathorMadCow, SceneIndexes::HathorGoddess),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

// A plain test may share the suite's name with the parameterized one, because that one is
// registered with the prefix of its instantiation, as All/SectionAssists.
TEST(SectionAssists, AKillerIsSmallerByAFactorPerDeath) {
    // The focus and the two deaths are stored before the load, so the count is already there when
    // the killers start. Recording them after the constructor would leave the size read below to
    // depend on a later update.
    Section s(SceneIndexes::VerticalAscending, Presets::front, [] {
        Kestrane::Sections::SectionActivator::LastFocusedSectionName("VerticalAscending");
        Kestrane::Sections::SectionDeathCounter::RecordDeath("VerticalAscending");
        Kestrane::Sections::SectionDeathCounter::RecordDeath("VerticalAscending");
    });
    auto* spikes = Named<Kestrane::Mechanics::Zones::DeathZone>("Spikes");
    ASSERT_NE(spikes, nullptr);
    const engine::Vector3 size = spikes->GetComponent<engine::BoxCollider>()->GetSize();
    // Each death multiplies the side by 0.95. Two deaths turn 3.0 into 2.85 and then 2.7075, and
    // the height of 1.0 into 0.9025.
    EXPECT_NEAR(size.x, 3.0f * 0.95f * 0.95f, 1e-5f);
    EXPECT_NEAR(size.y, 1.0f * 0.95f * 0.95f, 1e-5f);
}

// The boss arenas' walls are tilemaps that collide through their baked meshes: a hero pushed into
// a side wall for seconds stays inside.
TEST(TileArenas, TheBakedWallsHoldTheHeroIn) {
    // Reports a physical keyboard, since the hero is pushed here through the input axis and not by
    // touch.
    struct KeyboardPlatform : Quintaro::PlatformAware::PlatformBase {
        [[nodiscard]] bool HasPhysicalKeyboard() const override { return true; }
    };
    // The x of each arena's left wall in the root's own frame, which is why the hero's position is
    // converted before it is compared.
    const std::pair<SceneIndexes, float> arenas[] = {
        {SceneIndexes::ScarabMiniboss, -12.0f}, {SceneIndexes::HathorMadCow, -20.0f}, {SceneIndexes::HathorGoddess, -13.0f}};
    for (const auto& [index, wall] : arenas) {
        SCOPED_TRACE(engine::EnumName(index));
        // Built inside the loop, so each arena gets a fresh harness and the scene registry is
        // cleared before the next one loads. The platform is registered again each time for the
        // same reason.
        Section s(index, Presets::front);
        Quintaro::PlatformAware::PlatformManager::Register(std::make_shared<KeyboardPlatform>());
        auto* walls = Named<engine::MeshCollider>("Physics2D3D Collider");
        ASSERT_NE(walls, nullptr);
        ASSERT_NE(walls->GetSharedMesh(), nullptr);
        EXPECT_TRUE(walls->GetEnabled());
        s.h.Input().SetAxis("Horizontal", -1.0f);
        // Long enough to outlast the hold on a new hero's motion, cross the arena and then keep
        // pressing against the wall.
        s.h.StepSeconds(6.0f);
        const float x = s.Root->GetTransform().InverseTransformPoint(HeroFinder::HeroWorldPosition()).x;
        EXPECT_GT(x, wall) << "through the wall";
        // The cow stands between the hero and her arena's wall.
        if (index != SceneIndexes::HathorMadCow) {
            // Without this lower demand a hero that never moved would pass. In the ScarabMiniboss
            // arena the final x must lie between -12 and -9.
            EXPECT_LT(x, wall + 3.0f) << "the hero never reached the wall";
        }
    }
}

// What the sections dress their play with: the view nods and the hero's light glows with the
// beat; each boss's hits shake the view; the great beetle trails its plates and its beetles
// do not outstay; the cow's sprite runs; the eye follows the hero; the goddess and the wheel's
// sky are driven by the beat clock; a glyph captured far away stands in the hall and gives a
// life; an eye is carved onto the ceiling.
TEST(SectionDressing, EachPieceDoesItsWorkInPlay) {
    int shakes = 0;
    // Starts a fresh count for one boss. One counter serves all the blocks, so it is set to zero
    // here, and each block ends with stopCounting before the next one binds the same id again.
    const auto countShakes = [&] {
        shakes = 0;
        Events::EventBinder::Bind(Events::CameraEventTypes::ShakeTriggered, Events::HandlerId::Named(&shakes, "shakes"), [&] { ++shakes; });
    };
    const auto stopCounting = [&] {
        Events::EventBinder::Unbind(Events::CameraEventTypes::ShakeTriggered, Events::HandlerId::Named(&shakes, "shakes"));
    };
    {
        SCOPED_TRACE("ScarabMiniboss");
        Section s(SceneIndexes::ScarabMiniboss, Presets::front);
        countShakes();
        auto* camera = Named<engine::VirtualCamera>("Section Camera");
        auto* light = Named<engine::Light>("Realtime Light");
        ASSERT_TRUE(camera && light);
        // Values are rounded and collected in a set, so its size is the number of clearly
        // different poses or intensities seen. Rounding keeps tiny float differences from passing
        // as motion.
        std::set<float> tilts, glows;
        for (int i = 0; i < 60; ++i) {
            s.h.Step();
            tilts.insert(std::round(camera->GetTransform().GetLocalRotation().x * 1e4f));
            glows.insert(std::round(light->Intensity * 100.0f));
        }
        EXPECT_GT(tilts.size(), 3u) << "the view does not nod";
        EXPECT_GT(glows.size(), 3u) << "the hero's light does not glow";
        auto* boss = engine::FindObjectOfType<Kestrane::Bosses::Scarabaeus>();
        ASSERT_NE(boss, nullptr);
        boss->TakeDamage(0.1f);
        s.h.Step(2);
        // Exactly one: the hit raises a single shake, and the sixty steps before it raised none,
        // although the view was already nodding.
        EXPECT_EQ(shakes, 1);
        s.h.StepSeconds(2.0f);
        EXPECT_LT(engine::Vector3::Distance(Named<engine::Transform>("Plate0")->GetPosition(), boss->GetTransform().GetPosition()), 0.1f)
            << "the last plate rides on the beetle";
        // A beetle sent out is gone again after its time.
        ASSERT_TRUE(s.h.StepUntil([] { return engine::FindObjectsOfType<Kestrane::Enemies::Scarab>().size() > 1; }, 60 * 20));
        // A handle and not a plain pointer, because the object is expected to be destroyed while
        // the test still refers to it. Get() then gives null, where a raw pointer would dangle.
        engine::Handle<engine::GameObject> minion;
        for (auto* scarab : engine::FindObjectsOfType<Kestrane::Enemies::Scarab>())
            if (scarab != boss) minion = &scarab->GetGameObject();
        s.h.StepSeconds(15.5f);
        EXPECT_EQ(minion.Get(), nullptr) << "the beetle outstays";
        stopCounting();
    }
    {
        SCOPED_TRACE("HathorMadCow");
        Section s(SceneIndexes::HathorMadCow, Presets::front);
        countShakes();
        auto* cow = engine::FindObjectOfType<Kestrane::Bosses::HathorCow>();
        ASSERT_NE(cow, nullptr);
        auto* sprite = cow->GetComponent<engine::SpriteRenderer>();
        const bool flip = sprite->FlipX;
        s.h.StepSeconds(0.3f);
        // The flag only has two states, so this holds when an odd number of flips falls within the
        // 0.3 seconds. A change to the sprite's pace can call for a different wait.
        EXPECT_NE(sprite->FlipX, flip) << "the cow's sprite does not run";
        cow->TakeDamage(0.5f);
        s.h.Step(2);
        EXPECT_EQ(shakes, 1);
        stopCounting();
    }
    {
        SCOPED_TRACE("HathorGoddess");
        Section s(SceneIndexes::HathorGoddess, Presets::front);
        countShakes();
        auto* eye = Named<engine::Transform>("EyeOfRa");
        ASSERT_NE(eye, nullptr);
        s.h.StepSeconds(1.0f);
        const engine::Vector3 toHero = (HeroFinder::HeroWorldPosition() - eye->GetPosition()).Normalized();
        // Both vectors have length one, so the dot product is the cosine of the angle between
        // them. 0.999 allows the gaze to be off by about 2.6 degrees.
        EXPECT_GT(engine::Vector3::Dot(eye->Forward(), toHero), 0.999f) << "the eye does not follow the hero";
        auto* goddess = engine::FindObjectOfType<Kestrane::Bosses::HathorHuman>();
        ASSERT_NE(goddess, nullptr);
        auto material = goddess->GetComponent<engine::SpriteRenderer>()->GetMaterial();
        std::set<float> blends;
        for (int i = 0; i < 60; ++i) {
            s.h.Step();
            blends.insert(std::round(goddess->GetComponent<engine::SpriteRenderer>()->GetMaterial()->GetFloat("_BlendAmount") * 100.0f));
        }
        EXPECT_GT(blends.size(), 3u) << "the goddess is not driven by the beat";
        EXPECT_TRUE(goddess->GetComponent<engine::SpriteRenderer>()->GetMaterial()->HasProperty("_AltTex"));
        goddess->TakeDamage(1.0f);
        s.h.Step(2);
        EXPECT_EQ(shakes, 1);
        stopCounting();
    }
    {
        SCOPED_TRACE("ZodiacWheel");
        Section s(SceneIndexes::ZodiacWheel, Presets::front);
        // The material is asked of the driver type and not of an object, so it can be null until a
        // driver in the loaded section has claimed one.
        auto sky = Kestrane::ShaderDriving::ThreeCurveShaderDriver::SharedDrivenMaterial();
        ASSERT_NE(sky, nullptr) << "no material claimed";
        std::set<float> a;
        for (int i = 0; i < 90; ++i) {
            s.h.Step();
            a.insert(std::round(sky->GetFloat("_A") * 100.0f));
        }
        EXPECT_GT(a.size(), 3u) << "the sky does not follow the kick";
        // Only _A has to change over time; for the other two it is enough that the material has
        // them.
        EXPECT_TRUE(sky->HasProperty("_B") && sky->HasProperty("_C"));
    }
    {
        SCOPED_TRACE("LightTheWay");
        Section s(SceneIndexes::LightTheWay, Presets::front);
        s.h.Step(2);
        auto* proxy = Named<engine::Transform>("Glyph Tablet_ColliderProxy");
        ASSERT_NE(proxy, nullptr) << "the captured glyph has no stand-in";
        const engine::Vector3 local = s.Root->GetTransform().InverseTransformPoint(proxy->GetPosition());
        // Compared in the root's frame, so the expected place reads as authored whatever the
        // placeholder's position.
        EXPECT_LT(engine::Vector3::Distance(local, {-11.0f, 5.0f, 0.0f}), 1e-3f) << "the stand-in is not in the hall";
        int lives = 0;
        Events::EventBinder::Bind(Events::HeroEventTypes::GainedLifePoints, Events::HandlerId::Named(&lives, "lives"), [&] { ++lives; });
        HeroFinder::HeroTransform()->SetPosition(proxy->GetPosition());
        s.h.Step(4);
        // The hero stays on the glyph for four steps and still gains one life, not one per step.
        EXPECT_EQ(lives, 1) << "touching the glyph gives no life";
        Events::EventBinder::Unbind(Events::HeroEventTypes::GainedLifePoints, Events::HandlerId::Named(&lives, "lives"));
        // The carving lies on the ceiling's face, a hair in front of it.
        auto* carving = Named<engine::MeshFilter>("Carved Eye");
        ASSERT_NE(carving, nullptr);
        // An empty mesh would let the loop below pass without checking a single vertex.
        ASSERT_TRUE(carving->SharedMesh && !carving->SharedMesh->vertices.empty());
        for (const auto& v : carving->SharedMesh->vertices) {
            // Goes from the mesh's frame to the world and from there into the root's frame, so the
            // carving's own placement and scale are part of what is checked.
            const engine::Vector3 at = s.Root->GetTransform().InverseTransformPoint(carving->GetTransform().TransformPoint(v));
            EXPECT_NEAR(at.z, -1.01f, 1e-3f);
        }
    }
}
