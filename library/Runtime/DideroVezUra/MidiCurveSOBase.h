#pragma once
// Asset base holding a pair of MIDI-derived curves over the 0..1 axis of one pass of the source
// file; either may be missing.
#include "engine/math/AnimationCurve.h"

#include <memory>

namespace Quintaro::DideroVezUra {

class MidiCurveSOBase {
public:
    virtual ~MidiCurveSOBase() = default;
    std::shared_ptr<engine::AnimationCurve> AmplitudeCurve;
    std::shared_ptr<engine::AnimationCurve> FrequencyCurve;
};

} // namespace Quintaro::DideroVezUra
