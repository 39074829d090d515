// Trigger and collision calls: order across fixed steps, enter and exit on enable, disable and
// destroy, who receives them, and the filters (layer matrix, ignored pairs).
#include "PhysicsFixture.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Places bodies, triggers and static colliders, runs fixed steps and compares the calls that
// ContactLog writes down with the expected ones. Lines in its journal read "receiver.Call:other".
// The log is shared by its listeners and keeps growing, so the tests clear it before each stretch
// they want to count. Mover and Zone build the usual pair, a kinematic ball and a trigger box, and
// both of them listen.
class ContactTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ContactLog::Clear();
    }
    // A kinematic ball: moved by its transform, raises contacts with static colliders.
    GameObject* Mover(const std::string& name, const Vector3& at, float radius = 0.25f) {
        GameObject* go = Ball(name, at, radius);
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<ContactLog>();
        return go;
    }
    GameObject* Zone(const std::string& name, const Vector3& at, const Vector3& size, int layer = 0) {
        GameObject* go = Box(name, at, size, layer);
        go->GetComponent<Collider>()->SetIsTrigger(true);
        go->AddComponent<ContactLog>();
        return go;
    }
};

// Notes its number when it hears a trigger enter, and may turn another listener off then.
class CrowdListener : public Component {
  public:
    // Shared by all listeners, so it shows the order of calls across the whole crowd. It outlives
    // a test and has to be cleared before use.
    static inline std::vector<int> heard;
    int number = 0;
    Component* silences = nullptr;
    void OnTriggerEnter(Collider*) override {
        heard.push_back(number);
        // Takes effect in the middle of the round of calls, while later listeners are still
        // waiting for theirs.
        if (silences) silences->SetEnabled(false);
    }
};

TEST_F(ContactTest, EveryListenerOfACrowdedObjectHearsOnceInOrderUnlessTurnedOffFirst) {
    // More listeners than the calls keep at hand before they spill over.
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    std::vector<CrowdListener*> crowd;
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(zone->AddComponent<CrowdListener>());
        crowd.back()->number = i;
    }
    // Listener 1 hears before 37 does, so 37 is still enabled when the round begins and must be
    // checked again just before its own call.
    crowd[1]->silences = crowd[37];
    // This one is off before the contact begins, the simpler case beside that of 37.
    crowd[36]->SetEnabled(false);
    CrowdListener::heard.clear();
    Mover("Mover", {0, 0, 0});
    Steps();
    std::vector<int> expected;
    for (int i = 0; i < 40; ++i)
        if (i != 36 && i != 37) expected.push_back(i);
    // One comparison covers order, repeats and omissions: 38 numbers, rising, without 36 and 37.
    EXPECT_EQ(CrowdListener::heard, expected);
}

TEST_F(ContactTest, TriggerCallsFollowABodyThroughAZoneStepByStep) {
    // With updates noted in the same journal, the check at frame 8 can tell whether the enter came
    // before them.
    Zone("Zone", {0, 0, 5}, {2, 2, 2})->GetComponent<ContactLog>()->noteUpdates = true;
    GameObject* mover = Mover("Mover", {0, 0, 0});
    std::vector<std::pair<int, std::string>> seen;
    for (int frame = 0; frame <= 16; ++frame) {
        mover->transform()->SetPosition({0, 0, 0.5f * frame});
        // Clearing each frame ties every remaining line to the frame number it is stored with.
        ContactLog::Clear();
        Steps();
        for (auto& line : ContactLog::journal)
            if (line.rfind("Zone.Trigger", 0) == 0) seen.push_back({frame, line});
        // Contact calls run in the fixed step, before the frame's updates.
        if (frame == 8) {
            EXPECT_EQ(ContactLog::journal.front(), "Zone.TriggerEnter:Mover") << frame;
        }
    }
    // Overlap while the ball's centre is in (3.75, 6.25): frames 8 to 12.
    std::vector<std::pair<int, std::string>> expected = {
        {8, "Zone.TriggerEnter:Mover"}, {9, "Zone.TriggerStay:Mover"},  {10, "Zone.TriggerStay:Mover"},
        {11, "Zone.TriggerStay:Mover"}, {12, "Zone.TriggerStay:Mover"}, {13, "Zone.TriggerExit:Mover"}};
    // The zone's near face is at z = 4 and the ball's radius is 0.25, hence 3.75. Frame 7 puts the
    // ball at 3.5, still outside, frame 8 at 4, and frame 13 at 6.5, outside again.
    EXPECT_EQ(seen, expected);
}

