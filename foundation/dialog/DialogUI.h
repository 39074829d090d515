#pragma once
// The story dialog: a full-screen text box over a paused level; a tap shows the next line, OK (shown
// once the last line is out) resumes the level, closes the dialog and calls the completion action.
#include <memory>

#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "foundation/common/Delegates.h"
#include "foundation/dialog/SessionMgr.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class GameMgr;

class DialogUI : public UILogic {
  public:
    static DialogUI* GetInstance() { return _instance.Get(); }

    // Pauses the level and shows the first line of conversation `taskId`; `action` runs on OK, which
    // shows once the conversation has been said (at once for one the table lacks).
    void SetTask(int taskId, ActionDelegate action);
    void ShowOkBtn();
    void HideTaskHint();
    void OnBtnClick(BaseButton* obj) override;

    void Awake() override;
    void OnDestroy() override;

    static void Register();

  private:
    static inline engine::Handle<DialogUI> _instance;
    RESET_WITH_ENGINE(_instance);
    engine::Handle<engine::UILabel> m_labTaskHint;
    std::unique_ptr<SessionMgr> m_oSessionMgr;
    engine::Handle<GameMgr> m_oGameMgr;
    engine::Handle<engine::GameObject> _objBtnOK;
    ActionDelegate m_SessionCompleteDelegate;
};
