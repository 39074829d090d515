/*
 * Builds one navigation mesh from the scene's static colliders and answers point, path and ray
 * queries on it, while a Detour crowd moves the agents that joined. Queries, SetDestination and
 * Warp build the mesh on demand through EnsureBuilt; a build replaces the whole Mesh object, so
 * crowd indices are dropped first and agents are placed again afterwards. An agent's crowdIndex_
 * ties it to its crowd entry, and -1 means it is off the mesh. Each frame Update takes over
 * transforms moved by other code, refreshes the crowd parameters, steps the crowd and writes
 * positions and headings back. Crowd positions lie on the mesh surface, and baseOffset_ is added
 * or subtracted wherever they meet a transform.
 */
#include "engine/nav/NavSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourLocalBoundary.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/WorldBounds.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavNearestPoly.h"
#include "engine/nav/NavPathSearch.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// Reads exactly three floats, so flat corner arrays are walked by passing corners + 3 * i.
Vector3 Ours(const float* v) {
    return {v[0], v[1], v[2]};
}

// Bounds both the polygon corridor and the corner list in CalculatePath. A corridor that needs
// more polygons is cut at this length, ends short of the target polygon and is therefore reported
// as partial.
constexpr int kMaxPathPolys = 512;
// Given both to Detour's query and to NavPathSearch, so the two searches give up at the same
// number of nodes.
constexpr int kQueryNodes = 4096;
// Sizes the stack buffers with which RemainingDistance and AgentPath walk an agent's corridor.
constexpr int kMaxCorners = 64;

// The tests run from the collider itself outwards: its own state and kind, its body, its layer,
// then modifiers.
bool LeftOut(const Collider* c, int includeLayers) {
    if (!c->isActiveAndEnabled() || c->isTrigger()) return true;
    if (dynamic_cast<const CharacterController*>(c)) return true;
    if (c->attachedRigidbody()) return true;  // bodies move: not part of the static mesh
    if (!Physics::MaskContains(includeLayers, c->gameObject()->layer())) return true;
    // The walk starts at the collider's own object and climbs to the root, so one enabled modifier
    // with ignoreFromBuild takes out everything beneath it. A disabled modifier is passed over and
    // the climb goes on.
    for (GameObject* go = c->gameObject(); go; go = go->ParentObject())
        if (auto* m = go->GetComponent<NavMeshModifier>(); m && m->isActiveAndEnabled() && m->ignoreFromBuild)
            return true;
    return false;
}

// Whether the crowd's search for a safe velocity would leave the agent standing this frame: its
// desired speed and desired velocity are nought. The search then returns zero and the plain copy
// the desired (signed) zeros, from which the crowd integrates the same velocity and position, so
// the search can be left out.
bool StandsStill(const dtCrowdAgent& ag) {
    switch (ag.targetState) {
        case DT_CROWDAGENT_TARGET_NONE:  // the crowd keeps the speed and velocity it last wanted
            // The comparisons hold for -0 as well as 0, which is why signed zeros need no special
            // case.
            return ag.desiredSpeed == 0 && ag.dvel[0] == 0 && ag.dvel[1] == 0 && ag.dvel[2] == 0;
        case DT_CROWDAGENT_TARGET_VELOCITY:
            return false;
        default:  // steering wants the top speed; at nought every part of the velocity is nought
            return ag.params.maxSpeed == 0;
    }
}

