#pragma once
// Runs the game in an SDL2 window with OpenGL: real time, mouse as touch, keyboard, screenshots.
#include <functional>
#include <string>
#include <vector>

#include "engine/app/HeadlessFrontEnd.h"

namespace engine {

class FrameSource;

// 4x multisampling smooths edges; on a GL that rasterises on the processor it costs more than twice
// the frame, so there it is drawn only when asked.
enum class Multisampling {
    unlessSoftware,  // on a graphics card; none on a software renderer
    on,              // asked whatever the renderer
    off,
};

struct WindowOptions {
    int width = 1280;  // pixels
    int height = 768;
    bool fullscreen = false;
    Multisampling multisample = Multisampling::unlessSoftware;  // none where the GL refuses it
    std::string screenshot;                                     // PNG written when the run ends; empty = none
    long long maxFrames = 0;                                    // 0 = no limit
    double maxSeconds = 0;                                      // 0 = no limit
    float fixedFrameTime = 0;                                   // seconds a frame; 0 = the real clock
    std::string keyMapFile;                                     // optional
    std::string fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

class WindowFrontEnd {
  public:
    // Draws one frame into the current GL context: (drawable width, height in pixels).
    using Drawer = std::function<void(int width, int height)>;
    static void AddDrawer(Drawer drawer, int order = 0);

    // False with the reason when no window can be opened (no display); the caller falls back.
    static bool Open(const WindowOptions& options, std::string* why);
    // Runs until the source stops, the game quits, the window closes or a signal arrives.
    static StopReason Run(const WindowOptions& options, FrameSource* source);
    static void Close();
    // Reads the back buffer (rows top to bottom, RGBA) and writes it as PNG.
    static bool Screenshot(const std::string& file);
    static const std::string& fontFile();
};

}  // namespace engine
