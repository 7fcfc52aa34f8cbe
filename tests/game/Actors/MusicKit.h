/*
 * Builds a working turntable in the current world and starts a record on it, so that a test can
 * let actors change the music and then read the resulting volumes. The constructor fills the
 * album, connects the mixer group, switches the object on and puts on a mood whose three keys all
 * have a clip in the album.
 */
#pragma once
// A real music director with one clip per key the actors touch, so that layer volumes and keys
// can be read back.
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "library/Runtime/DideroVezUra/AlbumConfigSO.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"

#include <memory>
#include <string>
#include <vector>

struct MusicKit {
    using MoodConfig = Quintaro::DideroVezUra::MoodConfig;
    using TurnTable = Quintaro::DideroVezUra::TurnTable;

    std::shared_ptr<Quintaro::DideroVezUra::AlbumConfigSO> album = std::make_shared<Quintaro::DideroVezUra::AlbumConfigSO>();
    engine::AudioMixer mixer{"Music"};
    std::shared_ptr<engine::AudioMixerGroup> group = mixer.CreateGroup("Layers");
    TurnTable* table = nullptr;

    static Quintaro::DideroVezUra::AudioClipPtr Clip(const std::string& name) { return engine::AudioClip::Create(name, 64000, 1, 6400); }

    MusicKit() {
        using M = MoodConfig::Mains;
        for (M m : {M::FuryTiff, M::FuryClash, M::FuryWar, M::FuryAshes, M::FuryVictory, M::MadCowMain})
            album->MainsConfig.emplace_back(m, std::vector{Clip(engine::EnumName(m))});
        album->UndersConfig.emplace_back(MoodConfig::Unders::FireballLight, std::vector{Clip("light")});
        album->UndersConfig.emplace_back(MoodConfig::Unders::MadCowHero, std::vector{Clip("hero")});
        album->ToppersConfig.emplace_back(MoodConfig::Toppers::SunDisk, std::vector{Clip("sun")});
        album->ToppersConfig.emplace_back(MoodConfig::Toppers::MadCowMonster, std::vector{Clip("cow")});
        engine::GameObject& obj = engine::CreateObject("music");
        // The object stays inactive while the component is added and set up, so the table switches
        // on with its album and mixer group already in place.
        obj.SetActive(false);
        table = &obj.AddComponent<TurnTable>();
        table->SetAlbumConfigAsset(album);
        table->OutputAudioMixerGroup = group;
        obj.SetActive(true);
        MoodConfig mood;
        mood.MainScore = M::MadCowMain;
        mood.Under = MoodConfig::Unders::MadCowHero;
        mood.Topper = MoodConfig::Toppers::MadCowMonster;
        TurnTable::PutARecordOn(mood);
    }

    // Reads the source that is active at the moment of the call, so it stays valid after the
    // channel has moved to another source.
    [[nodiscard]] float Unders() const { return table->PacingsChannel()->ActiveSource()->GetVolume(); }
    [[nodiscard]] float Toppers() const { return table->ThemesChannel()->ActiveSource()->GetVolume(); }
};