// Whether an agent at rest without a path (no velocity, none wanted) has nothing to dodge this
// frame: every other agent within its query range at rest too, no wall it touches, and the walls
// it knows kept as they are. The search's first sample, standing, then meets nothing, so it has
// the lowest penalty there is and every other sample at best ties it: the search returns zero, as
// for an agent that stands still. Margins keep each test on the safe side of the crowd's own.
bool NothingToDodge(dtCrowdAgent& ag, const std::vector<dtCrowdAgent*>& crowd, dtNavMeshQuery* query,
                    const dtQueryFilter* filter) {
    // An agent with a target may be given a new desired velocity by steering within the same crowd
    // update, so only one without a target can be judged beforehand.
    if (ag.targetState != DT_CROWDAGENT_TARGET_NONE) return false;
    for (int i = 0; i < 3; ++i)
        if (ag.dvel[i] != 0 || ag.vel[i] != 0) return false;
    // ApplyParameters sets this to twelve radii: a radius of 0.5 gives 6, and the loop below then
    // looks 6.1 far.
    const float range = ag.params.collisionQueryRange;
    for (const dtCrowdAgent* other : crowd) {
        if (other == &ag) continue;
        // Distance is taken in plan, so an agent on a floor above or below counts as near. That
        // can only keep the search switched on, not wrongly leave it out.
        const float apart = dtVdist2DSqr(ag.npos, other->npos);
        // Within range, a neighbour must have no velocity at all, and must also stand at least 1
        // cm away (1e-4 is a squared distance); nearly coincident agents keep the search even at
        // rest.
        if (apart <= dtSqr(range + 0.1f) &&
            (apart < 1e-4f || other->vel[0] != 0 || other->vel[1] != 0 || other->vel[2] != 0))
            return false;
    }
    dtLocalBoundary& walls = ag.boundary;
    // The crowd refreshes its walls once the agent is a quarter of the range from where they were
    // gathered. The factor 0.8 applies to the square: for a range of 6 the crowd's limit is 1.5,
    // and this test already gives up at the root of 1.8, about 1.34.
    if (dtVdist2DSqr(ag.npos, walls.getCenter()) > dtSqr(range * 0.25f) * 0.8f ||
        !walls.isValid(query, filter))
        return false;  // the crowd looks the walls up afresh
    for (int i = 0; i < walls.getSegmentCount(); ++i) {
        // A segment is six floats, its two end points one after the other, hence seg + 3 for the
        // second end.
        const float* seg = walls.getSegment(i);
        float t = 0;
        if (dtDistancePtSegSqr2D(ag.npos, seg, seg + 3, t) < dtSqr(ag.params.radius + 0.05f)) return false;
    }
    return true;
}

}  // namespace

// The built mesh and everything that reads it.
struct NavSystem::Mesh {
    // Owned here along with query and crowd. All three start null because Build can drop a
    // half-filled Mesh, and Detour's free functions accept null.
    dtNavMesh* nav = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    NavPathSearch search;        // CalculatePath's two steps; Detour's own where it cannot serve
    NavNearestPoly nearestPoly;  // Detour's findNearestPoly, quicker; Detour's own where it cannot serve
    dtQueryFilter filter;
    // One object shared by all masked queries: the reference Filter returns changes its meaning at
    // the next Filter call, so it must not be kept beyond the query it was fetched for.
    dtQueryFilter masked;          // Filter's
    float extents[3] = {2, 2, 2};  // search box for ends of paths, metres (half sizes)
    int polygons = 0;

    ~Mesh() {
        // The crowd and the query both point into the mesh, so the mesh is freed last.
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(nav);
    }
    // The polygon nearest a point within a box of these half sizes; 0 for none.
    dtPolyRef NearestIn(const float* p, const float* halfExtents, const dtQueryFilter& f, float* nearest) {
        if (nearestPoly.ready()) return nearestPoly.Find(*query, p, halfExtents, f, nearest);
        // Stays 0 when Detour finds nothing, and callers test for that before they read nearest.
        dtPolyRef ref = 0;
        query->findNearestPoly(p, halfExtents, &f, &ref, nearest);
        return ref;
    }
    // The polygon nearest a point: a small search box first, the full one when that finds nothing.
    dtPolyRef Nearest(const Vector3& p, const dtQueryFilter& f, float* nearest) {
        // Build keeps extents at 2 or more, so the first box reaches 0.5 sideways and 1 up and
        // down. A polygon found there is taken without trying the larger box, whose search has
        // more polygons to look at.
        const float near[3] = {0.5f, std::min(1.0f, extents[1]), 0.5f};
        const dtPolyRef ref = NearestIn(&p.x, near, f, nearest);
        return ref ? ref : NearestIn(&p.x, extents, f, nearest);
    }
    // The filter of an area mask, kept from one query to the next.
    const dtQueryFilter& Filter(int areaMask) {
        // Only the low 16 bits count, matching Detour's polygon flags: -1 becomes 0xffff, and a
        // mask of 0 lets no polygon through.
        masked.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
        return masked;
    }
};

NavSystem& NavSystem::Get() {
    static NavSystem instance;
    return instance;
}

// Constructor and destructor are defined here because the header only declares Mesh, and
// unique_ptr needs the complete type to delete it.
NavSystem::NavSystem() = default;
NavSystem::~NavSystem() = default;

// --- building ------------------------------------------------------------------------------------

