// Ray, line and sphere casts and overlap spheres: hits, misses, masks and triggers.
#include <cmath>

#include "PhysicsFixture.h"

using namespace engine;

namespace {

// Layer numbers, not masks: shift 1 by them to get the bit a query takes.
constexpr int kCharacter = 10;
constexpr int kNpc = 19;
// The two left-out bits are 1024 and 524288, together 525312; inverting all bits of that gives
// -525313.
constexpr int kObstacles = -525313;  // every layer but 10 and 19

class QueryTest : public PhysicsTest {
  protected:
    // A 1 m deep wall whose near face is at z = 4.5.
    GameObject* Wall(int layer = 8) { return Box("Wall", {0, 0, 5}, {4, 4, 1}, layer); }
};

// The direction has length 2, yet the distance must be 4.5 and not 2.25: distances are in world
// units, whatever the direction's length. The second box proves that the nearest collider wins,
// and a triangle index of -1 marks a hit on something other than a mesh.
TEST_F(QueryTest, RaycastReportsNearestHitWithPointNormalAndDistance) {
    GameObject* wall = Wall();
    Box("Behind", {0, 0, 8}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, 20));
    EXPECT_EQ(hit.collider, wall->GetComponent<Collider>());
    EXPECT_EQ(hit.gameObject(), wall);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_TRUE(Approximately(hit.point, {0, 0, 4.5f}, 1e-3f));
    EXPECT_TRUE(Approximately(hit.normal, {0, 0, -1}, 1e-3f));
    EXPECT_EQ(hit.triangleIndex, -1);
}

// The shapes stand 20 m apart along z, so each ray of length 10 can reach only the shape its case
// names.
TEST_F(QueryTest, RaysMeetSpheresCapsulesAndTurnedBoxesExactly) {
    GameObject* capsule = GameObject::Create("Capsule");
    auto* c = capsule->AddComponent<CapsuleCollider>();
    c->SetRadius(0.5f);
    c->SetHeight(3);  // caps' centres at y = -1 and 1
    GameObject* lying = GameObject::Create("Lying");
    lying->transform()->SetPosition({0, 0, 20});
    // The radius is left at its default here; the expected 4.5 from a height of 5 relies on that
    // being 0.5. Direction 0 lays the capsule along x, so its ends are at x = -1.5 and 1.5.
    auto* l = lying->AddComponent<CapsuleCollider>();
    l->SetDirection(0);
    l->SetHeight(3);
    GameObject* ball = Ball("Ball", {0, 0, 40}, 1);
    // Radius 1 becomes 2 on every axis, so the ray from x = -5 hits after 3.
    ball->transform()->SetLocalScale({2, 1, 1});  // the largest axis scales the radius
    GameObject* turned = Box("Turned", {0, 0, 60}, {2, 2, 2});
    turned->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    struct Case {
        Vector3 origin, direction;
        const char* name;
        float distance;
        // Zero means the normal is not checked. The ray at the turned box meets a vertical edge,
        // where either adjoining face could supply it.
        Vector3 normal;
    };
    // For the off-centre case, the ray is 0.3 from the axis of a cap of radius 0.5, so it hits
    // sqrt(0.25 - 0.09) = 0.4 above the cap's centre, at y = 1.4. That is 3.6 below the start, and
    // the normal is (0.3, 0.4) / 0.5 = (0.6, 0.8).
    const Case cases[] = {
        {{-5, 0.7f, 0}, {1, 0, 0}, "Capsule", 4.5f, {-1, 0, 0}},       // side
        {{0, 5, 0}, {0, -1, 0}, "Capsule", 3.5f, {0, 1, 0}},           // top cap
        {{0.3f, 5, 0}, {0, -1, 0}, "Capsule", 3.6f, {0.6f, 0.8f, 0}},  // off-centre on the cap
        {{5, 0, 20}, {-1, 0, 0}, "Lying", 3.5f, {1, 0, 0}},            // along its axis
        {{0, 5, 20}, {0, -1, 0}, "Lying", 4.5f, {0, 1, 0}},
        {{-5, 0, 40}, {1, 0, 0}, "Ball", 3.0f, {-1, 0, 0}},
        {{-5, 0.3f, 60}, {1, 0, 0}, "Turned", 5 - std::sqrt(2.0f), {0, 0, 0}},
        {{0, 5, 60}, {0, -1, 0}, "Turned", 4.0f, {0, 1, 0}},
    };
    for (const Case& k : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(k.origin, k.direction, hit, 10)) << k.name;
        EXPECT_EQ(hit.gameObject()->name(), k.name);
        EXPECT_NEAR(hit.distance, k.distance, 1e-4f) << k.name;
        if (k.normal != Vector3::zero()) {
            EXPECT_TRUE(Approximately(hit.normal, k.normal, 1e-4f)) << k.name;
        }
    }
    // Grazing past, and starting inside, miss.
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0.51f}, {1, 0, 0}, 10));
    // This start lies in the rounded cap, above the straight part that ends at y = 1, so the
    // inside test has to cover the caps too.
    EXPECT_FALSE(Physics::Raycast({0, 1.2f, 0}, {1, 0, 0}, 10));
    EXPECT_FALSE(Physics::Raycast({0, 0, 40.5f}, {0, 1, 0}, 10));
    // Overlaps use the same exact shapes.
    EXPECT_TRUE(Physics::CheckSphere({0, 2.49f, 0}, 1));
    // The capsule's top is at y = 1.5, and a unit sphere centred at 2.51 reaches down only to
    // 1.51. At 2.49 it reaches 1.49 and overlaps.
    EXPECT_FALSE(Physics::CheckSphere({0, 2.51f, 0}, 1));
    EXPECT_TRUE(Physics::CheckSphere({1.41f, 0, 60}, 0.01f));  // inside the turned box's corner
    // The point is within the turned box's axis-aligned bounds, which reach about 1.41 each way,
    // but some 0.56 from its slanted face. A test against the bounds alone would wrongly report an
    // overlap.
    EXPECT_FALSE(Physics::CheckSphere({1.1f, 0, 61.1f}, 0.1f));
}

