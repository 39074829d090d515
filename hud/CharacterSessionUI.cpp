/*
 * Drives a conversation from SetTask, which pauses the level and fills the stage, through one
 * ShowNextLine per tap to EndSession, which undoes both and runs the caller's action. Awake has to
 * run first, since it creates the stage and the SessionMgr the other methods use. Scene objects
 * are held through handles and looked up at each use, so a missing bubble or model drops only its
 * own part. The action sits in one of two slots: pending during the conversation, or held after
 * GiveWayToLevelEnd until a revive.
 */
#include "hud/CharacterSessionUI.h"

#include "characters/animation/AnimControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/dialog/TypewriterEffect.h"
#include "foundation/screens/UILogic.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/tables/TablePath.h"
#include "levels/GameMgr.h"
#include "menus/fitting/MyWidgetScale.h"
#include "npc/NPCPool.h"
#include "npc/ai/AIController.h"
#include "npc/group/AIGroup.h"

namespace {

// Local height and depth on the stage, the same for both models; ArrangeStage varies only x
// between speaking and waiting.
constexpr float kModelHeight = -1.87f;
constexpr float kModelDepth = 3;

engine::GameObject* ObjectOf(const engine::Component* c) {
    return c ? c->gameObject() : nullptr;
}

}  // namespace

void CharacterSessionUI::Awake() {
    instance = this;
    if (auto stage = engine::Prefab::Load("Model/SessionDisplay"))
        _objDisplayRoot = engine::Instantiate(*stage, {0, 0, 0}, engine::Quaternion::identity());
    else
        engine::Log::Error("no conversation stage Model/SessionDisplay");

    engine::Transform* root = transform();
    // Fills the three handles of one bubble. Without the bubble they stay empty, which Update and
    // ShowNextLine check for.
    auto bindBubble = [](engine::Transform* bubble, engine::Handle<engine::UILabel>& lab,
                         engine::Handle<TypewriterEffect>& effect, engine::Handle<engine::Transform>& pos) {
        if (!bubble) return;
        lab = bubble->gameObject()->GetComponent<engine::UILabel>();
        effect = bubble->gameObject()->GetComponent<TypewriterEffect>();
        pos = bubble->Find("bg/nextPos");
    };
    bindBubble(root->FindDeep("SessionA"), m_labHintA, hintEffectA, trsPosA);
    bindBubble(root->FindDeep("SessionB"), m_labHintB, hintEffectB, trsPosB);
    // The click handlers capture a handle instead of this, so a tap that arrives after the screen
    // is destroyed does nothing.
    engine::Handle<CharacterSessionUI> self(this);
    auto next = [self](engine::GameObject*) {
        if (CharacterSessionUI* s = self.Get()) s->OnClickNext();
    };
    if (engine::Transform* arrow = root->FindDeep("SpriteNext")) {
        m_objNextBtn = arrow->gameObject();
        engine::UIEventListener::Get(arrow->gameObject())->onClick = next;
    }
    if (engine::Transform* area = root->FindDeep("ClickArea"))
        engine::UIEventListener::Get(area->gameObject())->onClick = next;

    m_oGameMgr = GameMgr::GetInstance();
    m_oSessionMgr = std::make_unique<SessionMgr>();

    if (engine::GameObject* stage = _objDisplayRoot.Get()) {
        if (engine::GameObject* player = NPCPool::CreatePlayerModel()) {
            player->transform()->SetParent(stage->transform(), false);
            // Only the stage's camera draws the model.
            player->SetLayerRecursively(STAGE_LAYER);
            _objPlayerModel = player;
            _animPlayer = player->GetComponent<AnimControl>();
            if (AnimControl* anim = _animPlayer.Get())
                anim->PlayToLastFrame(EuCharacterAnim::eu_prisoner_stand_holdthechest);
        }
        // The stage stays hidden until SetTask shows it, and the player's model, being its child,
        // is hidden with it.
        stage->SetActive(false);
    }
}

void CharacterSessionUI::OnDestroy() {
    // The static handle is cleared only while it still points here, so a newer screen that has
    // taken it over stays reachable. The stage was instantiated as an object of its own and so has
    // to be destroyed separately.
    if (instance.Get() == this) instance.Reset();
    if (engine::GameObject* stage = _objDisplayRoot.Get()) engine::Destroy(stage);
}