bool NavSystem::Build(const NavMeshBuildSettings& requested) {
    // Cleared before anything can fail, so a failed build is tried once and not again by every
    // query and frame that calls EnsureBuilt.
    buildWhenNeeded_ = false;
    // The indices belong to the crowd about to be freed. With -1 in place, the later Place calls
    // do not try to remove entries from the new crowd.
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    mesh_.reset();
    // EnsureBuilt passes settings_ itself as the request; from here on only the adjusted copy is
    // read.
    settings_ = UsableBuildSettings(requested);
    const NavMeshBuildSettings& s = settings_;

    std::vector<Vector3> verts;
    std::vector<int> tris;
    for (Component* comp : World::Get().components()) {
        auto* c = dynamic_cast<Collider*>(comp);
        if (!c || LeftOut(c, s.includeLayers)) continue;
        c->AppendTriangles(verts, tris);
    }
    // From here a failure leaves no mesh at all: the previous one is already gone and the agents
    // stay off the mesh.
    if (tris.empty()) {
        Log::Warning("navigation mesh build: no static colliders to build from");
        return false;
    }
    NavTileData tile;
    const Scene* scene = SceneManager::activeScene();
    if (!BuildNavTile(s, verts, tris, tile, scene ? "Scenes/" + scene->name() : std::string())) return false;
    // Filled as a local and moved into mesh_ at the end, so other methods see either no mesh or a
    // finished one.
    auto mesh = std::make_unique<Mesh>();
    mesh->nav = dtAllocNavMesh();
    if (dtStatusFailed(mesh->nav->init(tile.data, tile.size, DT_TILE_FREE_DATA))) {
        Log::Error("navigation mesh build: could not initialise the mesh");
        return false;
    }
    tile.data = nullptr;  // the mesh frees it
    mesh->query = dtAllocNavMeshQuery();
    mesh->query->init(mesh->nav, kQueryNodes);
    // The outcome is not kept here; callers ask ready() before each use and fall back to Detour's
    // query when it says no.
    mesh->search.Init(*mesh->nav, kQueryNodes);
    mesh->nearestPoly.Init(*mesh->nav);
    mesh->crowd = dtAllocCrowd();
    // The second argument is the largest agent radius the crowd expects, from which Detour also
    // derives the box it searches when an agent is added. An agentRadius of 0.5 gives 1, and 0.8
    // gives 1.6.
    mesh->crowd->init(std::max(s.maxAgents, 1), std::max(1.0f, s.agentRadius * 2), mesh->nav);
    // Avoidance sampling of medium quality: (5 directions x 2 rings + 1) x 2 refinements.
    dtObstacleAvoidanceParams avoid = *mesh->crowd->getObstacleAvoidanceParams(0);
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    // Slot 0 is the one ApplyParameters selects through obstacleAvoidanceType. Starting from a
    // copy of it keeps the crowd's defaults for the fields not set above.
    mesh->crowd->setObstacleAvoidanceParams(0, &avoid);
    mesh->filter.setIncludeFlags(0xffff);
    // An agentRadius of 0.5 gives the minimum of 2, and 0.8 widens the box to 3.2.
    mesh->extents[0] = mesh->extents[2] = std::max(2.0f, s.agentRadius * 4);
    mesh->extents[1] = std::max(2.0f, s.agentHeight);
    mesh->polygons = tile.polygons;
    mesh_ = std::move(mesh);
    // Runs after mesh_ is set, since Place does nothing without it. Clearing the flag lets an
    // agent that is off the new mesh be reported once more.
    for (NavMeshAgent* a : agents_) {
        a->warnedOffMesh_ = false;
        Place(a);
    }
    return true;
}

// Keeps the agents listed and leaves settings_ and buildWhenNeeded_ as they are. After an earlier
// Build the flag is false, so the mesh does not come back by itself.
void NavSystem::Clear() {
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    mesh_.reset();
}

int NavSystem::polygonCount() const {
    return mesh_ ? mesh_->polygons : 0;
}

// May leave mesh_ null, when no build is due or the build fails, so each caller checks mesh_
// afterwards.
void NavSystem::EnsureBuilt() {
    if (!mesh_ && buildWhenNeeded_) Build(settings_);
}

// --- queries -------------------------------------------------------------------------------------

bool NavSystem::SamplePosition(const Vector3& source, float maxDistance, int areaMask, NavMeshHit& hit) {
    hit = {};
    EnsureBuilt();
    // Written as a negated >= so that a NaN distance is refused along with negative ones.
    if (!mesh_ || !(maxDistance >= 0)) return false;
    const dtQueryFilter& f = mesh_->Filter(areaMask);
    float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    mesh_->query->findNearestPoly(&source.x, ext, &f, &ref, nearest);
    if (!ref) return false;
    Vector3 p = Ours(nearest);
    float d = Vector3::Distance(p, source);
    // The search box is a cube, whose corners reach further than maxDistance. With a limit of 2, a
    // point 1.5 away on two axes lies inside the box but at a distance of 2.12, and is rejected
    // here.
    if (d > maxDistance) return false;
    hit.position = p;
    hit.normal = Vector3::up();
    hit.distance = d;
    hit.mask = 1;
    hit.hit = true;
    return true;
}

