#pragma once
// A compiled and linked OpenGL shader program with uniform lookup.
#include <string>

namespace engine {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (and a log line with the compiler's message) when the sources do not build.
    bool Build(const char* vertexSource, const char* fragmentSource, const std::string& name);
    void Use() const;
    int Uniform(const char* name) const;
    unsigned id() const { return id_; }

  private:
    unsigned id_ = 0;
};

}  // namespace engine
