/*
 * Runs the game in an SDL window with an OpenGL context. Open makes the window, the sound and the
 * key map; Run then repeats one loop: collect input, step the engine, feed the sound, draw, swap.
 * HandleEvent turns SDL events into the engine's keys, mouse, touches and virtual stick, with the
 * wheel and the right button acting as two pinching fingers. The window, context, drawers and
 * input state live in the one WindowState behind S(), which the drawers leave in Close while the
 * context still exists.
 */
#include "engine/app/WindowFrontEnd.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "engine/app/FrameSource.h"
#include "engine/app/GlTextures.h"
#include "engine/app/KeyMap.h"
#include "engine/app/PngWriter.h"
#include "engine/app/SoftwareRenderer.h"
#include "engine/app/WindowAudio.h"
#include "engine/app/WindowSize.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

constexpr int kSamples = 4;  // multisampling asked of the GL for smooth edges

// Resident memory in MB, for the trace (0 where /proc cannot tell).
double ResidentMb() {
    // The second number in statm counts resident pages: 25600 pages of 4096 bytes give 100 MB.
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// window and gl are both set or both null whenever MakeWindow, UnmakeWindow or Close returns, and
// Open relies on that to choose its next attempt.
struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    std::vector<std::pair<int, WindowFrontEnd::Drawer>> drawers;
    KeyMap keys;
    std::string font;
    bool fullscreen = false;
    std::map<int, int> stickKeys;  // held stick keys: SDL scancode -> packed direction
    bool rightDrag = false;
    // The point midway between the two pinch fingers; pinchHalf is how far each of them is from
    // it.
    Vector2 pinchCentre;
    float pinchHalf = 0;
};

// Built at first use, so AddDrawer works even before Open.
WindowState& S() {
    static WindowState state;
    return state;
}

// SDL counts y down from the top and the engine up from the bottom: at a height of 480, row 0
// becomes 479 and row 479 becomes 0.
Vector2 ToScreen(int x, int y) {
    int h = Screen::height();
    return {static_cast<float>(x), static_cast<float>(h - 1 - y)};
}

// Edits a copy of the touch list and hands it back whole. An unknown finger is added only by
// Began, so a move or release without a press is dropped.
void SetTouch(int finger, TouchPhase phase, Vector2 pos) {
    std::vector<Touch> touches = Input::touches();
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == finger; });
    if (it == touches.end()) {
        if (phase != TouchPhase::Began) return;
        touches.push_back({finger, TouchPhase::Began, pos, {}});
    } else {
        // Adds to the delta rather than replacing it, so two moves of 3 and 4 pixels in one frame
        // leave 7.
        it->deltaPosition = it->deltaPosition + (pos - it->position);
        it->position = pos;
        // A touch that began this frame keeps Began until the frame sees it.
        if (it->phase != TouchPhase::Began || phase == TouchPhase::Ended) it->phase = phase;
    }
    Input::SetTouches(std::move(touches));
}

void UpdateStick() {
    int dx = 0, dy = 0;
    for (auto& [code, packed] : S().stickKeys) {
        // Undoes the packing in HandleEvent. Left, (-1, 0), is stored as 3: 3 % 3 - 1 gives -1 and
        // 3 / 3 - 1 gives 0.
        dx += (packed % 3) - 1;
        dy += (packed / 3) - 1;
    }
    // Opposite keys have cancelled in the sum, and the clamp makes two keys for one direction
    // count once. A diagonal is then cut to length 1, about 0.71 each way, so it pushes no harder
    // than a straight direction.
    Vector2 v{static_cast<float>(std::clamp(dx, -1, 1)), static_cast<float>(std::clamp(dy, -1, 1))};
    if (v.sqrMagnitude() > 1) v = v.normalized();
    Input::SetVirtualStick(v);
}

// Pinch from the wheel and right-drag: two fingers (ids 1 and 2) around the pointer.
void Pinch(float spread, TouchPhase phase) {
    WindowState& s = S();
    // Each pinch starts with the fingers 80 pixels apart; the floor of 5 below keeps them from
    // meeting or crossing however far it closes.
    if (phase == TouchPhase::Began) s.pinchHalf = 40;
    s.pinchHalf = std::max(5.0f, s.pinchHalf + spread);
    SetTouch(1, phase, s.pinchCentre - Vector2{s.pinchHalf, 0});
    SetTouch(2, phase, s.pinchCentre + Vector2{s.pinchHalf, 0});
}