bool NavSystem::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    path.Clear();
    EnsureBuilt();
    if (!mesh_) return false;
    const dtQueryFilter& f = mesh_->Filter(areaMask);
    dtNavMeshQuery* q = mesh_->query;
    float start[3], end[3];
    dtPolyRef startRef = mesh_->Nearest(source, f, start);
    // The target is looked up only once the start is found; both lookups share the filter f, so no
    // other Filter call may come between them and the search.
    dtPolyRef endRef = startRef ? mesh_->Nearest(target, f, end) : 0;
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPathPolys];
    int n = 0;
    if (mesh_->search.ready())
        mesh_->search.FindPath(startRef, endRef, start, end, f, polys, &n, kMaxPathPolys);
    else
        q->findPath(startRef, endRef, start, end, &f, polys, &n, kMaxPathPolys);
    if (n == 0) return false;
    // When the target cannot be reached, the search returns the corridor to the polygon it got
    // closest with, so a last polygon other than endRef marks a partial path.
    bool partial = polys[n - 1] != endRef;
    // The end is moved onto the last polygon reached, because string pulling needs an end point
    // that lies in the corridor.
    if (partial) q->closestPointOnPoly(polys[n - 1], end, end, nullptr);
    float corners[kMaxPathPolys * 3];
    int count = 0;
    if (mesh_->search.ready())
        mesh_->search.FindStraightPath(*q, start, end, polys, n, corners, &count, kMaxPathPolys);
    else
        q->findStraightPath(start, end, polys, n, corners, nullptr, nullptr, &count, kMaxPathPolys);
    for (int i = 0; i < count; ++i) path.corners.push_back(Ours(corners + 3 * i));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return count > 0;
}

// True means the ray was stopped; false means it reached the target, or that there is no mesh.
bool NavSystem::Raycast(const Vector3& source, const Vector3& target, int areaMask, NavMeshHit& hit) {
    hit = {};
    EnsureBuilt();
    if (!mesh_) return false;
    const dtQueryFilter& f = mesh_->Filter(areaMask);
    dtNavMeshQuery* q = mesh_->query;
    dtPolyRef startRef = 0;
    float start[3];
    q->findNearestPoly(&source.x, mesh_->extents, &f, &startRef, start);
    if (!startRef) {
        // Off the mesh: stopped where it stands.
        hit.position = source;
        hit.hit = true;
        return true;
    }
    float t = 0, normal[3] = {0, 0, 0};
    dtPolyRef polys[kMaxPathPolys];
    int n = 0;
    q->raycast(startRef, start, &target.x, &f, &t, normal, polys, &n, kMaxPathPolys);
    Vector3 from = Ours(start);
    // Detour reports a very large t when no wall is met, and otherwise the fraction travelled.
    // From a start 10 away from the target, t = 0.3 is a wall after 3.
    if (t > 1) {
        hit.position = target;
        hit.distance = Vector3::Distance(from, target);
        hit.mask = 1;
        return false;
    }
    hit.position = Vector3::LerpUnclamped(from, target, t);
    if (n > 0) {
        // The ray is followed in plan, so the interpolated height can be off the surface. The
        // height is read from the last polygon entered, and the interpolated one stays if that
        // lookup fails.
        float h = 0;
        if (dtStatusSucceed(q->getPolyHeight(polys[n - 1], &hit.position.x, &h))) hit.position.y = h;
    }
    hit.normal = Ours(normal);
    hit.distance = Vector3::Distance(from, hit.position);
    hit.mask = 1;
    hit.hit = true;
    return true;
}

// --- agents --------------------------------------------------------------------------------------

void NavSystem::AddAgent(NavMeshAgent* agent) {
    // A second call for the same agent is ignored, which keeps agents_ free of duplicates.
    if (std::find(agents_.begin(), agents_.end(), agent) != agents_.end()) return;
    agents_.push_back(agent);
    agent->warnedOffMesh_ = false;
    // Without a mesh the agent just waits in the list; Build, Update or SetDestination places it
    // later.
    if (mesh_) Place(agent);
}

void NavSystem::RemoveAgent(NavMeshAgent* agent) {
    Unplace(agent);
    agent->hasDestination_ = false;
    agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
}

