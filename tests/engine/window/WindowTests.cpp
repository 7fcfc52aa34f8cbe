// Opens a real window on a virtual X display and checks what the renderer drew.
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "content/sections/SectionKit.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"
#include "engine/window/Window.h"
#include "tests/engine/window/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;

namespace {
using engine::testing::Display;
// A square from -1 to 1 on the z = 0 plane, so it is two units wide at scale 1.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // This winding makes both triangles face -z, towards the cameras of these tests, which stand
    // at negative z and look along +z.
    mesh->triangles = {0, 2, 1, 2, 3, 1};
    return mesh;
}
} // namespace

TEST(Window, DrawsTheCameraBackgroundAndAMeshInFrontOfIt) {
    // The first call to Display() starts the X server and sets DISPLAY, so it has to come before a
    // window is opened.
    if (!Display().Ready()) GTEST_SKIP() << "no Xvfb";
    engine::testing::Harness h;
    std::string error;
    auto window = Window::TryOpen({.Title = "test", .Width = 320, .Height = 240, .VSync = false}, error);
    ASSERT_NE(window, nullptr) << error;

    auto& cameraObject = CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
    cameraObject.GetTransform().SetPosition(Vector3(0, 0, -5));

    // The quad reaches one unit from the origin and the camera stands five units away, so it fills
    // the middle of the picture and leaves the corners to the background.
    auto& quad = CreateObject("Quad");
    quad.AddComponent<MeshFilter>().SharedMesh = Quad();
    auto material = std::make_shared<Material>("Unlit");
    material->SetColor(Material::MAIN_COLOR, Color::Red());
    quad.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    h.Step();

    window->PumpEvents();
    window->Render(h.GetWorld());
    // The pixels are read before Present, because OpenGL leaves the back buffer undefined after a
    // swap.
    auto pixels = window->ReadPixels();
    auto at = [&](int x, int y) {
        // Four bytes per pixel, row after row. In a window 320 wide, the pixel (160, 120) starts
        // at byte (120 * 320 + 160) * 4 = 154240. The window's own width is used, since it sets
        // the length of a row.
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(window->Width()) + static_cast<size_t>(x)) * 4u;
        return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    EXPECT_EQ(at(window->Width() / 2, window->Height() / 2), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(2, 2), (std::array<int, 3>{0, 0, 255}));
    window->Present();
}

TEST(Window, InputDeviceReportsScreenSizeAndNoKeysHeld) {
    if (!Display().Ready()) GTEST_SKIP() << "no Xvfb";
    engine::testing::Harness h;
    std::string error;
    auto window = Window::TryOpen({.Title = "input", .Width = 200, .Height = 100, .VSync = false}, error);
    ASSERT_NE(window, nullptr) << error;
    window->PumpEvents();
    // Sample fills a fresh state, so the sizes checked below come from the window. They are
    // compared with what the window reports, not with the size asked for.
    InputState state;
    window->GetInputDevice()->Sample(state);
    EXPECT_EQ(state.ScreenWidth, window->Width());
    EXPECT_EQ(state.ScreenHeight, window->Height());
    EXPECT_FALSE(state.Keys.any());
    // An axis at rest is expected to be present with the value 0, not to be missing.
    EXPECT_EQ(state.Axes.at("Horizontal"), 0.0f);
}

