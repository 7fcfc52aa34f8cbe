#include "engine/window/GlRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/window/GlText.h"

#include <GL/gl.h>

#include <algorithm>
#include <map>

namespace engine {

namespace {
// Our world is left-handed with +z forward; OpenGL's eye space looks down -z.
const Matrix4x4 kFlipZ = Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f));

Color TintOf(const std::shared_ptr<Material>& material) {
    if (!material) return Color::White();
    if (material->HasColor("_BaseColor")) return material->GetColor("_BaseColor");
    if (material->HasColor(Material::MAIN_COLOR)) return material->GetColor(Material::MAIN_COLOR);
    return Color::White();
}

bool Visible(const Component& c, const Camera& camera) {
    const GameObject& o = c.GetGameObject();
    return c.IsActiveAndEnabled() && (camera.CullingMask & (1 << (o.GetLayer() & 31))) != 0;
}

struct TextureCache {
    std::map<const Texture*, GLuint> ids;
    GLuint Get(const Texture& texture) {
        auto it = ids.find(&texture);
        if (it != ids.end()) return it->second;
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.GetPixels32().data());
        ids[&texture] = id;
        return id;
    }
};

TextureCache& Textures() {
    static TextureCache cache;
    return cache;
}

void DrawMesh(const Mesh& mesh, const Matrix4x4& model, const Color& tint) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixf(model.m);
    glColor4f(tint.r, tint.g, tint.b, tint.a);
    glBegin(GL_TRIANGLES);
    const size_t count = mesh.triangles.size() - mesh.triangles.size() % 3;
    for (size_t i = 0; i < count; ++i) {
        int index = mesh.triangles[i];
        if (index < 0 || static_cast<size_t>(index) >= mesh.vertices.size()) continue;
        const Vector3& v = mesh.vertices[static_cast<size_t>(index)];
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
    glPopMatrix();
}

void DrawSprite(const SpriteRenderer& renderer, const Matrix4x4& model) {
    const auto& sprite = renderer.GetSprite();
    if (!sprite || !sprite->GetTexture()) return;
    const Color tint = renderer.GetColor();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixf(model.m);
    glScalef(renderer.FlipX ? -1.0f : 1.0f, renderer.FlipY ? -1.0f : 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, Textures().Get(*sprite->GetTexture()));
    glColor4f(tint.r, tint.g, tint.b, tint.a);
    const auto& vertices = sprite->Vertices();
    const auto& uv = sprite->UV();
    glBegin(GL_TRIANGLES);
    for (uint16_t index : sprite->Triangles()) {
        if (index >= vertices.size()) continue;
        if (index < uv.size()) glTexCoord2f(uv[index].x, uv[index].y);
        glVertex3f(vertices[index].x, vertices[index].y, 0.0f);
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}
} // namespace

GlRenderer::GlRenderer() : m_text(std::make_unique<GlText>()) {}
GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(World& world, int width, int height) {
    glViewport(0, 0, width, height);
    std::vector<Camera*> cameras;
    for (Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled() && camera->TargetTexture == nullptr) cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth < b->Depth; });
    if (cameras.empty()) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);

    auto meshes = world.FindObjectsOfType<MeshRenderer>();
    auto sprites = world.FindObjectsOfType<SpriteRenderer>();
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](SpriteRenderer* a, SpriteRenderer* b) { return a->SortingOrder < b->SortingOrder; });

    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    for (Camera* camera : cameras) {
        if (camera->ClearFlags == CameraClearFlags::SolidColor || camera->ClearFlags == CameraClearFlags::Skybox) {
            const Color& c = camera->BackgroundColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (camera->ClearFlags == CameraClearFlags::Depth) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        Matrix4x4 projection =
            camera->Orthographic
                ? Matrix4x4::Ortho(-camera->OrthographicSize * aspect, camera->OrthographicSize * aspect,
                                   -camera->OrthographicSize, camera->OrthographicSize, camera->NearClipPlane,
                                   camera->FarClipPlane)
                : Matrix4x4::Perspective(camera->FieldOfView, aspect, camera->NearClipPlane, camera->FarClipPlane);
        const Transform& eye = camera->GetTransform();
        Matrix4x4 view = kFlipZ * Matrix4x4::TRS(eye.GetPosition(), eye.GetRotation(), Vector3::One()).Inverse();
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(projection.m);
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixf(view.m);

        glEnable(GL_DEPTH_TEST);
        for (MeshRenderer* renderer : meshes) {
            if (!Visible(*renderer, *camera)) continue;
            auto* filter = renderer->GetComponent<MeshFilter>();
            if (!filter || !filter->SharedMesh) continue;
            DrawMesh(*filter->SharedMesh, renderer->GetTransform().LocalToWorldMatrix(), TintOf(renderer->SharedMaterial()));
        }
        glDisable(GL_DEPTH_TEST);
        for (SpriteRenderer* renderer : sprites) {
            if (!Visible(*renderer, *camera)) continue;
            DrawSprite(*renderer, renderer->GetTransform().LocalToWorldMatrix());
        }
        for (TextMesh* text : world.FindObjectsOfType<TextMesh>()) {
            if (!Visible(*text, *camera) || text->Text.empty()) continue;
            // 0.1 world units per font pixel, scaled by the character size.
            const float lineHeight = text->CharacterSize * static_cast<float>(text->FontSize > 0 ? text->FontSize : 16) * 0.1f;
            glMatrixMode(GL_MODELVIEW);
            glPushMatrix();
            glMultMatrixf(text->GetTransform().LocalToWorldMatrix().m);
            m_text->Draw(text->Text, text->TextColor, lineHeight);
            glPopMatrix();
        }
    }
    DrawLabels(world, width, height);
}

void GlRenderer::DrawLabels(World& world, int width, int height) {
    glMatrixMode(GL_PROJECTION);
    Matrix4x4 screen = Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    glLoadMatrixf(screen.m);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Labels stack upwards from the lower quarter of the screen, centred.
    float y = static_cast<float>(height) * 0.25f;
    for (TextLabel* label : world.FindObjectsOfType<TextLabel>()) {
        if (!label->IsActiveAndEnabled() || label->Text.empty()) continue;
        glLoadIdentity();
        glTranslatef(static_cast<float>(width) * 0.5f, y, 0.0f);
        m_text->Draw(label->Text, label->TextColor, label->FontSize);
        y += label->FontSize * 1.5f;
    }
}

std::vector<uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace engine
