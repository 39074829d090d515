// The behaviour machine's switches: by id, by event, the first state, duplicates and keep times.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "npc/ai/AIController.h"
#include "support/GameFixture.h"

using FSM::EuStateID;
using FSM::EuTransition;

namespace {

// A state that writes "+name" on enter and "-name" on quit, and maps the events it is given.
class NoteState : public FSM::FSMState {
  public:
    // The pairs go into the table in list order, which decides the result when an event appears
    // twice, because the first mapping wins. The state keeps only the pointer to the notes, so the
    // vector must outlive it.
    NoteState(EuStateID id, std::vector<std::string>* notes,
              std::vector<std::pair<EuTransition, EuStateID>> map = {})
        : notes_(notes) {
        m_euStateID = id;
        for (auto [t, s] : map) AddTransition(t, s);
    }
    // The base class does its own entering first and the note comes last. Entering eu_attack
    // appends "+eu_attack", so the order of the notes is the order of the switches.
    void EnterState(BaseEntity* npc) override {
        FSMState::EnterState(npc);
        notes_->push_back("+" + EnumToString(m_euStateID));
    }
    void QuitState(BaseEntity* npc) override {
        FSMState::QuitState(npc);
        notes_->push_back("-" + EnumToString(m_euStateID));
    }
    // Act and Reason stay empty so that a state never leaves on its own; each switch in these
    // tests comes from a call the test makes.
    void Act(BaseEntity*, BaseEntity*) override {}
    void Reason(BaseEntity*, BaseEntity*) override {}

  private:
    std::vector<std::string>* notes_;
};

// Builds a machine of four recording states that share one list of notes. Ids left out here, such
// as eu_patrol and eu_stand_alone, serve as the missing states, so adding one to SetUp changes
// what several tests prove.
class StateMachineTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        npc = engine::GameObject::Create("npc")->AddComponent<AIController>();
        // Pursuit first (current, never entered), then stand idle and attack.
        Add(EuStateID::eu_persuit, {{EuTransition::eu_ready_to_attack, EuStateID::eu_attack},
                                    {EuTransition::eu_lost_player, EuStateID::eu_patrol}});
        // Has no mappings of its own, so only the events shared by every state lead anywhere from
        // here.
        Add(EuStateID::eu_stand_idle);
        Add(EuStateID::eu_attack, {{EuTransition::eu_saw_player, EuStateID::eu_persuit},
                                   {EuTransition::eu_no_health, EuStateID::eu_dead}});
        Add(EuStateID::eu_dead);
    }
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
    // machine then owns the state.
    FSM::FSMState* Add(EuStateID id, std::vector<std::pair<EuTransition, EuStateID>> map = {}) {
        auto state = std::make_unique<NoteState>(id, &notes, std::move(map));
        FSM::FSMState* raw = state.get();
        npc->AddState(std::move(state));
        return raw;
    }
    AIController* npc = nullptr;
    std::vector<std::string> notes;
};

TEST_F(StateMachineTest, FirstStateIsCurrentWithoutBeingEntered) {
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_persuit);
    ASSERT_NE(npc->CurrentState(), nullptr);
    EXPECT_EQ(npc->CurrentState()->StateID(), EuStateID::eu_persuit);
    EXPECT_TRUE(notes.empty());
    // A listed state that was never entered reports 0 even while it is current; a state that is
    // not listed reports -1.
    EXPECT_EQ(npc->GetStateKeepingTime(EuStateID::eu_persuit), 0);
}

