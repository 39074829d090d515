/*
 * Copies a texture to the bound framebuffer with one oversized triangle and no vertex buffers.
 * Init must succeed before Draw does anything. Draw puts depth test and blending back as it found
 * them, but leaves the viewport, program, vertex array and texture unit 0 changed.
 */
#include "engine/app/ImageBlit.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

namespace engine {
namespace {

// One triangle that covers the screen, its corners from the vertex number.
const char* kVertex = R"(#version 330 core
out vec2 vUV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The weights add up to 1, so white stays white; pure green becomes 0.587 grey at full strength.
// Alpha is written as 1 whatever the texture holds.
const char* kFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uImage;
uniform float uGrey;
out vec4 outColor;
void main() {
    vec4 c = texture(uImage, vUV);
    float luminance = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    outColor = vec4(mix(c.rgb, vec3(luminance), uGrey), 1.0);
}
)";

}  // namespace

ImageBlit::~ImageBlit() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool ImageBlit::Init() {
    ok_ = program_.Build(kVertex, kFragment, "image blit");
    // Holds no attributes, but a core profile draws nothing without a vertex array bound.
    if (ok_) glGenVertexArrays(1, &vao_);
    return ok_;
}

void ImageBlit::Draw(unsigned texture, int width, int height, float grey) {
    if (!ok_ || !texture) return;
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glViewport(0, 0, width, height);
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(program_.Uniform("uImage"), 0);
    // Outside 0 to 1, mix would extrapolate past the two colours.
    glUniform1f(program_.Uniform("uGrey"), std::clamp(grey, 0.0f, 1.0f));
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (depth) glEnable(GL_DEPTH_TEST);
    if (blend) glEnable(GL_BLEND);
}

}  // namespace engine
