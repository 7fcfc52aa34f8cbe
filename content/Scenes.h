#pragma once
// The scene builders of the title and main scenes, one file each.
namespace Kestrane::Content {

// Build index 0: the title screen, and the systems that live for the whole run.
void BuildBootScene();
// Build index 1: the persistent main scene with the section placeholders.
void BuildTorvane();

} // namespace Kestrane::Content
