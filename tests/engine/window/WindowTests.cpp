// Opens a real window on a virtual X display and checks what the renderer drew.
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"
#include "engine/window/Window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;

namespace {
// A private X server for the test binary, started once.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            // Xvfb picks a free display and writes its number to the pipe.
            std::string fd = std::to_string(fds[1]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        m_ready = true;
    }
    ~VirtualDisplay() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    [[nodiscard]] bool Ready() const { return m_ready; }

private:
    pid_t m_pid = -1;
    bool m_ready = false;
};

VirtualDisplay& Display() {
    static VirtualDisplay display;
    return display;
}

std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
    mesh->triangles = {0, 2, 1, 2, 3, 1};
    return mesh;
}
} // namespace

TEST(Window, DrawsTheCameraBackgroundAndAMeshInFrontOfIt) {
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

    auto& quad = CreateObject("Quad");
    quad.AddComponent<MeshFilter>().SharedMesh = Quad();
    auto material = std::make_shared<Material>("Unlit");
    material->SetColor(Material::MAIN_COLOR, Color::Red());
    quad.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    h.Step();

    window->PumpEvents();
    window->Render(h.GetWorld());
    auto pixels = window->ReadPixels();
    auto at = [&](int x, int y) {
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
    InputState state;
    window->GetInputDevice()->Sample(state);
    EXPECT_EQ(state.ScreenWidth, window->Width());
    EXPECT_EQ(state.ScreenHeight, window->Height());
    EXPECT_FALSE(state.Keys.any());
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
    mesh.Text = "WWWW";
    mesh.CharacterSize = 0.5f;
    auto& label = CreateObject("Label").AddComponent<TextLabel>();
    label.Text = "MMMMMMMM";
    label.FontSize = 30.0f;
    h.Step();
    window->PumpEvents();
    window->Render(h.GetWorld());
    auto pixels = window->ReadPixels();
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
    EXPECT_GT(litInRows(hgt / 2 - 20, hgt / 2 + 20), 50) << "the world text at the centre";
    EXPECT_GT(litInRows(hgt / 4 - 12, hgt / 4 + 12), 50) << "the label in the lower quarter";
    EXPECT_EQ(litInRows(hgt - 20, hgt), 0) << "nothing drawn at the top";
    window->Present();
}

// The system's GL driver and D-Bus keep allocations for the life of the process that the leak
// checker reports as leaks; memory errors are still checked in this binary.
extern "C" int __lsan_is_turned_off() { return 1; }