TEST_F(StateMachineTest, SwitchesByIdAndByEvent) {
    // One switch and its expected result. byEvent picks which of trans and id is used; the other
    // is left as {} and never read. The notes hold only what the switch itself writes, in order.
    struct Case {
        const char* what;
        EuStateID start;
        bool byEvent;
        EuTransition trans;
        EuStateID id;
        EuStateID after;
        std::vector<std::string> notes;
        bool logsMissing;
    };
    // A target that is not listed is logged, while a null target, a null event, an unmapped event
    // or the current id passes silently. For example, eu_lost_player maps pursuit to eu_patrol,
    // which SetUp never adds: the machine stays in eu_persuit, writes no notes and logs the miss.
    const std::vector<Case> cases = {
        {"id to a listed state",
         EuStateID::eu_persuit,
         false,
         {},
         EuStateID::eu_attack,
         EuStateID::eu_attack,
         {"-eu_persuit", "+eu_attack"},
         false},
        {"id of the current state does nothing",
         EuStateID::eu_attack,
         false,
         {},
         EuStateID::eu_attack,
         EuStateID::eu_attack,
         {},
         false},
        {"null id does nothing",
         EuStateID::eu_attack,
         false,
         {},
         EuStateID::eu_null_stateID,
         EuStateID::eu_attack,
         {},
         false},
        {"unlisted id is logged",
         EuStateID::eu_attack,
         false,
         {},
         EuStateID::eu_stand_alone,
         EuStateID::eu_attack,
         {},
         true},
        {"unlisted patrol id is logged",
         EuStateID::eu_attack,
         false,
         {},
         EuStateID::eu_patrol,
         EuStateID::eu_attack,
         {},
         true},
        {"mapped event",
         EuStateID::eu_persuit,
         true,
         EuTransition::eu_ready_to_attack,
         {},
         EuStateID::eu_attack,
         {"-eu_persuit", "+eu_attack"},
         false},
        {"event the state does not map",
         EuStateID::eu_stand_idle,
         true,
         EuTransition::eu_no_health,
         {},
         EuStateID::eu_stand_idle,
         {},
         false},
        {"mapped to a state not listed",
         EuStateID::eu_persuit,
         true,
         EuTransition::eu_lost_player,
         {},
         EuStateID::eu_persuit,
         {},
         true},
        {"null event",
         EuStateID::eu_attack,
         true,
         EuTransition::eu_null_transition,
         {},
         EuStateID::eu_attack,
         {},
         false},
        {"shared event mapped by every state to an unlisted state",
         EuStateID::eu_stand_idle,
         true,
         EuTransition::eu_radio_work,
         {},
         EuStateID::eu_stand_idle,
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one machine, so each begins by entering its own start state. That writes
        // notes too, which is why they are cleared before the switch under test.
        npc->EnterState(c.start);
        notes.clear();
        // Made anew for each row and only after the start state is entered, so a line logged by an
        // earlier row cannot satisfy this one.
        engine::LogCapture log;
        if (c.byEvent)
            npc->ExecuteTransition(c.trans);
        else
            npc->ExecuteTransition(c.id);
        EXPECT_EQ(npc->CurrentStateID(), c.after);
        EXPECT_EQ(npc->CurrentState()->StateID(), c.after);
        // The vectors are compared in order, so the old state has to quit before the new one
        // enters.
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(log.Contains("NOT EXIST STATE "), c.logsMissing);
    }
}

TEST_F(StateMachineTest, MissingStateLogLineNamesTheId) {
    engine::LogCapture log;
    // Two misses in a row under one capture: the first must not keep the second from being logged
    // under its own name.
    npc->ExecuteTransition(EuStateID::eu_stand_alone);
    npc->ExecuteTransition(EuStateID::eu_escort);
    EXPECT_TRUE(log.Contains("NOT EXIST STATE eu_stand_alone"));
    EXPECT_TRUE(log.Contains("NOT EXIST STATE eu_escort"));
}

// EnterState differs from ExecuteTransition with an id, which ignores the current state: here the
// state quits and enters again.
TEST_F(StateMachineTest, EnterStateReentersTheCurrentState) {
    npc->EnterState(EuStateID::eu_attack);
    notes.clear();
    npc->EnterState(EuStateID::eu_attack);
    EXPECT_EQ(notes, (std::vector<std::string>{"-eu_attack", "+eu_attack"}));
    notes.clear();
    npc->EnterState(EuStateID::eu_speak);  // not listed: nothing, no log
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_attack);
}

TEST_F(StateMachineTest, DuplicateIdKeepsTheFirstState) {
    // The pointer is kept because both states carry the same id, so comparing ids could not tell
    // which of them stayed.
    FSM::FSMState* first = npc->GetState(EuStateID::eu_dead);
    npc->AddState(std::make_unique<NoteState>(EuStateID::eu_dead, &notes));
    npc->AddState(nullptr);
    EXPECT_EQ(npc->GetState(EuStateID::eu_dead), first);
}

