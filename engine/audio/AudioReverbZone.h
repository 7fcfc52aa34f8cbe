#pragma once
// A reverb zone: while enabled, its preset colours every source that plays. With several enabled
// zones the one created last wins. Music plays without position, so the distances are kept
// for the content but do not attenuate.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace engine {

// Off first; the rest are the classic room environments (the OpenAL backend maps them onto the
// EFX presets of the same names).
enum class AudioReverbPreset : int32_t {
    Off = 0,
    Generic,
    PaddedCell,
    Room,
    Bathroom,
    Livingroom,
    Stoneroom,
    Auditorium,
    Concerthall,
    Cave,
    Arena,
    Hangar,
    CarpetedHallway,
    Hallway,
    StoneCorridor,
    Alley,
    Forest,
    City,
    Mountains,
    Quarry,
    Plain,
    ParkingLot,
    SewerPipe,
    Underwater,
    Drugged,
    Dizzy,
    Psychotic,
};

class AudioReverbZone : public Component {
public:
    AudioReverbPreset ReverbPreset = AudioReverbPreset::Generic;
    float MinDistance = 10.0f;  // metres
    float MaxDistance = 15.0f;  // metres

    void OnCreated() override;
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::AudioReverbPreset, "AudioReverbPreset", {engine::AudioReverbPreset::Off, "Off"},
                  {engine::AudioReverbPreset::Generic, "Generic"}, {engine::AudioReverbPreset::PaddedCell, "PaddedCell"},
                  {engine::AudioReverbPreset::Room, "Room"}, {engine::AudioReverbPreset::Bathroom, "Bathroom"},
                  {engine::AudioReverbPreset::Livingroom, "Livingroom"}, {engine::AudioReverbPreset::Stoneroom, "Stoneroom"},
                  {engine::AudioReverbPreset::Auditorium, "Auditorium"},
                  {engine::AudioReverbPreset::Concerthall, "Concerthall"}, {engine::AudioReverbPreset::Cave, "Cave"},
                  {engine::AudioReverbPreset::Arena, "Arena"}, {engine::AudioReverbPreset::Hangar, "Hangar"},
                  {engine::AudioReverbPreset::CarpetedHallway, "CarpetedHallway"},
                  {engine::AudioReverbPreset::Hallway, "Hallway"},
                  {engine::AudioReverbPreset::StoneCorridor, "StoneCorridor"}, {engine::AudioReverbPreset::Alley, "Alley"},
                  {engine::AudioReverbPreset::Forest, "Forest"}, {engine::AudioReverbPreset::City, "City"},
                  {engine::AudioReverbPreset::Mountains, "Mountains"}, {engine::AudioReverbPreset::Quarry, "Quarry"},
                  {engine::AudioReverbPreset::Plain, "Plain"}, {engine::AudioReverbPreset::ParkingLot, "ParkingLot"},
                  {engine::AudioReverbPreset::SewerPipe, "SewerPipe"},
                  {engine::AudioReverbPreset::Underwater, "Underwater"}, {engine::AudioReverbPreset::Drugged, "Drugged"},
                  {engine::AudioReverbPreset::Dizzy, "Dizzy"}, {engine::AudioReverbPreset::Psychotic, "Psychotic"})
