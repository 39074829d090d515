/*
 * Holds triangle mesh data and builds it from setters, from other meshes or from a JSON resource.
 * Two counters tell users what changed: Touch raises the version, and the bounds serial is renewed
 * whenever the box is set. Triangles are checked against the vertices present at that moment, so
 * vertices have to be set first, as Combine and LoadResource do. Derived data follows in the same
 * order: the box comes from the vertices, and computed normals need both vertices and triangles.
 */
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    Touch();
}

// All or nothing: the checks run before the move, so a refused list leaves the old triangles and
// the version as they were. An empty list passes and removes all triangles.
bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh " + name_ + ": triangle list of " + std::to_string(triangles.size()) +
                   " indices is not a multiple of 3");
        return false;
    }
    for (int i : triangles)
        if (i < 0 || i >= vertexCount()) {
            Log::Error("Mesh " + name_ + ": triangle index " + std::to_string(i) + " out of " +
                       std::to_string(vertexCount()) + " vertices");
            return false;
        }
    triangles_ = std::move(triangles);
    Touch();
    return true;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    Touch();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    Touch();
}

// Indices are used here without a check, so the triangles must fit the current vertices. After the
// vertex list gets shorter, set the triangles again before calling this.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size());
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const Vector3& a = vertices_[triangles_[t]];
        const Vector3& b = vertices_[triangles_[t + 1]];
        const Vector3& c = vertices_[triangles_[t + 2]];
        // For corners (0,0,0), (2,0,0) and (0,2,0) the product is (0,0,4), for an area of 2. A
        // triangle with no area adds nothing.
        Vector3 n = Vector3::Cross(b - a, c - a);  // length = twice the area: bigger faces count more
        for (int k = 0; k < 3; ++k) normals[triangles_[t + k]] += n;
    }
    for (auto& n : normals) n = n.normalized();
    normals_ = std::move(normals);
    Touch();
}

void Mesh::RecalculateBounds() {
    // Renewed before the early return, so emptying a mesh also counts as a change of its box. The
    // version is left to the caller; SetVertices raises it itself.
    boundsSerial_.Renew();
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when no vertex is near it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (auto& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

// A box set by hand holds until the next SetVertices, RecalculateBounds or Clear replaces it.
void Mesh::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    boundsSerial_.Renew();
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    bounds_ = Bounds();
    boundsSerial_.Renew();
    Touch();
}

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<CombineInstance>& pieces) {
    auto out = std::make_shared<Mesh>();
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    // Normals and UVs are kept only if each piece has one per vertex; a single piece without them
    // drops them for the whole result, as a partly filled list would no longer line up with the
    // vertices. Null meshes are skipped in both passes.
    bool allNormals = true, allUv = true;
    for (auto& p : pieces) {
        if (!p.mesh) continue;
        allNormals &= p.mesh->normals().size() == p.mesh->vertices().size();
        allUv &= p.mesh->uv().size() == p.mesh->vertices().size();
    }
    for (auto& p : pieces) {
        if (!p.mesh) continue;
        // Indices shift by the vertices already added: after a first piece of 4 vertices, index 2
        // of the second piece becomes 6.
        int base = static_cast<int>(vertices.size());
        for (auto& v : p.mesh->vertices()) vertices.push_back(p.transform.MultiplyPoint3x4(v));
        if (allNormals)
            for (auto& n : p.mesh->normals()) normals.push_back(p.transform.MultiplyVector(n).normalized());
        if (allUv) uv.insert(uv.end(), p.mesh->uv().begin(), p.mesh->uv().end());
        for (int i : p.mesh->triangles()) triangles.push_back(base + i);
    }
    out->SetVertices(std::move(vertices));
    out->SetTriangles(std::move(triangles));
    if (allNormals) out->SetNormals(std::move(normals));
    if (allUv) out->SetUV(std::move(uv));
    return out;
}

// Returns null only when the document does not load. Bad parts are logged and left out, and the
// rest of the mesh is still returned.
std::shared_ptr<Mesh> Mesh::LoadResource(std::string_view path) {
    auto doc = Resources::LoadJson(path);
    if (!doc) return nullptr;
    std::string file(path);
    const nlohmann::json& j = *doc;
    auto bad = [&](const std::string& key, const std::string& why) {
        Log::Error(file + ": " + key + ": " + why);
    };
    // A missing key is no error and leaves the list empty. One bad entry empties the whole list,
    // since skipping it would shift every later entry to the wrong vertex.
    auto vectors3 = [&](const char* key, std::vector<Vector3>& out) {
        if (!j.contains(key)) return true;
        for (auto& v : j[key]) {
            float f[3];
            if (!v.is_array() || v.size() != 3 || !JsonNumber(v[0], f[0]) || !JsonNumber(v[1], f[1]) ||
                !JsonNumber(v[2], f[2])) {
                bad(key, "expected a list of [x, y, z], got " + JsonExcerpt(v));
                out.clear();
                return false;
            }
            out.push_back({f[0], f[1], f[2]});
        }
        return true;
    };
    auto mesh = std::make_shared<Mesh>();
    size_t slash = path.find_last_of('/');
    mesh->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    std::vector<Vector3> vertices, normals;
    vectors3("vertices", vertices);
    // Passed as a copy, because the UV and normal checks below still need the vertex count.
    mesh->SetVertices(vertices);
    if (j.contains("triangles")) {
        std::vector<int> tris;
        bool ok = j["triangles"].is_array();
        if (ok)
            for (auto& i : j["triangles"]) {
                int index = 0;
                if (!i.is_number_integer() || !JsonNumber(i, index))
                    ok = false;
                else
                    tris.push_back(index);
            }
        // SetTriangles also fails when the vertices were refused above, because then any index is
        // out of range.
        if (!ok || !mesh->SetTriangles(tris)) bad("triangles", "expected vertex indices, three a triangle");
    }
    if (j.contains("uv")) {
        std::vector<Vector2> uv;
        for (auto& v : j["uv"]) {
            float f[2];
            if (v.is_array() && v.size() == 2 && JsonNumber(v[0], f[0]) && JsonNumber(v[1], f[1]))
                uv.push_back({f[0], f[1]});
        }
        // Malformed entries were skipped, so the count gives them away: 4 vertices with one bad
        // pair leave 3 and the whole list is refused.
        if (uv.size() == vertices.size())
            mesh->SetUV(std::move(uv));
        else
            bad("uv", "expected one [u, v] per vertex");
    }
    bool normalsOk = vectors3("normals", normals);
    if (normalsOk && !normals.empty() && normals.size() == vertices.size()) {
        mesh->SetNormals(std::move(normals));
    } else {
        // When normalsOk is false, vectors3 has already logged the reason, so only a wrong count
        // is reported here. In each case without usable normals they are computed from the
        // triangles.
        if (normalsOk && !normals.empty()) bad("normals", "expected one normal per vertex");
        mesh->RecalculateNormals();
    }
    return mesh;
}

}  // namespace engine
