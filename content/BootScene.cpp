// The title scene: the start prompt over a small desert, and, the first time it is built, the
// systems that last for the whole run (platform, telemetry, music director, curve publisher).
#include "content/Album.h"
#include "content/ContentKit.h"
#include "content/Scenes.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextMesh.h"
#include "game/Interactions/CloseGameListener.h"
#include "game/Interactions/TitleScreenStartGame.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"
#include "engine/render/Light.h"
#include "game/Cameras/CurvedCameraShaker.h"
#include "engine/render/MeshRenderer.h"
#include "game/Photons/SunTransformReferencer.h"
#include "game/ShaderDriving/LightDirectionDriver.h"
#include "game/UserHints/PutVersionInText.h"
#include "library/Runtime/Animators/Blinker.h"
#include "library/Runtime/Animators/BounceScaler.h"
#include "library/Runtime/Animators/PositionMover.h"
#include "library/Runtime/Animators/Rotator.h"
#include "library/Runtime/Animators/RotatorRandomizer.h"
#include "library/Runtime/Animators/ScaleAfterDelay.h"
#include "library/Runtime/Lenses/AlwaysFaceCamera.h"
#include "library/Runtime/DideroVezUra/AlbumConfigInstance.h"
#include "library/Runtime/DideroVezUra/Reverbinator.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"
#include "library/Runtime/Telemetry/ActivitySenderBehaviour.h"

namespace Kestrane::Content {

namespace {
using Quintaro::DideroVezUra::MoodConfig;

// The music director with its album, the curve publisher and the reverb holder. Made once and
// kept across scene loads: the director must outlive the title to play the sections' moods.
void BuildMusicSystems() {
    engine::GameObject& music = engine::CreateObject("Music Director");
    engine::DontDestroyOnLoad(music);
    auto album = MakeAlbum();

    // The snapshots keep the mixer's state alive after the mixer object goes.
    engine::AudioMixer mixer("Music Mixer");
    const auto group = mixer.CreateGroup("Music");
    const auto full = mixer.CreateSnapshot("Full");
    full->SetGroupLevel(*group, 1.0f);
    const auto ducked = mixer.CreateSnapshot("Ducked");
    ducked->SetGroupLevel(*group, 0.35f);

    engine::GameObject& reverb = engine::CreateObject("Reverb Zone", &music.GetTransform());
    reverb.AddComponent<engine::AudioReverbZone>();
    reverb.AddComponent<Quintaro::DideroVezUra::Reverbinator>();

    auto& publisher = music.AddComponent<Quintaro::DideroVezUra::AlbumConfigInstance>();
    publisher.AlbumConfig = album;
    publisher.VerboseConsole = false;
    auto& director = music.AddComponent<Quintaro::DideroVezUra::TurnTable>();
    director.SetAlbumConfigAsset(album);
    director.OutputAudioMixerGroup = group;
    director.FullSnapshot = full;
    director.DuckedSnapshot = ducked;
}

void BuildDesert() {
    engine::GameObject& desert = engine::CreateObject("Desert");
    // A stepped pyramid, widest step first.
    for (int step = 0; step < 5; ++step) {
        const float w = 6.0f - 1.2f * static_cast<float>(step);
        DrawnBox(&desert.GetTransform(), "Pyramid Step " + std::to_string(step), {0.0f, -1.6f + 0.8f * static_cast<float>(step), 8.0f},
                 {w, 0.8f, w}, {0.86f - 0.03f * static_cast<float>(step), 0.72f, 0.45f, 1.0f});
    }
    // The sun pulses on the beat.
    engine::GameObject& sun = DrawnBox(&desert.GetTransform(), "Sun", {5.5f, 3.2f, 12.0f}, {1.6f, 1.6f, 0.2f}, {1.0f, 0.55f, 0.15f, 1.0f});
    auto& pulse = sun.AddComponent<Quintaro::Animators::BounceScaler>();
    pulse.UseMetronome = true;
    pulse.Amount = {0.25f, 0.25f, 0.0f};
    engine::GameObject& sunlight = engine::CreateObject("Sunlight", &sun.GetTransform());
    sunlight.GetTransform().SetRotation(engine::Quaternion::Euler(35.0f, -30.0f, 0.0f));
    sunlight.AddComponent<engine::Light>().Type = engine::LightType::Directional;
    sunlight.AddComponent<Photons::SunTransformReferencer>();

    // The sand, made after the sun so that its driver finds the sun, is lit from the sun's direction.
    engine::GameObject& sand =
        DrawnBox(&desert.GetTransform(), "Sand", {0.0f, -2.5f, 6.0f}, {40.0f, 1.0f, 20.0f}, {0.76f, 0.62f, 0.36f, 1.0f});
    sand.GetComponent<engine::MeshRenderer>()->SharedMaterial()->ShaderName = "Kestrane/SunLit";
    sand.AddComponent<ShaderDriving::LightDirectionDriver>();
    // Amulets turning in the sky, each its own way; a cloud drifting past; a star twinkling.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& amulet = DrawnBox(&desert.GetTransform(), "Amulet " + std::to_string(i),
                                              {-6.0f + 2.2f * static_cast<float>(i), 3.6f - 0.5f * static_cast<float>(i % 2), 10.0f},
                                              {0.5f, 0.8f, 0.15f}, {0.3f, 0.75f, 0.7f, 1.0f});
        amulet.AddComponent<Quintaro::Animators::Rotator>();
        auto& spin = amulet.AddComponent<Quintaro::Animators::RotatorRandomizer>();
        spin.MinRotation = {0.0f, 20.0f, 0.0f};
        spin.MaxRotation = {10.0f, 90.0f, 20.0f};
    }
    engine::GameObject& cloud = DrawnBox(&desert.GetTransform(), "Cloud", {-9.0f, 4.4f, 14.0f}, {3.0f, 0.6f, 0.5f}, {0.95f, 0.9f, 0.85f, 1.0f});
    cloud.AddComponent<Quintaro::Animators::PositionMover>().Speed = {0.3f, 0.0f, 0.0f};
    engine::GameObject& star = engine::CreateObject("Star", &desert.GetTransform());
    engine::GameObject& twinkle = DrawnBox(&star.GetTransform(), "Twinkle", {-3.5f, 4.8f, 12.0f}, {0.15f, 0.15f, 0.05f}, {1.0f, 1.0f, 0.9f, 1.0f});
    auto& blink = star.AddComponent<Quintaro::Animators::Blinker>();
    blink.BlinkTarget = &twinkle;
    blink.OffSeconds = 0.15f;
    blink.OnSeconds = 0.6f;
    blink.RepeatCountBeforeExtraDelay = 2;
    blink.ExtraDelaySeconds = 2.5f;

