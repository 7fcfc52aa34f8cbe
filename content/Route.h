#pragma once
// The route of the demo: the order of the sections, the plane each is played on (its
// placeholder's rotation in the main scene), where its placeholder sits and the mood it puts on.
// Every section but the last leaves by exit 0 to the next one's entrance 0; the last one's exit
// 99 completes the game.
#include "game/Projection/ProjectionXYZ.h"
#include "game/Sections/SceneIndexes.h"
#include "library/Runtime/DideroVezUra/MoodConfig.h"

#include <array>

namespace Kestrane::Content {

struct RouteStop {
    Sections::SceneIndexes Scene;
    Projection::ProjectionXYZ Plane;
    Quintaro::DideroVezUra::MoodConfig::Mains Main;
    Quintaro::DideroVezUra::MoodConfig::Unders Under;
    Quintaro::DideroVezUra::MoodConfig::Toppers Topper;
    Quintaro::DideroVezUra::MoodConfig::RoomShapes Room;
};

namespace route_detail {
using S = Sections::SceneIndexes;
using P = Projection::ProjectionXYZ;
using M = Quintaro::DideroVezUra::MoodConfig::Mains;
using U = Quintaro::DideroVezUra::MoodConfig::Unders;
using T = Quintaro::DideroVezUra::MoodConfig::Toppers;
using R = Quintaro::DideroVezUra::MoodConfig::RoomShapes;
} // namespace route_detail

inline constexpr std::array<RouteStop, 11> ROUTE = {{
    {route_detail::S::LightTheWay, route_detail::P::Front_XplusYplus, route_detail::M::Neutral,
     route_detail::U::HalfAsleep, route_detail::T::Silent, route_detail::R::Neutral},
    {route_detail::S::IntroTranslation, route_detail::P::Front_XplusYplus, route_detail::M::QuizTime,
     route_detail::U::QuizTime, route_detail::T::Silent, route_detail::R::Neutral},
    {route_detail::S::ScarabChase, route_detail::P::Right_ZplusYplus, route_detail::M::HighStakes,
     route_detail::U::Faster, route_detail::T::Silent, route_detail::R::WideOpen},
    {route_detail::S::ScarabMiniboss, route_detail::P::Front_XplusYplus, route_detail::M::FuryClash,
     route_detail::U::FireballDark, route_detail::T::Silent, route_detail::R::Claustrophobic},
    {route_detail::S::VerticalAscending, route_detail::P::Front_XplusYplus, route_detail::M::RisingHero,
     route_detail::U::Neutral, route_detail::T::Silent, route_detail::R::WideOpen},
    {route_detail::S::VerticalFalling, route_detail::P::Front_XplusYplus, route_detail::M::FallingHero,
     route_detail::U::Slower, route_detail::T::Silent, route_detail::R::WideOpen},
    {route_detail::S::HorizontalFlight, route_detail::P::Front_XplusYplus, route_detail::M::JourneyOfHeroicDrums,
     route_detail::U::HeroicDrumBassline, route_detail::T::Silent, route_detail::R::WideOpen},
    {route_detail::S::StaircaseServants, route_detail::P::Left_ZminusYplus, route_detail::M::StairCase,
     route_detail::U::StairCase, route_detail::T::Silent, route_detail::R::Claustrophobic},
    {route_detail::S::ZodiacWheel, route_detail::P::Top_XplusZplus, route_detail::M::Relaxed,
     route_detail::U::Neutral, route_detail::T::Silent, route_detail::R::Neutral},
    {route_detail::S::HathorMadCow, route_detail::P::Front_XplusYplus, route_detail::M::MadCowMain,
     route_detail::U::MadCowHero, route_detail::T::MadCowMonster, route_detail::R::WideOpen},
    {route_detail::S::HathorGoddess, route_detail::P::Back_XminusYplus, route_detail::M::FuryWar,
     route_detail::U::FireballLight, route_detail::T::SunDisk, route_detail::R::Claustrophobic},
}};

// The section the main scene starts with.
inline constexpr Sections::SceneIndexes FIRST_SECTION = Sections::SceneIndexes::LightTheWay;
// Placeholders stand this far apart along x, so no two sections' extents touch.
inline constexpr float PLACEHOLDER_SPACING = 40.0f;

} // namespace Kestrane::Content