TEST_F(ContactTest, BothSidesHearTheTriggerAndABodyHearsItsChildren) {
    GameObject* carrier = GameObject::Create("Carrier");
    // The carrier has a body but no collider of its own, so whatever it hears comes through the
    // child's.
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    carrier->AddComponent<ContactLog>();
    GameObject* sensor = GameObject::Create("Sensor");
    sensor->transform()->SetParent(carrier->transform());
    sensor->transform()->SetLocalPosition({0, 0, 1});
    auto* s = sensor->AddComponent<SphereCollider>();
    s->SetRadius(0.5f);
    s->SetIsTrigger(true);
    sensor->AddComponent<ContactLog>();
    // The sensor spans z from 0.5 to 1.5 and the crate from 1.3 to 2.3, so they overlap by 0.2.
    Box("Crate", {0, 0, 1.8f}, {1, 1, 1})->AddComponent<ContactLog>();
    Steps();
    EXPECT_EQ(ContactLog::Count("Sensor.TriggerEnter:Crate"), 1);
    EXPECT_EQ(ContactLog::Count("Carrier.TriggerEnter:Crate"), 1);
    // The crate is told of the collider's own object, not of the body that carries it.
    EXPECT_EQ(ContactLog::Count("Crate.TriggerEnter:Sensor"), 1);
    EXPECT_EQ(s->attachedRigidbody(), carrier->GetComponent<Rigidbody>());
    // The sensor rides with its body.
    ContactLog::Clear();
    // Only the parent is moved. The sensor's centre follows to z = -2, well clear of the crate.
    carrier->transform()->SetPosition({0, 0, -3});
    Steps(2);
    EXPECT_EQ(ContactLog::Count("Sensor.TriggerExit:Crate"), 1);
    EXPECT_EQ(ContactLog::Count("Carrier.TriggerExit:Crate"), 1);
}

TEST_F(ContactTest, EnablingAroundABodyEntersAndDisablingOrDestroyingExits) {
    GameObject* zone = Zone("Zone", {0, 0, 0}, {2, 2, 2});
    GameObject* mover = Mover("Mover", {0, 0, 0});
    Steps();
    ASSERT_EQ(ContactLog::Count("Zone.TriggerEnter:Mover"), 1);

    // Disabling the trigger's collider: exit at once, for both sides.
    ContactLog::Clear();
    zone->GetComponent<Collider>()->SetEnabled(false);
    // No step has run since the collider was disabled, so the exits come from SetEnabled itself,
    // the zone's first.
    EXPECT_EQ(ContactLog::journal,
              (std::vector<std::string>{"Zone.TriggerExit:Mover", "Mover.TriggerExit:Zone"}));
    Steps();
    EXPECT_EQ(ContactLog::Count("Zone.TriggerStay:Mover"), 0);

    // Enabling it again around the body: enter at the next fixed step.
    ContactLog::Clear();
    zone->GetComponent<Collider>()->SetEnabled(true);
    // Enabling raises nothing by itself; the overlap is found in the next step.
    EXPECT_TRUE(ContactLog::journal.empty());
    Steps();
    EXPECT_EQ(ContactLog::Count("Zone.TriggerEnter:Mover"), 1);

    // Deactivating the body's object; then activating it.
    ContactLog::Clear();
    mover->SetActive(false);
    // Deactivating the whole object also ends the contact at once, without a step.
    EXPECT_EQ(ContactLog::Count("Zone.TriggerExit:Mover"), 1);
    mover->SetActive(true);
    Steps();
    EXPECT_EQ(ContactLog::Count("Zone.TriggerEnter:Mover"), 1);

    // Destroying the body: one exit when the destroy takes effect at the end of the frame.
    ContactLog::Clear();
    Destroy(mover);
    Steps();
    EXPECT_EQ(ContactLog::Count("Zone.TriggerExit:Mover"), 1);
    ContactLog::Clear();
    Steps(3);
    // Once the exit has been given, no stay or second exit may follow for the destroyed body.
    EXPECT_TRUE(ContactLog::journal.empty());
}

