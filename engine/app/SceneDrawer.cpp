/*
 * Draws the active cameras' views of the scene with OpenGL. Draw picks and orders the cameras,
 * binds each one's target and calls DrawCamera, which culls the renderers, draws particles and
 * lines at once and gathers meshes into batches by texture. Fill then writes each batch into GL
 * buffers in world space, and shadow discs and debug lines follow. The steps share one shader
 * program whose uniforms keep their values between draws, so a value left by one step reaches the
 * next. Init must succeed, with a GL context current, before Draw does anything.
 */
#include "engine/app/SceneDrawer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/GlProgram.h"
#include "engine/app/GlTextures.h"
#include "engine/app/ImageBlit.h"
#include "engine/app/PrimitiveMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The draws here set uModel to the identity, as their vertices are already in world space. The
// attribute locations must match those that Store lays out.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform float uPointSize;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    vNormal = mat3(uModel) * aNormal;
    vColor = aColor;
    vUv = aUv;
    gl_PointSize = uPointSize;
    gl_Position = uViewProj * uModel * vec4(aPos, 1.0);
}
)";

// Light runs from 0.35 on a face edge-on to the light direction up to 1 on a face square to it,
// from either side. With uLit at 0 the colour passes unshaded, as particles, lines and shadows
// need; alpha is not shaded in either case.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform float uLit;
uniform sampler2D uTex;
uniform float uTextured;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    // Two-sided, so meshes of either winding read the same.
    float light = 0.35 + 0.65 * abs(dot(n, normalize(vec3(0.4, 0.8, -0.45))));
    vec4 c = uColor * vColor * (uTextured > 0.5 ? texture(uTex, vUv) : vec4(1.0));
    fragColor = vec4(c.rgb * mix(1.0, light, uLit), c.a);
}
)";

struct GpuMesh {
    unsigned vao = 0, vbo = 0;
    unsigned ebo = 0;  // indices, for the batches
    int count = 0;
};

// Interleaved position, normal, colour, texture coordinates.
struct Vertex {
    // The offsets in Store follow from this order: 0, 12, 24 and 40 bytes, 48 in all. A member
    // added, moved or resized here has to be matched there.
    float p[3];
    float n[3];
    float c[4];
    float uv[2] = {0, 0};
};

// Gives the buffer fresh storage of `count` vertices (from `data` when not null), laid out.
void Store(GpuMesh& g, size_t count, const Vertex* data) {
    // The GL objects are made on first use and kept, so later calls replace only the storage.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
    }
    // The vertex array and its buffer stay bound on return: Fill maps the buffer, and the draw
    // calls read the vertices, through these bindings.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Vertex)), data, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(40));
    g.count = static_cast<int>(count);
}

void Upload(GpuMesh& g, const std::vector<Vertex>& verts) {
    Store(g, verts.size(), verts.data());
}

void Free(GpuMesh& g) {
    if (g.vao) glDeleteVertexArrays(1, &g.vao);
    if (g.vbo) glDeleteBuffers(1, &g.vbo);
    if (g.ebo) glDeleteBuffers(1, &g.ebo);
    // With the names back at 0, a second Free does nothing and Store would make new objects.
    g = {};
}

}  // namespace

struct SceneDrawer::Impl {
    GlProgram program;
    ImageBlit blit;
    std::map<std::string, std::vector<Vertex>> shapes;
    GpuMesh scratch;  // particles, lines, shadows
    GpuMesh solid;    // the meshes of a camera in world space: one draw call a texture
    // A mesh (or a primitive's triangles) to draw in world space, transformed straight into the
    // GL buffers: no copy of the mesh or of the batch is kept on our side.
    struct Part {
        // Borrowed, so the mesh has to stay alive and unchanged until Fill has run for this
        // camera. Either this or `shape` is set, not both.
        const Mesh* mesh;
        // Points into `shapes`, a std::map, whose entries stay in place when other shapes are
        // added.
        const std::vector<Vertex>* shape;
        Matrix4x4 model;
        Color color;
    };
    struct Batch {
        std::vector<Part> parts;
        // Sums over the parts, used to size the GL buffers. The index total is an upper bound,
        // since Fill may leave triangles out.
        size_t vertices = 0, indices = 0;
        long long lastUsed = 0;  // frame
    };
    std::map<unsigned, Batch> batches;  // by GL texture, 0 = untextured
    long long frame = 0;
    bool ok = false;