// Returns false for the quit event alone, which makes Run end its loop.
bool HandleEvent(const SDL_Event& e) {
    WindowState& s = S();
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::SetFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::SetFocus(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry these
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Vector2 pos = ToScreen(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT) {
                Input::SetMouse(pos, 0, down);
                // The left button doubles as finger 0, so code that reads touches also works with
                // a mouse.
                SetTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, pos);
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                Input::SetMouse(pos, 1, down);
                s.rightDrag = down;
                s.pinchCentre = pos;
                Pinch(0, down ? TouchPhase::Began : TouchPhase::Ended);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Vector2 pos = ToScreen(e.motion.x, e.motion.y);
            Input::SetMousePosition(pos);
            if (e.motion.state & SDL_BUTTON_LMASK) SetTouch(0, TouchPhase::Moved, pos);
            // Sideways motion opens or closes the pinch: 10 pixels to the right move each finger
            // out by 10.
            if (s.rightDrag) Pinch(static_cast<float>(e.motion.xrel), TouchPhase::Moved);
            break;
        }
        case SDL_MOUSEWHEEL: {
            Input::AddScroll(static_cast<float>(e.wheel.y));
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            s.pinchCentre = ToScreen(mx, my);
            // A wheel has no press or release, so the whole pinch happens within one event. One
            // notch up takes each finger from 40 to 55 pixels from the pointer, one notch down
            // from 40 to 25.
            Pinch(0, TouchPhase::Began);
            Pinch(e.wheel.y * 15.0f, TouchPhase::Moved);
            Pinch(0, TouchPhase::Ended);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions come as fractions of the window from its top left, so they are
            // scaled to the screen and y is flipped.
            Vector2 pos{e.tfinger.x * Screen::width(), (1 - e.tfinger.y) * Screen::height()};
            // Starting at 10 keeps these ids clear of the mouse's 0 and the pinch's 1 and 2;
            // finger 1234 becomes 244.
            int id = 10 + static_cast<int>(e.tfinger.fingerId % 1000);
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            SetTouch(id, phase, pos);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            std::string name = SDL_GetKeyName(e.key.keysym.sym);
            // Repeats are skipped, or holding F11 would flip the window back and forth.
            if (down && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                s.fullscreen = !s.fullscreen;
                SDL_SetWindowFullscreen(s.window, s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            }
            int dx = 0, dy = 0;
            // Held keys are stored by scancode, so repeats overwrite a key's entry instead of
            // adding to the sum. The same key may also be looked up as an ordinary one below.
            if (s.keys.StickDirection(name, dx, dy)) {
                if (down)
                    s.stickKeys[e.key.keysym.scancode] = (dx + 1) + 3 * (dy + 1);
                else
                    s.stickKeys.erase(e.key.keysym.scancode);
                UpdateStick();
            }
            KeyCode key = s.keys.Lookup(name);
            if (key != KeyCode::None) Input::SetKey(key, down);
            break;
        }
        default:
            break;
    }
    return true;
}

// The drawable size is in pixels, which on a dense display can exceed the window's own size, and
// glViewport needs pixels.
void UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(S().window, &w, &h);
    Screen::SetSize(w, h);
}

// Makes the window and its GL context with `samples` per pixel (0: none); false, with neither
// kept, when the display or the driver refuses them.
bool MakeWindow(int samples, WindowSize size, Uint32 flags) {
    WindowState& s = S();
    // SDL reads these attributes when it creates the window, so they must be set first and cannot
    // alter an open one.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    s.window = SDL_CreateWindow("Cellblock", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                size.height, flags);
    if (!s.window) return false;
    s.gl = SDL_GL_CreateContext(s.window);
    if (s.gl) return true;
    // With window null again, Open can tell that this attempt failed and make another.
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
    return false;
}

void UnmakeWindow() {
    WindowState& s = S();
    SDL_GL_DeleteContext(s.gl);
    SDL_DestroyWindow(s.window);
    s.gl = nullptr;
    s.window = nullptr;
}

}  // namespace