TEST(Window, DrawsWorldTextsAndScreenLabels) {
    if (!Display().Ready()) GTEST_SKIP() << "no Xvfb";
    engine::testing::Harness h;
    std::string error;
    auto window = Window::TryOpen({.Title = "text", .Width = 320, .Height = 240, .VSync = false}, error);
    ASSERT_NE(window, nullptr) << error;
    auto& cameraObject = CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = Color::Black();
    cameraObject.GetTransform().SetPosition(Vector3(0, 0, -5));
    auto& words = CreateObject("Words");
    auto& mesh = words.AddComponent<TextMesh>();
    // Wide letters light many pixels, so a count can prove that text was drawn without depending
    // on exact glyph shapes.
    mesh.Text = "WWWW";
    mesh.CharacterSize = 0.5f;
    auto& label = CreateObject("Label").AddComponent<TextLabel>();
    label.Text = "MMMMMMMM";
    label.FontSize = 30.0f;
    h.Step();
    window->PumpEvents();
    window->Render(h.GetWorld());
    auto pixels = window->ReadPixels();
    // Counts the pixels in rows from (inclusive) to to (exclusive) whose red is above half. Row 0
    // is the bottom of the picture, and since the texts are drawn on black, red alone is enough to
    // tell text from background.
    auto litInRows = [&](int from, int to) {
        int lit = 0;
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < window->Width(); ++x) {
                size_t i = (static_cast<size_t>(y) * static_cast<size_t>(window->Width()) + static_cast<size_t>(x)) * 4u;
                lit += pixels[i] > 128 ? 1 : 0;
            }
        }
        return lit;
    };
    const int hgt = window->Height();
    // At a height of 240 the three bands are rows 100 to 139, 48 to 71 and 220 to 239. They do not
    // overlap, so the world text cannot stand in for the label.
    EXPECT_GT(litInRows(hgt / 2 - 20, hgt / 2 + 20), 50) << "the world text at the centre";
    EXPECT_GT(litInRows(hgt / 4 - 12, hgt / 4 + 12), 50) << "the label in the lower quarter";
    EXPECT_EQ(litInRows(hgt - 20, hgt), 0) << "nothing drawn at the top";
    window->Present();
}

namespace {
// An orthographic camera at z = -10 looking along +z, 20 pixels per world unit, on black; the
// world's origin at the window's centre.
class PixelTest : public ::testing::Test {
protected:
    // The orthographic size of 3 is half the view's height: 120 pixels show 6 units, which gives
    // the 20 pixels per unit. The picture then spans -4 to 4 in x and -3 to 3 in y.
    static constexpr int W = 160;
    static constexpr int H = 120;

    // A skip or a failed assertion in SetUp also keeps the test body from running, so the tests
    // may use window and camera without checking them.
    void SetUp() override {
        if (!Display().Ready()) GTEST_SKIP() << "no Xvfb";
        std::string error;
        window = Window::TryOpen({.Title = "pixels", .Width = W, .Height = H, .VSync = false}, error);
        ASSERT_NE(window, nullptr) << error;
        GameObject& eye = CreateObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        camera->Orthographic = true;
        camera->OrthographicSize = 3.0f;
        camera->ClearFlags = CameraClearFlags::SolidColor;
        camera->BackgroundColor = Color::Black();
    }
    // Steps the world the given number of frames but renders only once, after the last one. The
    // pixels stay valid for At and Brightness until the next Draw, so a change to the scene shows
    // up only after drawing again.
    void Draw(int frames = 1) {
        h.Step(frames);
        window->PumpEvents();
        window->Render(h.GetWorld());
        pixels = window->ReadPixels();
        window->Present();
    }
    // The pixel at world (x, y) on the z = 0 plane.
    [[nodiscard]] std::array<int, 3> At(float x, float y) const {
        // floor keeps negative positions in the right pixel: x = -0.01 gives -1 and pixel 79,
        // where a plain cast would give pixel 80 on the other side of the centre. The world point
        // (-1.75, -0.5) becomes pixel (45, 50). Positions must stay inside the picture, as nothing
        // here clamps them.
        const int px = W / 2 + static_cast<int>(std::floor(x * 20.0f));
        const int py = H / 2 + static_cast<int>(std::floor(y * 20.0f));
        const size_t i = (static_cast<size_t>(py) * W + static_cast<size_t>(px)) * 4u;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // The sum of the three channels, from 0 for black to 765 for white.
    [[nodiscard]] int Brightness(float x, float y) const {
        const auto c = At(x, y);
        return c[0] + c[1] + c[2];
    }
    GameObject& QuadObject(const std::string& name, std::shared_ptr<Material> material, float size = 2.0f) {
        GameObject& o = CreateObject(name);
        // The shared quad is two units wide, so half the wanted size is the right scale: size 6
        // gives scale 3 and edges at -3 and 3.
        o.GetTransform().SetLocalScale({size / 2, size / 2, 1});
        o.AddComponent<MeshFilter>().SharedMesh = Quad();
        o.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
        return o;
    }

    // Members are destroyed in reverse order, so the window closes while the harness and its world
    // still exist. The camera pointer owns nothing; the camera belongs to its object.
    engine::testing::Harness h;
    std::unique_ptr<Window> window;
    Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
};

// Colours are given row by row starting at y = 0, and the list must hold at least w * h of them.
// Point filtering keeps neighbouring pixels from blending, which the exact colour checks rely on.
// No Apply is needed here, because a texture's first draw takes the pixels as they are.
std::shared_ptr<Texture2D> Pixels(int w, int h, std::initializer_list<Color> colours) {
    auto texture = std::make_shared<Texture2D>(w, h);
    texture->filterMode = Texture::Filter::Point;
    auto c = colours.begin();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texture->SetPixel(x, y, *c++);
    return texture;
}

// Exact bytes can be expected because these colours use only channels of 0 and 1, which convert
// without rounding.
const std::array<int, 3> kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0},
    kMagenta{255, 0, 255};
} // namespace