// Needs mesh_ and a valid crowdIndex_. Replaces the agent's whole parameter set, so it must run
// each frame before the crowd steps: the top speed depends on the distance left.
void NavSystem::ApplyParameters(NavMeshAgent* a) {
    dtCrowdAgentParams p{};
    p.radius = a->radius_;
    p.height = a->height_;
    p.maxAcceleration = a->acceleration_;
    float top = a->speed_;
    if (a->isStopped_) {
        top = 0;
    } else if (a->hasDestination_ && !PathPending(a)) {
        // Braking: the speed from which the acceleration stops the agent at the stopping distance.
        // The crowd's next corners bound the distance from below; the whole path is walked only
        // when the agent may be within braking range.
        float brakeRange = a->speed_ * a->speed_ / (2 * std::max(a->acceleration_, 0.01f)) + 0.1f;
        // With speed 3.5 and acceleration 8, brakeRange is 12.25 / 16 + 0.1, about 0.87. The floor
        // of 0.01 keeps a zero acceleration from dividing by zero.
        const dtCrowdAgent* ag = mesh_->crowd->getAgent(a->crowdIndex_);
        float bound = 0;
        Vector3 prev = Ours(ag->npos);
        for (int i = 0; i < ag->ncorners; ++i) {
            Vector3 c = Ours(ag->cornerVerts + 3 * i);
            bound += Vector3::Distance(prev, c);
            prev = c;
        }
        // If the last corner the crowd holds is the path's end, the sum is the full distance. If
        // not, it is a lower bound, and that is enough while it lies beyond braking range: a bound
        // of 6 with a stopping distance of 1 leaves 5, so no braking yet.
        bool endInSight = ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
        float remaining = endInSight ? bound
                          : (ag->ncorners == 0 || bound - a->stoppingDistance_ <= brakeRange)
                              ? RemainingDistance(a)
                              : bound;
        float left = remaining - a->stoppingDistance_;
        // Also covers an agent already inside its stopping distance, where left is negative; this
        // stop applies with autoBraking_ off too.
        if (left <= 1e-3f) {
            top = 0;
        } else if (a->autoBraking_ && left < brakeRange) {
            // The speed that a constant deceleration brings to zero over the distance left:
            // acceleration 8 with 0.25 left gives the root of 4, so 2.
            top = std::min(top, std::sqrt(2 * std::max(a->acceleration_, 0.01f) * left));
        }
    }
    p.maxSpeed = top;
    p.collisionQueryRange = a->radius_ * 12;
    p.pathOptimizationRange = a->radius_ * 30;
    // Writing the full set each frame also restores obstacle avoidance, which Update clears for
    // agents that do not need it in a given step.
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.separationWeight = 2;
    mesh_->crowd->updateAgentParameters(a->crowdIndex_, &p);
}

bool NavSystem::Place(NavMeshAgent* a) {
    if (!mesh_) return false;
    // Gives back any earlier crowd slot first, so an agent cannot hold two. Whatever fails below
    // therefore leaves the agent off the mesh.
    Unplace(a);
    Vector3 at = a->transform()->position() - Vector3{0, a->baseOffset_, 0};
    if (!WorldBounds::Within(at)) {
        // Update retries an unplaced agent every frame; the flag keeps that from logging the same
        // message each time.
        if (!a->warnedOffMesh_)
            Log::Error(
                "NavMeshAgent on " + a->gameObject()->name() +
                " stands at a place that is not finite or beyond the world's bounds; it stays off the mesh");
        a->warnedOffMesh_ = true;
        return false;
    }
    dtCrowdAgentParams p{};
    p.radius = a->radius_;
    p.height = a->height_;
    p.maxAcceleration = a->acceleration_;
    p.maxSpeed = a->speed_;
    int idx = mesh_->crowd->addAgent(&at.x, &p);
    if (idx < 0) {
        Log::Error("navigation crowd is full (" + std::to_string(settings_.maxAgents) + " agents); " +
                   a->gameObject()->name() + " stays off the mesh");
        return false;
    }
    // Detour hands out a slot even when it finds no polygon near the point and marks the entry
    // invalid, so the slot has to be given back.
    if (mesh_->crowd->getAgent(idx)->state == DT_CROWDAGENT_STATE_INVALID) {
        mesh_->crowd->removeAgent(idx);
        if (!a->warnedOffMesh_)
            Log::Warning("NavMeshAgent on " + a->gameObject()->name() +
                         " is not close enough to the navigation mesh");
        a->warnedOffMesh_ = true;
        return false;
    }
    a->crowdIndex_ = idx;
    // The baseline for Update, which compares the transform with it to notice moves made by other
    // code.
    a->lastTransformPosition_ = a->transform()->position();
    // Must follow the assignment of crowdIndex_, which it uses; the set given to addAgent holds
    // only the basic values.
    ApplyParameters(a);
    // A fresh crowd entry has no target, so an agent that was placed again must ask for its path
    // anew.
    if (a->hasDestination_) RequestTarget(a);
    return true;
}

