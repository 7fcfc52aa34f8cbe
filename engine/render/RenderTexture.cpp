/*
 * Keeps the active render target as a plain, non-owning pointer in per-world state, which
 * SetActive writes and Active reads through one slot.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/WorldContext.h"

namespace engine {

namespace {
struct ActiveState {
    RenderTexture* Active = nullptr;
};

RenderTexture*& ActiveSlot() { return WorldState<ActiveState>().Active; }
} // namespace

void RenderTexture::SetActive(RenderTexture* target) noexcept { ActiveSlot() = target; }

RenderTexture* RenderTexture::Active() noexcept { return ActiveSlot(); }

} // namespace engine