    engine::GameObject& title = engine::CreateObject("Title Text");
    title.GetTransform().SetPosition({0.0f, 2.6f, 0.0f});
    auto& text = title.AddComponent<engine::TextMesh>();
    text.Text = "NUVARO";
    text.CharacterSize = 0.3f;
    text.TextColor = {1.0f, 0.85f, 0.4f, 1.0f};
    // The name turns to face the swaying camera, and rises out of the sand at the start.
    title.AddComponent<Quintaro::Lenses::AlwaysFaceCamera>();
    auto& rise = title.AddComponent<Quintaro::Animators::ScaleAfterDelay>();
    rise.InitialDelay = 0.3f;
    rise.TweenDuration = 1.2f;
    rise.HideAfterScale = false;
    rise.PlayOnEnable = true;

    engine::GameObject& version = engine::CreateObject("Version Text");
    version.GetTransform().SetPosition({4.6f, -2.6f, -4.0f});
    auto& versionText = version.AddComponent<engine::TextMesh>();
    versionText.CharacterSize = 0.06f;
    versionText.TextColor = {0.9f, 0.85f, 0.7f, 1.0f};
    version.AddComponent<UserHints::PutVersionInText>();
}
} // namespace

void BuildBootScene() {
    engine::World::Current().Build([] {
        // A slow drift of the view over the desert.
        auto& sway = MainCamera({0.0f, 0.5f, -10.0f}).AddComponent<Cameras::CurvedCameraShaker>();
        sway.TargetPosition = {0.25f, 0.12f, 0.0f};
        sway.TimeFactor = 0.6f;
        sway.CurveTweenSeconds = 10.0f;

        engine::CreateObject("Platform Manager").AddComponent<Quintaro::PlatformAware::PlatformManager>();
        engine::CreateObject("Telemetry").AddComponent<Quintaro::Telemetry::ActivitySenderBehaviour>().AppId =
            Quintaro::Telemetry::TelemetryAppId::Nuvaro;
        if (Quintaro::DideroVezUra::TurnTable::_instance() == nullptr) BuildMusicSystems();

        BuildDesert();

        engine::GameObject& start = engine::CreateObject("Start Game");
        auto& prompt = start.AddComponent<engine::TextLabel>();
        prompt.FontSize = 42.0f;
        auto& title = start.AddComponent<Interactions::TitleScreenStartGame>();
        title.PromptLabel = &prompt;
        title.PromptTemplate = "~ {0} ~";
        auto& titleMood = start.AddComponent<PutMoodOnStart>();
        titleMood.Mood.MainScore = MoodConfig::Mains::Relaxed;
        titleMood.Mood.Under = MoodConfig::Unders::HalfAsleep;
        titleMood.Mood.RoomShape = MoodConfig::RoomShapes::WideOpen;

        engine::CreateObject("Close Game").AddComponent<Interactions::CloseGameListener>();
    });
}

} // namespace Kestrane::Content
