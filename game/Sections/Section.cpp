/*
 * Switches a placeholder between focused and blurred. Focus marks the object's name, puts the mood
 * on and starts a load on a fresh LoaderUnloader; Blur removes the mark and starts the unload on
 * that same loader, so it removes the scene this focus brought in. The scene index and bounds come
 * from the shared asset, and the decal handle fetched at switch-on is passed to both routines.
 */
#include "game/Sections/Section.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DecalProjector.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

namespace Kestrane::Sections {

namespace {
// The reference points into the shared asset, so it is good only while something still holds that
// asset.
const SectionAssetsSO& RequireAssets(const std::shared_ptr<SectionAssetsSO>& assets) {
    if (!assets) throw engine::MissingReferenceException("Section has no SectionAssetsSO assigned.");
    return *assets;
}

std::string Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    // Text made up of blanks alone gives an empty string; without this test the substring below
    // would start out of range and throw.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}
} // namespace

const std::shared_ptr<engine::Material>& Section::DecalMaterial() const { return RequireAssets(Assets).PreviewDecalMaterial; }
SceneIndexes Section::SceneForSection() const { return RequireAssets(Assets).SceneIndex; }
const engine::Bounds& Section::SectionBounds() const { return RequireAssets(Assets).SectionBounds; }

std::string Section::SectionName() const {
    const std::string& name = GetGameObject().GetName();
    const size_t dash = name.find('-');
    // "ScarabChase - left (Focused)" gives "ScarabChase". Without a dash the whole name counts,
    // including a focused label, which is why the name is best read before Focus adds one, as
    // FocusNextSection does.
    return Trim(dash == std::string::npos ? std::string_view(name) : std::string_view(name).substr(0, dash));
}

void Section::OnSwitchedOn() { m_decal = GetComponent<engine::DecalProjector>(); }

void Section::Focus() {
    m_isFocused = true;
    engine::GameObject& object = GetGameObject();
    // Sent before the rename, so the activity carries the name without the label added below.
    Quintaro::Telemetry::ActivitySender::SendActivity("Focused " + object.GetName());
    object.SetName(object.GetName() + std::string(FOCUSED_LABEL));
    Quintaro::DideroVezUra::TurnTable::PutARecordOn(Mood);
    // Each focus gets its own loader. An unload still running on the previous one carries on,
    // because its routine holds a shared pointer to it, but LoaderIsBusy reports on the new loader
    // from here on.
    m_loaderUnloader = std::make_shared<LoaderUnloader>();
    StartRoutine(m_loaderUnloader->LoadSceneAsync(SceneForSection(), &GetTransform(), m_decal));
}

void Section::Blur() {
    m_isFocused = false;
    engine::GameObject& object = GetGameObject();
    std::string name = object.GetName();
    // Removes every copy of the label, not just the last. After an erase the search resumes at the
    // same position, since the following text has moved up to it: "A (Focused) (Focused)" becomes
    // "A".
    for (size_t at = name.find(FOCUSED_LABEL); at != std::string::npos; at = name.find(FOCUSED_LABEL, at))
        name.erase(at, FOCUSED_LABEL.size());
    object.SetName(std::move(name));
    // A blur without an earlier focus finds no loader and only tidies the name. The pointer is
    // kept, so LoaderIsBusy also covers the unload.
    if (m_loaderUnloader) StartRoutine(m_loaderUnloader->UnloadSceneAsync(m_decal));
}

void Section::UpdateDecalSettings() {
    // In authoring this can run before OnSwitchedOn has fetched the decal, so it is looked up here
    // when missing.
    if (m_decal.Get() == nullptr) m_decal = GetComponent<engine::DecalProjector>();
    engine::DecalProjector* decal = m_decal.Get();
    if (decal == nullptr) throw engine::MissingComponentException("Section needs a DecalProjector on '" + GetGameObject().GetName() + "'.");
    const SectionAssetsSO& assets = RequireAssets(Assets);
    decal->SetMaterial(assets.PreviewDecalMaterial);
    decal->Pivot = assets.SectionBounds.center;
    const engine::Vector3 extents = assets.SectionBounds.extents;
    // Extents are half sizes, hence the doubling: the default bounds of size (1, 1, 1) have
    // extents of 0.5 and give a decal of 1 by 1 by 0.1. The depth ignores the bounds' z.
    decal->Size = engine::Vector3(2.0f * extents.x, 2.0f * extents.y, DECAL_DEPTH);
}

} // namespace Kestrane::Sections
