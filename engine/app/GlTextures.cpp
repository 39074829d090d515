#include "engine/app/GlTextures.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/app/MipLevels.h"
#include "engine/app/PngReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

struct Target {
    unsigned fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    bool used = true;  // drawn since the last MarkUnused
};

struct ImageEntry {
    unsigned tex = 0;
    int width = 0, height = 0;
    bool mipmaps = false;
    bool used = true;
};

void DeleteTarget(Target& t) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
}

std::map<std::string, Target>& Targets() {
    static std::map<std::string, Target> t;
    return t;
}

std::map<std::string, ImageEntry>& Images() {
    static std::map<std::string, ImageEntry> i;
    return i;
}

void Params(bool mipmaps = false) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Uploads the mip chain below level 0. Made here rather than by glGenerateMipmap: a software GL
// makes them by drawing, and the machinery for that stays in memory for the rest of the run
// (16 MB on llvmpipe, for the first 64 x 64 picture as for any other).
void UploadMipmaps(std::vector<unsigned char> level, int width, int height) {
    for (int i = 1; width > 1 || height > 1; ++i) {
        level = NextMipLevel(level, width, height);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
}

}  // namespace

unsigned GlTextures::Target(const std::string& name, int width, int height, bool bind) {
    auto& t = Targets()[name];
    t.used = true;
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (!t.fbo || t.width != width || t.height != height) {
        if (t.fbo) DeleteTarget(t);
        glGenTextures(1, &t.color);
        glBindTexture(GL_TEXTURE_2D, t.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        Params();
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &t.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("render target " + name + " cannot be drawn into");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return 0;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        t.width = width;
        t.height = height;
    }
    if (bind) glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    return t.color;
}

unsigned GlTextures::FindTarget(const std::string& name) {
    auto it = Targets().find(name);
    if (it == Targets().end()) return 0;
    it->second.used = true;
    return it->second.color;
}

unsigned GlTextures::Image(const std::string& path, int* width, int* height, bool mipmaps) {
    // The two kinds of the same picture are kept apart, each with its own filtering.
    auto [it, fresh] = Images().try_emplace(mipmaps ? path + "#mip" : path);
    ImageEntry& e = it->second;
    e.used = true;
    if (fresh) {
        std::filesystem::path file = Resources::Find(path, {".png"});
        if (!file.empty() && mipmaps) {
            int w = 0, h = 0;
            std::vector<uint8_t> pixels;
            std::string error;  // the line below says what becomes of it
            if (ReadPng(file.string(), &w, &h, &pixels, &error)) {
                glGenTextures(1, &e.tex);
                glBindTexture(GL_TEXTURE_2D, e.tex);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
                UploadMipmaps(std::move(pixels), w, h);
                Params(true);
                e.mipmaps = true;
                e.width = w;
                e.height = h;
            }
        } else if (!file.empty()) {
            // One level only, so the rows go up a strip at a time: a whole decoded picture beside
            // the texture would add its size again to the peak while a scene loads.
            const bool read = ReadPngRows(
                file.string(),
                [&](int w, int h) {
                    glGenTextures(1, &e.tex);
                    glBindTexture(GL_TEXTURE_2D, e.tex);
                    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
                    Params();
                    e.width = w;
                    e.height = h;
                    return true;
                },
                [&](int first, int count, const unsigned char* rgba) {
                    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, e.width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                                    rgba);
                });
            if (!read && e.tex) {
                glDeleteTextures(1, &e.tex);
                e = ImageEntry{};  // still marked drawn, as a failed read stays
            }
        }
        if (!e.tex) Log::Warning("image " + path + " not drawn; it shows as colour");
    }
    if (width) *width = e.width;
    if (height) *height = e.height;
    return e.tex;
}

void GlTextures::Clear() {
    for (auto& [n, t] : Targets()) DeleteTarget(t);
    Targets().clear();
    for (auto& [p, e] : Images())
        if (e.tex) glDeleteTextures(1, &e.tex);
    Images().clear();
}

void GlTextures::MarkUnused() {
    for (auto& [n, t] : Targets()) t.used = false;
    for (auto& [p, e] : Images()) e.used = false;
}

long long GlTextures::ReleaseUnused() {
    long long bytes = 0;
    for (auto it = Targets().begin(); it != Targets().end();) {
        if (it->second.used) {
            ++it;
            continue;
        }
        bytes += 8LL * it->second.width * it->second.height;  // colour and depth
        DeleteTarget(it->second);
        it = Targets().erase(it);
    }
    for (auto it = Images().begin(); it != Images().end();) {
        if (it->second.used || !it->second.tex) {
            ++it;
            continue;
        }
        // A mip chain adds a third to the picture's bytes.
        const long long picture = 4LL * it->second.width * it->second.height;
        bytes += it->second.mipmaps ? picture * 4 / 3 : picture;
        glDeleteTextures(1, &it->second.tex);
        it = Images().erase(it);
    }
    return bytes;
}

}  // namespace engine