    const std::vector<Vertex>& Shape(const std::string& name) {
        auto it = shapes.find(name);
        if (it != shapes.end()) return it->second;
        // An unknown name gives an empty list, which is stored as well, so the triangles of each
        // name are built once.
        std::vector<Vertex> verts;
        for (auto& v : PrimitiveTriangles(name))
            verts.push_back({{v.position.x, v.position.y, v.position.z},
                             {v.normal.x, v.normal.y, v.normal.z},
                             {1, 1, 1, 1},
                             {v.u, v.v}});
        return shapes[name] = std::move(verts);
    }

    // Adds a mesh to its texture's batch: software GL pays per draw call, so meshes share one.
    void Append(const Part& part, unsigned texture) {
        Batch& entry = batches[texture];
        // Marking the frame keeps the batch from being dropped at the end of Draw.
        entry.lastUsed = frame;
        entry.parts.push_back(part);
        if (part.mesh) {
            entry.vertices += part.mesh->vertices().size();
            entry.indices += part.mesh->triangles().size();
        } else {
            entry.vertices += part.shape->size();
            // Shapes have no index list, so each of their vertices counts as one index.
            entry.indices += part.shape->size();
        }
    }

    // Writes a batch's meshes in world space into the buffers' own storage: each vertex once, and
    // the triangles as indices.
    void Fill(const Batch& batch) {
        // Null data reserves room without filling it. This call has to come first, as the index
        // buffer bound below attaches to whichever vertex array is bound at that moment.
        Store(solid, batch.vertices, nullptr);
        if (!solid.ebo) glGenBuffers(1, &solid.ebo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, solid.ebo);  // kept by the bound vertex array
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices * sizeof(unsigned)),
                     nullptr, GL_DYNAMIC_DRAW);
        // Invalidating tells GL that the old contents are not needed. The mapping is for writing
        // only, so the loops below fill the slots in order and must not read them back.
        const GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT;
        auto* out = static_cast<Vertex*>(glMapBufferRange(
            GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(batch.vertices * sizeof(Vertex)), access));
        auto* index = static_cast<unsigned*>(glMapBufferRange(
            GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(batch.indices * sizeof(unsigned)), access));
        // Stays 0 unless both buffers could be mapped, and DrawCamera skips a batch with count 0.
        solid.count = 0;
        if (out && index) {
            unsigned base = 0;
            unsigned* const firstIndex = index;
            // `out` is captured by reference, so each call moves on to the next slot. The part's
            // colour is multiplied into its vertices, which lets meshes with different material
            // colours share one draw call with uColor at white.
            auto put = [&out](const Matrix4x4& m, const Color& color, const Vector3& p, const Vector3& n,
                              const Color& c, const Vector2& t) {
                const Vector3 wp = m.MultiplyPoint3x4(p);
                const Vector3 wn = m.MultiplyVector(n);
                *out++ = {{wp.x, wp.y, wp.z},
                          {wn.x, wn.y, wn.z},
                          {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a},
                          {t.x, t.y}};
            };
            for (const Part& part : batch.parts) {
                if (part.shape) {
                    // A shape's vertices already come three to a triangle, so its indices simply
                    // count upwards from `base`.
                    for (const Vertex& v : *part.shape) {
                        put(part.model, part.color, {v.p[0], v.p[1], v.p[2]}, {v.n[0], v.n[1], v.n[2]},
                            {v.c[0], v.c[1], v.c[2], v.c[3]}, {v.uv[0], v.uv[1]});
                        *index++ = base++;
                    }
                    continue;
                }
                const auto& pos = part.mesh->vertices();
                const auto& nor = part.mesh->normals();
                const auto& col = part.mesh->colors();
                const auto& uv = part.mesh->uv();
                // Attribute lists shorter than the positions are filled up: a missing normal
                // points up, a missing colour is white and missing texture coordinates are (0, 0).
                for (size_t i = 0; i < pos.size(); ++i)
                    put(part.model, part.color, pos[i], i < nor.size() ? nor[i] : Vector3::up(),
                        i < col.size() ? col[i] : Color::white(), i < uv.size() ? uv[i] : Vector2{});
                const auto& tris = part.mesh->triangles();
                const size_t count = pos.size();
                // Indices left over after the last full triple are ignored: a list of 7 gives two
                // triangles.
                for (size_t t = 0; t + 2 < tris.size(); t += 3) {
                    // A triangle naming a missing vertex is left out.
                    bool whole = true;
                    for (size_t k = 0; k < 3; ++k)
                        whole = whole && tris[t + k] >= 0 && static_cast<size_t>(tris[t + k]) < count;
                    if (!whole) continue;
                    // Mesh indices start at 0 for each part, so they are shifted past the vertices
                    // already written: after a first mesh of 4 vertices, index 2 of the next
                    // becomes 6.
                    for (size_t k = 0; k < 3; ++k) *index++ = base + static_cast<unsigned>(tris[t + k]);
                }
                // Moves on by the full vertex count, even when triangles were left out, because
                // `put` wrote each vertex of the mesh.
                base += static_cast<unsigned>(count);
            }
            // Counted from what was written, which is less than batch.indices when triangles were
            // left out.
            solid.count = static_cast<int>(index - firstIndex);
        }
        // glUnmapBuffer returns false when the contents were lost while mapped; the batch is then
        // not drawn for this camera.
        if (out && !glUnmapBuffer(GL_ARRAY_BUFFER)) solid.count = 0;
        if (index && !glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER)) solid.count = 0;
    }

    void SetModel(const Matrix4x4& m) {
        // GL_FALSE means no transposing, so data() has to give the matrix column by column.
        glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, m.data());
    }
    void SetColor(const Color& c) { glUniform4f(program.Uniform("uColor"), c.r, c.g, c.b, c.a); }

    // The caller must have the scene program in use and the camera's framebuffer bound, since the
    // clears, uniforms and draws here act on whatever is current.
    void DrawCamera(const Camera* cam, int width, int height) {
        Rect r = cam->pixelRect();
        glViewport(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                   static_cast<int>(r.height));
        // glClear ignores the viewport but obeys the scissor box, so this keeps the clear inside
        // the camera's own rectangle and leaves the rest of the target alone.
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                  static_cast<int>(r.height));
        if (cam->clearFlags() == CameraClearFlags::SolidColor ||
            cam->clearFlags() == CameraClearFlags::Skybox) {
            // No sky is drawn; a fixed blue-grey fills the background for Skybox cameras.
            Color bg = cam->clearFlags() == CameraClearFlags::Skybox ? Color(0.32f, 0.42f, 0.55f)
                                                                     : cam->backgroundColor();
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (cam->clearFlags() == CameraClearFlags::Depth) {
            // The colours drawn so far stay, and with the depth forgotten this camera's scene
            // covers them. With other flags nothing is cleared.
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        (void)width;
        (void)height;
        // The product applies right to left: world to camera space first, then the projection.
        Matrix4x4 viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
        glUniformMatrix4fv(program.Uniform("uViewProj"), 1, GL_FALSE, viewProj.data());
        CameraCull cull = cam->Cull();
        for (auto& [tex, batch] : batches) {
            // Batches are rebuilt for each camera because culling differs. Clearing the vector
            // keeps its capacity, so a steady scene needs few allocations.
            batch.parts.clear();
            batch.vertices = batch.indices = 0;
        }
        for (Renderer* renderer : Renderer::all()) {
            if (!renderer->isActiveAndEnabled()) continue;
            GameObject* go = renderer->gameObject();
            if (!cull.Sees(renderer->bounds(), go->layer())) continue;
            // The light grey and texture 0 remain for a renderer without a material.
            Color color = Color(0.7f, 0.7f, 0.72f);
            unsigned texture = 0;
            if (auto m = renderer->sharedMaterial()) {
                color = m->color();
                if (auto t = m->mainTexture(); t && !t->file().empty())
                    texture = GlTextures::Image(t->file().string(), nullptr, nullptr, true);
            }
            if (auto* mr = dynamic_cast<MeshRenderer*>(renderer)) {
                MeshFilter* filter = mr->meshFilter();
                if (!filter) continue;
                Part part{nullptr, nullptr, go->transform()->localToWorldMatrix(), color};
                // A mesh wins over a named shape when the filter has both.
                if (filter->sharedMesh()) {
                    part.mesh = filter->sharedMesh().get();
                    if (part.mesh->triangles().empty()) continue;
                } else if (!filter->shape().empty()) {
                    part.shape = &Shape(filter->shape());
                    if (part.shape->empty()) continue;
                } else {
                    continue;
                }
                Append(part, texture);
            } else if (auto* ps = dynamic_cast<ParticleSystem*>(renderer)) {
                std::vector<Vertex> verts;
                for (auto& p : ps->particles())
                    verts.push_back({{p.position.x, p.position.y, p.position.z},
                                     {0, 1, 0},
                                     {p.color.r, p.color.g, p.color.b, p.color.a}});
                if (verts.empty()) continue;
                Upload(scratch, verts);
                SetModel(Matrix4x4::identity());
                // White leaves the particles' own colours unchanged; the material's colour is not
                // applied to them.
                SetColor(Color::white());
                glUniform1f(program.Uniform("uLit"), 0);
                glUniform1f(program.Uniform("uPointSize"), 4);
                glDrawArrays(GL_POINTS, 0, scratch.count);
            } else if (auto* line = dynamic_cast<LineRenderer*>(renderer)) {
                std::vector<Vertex> verts;
                int n = line->positionCount();
                for (int i = 0; i < n; ++i) {
                    Vector3 p = line->positions[i];
                    if (!line->useWorldSpace) p = go->transform()->TransformPoint(p);
                    // The colour runs by point number, not by distance: with 5 points, the second
                    // is a quarter of the way. A single point would divide by zero, hence the
                    // test.
                    Color c = Color::Lerp(line->startColor, line->endColor, n > 1 ? float(i) / (n - 1) : 0);
                    verts.push_back({{p.x, p.y, p.z}, {0, 1, 0}, {c.r, c.g, c.b, c.a}});
                }
                if (verts.size() < 2) continue;
                Upload(scratch, verts);
                SetModel(Matrix4x4::identity());
                // Here the material's colour does tint the result, multiplied with the gradient in
                // the vertices.
                SetColor(color);
                glUniform1f(program.Uniform("uLit"), 0);
                glDrawArrays(GL_LINE_STRIP, 0, scratch.count);
            }
        }
        for (auto& [tex, batch] : batches) {
            // Batches outlive the camera that made them, so those with nothing to show in this
            // view are passed over.
            if (batch.indices == 0) continue;
            Fill(batch);
            if (solid.count == 0) continue;
            SetModel(Matrix4x4::identity());
            SetColor(Color::white());
            glUniform1f(program.Uniform("uLit"), 1);
            glUniform1f(program.Uniform("uTextured"), tex ? 1.0f : 0.0f);
            if (tex) glBindTexture(GL_TEXTURE_2D, tex);
            glDrawElements(GL_TRIANGLES, solid.count, GL_UNSIGNED_INT, nullptr);
        }
        // The shadows, the debug lines and the next camera's particles and lines do not set this
        // themselves, so a value left at 1 would make them sample a texture.
        glUniform1f(program.Uniform("uTextured"), 0);
        DrawProjectors();
        DrawDebugLines();
    }

    // The debug lines of the frame (paths, authoring aids); those without a depth test on top.
    void DrawDebugLines() {
        // Tested lines go first, so the untested ones end up over them as well as over the scene.
        for (bool tested : {true, false}) {
            std::vector<Vertex> verts;
            for (const DebugLine& l : DebugDraw::lines()) {
                if (l.depthTest != tested) continue;
                const Color& c = l.color;
                verts.push_back({{l.from.x, l.from.y, l.from.z}, {0, 1, 0}, {c.r, c.g, c.b, c.a}});
                verts.push_back({{l.to.x, l.to.y, l.to.z}, {0, 1, 0}, {c.r, c.g, c.b, c.a}});
            }
            if (verts.empty()) continue;
            Upload(scratch, verts);
            SetModel(Matrix4x4::identity());
            SetColor(Color::white());
            glUniform1f(program.Uniform("uLit"), 0);
            if (!tested) glDisable(GL_DEPTH_TEST);
            glDrawArrays(GL_LINES, 0, scratch.count);
            // The test has to be on again for the next camera, as Draw enables it just once a
            // frame.
            if (!tested) glEnable(GL_DEPTH_TEST);
        }
    }

    // Orthographic projectors (character shadows) as soft dark discs on the ground below them.
    void DrawProjectors() {
        std::vector<Vertex> verts;
        for (Projector* p : Projector::all()) {
            if (!p->isActiveAndEnabled()) continue;
            const std::optional<ShadowDisc> disc = p->GroundDisc();
            if (!disc) continue;
            // `along` turned a quarter turn in the ground plane, giving the disc's second axis.
            const Vector3 across(-disc->along.z, 0, disc->along.x);
            const float lightness = p->material->GetColor("_ShadowLightness").r;
            // A lightness of 0.2 gives (1 - 0.2) × 0.75 = 0.6; at 1 or more the shadow is
            // invisible.
            const float alpha = (1.0f - std::clamp(lightness, 0.0f, 1.0f)) * 0.75f;
            const Vector3& centre = disc->centre;
            // The middle carries the full alpha and the rim has alpha 0, so interpolation across
            // each triangle gives the soft edge.
            const Vertex mid{{centre.x, centre.y, centre.z}, {0, 1, 0}, {0, 0, 0, alpha}};
            constexpr int kSegments = 20;
            for (int i = 0; i < kSegments; ++i) {
                Vertex rim[2];
                for (int k = 0; k < 2; ++k) {
                    const float a = 6.2831853f * static_cast<float>(i + k) / kSegments;
                    // Only this axis is scaled by `stretch`, which turns the circle into an
                    // ellipse along `along`.
                    const Vector3 q = centre + disc->along * (std::cos(a) * disc->radius * disc->stretch) +
                                      across * (std::sin(a) * disc->radius);
                    rim[k] = {{q.x, q.y, q.z}, {0, 1, 0}, {0, 0, 0, 0}};
                }
                verts.insert(verts.end(), {mid, rim[0], rim[1]});
            }
        }
        if (verts.empty()) return;
        Upload(scratch, verts);
        SetModel(Matrix4x4::identity());
        SetColor(Color::white());
        glUniform1f(program.Uniform("uLit"), 0);
        // Without depth writes, overlapping discs blend instead of hiding one another. The mask
        // must be restored afterwards, because glClear leaves the depth buffer alone while it is
        // off.
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, 0, scratch.count);
        glDepthMask(GL_TRUE);
    }
};