TEST_F(PixelTest, TilemapCellsLandAtTheirCellsAndAFlipTileMirrors) {
    GameObject& grid = CreateObject("Grid");
    grid.AddComponent<Grid>();
    GameObject& mapObject = CreateObject("Map", &grid.GetTransform());
    auto& map = mapObject.AddComponent<Tilemap>();
    mapObject.AddComponent<TilemapRenderer>();
    auto tile = std::make_shared<TileBase>();
    // Left half red, right half green, one world unit square.
    tile->sprite = Sprite::Create(Pixels(2, 2, {Color::Red(), Color::Green(), Color::Red(), Color::Green()}),
                                  {0, 0, 2, 2}, {0.5f, 0.5f}, 2.0f);
    // Cell (0, 0) covers x and y from 0 to 1, and cell (-2, -1) covers x from -2 to -1 and y from
    // -1 to 0. The samples sit a quarter unit in from the left and right edges, well inside one
    // colour.
    map.SetTile({0, 0, 0}, tile);
    map.SetTile({-2, -1, 0}, tile);
    // Set after painting, since painting a cell resets its matrix. The mirror acts about the
    // tile's middle: the cell stays in place and only its halves trade sides.
    map.SetTransformMatrix({-2, -1, 0}, Matrix4x4::Scale({-1, 1, 1}));
    Draw();
    EXPECT_EQ(At(0.25f, 0.5f), kRed);
    EXPECT_EQ(At(0.75f, 0.5f), kGreen);
    EXPECT_EQ(At(-1.75f, -0.5f), kGreen) << "the flipped cell shows its tile mirrored";
    EXPECT_EQ(At(-1.25f, -0.5f), kRed);
    EXPECT_EQ(At(1.5f, 0.5f), kBlack) << "an empty cell";
    EXPECT_EQ(At(-0.5f, -0.5f), kBlack);
}

TEST_F(PixelTest, SpritesShowTheirTexturePixelsRectAndPivotAndFlip) {
    // Four different columns, so a wrong rect would show: red or white would appear if the sprite
    // took columns outside the middle two.
    auto texture = Pixels(4, 2, {Color::Red(), Color::Green(), Color::Blue(), Color::White(),
                                 Color::Red(), Color::Green(), Color::Blue(), Color::White()});
    GameObject& o = CreateObject("Sprite");
    auto& sprite = o.AddComponent<SpriteRenderer>();
    // The middle two columns, pivot at the rect's left edge: green from x 0 to 1, blue from 1 to 2.
    sprite.SetSprite(Sprite::Create(texture, {1, 0, 2, 2}, {0.0f, 0.5f}, 1.0f));
    Draw();
    EXPECT_EQ(At(0.5f, 0.0f), kGreen);
    EXPECT_EQ(At(1.5f, 0.0f), kBlue);
    EXPECT_EQ(At(-0.5f, 0.0f), kBlack);
    // With the pivot on the left edge, flipping moves the whole sprite to the other side: green
    // now covers -1 to 0 and blue -2 to -1, and the old place is empty.
    sprite.FlipX = true;
    Draw();
    EXPECT_EQ(At(-0.5f, 0.0f), kGreen) << "mirrored about the pivot";
    EXPECT_EQ(At(-1.5f, 0.0f), kBlue);
    EXPECT_EQ(At(0.5f, 0.0f), kBlack);
}