// One wall is moved from layer to layer with no step in between, so each query must read the
// current layer. Mask 1024 is the bit of layer 10, which shows that the argument is a set of bits
// and not a layer number; mask 0 takes nothing, and layer 31 covers the sign bit.
TEST_F(QueryTest, LayerMasksSelectWhatARayHits) {
    struct Case {
        int mask;
        int layer;
        bool hits;
    };
    const Case cases[] = {
        {-1, 8, true},
        {kObstacles, 8, true},
        {kObstacles, kCharacter, false},
        {kObstacles, kNpc, false},
        {kObstacles, 17, true},
        {1 << 8, 8, true},
        {1024, 8, false},
        {1024, kCharacter, true},
        {0, 8, false},
        {Physics::kDefaultRaycastLayers, Physics::kIgnoreRaycastLayer, false},
        {Physics::kDefaultRaycastLayers, 31, true},
    };
    GameObject* wall = Wall();
    for (const Case& c : cases) {
        wall->SetLayer(c.layer);
        EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20, c.mask), c.hits)
            << "mask " << c.mask << " layer " << c.layer;
    }
}

// The wall's near face is 4.5 away, so lengths 4.4 and 4.6 bracket it. A zero direction, a zero or
// negative length and a segment with equal ends must all return false rather than fail.
TEST_F(QueryTest, DegenerateAndShortRaysMiss) {
    Wall();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit, 20));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 0));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, -5));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.4f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit, 20));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.6f));
    // From inside the wall the ray does not see that wall.
    EXPECT_FALSE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit, 20));
}

// The zone's near face at z = 1.5 is in front of the wall's at 4.5, so whichever object is hit
// tells whether triggers counted. An explicit Ignore or Collide overrides the global setting; a
// call without one follows it.
TEST_F(QueryTest, TriggersAreHitOnlyWhenAsked) {
    GameObject* wall = Wall();
    GameObject* zone = Box("Zone", {0, 0, 2}, {2, 2, 1});
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.gameObject(), zone);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, -1, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject(), wall);
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.gameObject(), wall);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, -1, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject(), zone);
}