TEST_F(StateMachineTest, DeletingTheCurrentStateKeepsTheMachineSound) {
    npc->EnterState(EuStateID::eu_attack);
    // The current state must remain usable after its deletion: the eu_saw_player event below still
    // finds its way to eu_persuit through the mapping of the deleted attack state. Deleting
    // eu_dead, which is not current, simply makes the lookup return null.
    npc->DeleteState(EuStateID::eu_attack);
    ASSERT_NE(npc->CurrentState(), nullptr);
    EXPECT_EQ(npc->CurrentState()->StateID(), EuStateID::eu_attack);
    npc->DeleteState(EuStateID::eu_dead);
    EXPECT_EQ(npc->GetState(EuStateID::eu_dead), nullptr);
    npc->ExecuteTransition(EuTransition::eu_saw_player);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_persuit);
}

TEST_F(StateMachineTest, KeepTimeCountsRealTimeOfTheCurrentEntry) {
    EXPECT_EQ(npc->GetStateKeepingTime(EuStateID::eu_wander), -1);
    npc->ExecuteTransition(EuStateID::eu_attack);
    engine::Time::SetTimeScale(0);  // real time runs on while game time stands
    // One second passes at time scale 0, so a keep time measured in game time would still read 0
    // instead of about 1.
    Seconds(1.0f);
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(npc->GetStateKeepingTime(EuStateID::eu_attack), 1.0f, 0.05f);
    EXPECT_EQ(npc->GetStateKeepingTime(EuStateID::eu_stand_idle), 0);
    npc->ExecuteTransition(EuStateID::eu_dead);
    // Leaving a state sets its keep time back to 0 rather than freezing it at the last value.
    EXPECT_EQ(npc->GetStateKeepingTime(EuStateID::eu_attack), 0);
}

TEST(StateTableTest, SharedEventsStayAndFirstMappingWins) {
    std::vector<std::string> notes;
    // The list tries to override a shared event, maps eu_no_health twice and uses the null event
    // and the null state. eu_radio_work keeps its shared target because that mapping is already
    // there when the pairs are added; eu_no_health keeps eu_dead, the first of its two.
    NoteState state(EuStateID::eu_attack, &notes,
                    {{EuTransition::eu_radio_work, EuStateID::eu_dead},
                     {EuTransition::eu_no_health, EuStateID::eu_dead},
                     {EuTransition::eu_no_health, EuStateID::eu_persuit},
                     {EuTransition::eu_null_transition, EuStateID::eu_dead},
                     {EuTransition::eu_lost_player, EuStateID::eu_null_stateID}});
    EXPECT_EQ(state.GetOutPutState(EuTransition::eu_radio_work), EuStateID::eu_be_attracted_by_radio);
    EXPECT_EQ(state.GetOutPutState(EuTransition::eu_meet_poison_cigarette), EuStateID::eu_lost_move_capacity);
    EXPECT_EQ(state.GetOutPutState(EuTransition::eu_look_fight_state), EuStateID::eu_happen_fight);
    EXPECT_EQ(state.GetOutPutState(EuTransition::eu_no_health), EuStateID::eu_dead);
    EXPECT_EQ(state.GetOutPutState(EuTransition::eu_lost_player), EuStateID::eu_null_stateID);
    // After the delete the event leads to the null state, so the refused second mapping to
    // eu_persuit was dropped and not kept in reserve.
    state.DeleteTransition(EuTransition::eu_no_health);
    EXPECT_EQ(state.GetOutPutState(EuTransition::eu_no_health), EuStateID::eu_null_stateID);
}

TEST_F(GameTest, RigidbodyFreezesAreRestored) {
    auto* body = engine::GameObject::Create("npc")->AddComponent<engine::Rigidbody>();
    // The starting value 16 differs from 0 and from both frozen values, so a reset that wrote a
    // fixed value instead of the saved one would show. The second round checks that the value is
    // saved again for the full freeze.
    body->SetConstraints(16);
    std::vector<std::string> notes;
    NoteState state(EuStateID::eu_attack, &notes);
    state.SetRigidbody(body);
    EXPECT_EQ(body->constraints(), 116);
    state.ResetRigidbody(body);
    EXPECT_EQ(body->constraints(), 16);
    state.SetRigidbodyFreezeAll(body);
    EXPECT_EQ(body->constraints(), 126);
    state.ResetRigidbody(body);
    EXPECT_EQ(body->constraints(), 16);
}

}  // namespace
