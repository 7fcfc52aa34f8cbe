#pragma once
// The demo content: registers every scene of the game under its build index and the start-up
// hooks the game needs before its first scene.
namespace Kestrane::Content {

void RegisterContent();

} // namespace Kestrane::Content