TEST_F(ContactTest, StaticCollidersNeverRaiseContacts) {
    Zone("Zone", {0, 0, 0}, {2, 2, 2});
    // All three boxes overlap one another, but none has a Rigidbody.
    Box("Crate", {0, 0, 0}, {1, 1, 1})->AddComponent<ContactLog>();
    Box("Other", {0, 0, 0.5f}, {1, 1, 1})->AddComponent<ContactLog>();
    Steps(3);
    EXPECT_TRUE(ContactLog::journal.empty());
}

TEST_F(ContactTest, ACharacterControllerWalksIntoAndOutOfATrigger) {
    Floor();
    Zone("Pickup", {0, 0.5f, 3}, {1, 1, 1});
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 0.1f, 0});
    auto* cc = player->AddComponent<CharacterController>();
    cc->SetCenter({0, 1, 0});
    cc->SetRadius(0.4f);
    player->AddComponent<ContactLog>();
    // -1 marks a call that never came, and fails the checks below. A second enter or exit would
    // overwrite the first.
    int enteredAt = -1, exitedAt = -1;
    for (int frame = 0; frame < 60; ++frame) {
        // The downward part keeps the controller on the floor while it advances 0.15 a frame.
        cc->Move({0, -0.2f, 0.15f});
        ContactLog::Clear();
        Steps();
        if (ContactLog::Count("Pickup.TriggerEnter:Player")) enteredAt = frame;
        if (ContactLog::Count("Pickup.TriggerExit:Player")) exitedAt = frame;
    }
    // The capsule (radius 0.4) reaches the zone (z from 2.5 to 3.5) at z = 2.1 and leaves at 3.9.
    EXPECT_NEAR(enteredAt, 2.1f / 0.15f, 1.5f);
    // These are frames 14 and 26. The allowance of 1.5 covers the position falling between frames
    // and the count starting at zero after the first move.
    EXPECT_NEAR(exitedAt, 3.9f / 0.15f, 1.5f);
    EXPECT_GT(player->transform()->position().z, 5.0f);  // the trigger did not block it
}

TEST_F(ContactTest, TheLayerMatrixAndIgnoredPairsSilenceContacts) {
    GameObject* zone = Zone("Zone", {0, 0, 0}, {2, 2, 2}, 8);
    GameObject* mover = Mover("Mover", {0, 0, 0});
    mover->SetLayer(10);
    Physics::IgnoreLayerCollision(8, 10);
    // Set as (8, 10) and read as (10, 8): the order of the layers does not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 8));
    EXPECT_EQ(Physics::GetLayerCollisionMask(8) & (1 << 10), 0);
    Steps(2);
    EXPECT_TRUE(ContactLog::journal.empty());
    // Moving the body onto a layer that collides: the pair appears.
    mover->SetLayer(11);
    Steps();
    EXPECT_EQ(ContactLog::Count("Zone.TriggerEnter:Mover"), 1);
    // Back on the ignored layer: the pair ends.
    ContactLog::Clear();
    mover->SetLayer(10);
    Steps();
    EXPECT_EQ(ContactLog::Count("Zone.TriggerExit:Mover"), 1);

    ContactLog::Clear();
    // The layers collide again, so in the next steps only the ignored pair can keep the contact
    // silent.
    Physics::IgnoreLayerCollision(8, 10, false);
    Collider* a = zone->GetComponent<Collider>();
    Collider* b = mover->GetComponent<Collider>();
    Physics::IgnoreCollision(a, b);
    // Ignoring a pair works both ways round as well.
    EXPECT_TRUE(Physics::GetIgnoreCollision(b, a));
    Steps(2);
    EXPECT_TRUE(ContactLog::journal.empty());
    Physics::IgnoreCollision(a, b, false);
    Steps();
    // Lifting the rule starts the contact afresh with an enter, although nothing has moved.
    EXPECT_EQ(ContactLog::Count("Zone.TriggerEnter:Mover"), 1);
}

