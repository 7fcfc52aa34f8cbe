/*
 * Opens an SDL window with an OpenGL 3.3 core context and ties a renderer and an input device to
 * it. PumpEvents feeds the device and keeps the stored size, the renderer and the device in step.
 * Drawing goes through Render, or through the attached world's own render step, and Present then
 * swaps the buffers. All state lives in Impl, whose destructor also cleans up after an opening
 * that failed halfway.
 */
#include "engine/window/Window.h"

#include "engine/core/World.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderScene.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/SdlInput.h"

#include <SDL2/SDL.h>

namespace engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::shared_ptr<SdlInput> input;
    std::unique_ptr<GlRenderer> renderer; // made and dropped while the context is current
    World* attached = nullptr;
    int width = 0;
    int height = 0;

    // Clears the backend only if it is still this window's renderer, so one set since by another
    // window stays in place. That test reads the attached world, which must therefore still exist
    // when the window closes. The context is made current before the renderer goes, and the
    // context goes before its window.
    ~Impl() {
        if (attached && RenderPipeline::BackendOf(*attached) == renderer.get()) RenderPipeline::SetBackend(nullptr, nullptr);
        if (context && window) SDL_GL_MakeCurrent(window, context);
        renderer.reset();
        input.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }
};

Window::Window(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::TryOpen(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Made as soon as the subsystems are up, so that each early return below runs its destructor
    // and balances the SDL_InitSubSystem call.
    auto impl = std::make_unique<Impl>();
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    impl->window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    settings.Width, settings.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        // The message is copied before the return, because Impl's destructor makes further SDL
        // calls that could replace it.
        error = SDL_GetError();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = SDL_GetError();
        return nullptr;
    }
    // Acts on the current context, which SDL_GL_CreateContext has just set.
    SDL_GL_SetSwapInterval(settings.VSync ? 1 : 0);
    impl->renderer = std::make_unique<GlRenderer>();
    SDL_GL_GetDrawableSize(impl->window, &impl->width, &impl->height);
    impl->renderer->SetScreenSize(impl->width, impl->height);
    impl->input = std::make_shared<SdlInput>();
    impl->input->SetWindowSize(impl->width, impl->height);
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

bool Window::PumpEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The loop goes on after a quit event, so the rest of the queue is still handled.
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            SDL_GL_GetDrawableSize(m_impl->window, &m_impl->width, &m_impl->height);
            m_impl->renderer->SetScreenSize(m_impl->width, m_impl->height);
            m_impl->input->SetWindowSize(m_impl->width, m_impl->height);
        }
        m_impl->input->HandleEvent(event);
    }
    return open;
}

std::shared_ptr<InputDevice> Window::GetInputDevice() const { return m_impl->input; }

void Window::Attach(World& world) {
    m_impl->attached = &world;
    RenderPipeline::SetBackend(&world, m_impl->renderer.get());
}

void Window::Render(World& world) {
    // May be null; it is put back after the frame, so drawing does not change the caller's current
    // world.
    World* previous = World::CurrentOrNull();
    World::SetCurrent(&world);
    RenderPipeline::RenderFrame(RenderScene::Of(world), m_impl->renderer.get());
    World::SetCurrent(previous);
}

std::vector<std::string> Window::FailedShaders() const { return m_impl->renderer->FailedShaders(); }
void Window::Present() { SDL_GL_SwapWindow(m_impl->window); }
std::vector<uint8_t> Window::ReadPixels() const { return m_impl->renderer->ReadPixels(m_impl->width, m_impl->height); }

int Window::Width() const noexcept { return m_impl->width; }
int Window::Height() const noexcept { return m_impl->height; }

} // namespace engine
