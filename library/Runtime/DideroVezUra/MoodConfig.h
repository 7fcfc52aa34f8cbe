/*
 * Defines the keys that select music, the record combining them into one mood, and the text names
 * of the enumerators. IAlbumConfig turns the keys into clips and a reverb preset, while
 * MusicChannel takes the mix mode when it starts a clip. A default record is silent on all three
 * layers, in the neutral room, at normal beat speed.
 */
#pragma once
// The music setting record: which key each of the three layers plays, the room shape that picks
// the reverb, the beat clock's speed factor while the mood plays and how a new clip starts.
// Data only; the turntable reads it.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Quintaro::DideroVezUra {

class MoodConfig {
public:
    // Values are written out, so inserting an enumerator does not renumber the others. Each enum
    // has its own numbering: Neutral is 101 here but 102 in Unders, so a raw number means nothing
    // without its enum.
    enum class Mains : int32_t {
        Silent = 0,
        FallingHero = 1,
        RisingHero = 2,
        MadCowMain = 3,
        FuryIntro = 4,
        FuryTiff = 5,
        FuryClash = 6,
        FuryWar = 7,
        FuryAshes = 8,
        FuryVictory = 9,
        JourneyOfHeroicDrums = 20,
        FallingHeroKick = 31,
        RisingKick = 32,
        HighStakes = 100,
        Neutral = 101,
        OutsideTheClub = 102,
        QuizTime = 103,
        Relaxed = 104,
        StairCase = 105,
        Tense = 106,
    };
    // Some names also occur in Mains, yet the layers are chosen independently; a record may pair
    // QuizTime here with Tense there.
    enum class Unders : int32_t {
        Silent = 0,
        MadCowHero = 1,
        FireballLight = 10,
        FireballDark = 11,
        HeroicDrumBassline = 20,
        Faster = 100,
        HalfAsleep = 101,
        Neutral = 102,
        QuizTime = 103,
        Slower = 104,
        StairCase = 105,
    };
    enum class Toppers : int32_t { Silent = 0, MadCowMonster = 1, SunDisk = 10 };
    // The record below has no field of this type; a stinger is requested separately through
    // IAlbumConfig::GetClipForStinger.
    enum class Stingers : int32_t { Silent = 0, Death = 1, PowerUp = 2, Victory = 3, GoddessTaunt = 10 };
    // An abstract key, not a preset: the album decides through GetReverbForRoomShape which reverb
    // each shape gets.
    enum class RoomShapes : int32_t { Neutral = 0, Claustrophobic = 1, WideOpen = 2 };
    // MusicChannel::PlayClip tests only for KeepInSync, so a mode added here starts clips at
    // sample 0 until that method handles it.
    enum class MixModes : int32_t {
        KeepInSync = 0, // a new clip starts at the replaced clip's sample position modulo its own length
        StartOver = 1,  // a new clip starts at its first sample
    };

    Mains MainScore = Mains::Silent;
    Toppers Topper = Toppers::Silent;
    Unders Under = Unders::Silent;
    RoomShapes RoomShape = RoomShapes::Neutral;
    // At 2 and 120 beats per minute the clock pulse repeats every 0.25 s, while
    // Metronome::GetBeatCount still advances every 0.5 s, so beat masks keep their pace.
    float BeatMultiplier = 1.0f; // beat clock speed factor while the mood plays
    float ToppersMax = 1.0f;     // kept with the record; the turntable fades every layer to 1
    float MainsMax = 1.0f;
    float UndersMax = 1.0f;
    // By default a replacement clip continues from the old position, which keeps layers of equal
    // length aligned across a change of mood.
    MixModes MixMode = MixModes::KeepInSync;
};

} // namespace Quintaro::DideroVezUra

