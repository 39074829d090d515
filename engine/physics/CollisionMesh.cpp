/*
 * Builds checked triangle lists from raw arrays, JSON or Wavefront text. Load picks the format and
 * hands the content to FromJson or FromObj, which return null on the first malformed entry they
 * detect. Both finish in the constructor, the one place where indices are compared with the vertex
 * count, so the parsers may pass on indices that are out of range. The constructor also works out
 * the bounds and whether the mesh fits the world's size limit.
 */
#include "engine/physics/CollisionMesh.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/math/WorldBounds.h"

namespace engine {

CollisionMesh::CollisionMesh(std::vector<Vector3> vertices, std::vector<int> indices)
    : vertices_(std::move(vertices)) {
    int n = static_cast<int>(vertices_.size());
    size_t dropped = 0;
    // Testing i + 2 leaves out one or two trailing indices that form no full triangle; they are
    // not counted as dropped.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            ++dropped;
            continue;
        }
        indices_.insert(indices_.end(), {a, b, c});
    }
    if (dropped)
        Log::Warning("collision mesh: dropped " + std::to_string(dropped) + " triangles with bad indices");
    if (!vertices_.empty()) {
        // Starts from the first vertex, because a default box could draw in a point that is not
        // part of the mesh.
        bounds_ = Bounds(vertices_[0], Vector3::zero());
        for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
    }
    // The test is written as a negated <= so that a NaN coordinate, for which every comparison is
    // false, also clears fits_. A mesh without vertices keeps fits_ true.
    for (const Vector3& v : vertices_)
        if (!(std::abs(v.x) <= WorldBounds::kMaxShapeSize && std::abs(v.y) <= WorldBounds::kMaxShapeSize &&
              std::abs(v.z) <= WorldBounds::kMaxShapeSize)) {
            fits_ = false;
            break;
        }
}

namespace {

std::shared_ptr<CollisionMesh> FromJson(const nlohmann::json& j, const std::string& path) {
    if (!j.is_object() || !j.contains("vertices") || !j.contains("triangles")) {
        Log::Error(path + ": collision mesh needs \"vertices\" and \"triangles\"");
        return nullptr;
    }
    const auto& jv = j["vertices"];
    const auto& jt = j["triangles"];
    if (!jv.is_array() || !jt.is_array()) {
        Log::Error(path + ": \"vertices\" and \"triangles\" must be lists");
        return nullptr;
    }
    std::vector<Vector3> verts;
    std::vector<float> flat;
    // Triples and bare numbers are gathered separately, so a list mixing the two forms can be
    // refused after the loop.
    for (const auto& v : jv) {
        float f[3];
        if (v.is_array() && v.size() == 3 && JsonNumber(v[0], f[0]) && JsonNumber(v[1], f[1]) &&
            JsonNumber(v[2], f[2])) {
            verts.push_back({f[0], f[1], f[2]});
        } else if (JsonNumber(v, f[0])) {
            flat.push_back(f[0]);
        } else {
            Log::Error(path + ": bad entry in \"vertices\"");
            return nullptr;
        }
    }
    if (!flat.empty()) {
        if (!verts.empty() || flat.size() % 3 != 0) {
            Log::Error(path + ": \"vertices\" must be [x, y, z] triples or a flat list of 3n numbers");
            return nullptr;
        }
        // Six flat numbers give two vertices; the check above guarantees that i + 2 stays in
        // range.
        for (size_t i = 0; i < flat.size(); i += 3) verts.push_back({flat[i], flat[i + 1], flat[i + 2]});
    }
    std::vector<int> idx;
    for (const auto& t : jt) {
        int index = 0;
        if (!t.is_number_integer() || !JsonNumber(t, index)) {
            Log::Error(path + ": bad entry in \"triangles\"");
            return nullptr;
        }
        idx.push_back(index);
    }
    // A warning is enough here, since the constructor ignores the incomplete last triangle.
    if (idx.size() % 3 != 0) Log::Warning(path + ": \"triangles\" length is not a multiple of 3");
    return std::make_shared<CollisionMesh>(std::move(verts), std::move(idx));
}

std::shared_ptr<CollisionMesh> FromObj(const std::string& text, const std::string& path) {
    std::vector<Vector3> verts;
    std::vector<int> idx;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream ls(line);
        std::string tag;
        ls >> tag;
        if (tag == "v") {
            std::string x, y, z;
            ls >> x >> y >> z;
            Vector3 v;
            if (!Mathf::ParseFloat(x, v.x) || !Mathf::ParseFloat(y, v.y) || !Mathf::ParseFloat(z, v.z)) {
                Log::Error(path + ": bad vertex on line " + std::to_string(lineNo));
                return nullptr;
            }
            verts.push_back(v);
        } else if (tag == "f") {
            std::vector<int> face;
            std::string item;
            while (ls >> item) {
                int i = 0;
                // Only the vertex index before the first slash is used, so "7/2/5" reads as 7.
                // Without a slash, find returns npos and substr keeps the whole item.
                if (!Mathf::ParseInt(item.substr(0, item.find('/')), i)) {
                    Log::Error(path + ": bad face on line " + std::to_string(lineNo));
                    return nullptr;
                }
                // OBJ indices count from 1, and negative ones count back from the latest vertex,
                // so they must be resolved now, while verts holds just the vertices read so far.
                // With 8 read, 3 becomes 2 and -1 becomes 7. An index of 0 becomes -1, which the
                // constructor drops.
                face.push_back(i < 0 ? static_cast<int>(verts.size()) + i : i - 1);
            }
            // A quad with corners 0, 1, 2, 3 gives (0, 1, 2) and (0, 2, 3); fewer than three
            // corners give nothing. The fan covers convex polygons correctly.
            for (size_t k = 1; k + 1 < face.size(); ++k)
                idx.insert(idx.end(), {face[0], face[k], face[k + 1]});
        }
    }
    return std::make_shared<CollisionMesh>(std::move(verts), std::move(idx));
}

}  // namespace

std::shared_ptr<CollisionMesh> CollisionMesh::Load(std::string_view path) {
    std::string p(path);
    std::filesystem::path obj = Resources::Find(p, {".obj"});
    // Once an .obj file is found, a read or parse failure ends the load with null; JSON is tried
    // only when none was found.
    if (!obj.empty() && obj.extension() == ".obj") {
        bool ok = false;
        std::string bytes = ReadFileBytes(obj, &ok);
        if (!ok) {
            Log::Error("collision mesh unreadable: " + p);
            return nullptr;
        }
        return FromObj(bytes, p);
    }
    auto doc = Resources::LoadJson(p);
    if (!doc) return nullptr;
    return FromJson(*doc, p);
}

}  // namespace engine