void WindowFrontEnd::AddDrawer(Drawer drawer, int order) {
    auto& d = S().drawers;
    d.emplace_back(order, std::move(drawer));
    // Lower orders draw first and so lie underneath; the stable sort keeps drawers of equal order
    // as they were added.
    std::stable_sort(d.begin(), d.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

const std::string& WindowFrontEnd::fontFile() {
    return S().font;
}

bool WindowFrontEnd::Open(const WindowOptions& o, std::string* why) {
    // Blocks of 128 KB and over (decoded pictures, texture and vertex storage, a software GL's
    // buffers) each get pages of their own, given back when freed. Left to itself the C library
    // raises that bar to the largest block freed so far, and the heap then keeps the holes those
    // leave between scenes: about 9 MB more at the peak of a long level.
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    WindowState& s = S();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *why = SDL_GetError();
        return false;
    }
    // Set before any window is made. Core 3.3 is the version that the widget shaders' "#version
    // 330 core" line needs.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    s.fullscreen = o.fullscreen;
    // A window taller than the screen would hide the bottom button row.
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    const WindowSize size = FitWindow({o.width, o.height}, {usable.w, usable.h});
    if (size.width != o.width || size.height != o.height)
        Log::Info("window " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                  " fits the desktop's " + std::to_string(usable.w) + "x" + std::to_string(usable.h));
    // Multisampled first when asked; a display or driver that refuses it gets a plain window. Left to
    // itself the window opens plain and is made again multisampled when the renderer is a graphics
    // card's, so on a software renderer it is the plain window and nothing more.
    bool multisample = o.multisample == Multisampling::on;
    bool software = false;
    // glGetString needs a current context, which a successful MakeWindow leaves behind. The sample
    // count is fixed when a window is made, so changing it means making a new one.
    if (o.multisample == Multisampling::unlessSoftware && MakeWindow(0, size, flags)) {
        const GLubyte* renderer = glGetString(GL_RENDERER);
        software = renderer && IsSoftwareRenderer(reinterpret_cast<const char*>(renderer));
        if (!software) {
            UnmakeWindow();
            multisample = true;
        }
    }
    // Skipped while the plain window is kept. A refusal leaves window null, so the next line falls
    // back to a plain one.
    if (!s.window && multisample && !MakeWindow(kSamples, size, flags))
        Log::Info(std::string("no multisampled window: ") + SDL_GetError());
    if (!s.window) MakeWindow(0, size, flags);
    if (!s.window) {
        *why = SDL_GetError();
        SDL_Quit();
        return false;
    }
    // Asks for swaps to wait for the display's refresh, which paces the loop in Run.
    SDL_GL_SetSwapInterval(1);
    // The result is not needed: without a device, Feed returns at once.
    WindowAudio::Open();
    s.font = o.fontFile;
    if (!o.keyMapFile.empty()) s.keys.LoadFile(o.keyMapFile);
    UpdateScreenSize();
    // What the GL gave, which may be less than was asked.
    GLint buffers = 0, samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &buffers);
    glGetIntegerv(GL_SAMPLES, &samples);
    if (buffers < 1) samples = 0;
    if (samples > 0) glEnable(GL_MULTISAMPLE);
    Log::Info(std::string("window open: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
              (samples > 0 ? std::to_string(samples) + "x multisampling"
               : software  ? "no multisampling (a software renderer; --multisample asks for it)"
                           : "no multisampling"));
    return true;
}

void WindowFrontEnd::Close() {
    WindowState& s = S();
    // Drawers go first, while the context still exists, so GL objects owned by what they hold can
    // still be deleted.
    s.drawers.clear();
    WindowAudio::Close();
    if (s.gl) SDL_GL_DeleteContext(s.gl);
    if (s.window) SDL_DestroyWindow(s.window);
    s.gl = nullptr;
    s.window = nullptr;
    SDL_Quit();
}

bool WindowFrontEnd::Screenshot(const std::string& file) {
    int w = Screen::width(), h = Screen::height();
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A multisampled back buffer is resolved into a plain one first: the samples blend the edges.
    unsigned fbo = 0, colour = 0;
    // glReadPixels cannot read a multisampled framebuffer, so the picture goes through this
    // single-sample one. Both rectangles in the blit have the same size because resolving samples
    // does not allow scaling.
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    // Framebuffer 0 is the window's own; its back buffer holds the frame only until the next swap.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &colour);
    glDeleteFramebuffers(1, &fbo);
    std::vector<uint8_t> flipped(pixels.size());
    // GL gives the bottom row first and a PNG starts at the top: at a height of 480, row 0 is
    // copied from row 479.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.begin() + static_cast<size_t>(h - 1 - y) * w * 4, w * 4,
                    flipped.begin() + static_cast<size_t>(y) * w * 4);
    return WritePng(file, w, h, flipped);
}