void CharacterSessionUI::Update() {
    // The arrow follows whichever bubble speaks.
    engine::UILabel* label = (_bHintA ? m_labHintA : m_labHintB).Get();
    engine::Transform* anchor = (_bHintA ? trsPosA : trsPosB).Get();
    engine::GameObject* arrow = m_objNextBtn.Get();
    if (!label || !anchor || !arrow) return;
    // Adds the local positions of the anchor, its parent bg and the bubble: x values of 10, 40 and
    // -200 give -150. The sum is in the space of the bubble's parent, so the arrow must share that
    // parent, and scale or rotation of the bubble is not counted.
    engine::Vector3 p = anchor->localPosition() + label->transform()->localPosition();
    if (engine::Transform* bg = anchor->parent()) p = p + bg->localPosition();
    arrow->transform()->SetLocalPosition(p);
}

void CharacterSessionUI::SetTask(int groupId, int taskId, ActionDelegate action) {
    if (GameMgr* mgr = m_oGameMgr.Get()) mgr->SetPauseState();
    if (engine::GameObject* stage = _objDisplayRoot.Get()) stage->SetActive(true);
    PutNpcOnStage(groupId);
    // Both bubbles are emptied and switched on here; ArrangeStage then leaves only the speaker's
    // visible.
    for (engine::UILabel* lab : {m_labHintA.Get(), m_labHintB.Get()}) {
        if (!lab) continue;
        lab->SetText("");
        UILogic::ActiveUI(lab->gameObject(), true);
    }
    // Kept before the first line, so that a conversation that ends at once still runs it.
    if (!action) engine::Log::Info("ACT IS NULL");
    m_SessionCompleteDelegate = std::move(action);
    // The id is checked before BeginDialog, so an unknown one goes straight to EndSession, which
    // also lifts the pause set above.
    if (!m_oSessionMgr->GetSession(taskId)) {
        engine::Log::Warning("no dialog " + std::to_string(taskId) + " in " +
                             QDX_DATA_TABLE::TablePath(SessionMgr::TABLE_NAME));
        EndSession();
        return;
    }
    m_oSessionMgr->BeginDialog(taskId, nullptr);
    ShowNextLine();
}

void CharacterSessionUI::OnClickNext() {
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Play(EuAudioType::eu_click_btn);
    ShowNextLine();
}

void CharacterSessionUI::ShowNextLine() {
    if (m_oSessionMgr->IsCompleteSession()) {
        EndSession();
        return;
    }
    // The speaker is read before Say, so that bubble and text belong to the same line even if Say
    // moves the dialogue on. With two lines, SetTask shows the first, one tap shows the second and
    // the next tap ends the session.
    bool playerSpeaks = m_oSessionMgr->IsPlayerDialog();
    ArrangeStage(playerSpeaks);
    std::string line = m_oSessionMgr->Say();
    engine::UILabel* lab = (playerSpeaks ? m_labHintA : m_labHintB).Get();
    TypewriterEffect* effect = (playerSpeaks ? hintEffectA : hintEffectB).Get();
    if (lab) lab->SetText(line);
    if (effect) effect->Reset(line);
    _bHintA = playerSpeaks;
}

void CharacterSessionUI::PutNpcOnStage(int groupId) {
    if (engine::GameObject* old = _objNpcModel.Get()) engine::Destroy(old);
    // Cleared before the early returns below, so a conversation without a group or model cannot
    // move or animate the previous NPC.
    _objNpcModel.Reset();
    _animNpc.Reset();
    GameMgr* mgr = m_oGameMgr.Get();
    AIGroup* group = mgr ? mgr->GetGroupNPC(groupId) : nullptr;
    engine::GameObject* stage = _objDisplayRoot.Get();
    if (!group || !stage) return;  // the conversation goes on with the player's model alone
    // The group's first member shows who speaks.
    const std::vector<AIController*> members = group->Members();
    // An empty group or a null first member falls back to eu_police1, so a group that exists still
    // gets a character type to build.
    const EuCharacter kind =
        !members.empty() && members.front() ? members.front()->m_euCharacterType : EuCharacter::eu_police1;
    engine::GameObject* model = NPCPool::CreateCharacterEntity(kind);
    if (!model) return;
    model->transform()->SetParent(stage->transform(), false);
    model->SetLayerRecursively(STAGE_LAYER);
    _objNpcModel = model;
    _animNpc = model->GetComponent<AnimControl>();
}