TEST_F(PixelTest, ATexturesNewPixelsShowOnceApplied) {
    auto texture = Pixels(1, 1, {Color::Red()});
    CreateObject("Sprite").AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f}, 1.0f));
    Draw();
    EXPECT_EQ(At(0, 0), kRed);
    // SetPixel changes only the texture's own pixels. The copy already drawn from stays as it was
    // until Apply, so many writes can be made visible together.
    texture->SetPixel(0, 0, Color::Blue());
    Draw();
    EXPECT_EQ(At(0, 0), kRed) << "written but not applied";
    texture->Apply();
    Draw();
    EXPECT_EQ(At(0, 0), kBlue);
    // A new window has its own GPU copies: nothing of the closed one's is reused.
    window.reset();
    std::string error;
    window = Window::TryOpen({.Title = "again", .Width = W, .Height = H, .VSync = false}, error);
    ASSERT_NE(window, nullptr) << error;
    // Apply is not called again: the new window has to build its copy from the texture's current
    // pixels, which are blue by now.
    Draw();
    EXPECT_EQ(At(0, 0), kBlue);
}

// The cube is turned by 45 degrees, so the camera looks at an edge with one face on either side of
// it. The sun shines along x, first one way and then the other, and the brighter side must swap.
TEST_F(PixelTest, TurningTheSunChangesWhichFaceIsLit) {
    camera->Orthographic = false;
    camera->GetTransform().SetPosition({0, 0, -4});
    auto white = std::make_shared<Material>("Lit");
    white->SetColor(Material::MAIN_COLOR, Color::White());
    GameObject& cube = CreateObject("Cube");
    cube.GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    cube.AddComponent<MeshFilter>().SharedMesh = Kestrane::Content::Sections::CubeMesh();
    cube.AddComponent<MeshRenderer>().SetSharedMaterial(white);
    GameObject& sun = CreateObject("Sun");
    sun.AddComponent<Light>().Type = LightType::Directional;
    sun.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    Draw();
    // The view is in perspective here, so these are places on the screen about six pixels left and
    // right of the centre, not world positions on the cube.
    const int left = Brightness(-0.3f, 0.0f), right = Brightness(0.3f, 0.0f);
    sun.GetTransform().SetRotation(Quaternion::Euler(0, -90, 0));
    Draw();
    const int leftAfter = Brightness(-0.3f, 0.0f), rightAfter = Brightness(0.3f, 0.0f);
    EXPECT_GT(std::abs(left - right), 150);
    EXPECT_GT(std::abs(leftAfter - rightAfter), 150);
    // Compares which side is brighter before and after instead of naming a side, so the test holds
    // whichever way a positive turn goes.
    EXPECT_NE(left > right, leftAfter > rightAfter) << "the other face is lit now";
}