TEST_F(ContactTest, AFallingBodyReportsCollisionWithNormalsPointsAndRelativeVelocity) {
    Floor()->AddComponent<ContactLog>();
    GameObject* ball = Ball("Ball", {0, 2, 0}, 0.5f);
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<ContactLog>();
    Steps(75);
    EXPECT_EQ(ContactLog::Count("Ball.CollisionEnter:Floor"), 1);
    EXPECT_EQ(ContactLog::Count("Floor.CollisionEnter:Ball"), 1);
    EXPECT_GT(ContactLog::Count("Ball.CollisionStay:Floor"), 10);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    // One enter for each side. The tests do not rely on which came first.
    ASSERT_EQ(ContactLog::collisions.size(), 2u);
    // A collision names the other party, so the one that mentions the floor is the ball's. Both
    // names are references into the log's vector and hold only while its elements stay in place.
    const Collision& onBall = ContactLog::collisions[0].gameObject->name() == "Floor"
                                  ? ContactLog::collisions[0]
                                  : ContactLog::collisions[1];
    const Collision& onFloor =
        &onBall == &ContactLog::collisions[0] ? ContactLog::collisions[1] : ContactLog::collisions[0];
    ASSERT_FALSE(onBall.contacts.empty());
    // The normal points towards the receiver: up for the ball, down for the floor.
    EXPECT_TRUE(Approximately(onBall.normal, {0, 1, 0}, 1e-3f));
    EXPECT_TRUE(Approximately(onFloor.normal, {0, -1, 0}, 1e-3f));
    EXPECT_NEAR(onBall.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_EQ(onBall.contacts[0].thisCollider, ball->GetComponent<Collider>());
    EXPECT_EQ(onBall.layer, 0);
    // The ball falls 1.5 m before it touches, and the square root of 2 * 9.81 * 1.5 is about 5.4.
    // The floor is at rest, so 0 - (-5.4) is positive.
    EXPECT_GT(onBall.relativeVelocity.y, 4.0f);  // floor minus ball: the ball came down at about 5.4 m/s
    EXPECT_EQ(onFloor.rigidbody, ball->GetComponent<Rigidbody>());

    ContactLog::Clear();
    // Lifts the ball well clear, so the next step finds the contact gone.
    ball->transform()->SetPosition({0, 5, 0});
    Steps();
    EXPECT_EQ(ContactLog::Count("Ball.CollisionExit:Floor"), 1);
}

TEST_F(ContactTest, IgnoredLayersAndPairsLetBodiesFallThrough) {
    GameObject* floor = Floor(8);
    GameObject* a = Ball("A", {-2, 1, 0}, 0.5f, 9);
    GameObject* b = Ball("B", {2, 1, 0}, 0.5f, 0);
    // C is the control: it shares B's layer but not its ignored pair, so it must land and rest at
    // its radius of 0.5.
    GameObject* c = Ball("C", {0, 1, 0}, 0.5f, 0);
    for (GameObject* go : {a, b, c}) go->AddComponent<Rigidbody>();
    Physics::IgnoreLayerCollision(8, 9);
    // B is on layer 0, which the layer rule above leaves alone, so only this pair lets it through.
    Physics::IgnoreCollision(floor->GetComponent<Collider>(), b->GetComponent<Collider>());
    Steps(50);
    EXPECT_LT(a->transform()->position().y, -2.0f);
    EXPECT_LT(b->transform()->position().y, -2.0f);
    EXPECT_NEAR(c->transform()->position().y, 0.5f, 0.02f);
}

}  // namespace