// Shortens the qualified names in the tables below, which stand outside the namespace. It is
// undefined after the last table so that it does not leak into files including this header.
#define QDV_MOOD Quintaro::DideroVezUra::MoodConfig
// The tables are written by hand and list every enumerator of their enum; adding, renaming or
// removing one above means editing its entry here too.
ENGINE_ENUM_NAMES(QDV_MOOD::Mains, "Mains", {QDV_MOOD::Mains::Silent, "Silent"},
                  {QDV_MOOD::Mains::FallingHero, "FallingHero"}, {QDV_MOOD::Mains::RisingHero, "RisingHero"},
                  {QDV_MOOD::Mains::MadCowMain, "MadCowMain"}, {QDV_MOOD::Mains::FuryIntro, "FuryIntro"},
                  {QDV_MOOD::Mains::FuryTiff, "FuryTiff"}, {QDV_MOOD::Mains::FuryClash, "FuryClash"},
                  {QDV_MOOD::Mains::FuryWar, "FuryWar"}, {QDV_MOOD::Mains::FuryAshes, "FuryAshes"},
                  {QDV_MOOD::Mains::FuryVictory, "FuryVictory"},
                  {QDV_MOOD::Mains::JourneyOfHeroicDrums, "JourneyOfHeroicDrums"},
                  {QDV_MOOD::Mains::FallingHeroKick, "FallingHeroKick"}, {QDV_MOOD::Mains::RisingKick, "RisingKick"},
                  {QDV_MOOD::Mains::HighStakes, "HighStakes"}, {QDV_MOOD::Mains::Neutral, "Neutral"},
                  {QDV_MOOD::Mains::OutsideTheClub, "OutsideTheClub"}, {QDV_MOOD::Mains::QuizTime, "QuizTime"},
                  {QDV_MOOD::Mains::Relaxed, "Relaxed"}, {QDV_MOOD::Mains::StairCase, "StairCase"},
                  {QDV_MOOD::Mains::Tense, "Tense"})
ENGINE_ENUM_NAMES(QDV_MOOD::Unders, "Unders", {QDV_MOOD::Unders::Silent, "Silent"},
                  {QDV_MOOD::Unders::MadCowHero, "MadCowHero"}, {QDV_MOOD::Unders::FireballLight, "FireballLight"},
                  {QDV_MOOD::Unders::FireballDark, "FireballDark"},
                  {QDV_MOOD::Unders::HeroicDrumBassline, "HeroicDrumBassline"}, {QDV_MOOD::Unders::Faster, "Faster"},
                  {QDV_MOOD::Unders::HalfAsleep, "HalfAsleep"}, {QDV_MOOD::Unders::Neutral, "Neutral"},
                  {QDV_MOOD::Unders::QuizTime, "QuizTime"}, {QDV_MOOD::Unders::Slower, "Slower"},
                  {QDV_MOOD::Unders::StairCase, "StairCase"})
ENGINE_ENUM_NAMES(QDV_MOOD::Toppers, "Toppers", {QDV_MOOD::Toppers::Silent, "Silent"},
                  {QDV_MOOD::Toppers::MadCowMonster, "MadCowMonster"}, {QDV_MOOD::Toppers::SunDisk, "SunDisk"})
ENGINE_ENUM_NAMES(QDV_MOOD::Stingers, "Stingers", {QDV_MOOD::Stingers::Silent, "Silent"},
                  {QDV_MOOD::Stingers::Death, "Death"}, {QDV_MOOD::Stingers::PowerUp, "PowerUp"},
                  {QDV_MOOD::Stingers::Victory, "Victory"}, {QDV_MOOD::Stingers::GoddessTaunt, "GoddessTaunt"})
ENGINE_ENUM_NAMES(QDV_MOOD::RoomShapes, "RoomShapes", {QDV_MOOD::RoomShapes::Neutral, "Neutral"},
                  {QDV_MOOD::RoomShapes::Claustrophobic, "Claustrophobic"}, {QDV_MOOD::RoomShapes::WideOpen, "WideOpen"})
ENGINE_ENUM_NAMES(QDV_MOOD::MixModes, "MixModes", {QDV_MOOD::MixModes::KeepInSync, "KeepInSync"},
                  {QDV_MOOD::MixModes::StartOver, "StartOver"})
#undef QDV_MOOD