void NavSystem::Unplace(NavMeshAgent* a) {
    // Without a mesh there is no crowd to tell, and the index is simply forgotten.
    if (a->crowdIndex_ >= 0 && mesh_) mesh_->crowd->removeAgent(a->crowdIndex_);
    a->crowdIndex_ = -1;
}

void NavSystem::RequestTarget(NavMeshAgent* a) {
    // Only files the request: the crowd searches during later updates, and until then PathPending
    // is true. Needs a mesh and a placed agent.
    mesh_->crowd->requestMoveTarget(a->crowdIndex_, a->targetPolygon_, &a->destination_.x);
}

bool NavSystem::SetDestination(NavMeshAgent* a, const Vector3& target) {
    EnsureBuilt();
    if (!a->isActiveAndEnabled() || (a->crowdIndex_ < 0 && !Place(a))) {
        Log::Error("SetDestination needs an active agent placed on the navigation mesh: " +
                   a->gameObject()->name());
        return false;
    }
    if (!WorldBounds::Within(target)) {
        Log::Error("SetDestination refused for " + a->gameObject()->name() +
                   ": the target is not finite or beyond the world's bounds");
        return false;
    }
    float nearest[3];
    dtPolyRef ref = mesh_->Nearest(target, mesh_->filter, nearest);
    // Leaving here keeps the previous destination and path in force.
    if (!ref) return false;
    // A destination that only shifted a little (a chased target) slides the path's end along the
    // surface instead of searching again, so the path never goes pending.
    if (HasPath(a) && Vector3::Distance(Ours(nearest), a->destination_) < 1.0f) {
        dtCrowdAgent* ag = mesh_->crowd->getEditableAgent(a->crowdIndex_);
        // The slide can stop short, for instance at a wall. Only a corridor end within 1 cm of the
        // wanted point is accepted; otherwise the normal request below is made.
        if (ag->corridor.moveTargetPosition(nearest, mesh_->query, &mesh_->filter) &&
            Vector3::Distance(Ours(ag->corridor.getTarget()), Ours(nearest)) < 0.01f) {
            // The crowd keeps its own copy of the target beside the corridor, so both must be
            // brought to the new end.
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            ag->targetRef = ag->corridor.getLastPoly();
            a->destination_ = Ours(nearest);
            a->targetPolygon_ = ref;
            return true;
        }
    }
    a->destination_ = Ours(nearest);
    a->targetPolygon_ = ref;
    a->hasDestination_ = true;
    RequestTarget(a);
    return true;
}

void NavSystem::ResetPath(NavMeshAgent* a) {
    a->hasDestination_ = false;
    // The agent stays in the crowd with no target and no desired velocity; once it has slowed to
    // rest, NothingToDodge can apply to it.
    if (a->crowdIndex_ >= 0 && mesh_) mesh_->crowd->resetMoveTarget(a->crowdIndex_);
}

bool NavSystem::Warp(NavMeshAgent* a, const Vector3& position) {
    EnsureBuilt();
    if (!mesh_) return false;
    if (!a->isActiveAndEnabled()) {
        Log::Error("Warp needs an active agent: " + a->gameObject()->name());
        return false;
    }
    if (!WorldBounds::Within(position)) {
        Log::Error("Warp refused for " + a->gameObject()->name() +
                   ": the place is not finite or beyond the world's bounds");
        return false;
    }
    dtPolyRef ref = 0;
    float nearest[3];
    mesh_->query->findNearestPoly(&position.x, mesh_->extents, &mesh_->filter, &ref, nearest);
    if (!ref) return false;
    // Cleared before Place, which would otherwise request a path to the old destination from the
    // new spot.
    a->hasDestination_ = false;
    // Place reads the transform, so it has to be moved first; the offset added here is taken off
    // again there.
    a->transform()->SetPosition(Ours(nearest) + Vector3{0, a->baseOffset_, 0});
    return Place(a);
}

