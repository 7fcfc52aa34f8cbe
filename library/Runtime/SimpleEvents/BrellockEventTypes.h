/*
 * Defines one application's event values and registers their text names for use with EventBinder.
 * The bus joins type name and number into a key to find the handlers of one value, while a BindAll
 * handler is found by type and receives the value itself. Handlers run inside the Trigger call,
 * and nothing but the value travels with an event.
 */
#pragma once
// Events of another application built on this library; only telemetry listens to them here.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Quintaro::SimpleEvents {

// Numbers must be unique within this enumeration, because two names with one number would share a
// key and so each other's handlers. Gaps and order play no part in dispatch.
enum class BrellockEventTypes : int32_t {
    // The bus drops 0 in Bind, Unbind and Trigger, so a value-initialised variable of this type
    // raises nothing, not even for BindAll handlers.
    InvalidIgnore = 0,
    CourseDownloadStarted = 220,
    // Value handlers take no arguments, so one bound here has to read the progress from elsewhere.
    CourseDownloadProgressed = 225,
    CourseDownloadFailed = 230,
    CourseDownloadSucceeded = 235,
    CourseMemloadStarted = 250,
    CourseMemloadProgressed = 255,
    CourseMemloadFailed = 260,
    CourseMemloadSucceeded = 265,
    SelectedMapChanged = 310,
    SelectedCourseChanged = 320,
    SelectedCourseRetried = 325,
    OptionScreenOpened = 410,
    OptionScreenClosed = 411,
    // CameraEventTypes::TransitionBegan is 500 as well; the keys "BrellockEventTypes-500" and
    // "CameraEventTypes-500" keep their handlers apart.
    BrellockHappened = 500,
    ComboChainEnded = 510,
    HelmetPointLost = 520,
    HelmetDeactivated = 521,
    CourseGameplayEnded = 550,
    TopScoreAwarded = 590,
    // Raising this does not raise TopScoreAwarded, nor the reverse; a handler that wants both has
    // to bind both values.
    TopFiveScoreAwarded = 591,
    BelowTopFiveScoreAwarded = 592,
    ScreenshotShareRequested = 610,
    PlayerWasDamaged = 640,
    PlayerWasHealed = 645,
    // The bus does not derive this from damage or healing: Trigger(PlayerWasDamaged) reaches the
    // handlers of 640 and the BindAll ones, not those bound to 650.
    PlayerHealthChanged = 650,
    PlayerWasKilled = 660,
    CourseMenuRequested = 690,
};

} // namespace Quintaro::SimpleEvents

// The type name given here is the first part of the bus key, so it has to differ from that of
// other event enumerations. The rows are a list of their own: a value added above needs a row here
// too.
ENGINE_ENUM_NAMES(Quintaro::SimpleEvents::BrellockEventTypes, "BrellockEventTypes",
                  {Quintaro::SimpleEvents::BrellockEventTypes::InvalidIgnore, "InvalidIgnore"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::CourseDownloadStarted, "CourseDownloadStarted"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::CourseDownloadProgressed, "CourseDownloadProgressed"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::CourseDownloadFailed, "CourseDownloadFailed"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::CourseDownloadSucceeded, "CourseDownloadSucceeded"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::CourseMemloadStarted, "CourseMemloadStarted"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::CourseMemloadProgressed, "CourseMemloadProgressed"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::CourseMemloadFailed, "CourseMemloadFailed"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::CourseMemloadSucceeded, "CourseMemloadSucceeded"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::SelectedMapChanged, "SelectedMapChanged"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::SelectedCourseChanged, "SelectedCourseChanged"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::SelectedCourseRetried, "SelectedCourseRetried"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::OptionScreenOpened, "OptionScreenOpened"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::OptionScreenClosed, "OptionScreenClosed"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::BrellockHappened, "BrellockHappened"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::ComboChainEnded, "ComboChainEnded"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::HelmetPointLost, "HelmetPointLost"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::HelmetDeactivated, "HelmetDeactivated"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::CourseGameplayEnded, "CourseGameplayEnded"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::TopScoreAwarded, "TopScoreAwarded"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::TopFiveScoreAwarded, "TopFiveScoreAwarded"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::BelowTopFiveScoreAwarded, "BelowTopFiveScoreAwarded"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::ScreenshotShareRequested, "ScreenshotShareRequested"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::PlayerWasDamaged, "PlayerWasDamaged"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::PlayerWasHealed, "PlayerWasHealed"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::PlayerHealthChanged, "PlayerHealthChanged"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::PlayerWasKilled, "PlayerWasKilled"},
                  {Quintaro::SimpleEvents::BrellockEventTypes::CourseMenuRequested, "CourseMenuRequested"})