namespace {

void DrawFrame() {
    WindowState& s = S();
    // Read afresh for each frame, so a resized window needs no event handling of its own.
    UpdateScreenSize();
    glViewport(0, 0, Screen::width(), Screen::height());
    glClearColor(0.08f, 0.09f, 0.11f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (auto& [order, drawer] : s.drawers) drawer(Screen::width(), Screen::height());
}

}  // namespace

StopReason WindowFrontEnd::Run(const WindowOptions& o, FrameSource* source) {
    WindowState& s = S();
    long long frames = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    StopReason reason = StopReason::SourceDone;
    // A few frames into a new scene, the textures it has not drawn (the last scene's) are let go,
    // and the heap the last scene freed goes back to the system.
    constexpr long long kSweepFrames = 3;
    // -1 matches no frame count, so nothing is swept before a scene loads. A load in the step that
    // starts at count 100 sets 103, which puts the sweep after the third frame drawn from then on;
    // another load meanwhile pushes it back.
    long long sweepAt = -1;
    // The hook refers to this call's local variables, so it must be removed before Run returns;
    // for that reason the loop is left by break, not return.
    const int sceneHook = Engine::AddHook(FramePhase::SceneLoaded, [&] {
        GlTextures::MarkUnused();
        sweepAt = frames + kSweepFrames;
    });
    while (true) {
        if (HeadlessFrontEnd::signalled()) {
            reason = StopReason::Signal;
            break;
        }
        if (Application::quitRequested()) {
            reason = StopReason::Quit;
            break;
        }
        // Tested before the step, so a limit of 10 lets ten frames run; 0 means no limit.
        if (o.maxFrames > 0 && frames >= o.maxFrames) {
            reason = StopReason::FrameLimit;
            break;
        }
        if (o.maxSeconds > 0 && Time::realtimeAsDouble() >= o.maxSeconds) {
            reason = StopReason::TimeLimit;
            break;
        }
        // Comes before the events are read, so that they count towards the frame about to run.
        Input::BeginFrame();
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e))
            if (!HandleEvent(e)) open = false;
        if (!open) {
            reason = StopReason::Quit;
            break;
        }
        // The source acts after the window's input and before the step that uses it. When it is
        // done, no further step is taken.
        if (source && !source->BeforeFrame()) {
            reason = StopReason::SourceDone;
            break;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>((now - last) / freq);
        last = now;
        if (o.fixedFrameTime > 0) dt = o.fixedFrameTime;
        // A stall counts as a tenth of a second at most, so after a gap of 2 s the game moves on
        // by 0.1 instead of leaping. This caps a fixed frame time as well.
        dt = std::min(dt, 0.1f);
        Engine::Step(dt);
        // Takes the same dt as the step, so sound and game advance together.
        WindowAudio::Feed(dt);
        ++frames;
        if (source) source->AfterFrame();
        DrawFrame();
        SDL_GL_SwapWindow(s.window);
        // Follows the drawing, because a texture's use since the scene loaded is what spares it.
        if (frames == sweepAt) {
            const long long bytes = GlTextures::ReleaseUnused();
            ::malloc_trim(0);
            if (Trace::Enabled()) {
                char resident[32];
                std::snprintf(resident, sizeof resident, "%.1f", ResidentMb());
                Trace::Line("window", "let go of " + std::to_string(bytes >> 10) +
                                          " KB of textures; resident " + resident + " MB");
            }
        }
    }
    Engine::RemoveHook(sceneHook);
    // The last swap left the back buffer's contents undefined, and Screenshot reads from there.
    if (!o.screenshot.empty()) {
        // Draw once more into the back buffer so the picture is the last frame's.
        DrawFrame();
        Screenshot(o.screenshot);
    }
    return reason;
}

}  // namespace engine