TEST_F(PixelTest, APointLightLightsWhatIsNearItWithinItsRange) {
    // With black ambient light and the sun behind the wall, only the lamp can brighten the side
    // the camera sees.
    RenderSettings::AmbientLight = Color::Black();
    auto white = std::make_shared<Material>("Lit");
    white->SetColor(Material::MAIN_COLOR, Color::White());
    QuadObject("Wall", white, 6.0f);
    GameObject& sun = CreateObject("Sun");
    sun.AddComponent<Light>().Type = LightType::Directional;
    sun.GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));  // shines on the wall's back
    GameObject& lamp = CreateObject("Lamp");
    lamp.GetTransform().SetPosition({-2.0f, 0.0f, -1.0f});
    auto& light = lamp.AddComponent<Light>();
    light.Type = LightType::Point;
    // The lamp hangs one unit in front of the wall. The sampled points are 1, about 1.41 and about
    // 4.12 units away from it, so the last one lies beyond the range of 3.
    light.Range = 3.0f;
    Draw();
    EXPECT_GT(Brightness(-2.0f, 0.0f), 200) << "lit in front of the lamp";
    EXPECT_GT(Brightness(-2.0f, 0.0f), Brightness(-1.0f, 0.0f)) << "fading with distance";
    EXPECT_LT(Brightness(2.0f, 0.0f), 10) << "dark out of its range";
    light.SetEnabled(false);
    Draw();
    EXPECT_LT(Brightness(-2.0f, 0.0f), 10) << "dark with the lamp off";
}

TEST_F(PixelTest, AParticleBurstAppearsAndDies) {
    GameObject& o = CreateObject("Burst");
    auto& burst = o.AddComponent<ParticleSystem>();
    // With no steady rate, only Emit makes particles, and with no speed they stay at the origin,
    // where the brightness is read.
    burst.RateOverTime = 0.0f;
    burst.StartSpeed = 0.0f;
    burst.StartLifetime = 0.5f;
    // Equal start and end sizes keep a particle two units wide for its whole life, so its middle
    // keeps covering the sampled pixel.
    burst.StartSize = burst.EndSize = 2.0f;
    burst.EndColor = Color::White();
    o.AddComponent<ParticleSystemRenderer>();
    Draw();
    EXPECT_EQ(Brightness(0, 0), 0);
    burst.Emit(30);
    Draw();
    EXPECT_GT(Brightness(0, 0), 600) << "the burst shows";
    // The 60 frames have to outlast the half-second lifetime. The particle count is checked first,
    // to tell a particle that died from one that merely is not drawn.
    Draw(60);
    EXPECT_EQ(burst.ParticleCount(), 0);
    EXPECT_EQ(Brightness(0, 0), 0) << "and is gone";
}

TEST_F(PixelTest, AnOpaqueWipeInFrontCoversWorldTextsAndSprites) {
    camera->Orthographic = false;
    auto& words = CreateObject("Words").AddComponent<TextMesh>();
    words.Text = "WWWW";
    words.CharacterSize = 0.5f;
    GameObject& dot = CreateObject("Dot");
    dot.GetTransform().SetPosition({1.5f, 1.5f, 0});
    dot.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(Pixels(1, 1, {Color::White()}), {0, 0, 1, 1}, {0.5f, 0.5f}, 1.0f));
    auto blue = std::make_shared<Material>("Unlit");
    blue->SetColor(Material::MAIN_COLOR, Color::Blue());
    // The wipe stands at z = -2, between the camera and the text and sprite at z = 0, and is large
    // enough to fill the view. It starts inactive so that the first picture proves there is
    // something to hide.
    GameObject& wipe = QuadObject("Wipe", blue, 40.0f);
    wipe.GetTransform().SetPosition({0, 0, -2});
    wipe.SetActive(false);
    // Looks for pixels with both red and green above half, which neither the blue wipe nor the
    // black background has. The whole picture is counted, so a single letter showing through
    // anywhere is caught.
    auto whiteCount = [&] {
        int n = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) n += pixels[i] > 128 && pixels[i + 1] > 128 ? 1 : 0;
        return n;
    };
    Draw();
    EXPECT_GT(whiteCount(), 50) << "text and sprite show";
    wipe.SetActive(true);
    Draw();
    EXPECT_EQ(whiteCount(), 0) << "the wipe hides them";
    EXPECT_EQ(At(0, 0), kBlue);
}