bool NavSystem::PathPending(const NavMeshAgent* a) const {
    if (!mesh_ || a->crowdIndex_ < 0 || !a->hasDestination_) return false;
    unsigned char s = mesh_->crowd->getAgent(a->crowdIndex_)->targetState;
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavSystem::HasPath(const NavMeshAgent* a) const {
    if (!mesh_ || a->crowdIndex_ < 0 || !a->hasDestination_) return false;
    const dtCrowdAgent* ag = mesh_->crowd->getAgent(a->crowdIndex_);
    // The target state also rules out a failed request, and the polygon count an empty corridor.
    return ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0;
}

NavMeshPathStatus NavSystem::PathStatus(const NavMeshAgent* a) const {
    if (!HasPath(a)) return NavMeshPathStatus::PathInvalid;
    const dtCrowdAgent* ag = mesh_->crowd->getAgent(a->crowdIndex_);
    // The corridor may end elsewhere than the wanted polygon, or the crowd may have flagged the
    // path as partial; either one is enough.
    return ag->corridor.getLastPoly() == a->targetPolygon_ && !ag->partial ? NavMeshPathStatus::PathComplete
                                                                           : NavMeshPathStatus::PathPartial;
}

// Returns infinity while the path is being searched, so a waiting agent does not look as if it had
// arrived. Without a destination or a valid path it returns 0.
float NavSystem::RemainingDistance(const NavMeshAgent* a) const {
    if (!mesh_ || a->crowdIndex_ < 0 || !a->hasDestination_) return 0;
    if (PathPending(a)) return std::numeric_limits<float>::infinity();
    dtCrowdAgent* ag = mesh_->crowd->getEditableAgent(a->crowdIndex_);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0;
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    int n = ag->corridor.findCorners(corners, flags, polys, kMaxCorners, mesh_->query, &mesh_->filter);
    Vector3 prev = Ours(ag->npos);
    float total = 0;
    for (int i = 0; i < n; ++i) {
        Vector3 c = Ours(corners + 3 * i);
        total += Vector3::Distance(prev, c);
        prev = c;
    }
    // When the corners run out before the path's end, the rest is added as a straight line to the
    // target, so the result may be less than the true length.
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END))
        total += Vector3::Distance(prev, Ours(ag->corridor.getTarget()));
    return total;
}

Vector3 NavSystem::Velocity(const NavMeshAgent* a) const {
    if (!mesh_ || a->crowdIndex_ < 0) return Vector3::zero();
    return Ours(mesh_->crowd->getAgent(a->crowdIndex_)->vel);
}

void NavSystem::SetVelocity(NavMeshAgent* a, const Vector3& v) {
    if (!mesh_ || a->crowdIndex_ < 0) return;
    if (!WorldBounds::Within(v)) {
        Log::Error("velocity of " + a->gameObject()->name() +
                   " refused: not finite or beyond the world's bounds");
        return;
    }
    dtCrowdAgent* ag = mesh_->crowd->getEditableAgent(a->crowdIndex_);
    // The crowd starts its next step from vel and changes it by at most maxAcceleration * dt
    // towards the velocity it picks. With 8 and 0.02 that is 0.16 per frame, so the given velocity
    // fades and is not held.
    dtVcopy(ag->vel, &v.x);
    dtVcopy(ag->nvel, &v.x);
}

Vector3 NavSystem::DesiredVelocity(const NavMeshAgent* a) const {
    if (!mesh_ || a->crowdIndex_ < 0) return Vector3::zero();
    return Ours(mesh_->crowd->getAgent(a->crowdIndex_)->dvel);
}

Vector3 NavSystem::SimulatedPosition(const NavMeshAgent* a) const {
    if (!mesh_ || a->crowdIndex_ < 0) return a->transform()->position();
    return Ours(mesh_->crowd->getAgent(a->crowdIndex_)->npos) + Vector3{0, a->baseOffset_, 0};
}

Vector3 NavSystem::SteeringTarget(const NavMeshAgent* a) const {
    // Without a path the agent's own point on the mesh is returned, with the base offset taken off
    // again.
    if (!HasPath(a)) return SimulatedPosition(a) - Vector3{0, a->baseOffset_, 0};
    const dtCrowdAgent* ag = mesh_->crowd->getAgent(a->crowdIndex_);
    return ag->ncorners > 0 ? Ours(ag->cornerVerts) : Ours(ag->corridor.getTarget());
}

NavMeshPath NavSystem::AgentPath(const NavMeshAgent* a) const {
    NavMeshPath path;
    if (!HasPath(a)) return path;
    dtCrowdAgent* ag = mesh_->crowd->getEditableAgent(a->crowdIndex_);
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    int n = ag->corridor.findCorners(corners, flags, polys, kMaxCorners, mesh_->query, &mesh_->filter);
    // findCorners lists what lies ahead, so the agent's own position is put in front as the path's
    // start.
    path.corners.push_back(Ours(ag->npos));
    for (int i = 0; i < n; ++i) path.corners.push_back(Ours(corners + 3 * i));
    path.status = PathStatus(a);
    return path;
}

// --- frames --------------------------------------------------------------------------------------

