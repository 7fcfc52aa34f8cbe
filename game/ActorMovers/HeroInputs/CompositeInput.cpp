/*
 * Merges the axis and pointer movers into one wish.
 */
#include "game/ActorMovers/HeroInputs/CompositeInput.h"

#include <algorithm>

namespace Kestrane::ActorMovers::HeroInputs {

// The sum is clamped, so 1 from both sources stays 1, while 1 and -1 cancel to 0.
float CompositeInput::GetHorizontal01() { return ClampSigned01(m_axes.GetHorizontal01() + m_mouseTouch.GetHorizontal01()); }
float CompositeInput::GetVertical01() { return ClampSigned01(m_axes.GetVertical01() + m_mouseTouch.GetVertical01()); }
bool CompositeInput::IsJumping() { return m_axes.IsJumping() || m_mouseTouch.IsJumping(); }
float CompositeInput::ClampSigned01(float value) noexcept { return std::clamp(value, MIN, MAX); }

} // namespace Kestrane::ActorMovers::HeroInputs