TEST_F(PixelTest, ACameraRenderTextureIsSampledByAMaterial) {
    auto target = std::make_shared<RenderTexture>(32, 32);
    GameObject& captureEye = CreateObject("Capture");
    captureEye.GetTransform().SetPosition({100, 0, -10});
    auto& capture = captureEye.AddComponent<Camera>();
    capture.TargetTexture = target;
    capture.Orthographic = true;
    capture.ClearFlags = CameraClearFlags::SolidColor;
    capture.BackgroundColor = Color::Red();
    // The masks split the scene by layer: the capture camera sees only layer 8 and the main camera
    // everything else. The screen quad is therefore never drawn into the very texture it samples,
    // and the green quad can reach the window only through that texture.
    capture.CullingMask = 1 << 8;
    camera->CullingMask = ~(1 << 8);
    auto green = std::make_shared<Material>("Unlit");
    green->SetColor(Material::MAIN_COLOR, Color::Green());
    GameObject& seen = QuadObject("Seen", green, 2.0f);
    seen.GetTransform().SetPosition({100, 0, 0});
    seen.SetLayer(8);
    auto screen = std::make_shared<Material>("Unlit");
    screen->SetMainTexture(target);
    QuadObject("Screen", screen, 4.0f);
    // One Draw has to be enough, so the capture must be rendered before the quad that shows it.
    Draw();
    EXPECT_EQ(At(0, 0), kGreen) << "what the capture camera sees, in the middle of its picture";
    // The screen quad runs from -2 to 2, so -1.8 lies just inside its edge and 2.5 is past it.
    EXPECT_EQ(At(-1.8f, -1.8f), kRed) << "its background at the edge";
    EXPECT_EQ(At(2.5f, 0), kBlack);
}

TEST_F(PixelTest, AShaderThatDoesNotCompileLogsOnceAndDrawsTheErrorColour) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / ("shaders-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The vertex part lacks a semicolon and the fragment part uses an undeclared name, so neither
    // stage can compile. The temporary stream closes at the end of the statement, which puts the
    // file on disk before a window reads it.
    std::ofstream(folder / "Broken.glsl") << "#ifdef VERTEX\nvoid main() { gl_Position = vec4(0.0) }\n#endif\n"
                                             "#ifdef FRAGMENT\nout vec4 o_Color; void main() { o_Color = nonsense; }\n#endif\n";
    ShaderLibrary::AddDirectory(folder.string());
    // Cleans up in its destructor, so the folder is unregistered and deleted even when an
    // assertion below leaves the test early. Otherwise later windows in this process would load
    // the broken shader too.
    struct Forget {
        std::filesystem::path folder;
        ~Forget() {
            ShaderLibrary::RemoveDirectory(folder.string());
            std::filesystem::remove_all(folder);
        }
    } forget{folder};
    std::string error;
    // A window reads its shaders when it opens, so the one from SetUp knows nothing of the new
    // folder and has to be replaced.
    window.reset();
    window = Window::TryOpen({.Title = "broken", .Width = W, .Height = H, .VSync = false}, error);
    ASSERT_NE(window, nullptr) << error;
    // The full list is compared, so this also proves that no other shader failed to compile.
    EXPECT_EQ(window->FailedShaders(), (std::vector<std::string>{"Broken"}));
    QuadObject("Broken", std::make_shared<Material>("Broken")).GetTransform().SetPosition({-1.5f, 0, 0});
    QuadObject("Unknown", std::make_shared<Material>("No/SuchShader")).GetTransform().SetPosition({1.5f, 0, 0});
    // Several frames are stepped to show that drawing with the broken shader does not report it
    // again.
    Draw(3);
    EXPECT_EQ(At(-1.5f, 0), kMagenta);
    EXPECT_EQ(At(1.5f, 0), kMagenta);
    int reports = 0;
    for (const auto& line : h.Logs()) reports += line.Text.find("'Broken'") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1) << "once, when the window read its shaders";
    EXPECT_TRUE(h.HasLogContaining("did not compile"));
    EXPECT_TRUE(h.HasLogContaining("Shader 'No/SuchShader' is not known"));
}

// The system's GL driver and D-Bus keep allocations for the life of the process that the leak
// checker reports as leaks; memory errors are still checked in this binary.
extern "C" int __lsan_is_turned_off() { return 1; }
