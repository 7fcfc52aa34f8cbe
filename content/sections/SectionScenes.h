#pragma once
// The eleven section scenes (build indexes LightTheWay..HathorGoddess), registered with the scene
// manager under their SceneIndexes names.
namespace Kestrane::Content {

void RegisterSectionScenes();

} // namespace Kestrane::Content
