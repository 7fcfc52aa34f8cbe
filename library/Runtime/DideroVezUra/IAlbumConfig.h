/*
 * Translates mood keys into audio clips and a room shape into a reverb preset, leaving the lookup
 * and the shuffling to the implementing class.
 */
#pragma once
// What the turntable asks of an album.
#include "engine/audio/AudioReverbZone.h"
#include "library/Runtime/DideroVezUra/ShuffleablePair.h"

namespace Quintaro::DideroVezUra {

class IAlbumConfig {
public:
    // Virtual so that deleting an implementer through this interface runs its own destructor.
    virtual ~IAlbumConfig() = default;
    virtual AudioClipPtr GetClipForPacing(MoodConfig::Unders pacing) = 0;
    virtual AudioClipPtr GetClipForMood(MoodConfig::Mains mood) = 0;
    virtual AudioClipPtr GetClipForTheme(MoodConfig::Toppers theme) = 0;
    virtual AudioClipPtr GetClipForStinger(MoodConfig::Stingers stinger) = 0;
    virtual engine::AudioReverbPreset GetReverbForRoomShape(MoodConfig::RoomShapes roomShape) = 0;
    virtual void ShuffleAllClips() = 0;
};

} // namespace Quintaro::DideroVezUra