// No step runs in this test: each query has to pick up the changes made since the last one by
// itself.
TEST_F(QueryTest, QueriesSeeTransformChangesAndActivationAtOnce) {
    GameObject* wall = Wall();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    wall->transform()->SetPosition({0, 0, 10});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // The half depth grows from 0.5 to 1.5 around z = 10, which moves the near face from 9.5 to
    // 8.5.
    wall->transform()->SetLocalScale({1, 1, 3});  // 3 m deep now
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
    // The quarter turn brings the unscaled 4 m width along z, so the near face is at 10 - 2 = 8.
    // The scale of 3 now runs along x.
    wall->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // 4 m wide along z now
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    wall->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20));
    wall->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20));
    wall->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20));
}

TEST_F(QueryTest, QueriesSeeMovesAnywhereAboveTheCollider) {
    // Colliders whose transforms and ancestors were not touched are not compared again: a move
    // of any transform above, a new parent or a pose set back must each still count.
    GameObject* grand = GameObject::Create("Grand");
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetParent(grand->transform());
    GameObject* wall = Wall();
    wall->transform()->SetParent(parent->transform());
    // Returns -1 on a miss, which no real hit distance can equal, so a lost collider fails the
    // comparison.
    auto distance = [] {
        RaycastHit hit;
        return Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 40) ? hit.distance : -1.0f;
    };
    // This first query lets the physics side take in the starting pose; the later ones then test
    // whether changes to it are noticed.
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    grand->transform()->SetPosition({0, 0, 5});
    EXPECT_NEAR(distance(), 9.5f, 1e-3f) << "the grandparent moved";
    parent->transform()->SetLocalPosition({0, 0, 2});
    EXPECT_NEAR(distance(), 11.5f, 1e-3f) << "the parent moved";
    parent->transform()->SetLocalPosition({0, 0, 2});
    EXPECT_NEAR(distance(), 11.5f, 1e-3f) << "set to where it was";
    parent->transform()->SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(distance(), 9.5f, 1e-3f) << "set back";
    // Reading the world stamp after this move may bring the wall's cached pose up to date before
    // physics looks. The query must still see that the pose differs from the one it last used.
    grand->transform()->SetPosition({0, 0, 6});
    (void)wall->transform()->worldStamp();  // its world pose worked out elsewhere first, as drawing does
    EXPECT_NEAR(distance(), 10.5f, 1e-3f) << "moved, and the world pose read before the query";
    grand->transform()->SetPosition({0, 0, 5});
    // Unparenting keeps the world pose, so the wall stays at z = 10 and that becomes its local
    // position.
    wall->transform()->SetParent(nullptr);
    grand->transform()->SetPosition({0, 0, 20});
    EXPECT_NEAR(distance(), 9.5f, 1e-3f) << "taken out, it stays when the old grandparent moves";
    // Passing false keeps the local pose instead: local z = 10 under a grandparent at 20 puts the
    // wall at 30 and its near face at 29.5.
    wall->transform()->SetParent(grand->transform(), false);
    EXPECT_NEAR(distance(), 29.5f, 1e-3f) << "put back under the grandparent as its local pose says";
}

