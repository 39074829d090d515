/*
 * Turns a vertex and a fragment source into one linked program that the object owns and deletes.
 * Build has to succeed before Use and Uniform are of any use, and the destructor needs the GL
 * context still current.
 */
#include "engine/app/GlProgram.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Returns 0 after logging the driver's message, which is cut to fit the buffer. The source must be
// null-terminated, as no length is passed.
unsigned Compile(GLenum type, const char* source, const std::string& name) {
    unsigned shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("shader " + name + " does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, const std::string& name) {
    unsigned vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
    unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    // Checked after both compiles, so errors in both stages are logged in one run.
    if (!vs || !fs) return false;
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        Log::Error("shader " + name + " does not link: " + log);
        glDeleteProgram(id_);
        id_ = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const {
    glUseProgram(id_);
}
int GlProgram::Uniform(const char* name) const {
    // Gives -1 for a name the linked program does not use, which the glUniform calls ignore.
    return glGetUniformLocation(id_, name);
}

}  // namespace engine
