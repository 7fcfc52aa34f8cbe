#pragma once
// The demo content: registers every scene of the game under its build index and the start-up
// hooks the game needs before its first scene.
#include <string>
#include <string_view>

namespace Kestrane::Content {

void RegisterContent();

// The file of one of the content's own "Assets/..." paths: under the content's asset folder in
// the source tree, or under $KESTRANE_CONTENT_ASSETS when that is set.
[[nodiscard]] std::string ContentAssetFile(std::string_view assetPath);

} // namespace Kestrane::Content