TEST_F(QueryTest, StillCollidersFollowASharedParentWhileABusyOneMovesAlone) {
    // Colliders that stood still are passed over together until a transform of theirs or above
    // them changes: a busy neighbour must not hide that, and a shared parent's move reaches all.
    GameObject* parent = GameObject::Create("Parent");
    GameObject* left = Box("Left", {-2, 0, 5}, {1, 1, 1});
    left->transform()->SetParent(parent->transform());
    auto* bead = left->AddComponent<SphereCollider>();  // a second collider on the same object
    bead->SetRadius(0.25f);
    // The bead's centre is at z = 4 and its radius 0.25, so it sticks out of the box to 3.75. Rays
    // at x = -2 therefore measure the second collider, not the box behind it.
    bead->SetCenter({0, 0, -1});
    GameObject* right = Box("Right", {2, 0, 5}, {1, 1, 1});
    right->transform()->SetParent(parent->transform());
    GameObject* busy = Box("Busy", {6, 0, 5}, {1, 1, 1});
    auto distance = [](float x) {
        RaycastHit hit;
        return Physics::Raycast({x, 0, 0}, {0, 0, 1}, hit, 40) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(distance(-2), 3.75f, 1e-3f);
    // Querying the still box after every move of the busy one gives the skipping of unchanged
    // colliders a chance to settle before the parent moves.
    for (int i = 1; i <= 3; ++i) {
        busy->transform()->SetPosition({6, 0, 5.0f + i});
        EXPECT_NEAR(distance(6), 4.5f + i, 1e-3f) << "the busy one moved";
        EXPECT_NEAR(distance(2), 4.5f, 1e-3f);
    }
    parent->transform()->SetPosition({0, 0, 3});
    EXPECT_NEAR(distance(2), 7.5f, 1e-3f) << "the shared parent moved";
    EXPECT_NEAR(distance(-2), 6.75f, 1e-3f) << "with both colliders of the object under it";
    // Local z = 6 under a parent at 3 gives world z = 9 and a near face at 8.5, while the left
    // object and the busy one must keep their earlier distances.
    right->transform()->SetLocalPosition({2, 0, 6});
    EXPECT_NEAR(distance(2), 8.5f, 1e-3f) << "one of them moved on its own";
    EXPECT_NEAR(distance(-2), 6.75f, 1e-3f);
    EXPECT_NEAR(distance(6), 7.5f, 1e-3f);
}

// Far is created before Near, so the expected order can come only from sorting by distance. The
// mask drops Mid, which is on layer 10, and a length of 2 ends before the first face at 2.5.
TEST_F(QueryTest, RaycastAllGivesOneHitPerColliderNearestFirst) {
    Box("Far", {0, 0, 9}, {1, 1, 1});
    Box("Near", {0, 0, 3}, {1, 1, 1});
    Box("Mid", {0, 0, 6}, {1, 1, 1}, kCharacter);
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 20);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->name(), "Near");
    EXPECT_EQ(hits[1].gameObject()->name(), "Mid");
    EXPECT_EQ(hits[2].gameObject()->name(), "Far");
    hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 20, kObstacles);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].gameObject()->name(), "Far");
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 2).empty());
}

// The segment's own length is the limit: ending at z = 6 it crosses the face at 4.5, ending at z =
// 4 it does not. The last call misses because the wall is on layer 8, not 3.
TEST_F(QueryTest, LinecastStopsAtTheSegmentEnd) {
    Wall();
    RaycastHit hit;
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 6}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 6}, 1 << 3));
}

TEST_F(QueryTest, SphereCastStopsTheSphereAtTheSurfaceAndSkipsStartOverlaps) {
    Wall();
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.gameObject()->name(), "Wall");
    // The distance is how far the sphere's centre travels, 4.5 less the radius of 0.5, while the
    // hit point lies on the wall itself.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-2f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-2f);
    EXPECT_TRUE(Approximately(hit.normal, {0, 0, -1}, 1e-2f));
    // A ray fits through a 0.4 m gap, a 0.3 m sphere does not.
    GameObject* left = Box("Left", {-0.7f, 0, 2}, {1, 1, 1});
    // The inner faces are at x = -0.2 and 0.2, and the sphere is 0.6 wide. It touches both boxes
    // at the same distance, so the check only rules out the wall.
    Box("Right", {0.7f, 0, 2}, {1, 1, 1});
    EXPECT_TRUE(Physics::SphereCast({0, 0, 0}, 0.3f, {0, 0, 1}, hit, 20));
    EXPECT_NE(hit.gameObject()->name(), "Wall");
    RaycastHit ray;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, ray, 20));
    EXPECT_EQ(ray.gameObject()->name(), "Wall");
    // Touching at the start does not count.
    left->transform()->SetPosition({-0.6f, 0, 0});
    // The left box now spans x from -1.1 to -0.1 at the start, overlapping the sphere. It is
    // skipped, and the cast goes on to the right box.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.3f, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.gameObject()->name(), "Right");
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 0}, hit, 20));
}

