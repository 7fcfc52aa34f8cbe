#pragma once
// The one shared uniform random generator. The game never seeds it; tests seed it with
// InitState or replace the raw source to script the draws. Each world has its own (seeded from
// the clock, no source), so a seed or source set in one world is gone in the next. Main thread only.

#include <cstdint>
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
public:
    Random() = delete;  // static only

    // Restarts the shared generator from seed: the same seed gives the same draws.
    static void InitState(uint32_t seed);

    // Integer in [min, maxExclusive); min when maxExclusive <= min. One draw.
    [[nodiscard]] static int Range(int min, int maxExclusive);
    // Float in [min, max], both ends included (and never passed). One draw.
    [[nodiscard]] static float Range(float min, float max);
    // Float in [0, 1], both ends included. One draw.
    [[nodiscard]] static float Value();

    // Point in the unit disc (its edge included). Two draws.
    [[nodiscard]] static Vector2 InsideUnitCircle();
    // Point in the unit ball (its surface included). Three draws.
    [[nodiscard]] static Vector3 InsideUnitSphere();
    // Point on the unit sphere. Two draws.
    [[nodiscard]] static Vector3 OnUnitSphere();

    // Every draw above takes one 32-bit word from here. Tests may replace the generator with a
    // scripted source (0 maps to the bottom of a range, 0xFFFFFFFF to the top); an empty function
    // restores the shared generator.
    static void SetSource(std::function<uint32_t()> source);
    static void ResetSource();
    [[nodiscard]] static uint32_t NextUInt32();
};

}  // namespace engine
