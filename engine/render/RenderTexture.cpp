#include "engine/render/RenderTexture.h"

#include "engine/core/StaticStores.h"

namespace engine {

namespace {
RenderTexture*& ActiveSlot() {
    static RenderTexture* active = nullptr;
    static const bool registered = [] {
        StaticStores::Register("engine::RenderTexture::Active", [] { ActiveSlot() = nullptr; });
        return true;
    }();
    (void)registered;
    return active;
}
} // namespace

void RenderTexture::SetActive(RenderTexture* target) noexcept { ActiveSlot() = target; }

RenderTexture* RenderTexture::Active() noexcept { return ActiveSlot(); }

} // namespace engine