// Order goes by distance to the surface, and the twins tie at 1.5, so the one created first leads.
// The zone's surface is 1.7 away, which places it before Far although it was created later.
TEST_F(QueryTest, OverlapSphereListsNearestSurfaceFirstThenCreationOrder) {
    Box("Far", {3, 0, 0}, {1, 1, 1});      // surface 2.5 away
    Box("Near", {0, 0, 1.5f}, {1, 1, 1});  // surface 1 away
    Box("TwinA", {-2, 0, 0}, {1, 1, 1});   // surface 1.5 away
    Box("TwinB", {0, 0, -2}, {1, 1, 1});   // surface 1.5 away
    Box("Outside", {0, 0, 10}, {1, 1, 1});
    GameObject* zone = Box("Zone", {0, 2.2f, 0}, {1, 1, 1}, kCharacter);
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    auto found = Physics::OverlapSphere({0, 0, 0}, 3);
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "TwinA", "TwinB", "Zone", "Far"}));
    // Both this mask and the Ignore call below leave out just the zone: the first by its layer,
    // the second because it is a trigger.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3, kObstacles).size(), 4u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3, -1, QueryTriggerInteraction::Ignore).size(), 4u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.9f).empty());
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 1.05f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.95f));
    // Inside a collider counts as nearest.
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 0.1f).at(0)->gameObject()->name(), "Far");
}

// A mesh is one-sided for rays: the vertex order of a triangle decides which side can be hit, so
// the ray from below passes through.
TEST_F(QueryTest, MeshCollidersAreHitOnTheirFrontFaces) {
    GameObject* go = GameObject::Create("Ground");
    go->transform()->SetPosition({0, 1, 0});
    // Two triangles facing up: (b - a) x (c - a) points to +y.
    go->AddComponent<MeshCollider>()->SetTriangles({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}},
                                                   {0, 1, 2, 0, 2, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, -2}, {0, -1, 0}, hit, 20));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    EXPECT_TRUE(Approximately(hit.normal, {0, 1, 0}, 1e-4f));
    // The shared diagonal runs along x = z. The hit at x = 1, z = -2 lies on the side of the
    // vertex (5, 0, -5), which belongs to the second triangle.
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_FALSE(Physics::Raycast({1, -5, -2}, {0, 1, 0}, hit, 20));
    auto found = Physics::OverlapSphere({0, 1.2f, 0}, 0.3f);
    // The sphere is centred over the diagonal and touches both triangles, yet the collider is
    // listed once.
    ASSERT_EQ(found.size(), 1u);
    Bounds b = go->GetComponent<Collider>()->bounds();
    EXPECT_NEAR(b.size().x, 10.0f, 0.1f);
}

TEST_F(QueryTest, CollisionMeshesLoadFromJsonAndObjWithClearErrors) {
    auto json = Resources::Load<CollisionMesh>("Meshes/Quad");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->triangleCount(), 2);
    auto obj = Resources::Load<CollisionMesh>("Meshes/Quad.obj");
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->triangleCount(), 2);
    EXPECT_EQ(obj->vertices().size(), 4u);
    // Capturing starts before the failing loads so that their messages can be checked: each has to
    // name the file at fault, and the load returns an empty result.
    LogCapture log;
    EXPECT_FALSE(Resources::Load<CollisionMesh>("Meshes/Broken"));
    EXPECT_TRUE(log.Contains("Meshes/Broken"));
    // Numbers past the float or int range are refused, not wrapped round into a shape.
    for (const char* file : {"Meshes/HugeVertex", "Meshes/HugeIndex"}) {
        EXPECT_FALSE(Resources::Load<CollisionMesh>(file)) << file;
        EXPECT_TRUE(log.Contains(file)) << file;
    }
}

}  // namespace