void NavSystem::Update(float dt) {
    // An automatic build waits until there is an agent to use it; queries trigger their own.
    if (!mesh_ && buildWhenNeeded_ && !agents_.empty()) EnsureBuilt();
    if (!mesh_) return;
    // A copy, its room kept between frames: a log line from placing an agent may reach code that
    // adds or drops agents.
    std::vector<NavMeshAgent*>& agents = frameAgents_;
    agents = agents_;
    seen_.resize(agents.size());
    for (size_t i = 0; i < agents.size(); ++i) {
        NavMeshAgent* a = agents[i];
        if (a->crowdIndex_ < 0) {
            Place(a);
            seen_[i] = a->lastTransformPosition_;
            continue;
        }
        // Moved by other code since the last frame: carry on from there. A short move slides the
        // agent over the surface keeping its path and speed; a jump places it afresh.
        Vector3 now = a->transform()->position();
        seen_[i] = now;
        float moved = Vector3::Distance(now, a->lastTransformPosition_);
        // Beyond 1 the corridor is given up and Place requests a new path if there is a
        // destination.
        if (moved > 1.0f) {
            Place(a);
            continue;
        }
        if (moved > 1e-4f) {
            dtCrowdAgent* ag = mesh_->crowd->getEditableAgent(a->crowdIndex_);
            Vector3 target = now - Vector3{0, a->baseOffset_, 0};
            ag->corridor.movePosition(&target.x, mesh_->query, &mesh_->filter);
            // The corridor clips the move to the walkable surface, so the agent takes the position
            // it ended at and not the one asked for.
            dtVcopy(ag->npos, ag->corridor.getPos());
            a->lastTransformPosition_ = now;
        }
        ApplyParameters(a);
    }
    // With no time to pass, placing and parameters are still brought up to date but the crowd is
    // not stepped.
    if (dt <= 0) return;
    // Gathered after the loop above, because its Place calls add and remove crowd entries.
    placed_.clear();
    for (NavMeshAgent* a : agents)
        if (a->crowdIndex_ >= 0) placed_.push_back(mesh_->crowd->getEditableAgent(a->crowdIndex_));
    // Has to follow ApplyParameters, which sets the flag again, and come before the crowd's
    // update, which reads it.
    for (dtCrowdAgent* ag : placed_) {
        if (StandsStill(*ag) || NothingToDodge(*ag, placed_, mesh_->query, mesh_->crowd->getFilter(0)))
            ag->params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    mesh_->crowd->update(dt, nullptr);
    for (size_t i = 0; i < agents.size(); ++i) {
        NavMeshAgent* a = agents[i];
        if (a->crowdIndex_ < 0) continue;
        const dtCrowdAgent* ag = mesh_->crowd->getAgent(a->crowdIndex_);
        Transform* t = a->transform();
        if (a->updatePosition_) {
            t->SetPosition(Ours(ag->npos) + Vector3{0, a->baseOffset_, 0});
            // Read back from the transform, so rounding in SetPosition is not taken for a move by
            // other code next frame.
            a->lastTransformPosition_ = t->position();
        } else {
            a->lastTransformPosition_ = seen_[i];  // nothing has moved the transform since
        }
        Vector3 v = Ours(ag->vel);
        // Only the heading follows the velocity; on a slope the agent stays upright.
        v.y = 0;
        // The squared limit stands for a speed of 0.01, below which the agent keeps its heading
        // instead of turning with tiny velocities.
        if (a->updateRotation_ && v.sqrMagnitude() > 1e-4f) {
            Quaternion goal = Quaternion::LookRotation(v);
            t->SetRotation(Quaternion::RotateTowards(t->rotation(), goal, a->angularSpeed_ * dt));
        }
    }
}

// The first enabled NavMeshSettings found decides and ends the search. Without buildOnLoad, or
// without such a component, the build is put off until something needs the mesh.
void NavSystem::OnSceneLoaded() {
    Clear();
    for (Component* comp : World::Get().components()) {
        auto* s = dynamic_cast<NavMeshSettings*>(comp);
        if (!s || !s->isActiveAndEnabled()) continue;
        settings_ = s->settings;
        // Set before Build, which clears it again.
        buildWhenNeeded_ = true;
        if (s->buildOnLoad) Build(s->settings);
        return;
    }
    settings_ = NavMeshBuildSettings{};
    buildWhenNeeded_ = true;
}

void NavSystem::Reset() {
    // Unlike Clear, this also forgets the agents and the pending build, so nothing is built until
    // Build or OnSceneLoaded is called.
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    agents_.clear();
    mesh_.reset();
    settings_ = NavMeshBuildSettings{};
    buildWhenNeeded_ = false;
}

}  // namespace engine