float CharacterSessionUI::StageHalfWidth() {
    // An adapted x of 1.2 gives 1.8, which puts the speaking player at -1.8 and the speaking NPC
    // at 1.8.
    return MyWidgetScale::InitAdaptedX() * 1.5f;
}

// The silent model is moved far to the side and not deactivated, so its object and animation stay
// active until its next line.
void CharacterSessionUI::ArrangeStage(bool playerSpeaks) {
    float a = StageHalfWidth();
    UILogic::ActiveUI(ObjectOf(m_labHintA.Get()), playerSpeaks);
    UILogic::ActiveUI(ObjectOf(m_labHintB.Get()), !playerSpeaks);
    engine::GameObject* player = _objPlayerModel.Get();
    engine::GameObject* npc = _objNpcModel.Get();
    if (playerSpeaks) {
        if (player) player->transform()->SetLocalPosition({-a, kModelHeight, kModelDepth});
        if (AnimControl* anim = _animPlayer.Get())
            anim->PlayToLastFrame(EuCharacterAnim::eu_prisoner_stand_holdthechest);
        if (npc) npc->transform()->SetLocalPosition({OUT_OF_VIEW_X, kModelHeight, kModelDepth});
    } else {
        if (player) player->transform()->SetLocalPosition({OUT_OF_VIEW_X, kModelHeight, kModelDepth});
        if (npc) npc->transform()->SetLocalPosition({a, kModelHeight, kModelDepth});
        // The NPC's idle pose changes at random between its lines.
        if (AnimControl* anim = _animNpc.Get())
            anim->PlayAnim(engine::Random::Range(0, 1000) % 2 == 1
                               ? EuCharacterAnim::eu_prisoner_stand_holdthechest
                               : EuCharacterAnim::eu_prisoner_stand_standard);
    }
    // The angles lie 20 degrees to either side of 180, so the two models are turned by equal
    // amounts in opposite directions.
    if (player) player->transform()->SetLocalEulerAngles({0, 160, 0});
    if (npc) npc->transform()->SetLocalEulerAngles({0, 200, 0});
}

void CharacterSessionUI::EndSession() {
    if (GameMgr* mgr = m_oGameMgr.Get()) mgr->SetRunResume();
    if (engine::GameObject* npc = _objNpcModel.Get()) engine::Destroy(npc);
    _objNpcModel.Reset();
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveCharacterSessionUI();
    if (engine::GameObject* stage = _objDisplayRoot.Get()) stage->SetActive(false);
    if (m_SessionCompleteDelegate) {
        // The action runs last, from a local, because it may call SetTask itself: by then this
        // conversation is fully closed, and clearing the member afterwards would wipe out the
        // follow-up's action.
        ActionDelegate act = std::move(m_SessionCompleteDelegate);
        m_SessionCompleteDelegate = nullptr;
        act();
    }
}

bool CharacterSessionUI::IsOpen() const {
    return gameObject()->activeInHierarchy();
}

void CharacterSessionUI::GiveWayToLevelEnd() {
    if (!IsOpen()) return;
    // The action changes slots before EndSession, which then finds nothing pending and closes the
    // screen without running it.
    m_HeldCompleteDelegate = std::move(m_SessionCompleteDelegate);
    m_SessionCompleteDelegate = nullptr;
    EndSession();
}

void CharacterSessionUI::FinishOnRevive() {
    if (!m_HeldCompleteDelegate) return;
    ActionDelegate act = std::move(m_HeldCompleteDelegate);
    // Moving need not leave the member empty, so it is set to null; a second revive then finds
    // nothing to run.
    m_HeldCompleteDelegate = nullptr;
    act();
}

void CharacterSessionUI::HideTaskHint() {
    // The stage, the dialogue's position and the pending action are left as they are, so this does
    // not count as ending the conversation.
    if (GameMgr* mgr = m_oGameMgr.Get()) mgr->SetRunResume();
    for (engine::UILabel* lab : {m_labHintA.Get(), m_labHintB.Get()})
        if (lab) lab->SetText("");
}

void CharacterSessionUI::Register() {
    engine::TypeBuilder<CharacterSessionUI>("CharacterSessionUI");
}
