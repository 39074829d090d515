#pragma once
// Whether the GL draws on the processor: there multisampling costs several times the frame.
#include <string_view>

namespace engine {

// True when GL_RENDERER names a renderer that rasterises in software (Mesa's llvmpipe, softpipe and
// swrast, the Software Rasterizer, Windows' GDI Generic and Basic Render Driver), in any case.
bool IsSoftwareRenderer(std::string_view renderer);

}  // namespace engine
