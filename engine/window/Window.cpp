#include "engine/window/Window.h"

#include "engine/core/World.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/SdlInput.h"

#include <SDL2/SDL.h>

namespace engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::shared_ptr<SdlInput> input;
    std::unique_ptr<GlRenderer> renderer; // made and dropped while the context is current
    int width = 0;
    int height = 0;

    ~Impl() {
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
    auto impl = std::make_unique<Impl>();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    impl->window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    settings.Width, settings.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        error = SDL_GetError();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(settings.VSync ? 1 : 0);
    impl->renderer = std::make_unique<GlRenderer>();
    SDL_GL_GetDrawableSize(impl->window, &impl->width, &impl->height);
    impl->input = std::make_shared<SdlInput>();
    impl->input->SetWindowSize(impl->width, impl->height);
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

bool Window::PumpEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            SDL_GL_GetDrawableSize(m_impl->window, &m_impl->width, &m_impl->height);
            m_impl->input->SetWindowSize(m_impl->width, m_impl->height);
        }
        m_impl->input->HandleEvent(event);
    }
    return open;
}

std::shared_ptr<InputDevice> Window::GetInputDevice() const { return m_impl->input; }

void Window::RenderAndPresent(World& world) {
    Render(world);
    Present();
}

void Window::Render(World& world) { m_impl->renderer->Render(world, m_impl->width, m_impl->height); }
void Window::Present() { SDL_GL_SwapWindow(m_impl->window); }
std::vector<uint8_t> Window::ReadPixels() const { return m_impl->renderer->ReadPixels(m_impl->width, m_impl->height); }

int Window::Width() const noexcept { return m_impl->width; }
int Window::Height() const noexcept { return m_impl->height; }

} // namespace engine
