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
#include "library/Runtime/Animators/BounceScaler.h"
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
    DrawnBox(&desert.GetTransform(), "Sand", {0.0f, -2.5f, 6.0f}, {40.0f, 1.0f, 20.0f}, {0.76f, 0.62f, 0.36f, 1.0f});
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

    engine::GameObject& title = engine::CreateObject("Title Text");
    title.GetTransform().SetPosition({0.0f, 2.6f, 0.0f});
    auto& text = title.AddComponent<engine::TextMesh>();
    text.Text = "NUVARO";
    text.CharacterSize = 0.3f;
    text.TextColor = {1.0f, 0.85f, 0.4f, 1.0f};
}
} // namespace

void BuildBootScene() {
    engine::World::Current().Build([] {
        MainCamera({0.0f, 0.5f, -10.0f});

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
