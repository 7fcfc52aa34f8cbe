#pragma once
// What every section gets for the player once it is built: each box-shaped killer under its root
// shrinks a little for every death already suffered in the section, and the hero is brought back
// when it leaves the section's area (the baked collision mesh where the walls were baked, else
// the area the solid walls enclose, a little larger).
#include "engine/core/GameObject.h"

namespace Kestrane::Content::Sections {

void AddSectionAssists(engine::GameObject& root);

} // namespace Kestrane::Content::Sections