SceneDrawer::SceneDrawer() : impl_(std::make_unique<Impl>()) {}

SceneDrawer::~SceneDrawer() {
    // The GL context must still be current here, since these calls delete GL objects.
    Free(impl_->scratch);
    Free(impl_->solid);
}

bool SceneDrawer::Init() {
    impl_->ok = impl_->program.Build(kVertex, kFragment, "scene");
    // Without it, cameras with an image effect draw straight to their target.
    impl_->blit.Init();
    return impl_->ok;
}

void SceneDrawer::Draw(int width, int height) {
    Impl& s = *impl_;
    if (!s.ok) return;
    ++s.frame;
    std::vector<Camera*> cams;
    // Silhouette passes (cameras with a replacement shader) feed projectors, which the window
    // draws as discs of their own.
    for (Camera* c : Camera::all())
        if (c->isActiveAndEnabled() && !c->replacementShader()) cams.push_back(c);
    // Cameras with a higher depth draw later and so over the others; the stable sort keeps those
    // of equal depth in the order of Camera::all().
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without this, GL ignores the gl_PointSize that the vertex shader writes.
    glEnable(GL_PROGRAM_POINT_SIZE);
    // glUniform calls act on the program in use, so this has to come before the first of them.
    s.program.Use();
    glUniform1f(s.program.Uniform("uPointSize"), 1);
    // The copy an image effect asked for from this camera's image, if any.
    auto effectCopy = [](const Camera* cam) -> const Graphics::BlitCall* {
        if (Graphics::frameBlits().empty()) return nullptr;
        const std::string image = Graphics::CameraImageName(*cam);
        for (const Graphics::BlitCall& call : Graphics::frameBlits())
            if (call.source == image) return &call;
        return nullptr;
    };
    // Binds the camera's target (the screen when it has none); false when it cannot be drawn into.
    auto bindTarget = [](const Camera* cam, int w, int h) {
        const auto& target = cam->targetTexture();
        if (!target) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return true;
        }
        return GlTextures::Target(target->name(), w, h, true) != 0;
    };
    // A camera with an image effect draws into its image first, which the effect's copy then brings
    // to the target.
    auto drawCamera = [&](Camera* cam, int w, int h) {
        const Graphics::BlitCall* copy = effectCopy(cam);
        // When the image cannot be made, the camera falls through to the branch below and draws
        // straight to its target, without the effect.
        if (copy && GlTextures::Target(copy->source, w, h, true)) {
            s.DrawCamera(cam, w, h);
            if (bindTarget(cam, w, h)) {
                // An effect without a material is copied with a grey amount of 0.
                const float grey = copy->material ? copy->material->GetFloat("_LuminosityAmount") : 0;
                s.blit.Draw(GlTextures::FindTarget(copy->source), w, h, grey);
            }
            // The scene program is put back in use after the copy, as the next camera's uniforms
            // must reach it.
            s.program.Use();
        } else if (bindTarget(cam, w, h)) {
            s.DrawCamera(cam, w, h);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    };
    // Cameras that draw into textures go first, so the screen's cameras and widgets can show them.
    for (Camera* cam : cams)
        if (const auto& target = cam->targetTexture()) drawCamera(cam, target->width(), target->height());
    // Depth order holds only within each of the two passes: a texture camera at depth 5 still
    // draws before a screen camera at depth 0.
    for (Camera* cam : cams)
        if (!cam->targetTexture()) drawCamera(cam, width, height);
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    // The last camera may have left a smaller viewport, so the full window is set for whatever
    // draws next.
    glViewport(0, 0, width, height);
    // Forget the batches of textures no longer drawn (the last scene's).
    std::erase_if(s.batches, [&s](const auto& entry) { return entry.second.lastUsed < s.frame - 120; });
}

}  // namespace engine
