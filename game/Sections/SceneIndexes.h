/*
 * Numbers the scenes from 0 to 12 and registers a printable name for each, so that one value
 * serves both as the index handed to the scene manager and as readable text.
 */
#pragma once
// Build index of every scene; a value's name is also the section's name.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Kestrane::Sections {

// LoaderUnloader casts these values to int and loads by that number, so each must match the
// scene's place in the build; moving a scene there means changing its number here.
enum class SceneIndexes : int32_t {
    // Also the initial SceneIndex of SectionAssetsSO, so an asset whose scene was not set points
    // at this one.
    BootScene = 0,
    Torvane = 1,
    LightTheWay = 2,
    IntroTranslation = 3,
    ScarabChase = 4,
    ScarabMiniboss = 5,
    VerticalAscending = 6,
    VerticalFalling = 7,
    HorizontalFlight = 8,
    StaircaseServants = 9,
    ZodiacWheel = 10,
    HathorMadCow = 11,
    HathorGoddess = 12,
};

} // namespace Kestrane::Sections

// A new enumerator needs an entry here as well; without one its name comes out as the bare number,
// for example "13".
ENGINE_ENUM_NAMES(Kestrane::Sections::SceneIndexes, "SceneIndexes",
                  {Kestrane::Sections::SceneIndexes::BootScene, "BootScene"},
                  {Kestrane::Sections::SceneIndexes::Torvane, "Torvane"},
                  {Kestrane::Sections::SceneIndexes::LightTheWay, "LightTheWay"},
                  {Kestrane::Sections::SceneIndexes::IntroTranslation, "IntroTranslation"},
                  {Kestrane::Sections::SceneIndexes::ScarabChase, "ScarabChase"},
                  {Kestrane::Sections::SceneIndexes::ScarabMiniboss, "ScarabMiniboss"},
                  {Kestrane::Sections::SceneIndexes::VerticalAscending, "VerticalAscending"},
                  {Kestrane::Sections::SceneIndexes::VerticalFalling, "VerticalFalling"},
                  {Kestrane::Sections::SceneIndexes::HorizontalFlight, "HorizontalFlight"},
                  {Kestrane::Sections::SceneIndexes::StaircaseServants, "StaircaseServants"},
                  {Kestrane::Sections::SceneIndexes::ZodiacWheel, "ZodiacWheel"},
                  {Kestrane::Sections::SceneIndexes::HathorMadCow, "HathorMadCow"},
                  {Kestrane::Sections::SceneIndexes::HathorGoddess, "HathorGoddess"})
