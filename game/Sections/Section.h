#pragma once
// A section's placeholder in the main scene. Its rotation fixes the section's plane; its decal
// shows a preview while the section scene is not loaded. Focus marks it, puts its mood on and
// loads the scene onto it; blur unloads the scene again. Only the section activator calls Focus
// and Blur.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "game/Sections/DestinationsConfig.h"
#include "game/Sections/IFocusBlur.h"
#include "game/Sections/LoaderUnloader.h"
#include "game/Sections/SectionAssetsSO.h"
#include "library/Runtime/DideroVezUra/MoodConfig.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class DecalProjector;
class Material;
} // namespace engine

namespace Kestrane::Sections {

class Section : public engine::Behaviour, public IFocusBlur {
public:
    static constexpr std::string_view FOCUSED_LABEL = " (Focused)";
    static constexpr float DECAL_DEPTH = 0.1f;

    std::shared_ptr<SectionAssetsSO> Assets;
    Quintaro::DideroVezUra::MoodConfig Mood;
    DestinationsConfig Destinations;

    Section() = default;
    // A copy starts unfocused and without a loader.
    Section(const Section& other)
        : Behaviour(other), IFocusBlur(other), Assets(other.Assets), Mood(other.Mood), Destinations(other.Destinations) {}

    // Throw MissingReferenceException while Assets is not set.
    [[nodiscard]] const std::shared_ptr<engine::Material>& DecalMaterial() const;
    [[nodiscard]] SceneIndexes SceneForSection() const;
    [[nodiscard]] const engine::Bounds& SectionBounds() const;

    [[nodiscard]] bool LoaderIsBusy() const noexcept { return m_loaderUnloader && m_loaderUnloader->OperationInProgress(); }
    // The loader of the last focus (kept after a blur), or null.
    [[nodiscard]] const std::shared_ptr<LoaderUnloader>& GetLoaderUnloader() const noexcept { return m_loaderUnloader; }
    [[nodiscard]] engine::DecalProjector* Decal() const { return m_decal.Get(); }

    void Focus() override;
    void Blur() override;
    [[nodiscard]] bool IsFocused() const override { return m_isFocused; }
    // The object's name up to its first "-", trimmed.
    [[nodiscard]] std::string SectionName() const override;

    // Authoring: point the decal at the preview and size it to the section's bounds.
    void UpdateDecalSettings();

    void OnSwitchedOn() override;

private:
    std::shared_ptr<LoaderUnloader> m_loaderUnloader;
    bool m_isFocused = false;
    engine::Handle<engine::DecalProjector> m_decal;
};

} // namespace Kestrane::Sections
