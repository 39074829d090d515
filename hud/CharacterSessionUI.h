#pragma once
// Stands in for the conversation screen until the in-level interface issue builds it: its type, its
// instance and the conversation it was asked to start.
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/common/Delegates.h"
#include "foundation/screens/UILogic.h"

class CharacterSessionUI : public UILogic {
  public:
    static CharacterSessionUI* GetInstance() { return _instance.Get(); }

    void Awake() override {
        _instance = this;
        m_euUIType = EuUIType::eu_character_session_ui;
    }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }
    void SetTask(int /*groupId*/, int taskId, ActionDelegate /*action*/) { m_iTaskId = taskId; }

    int m_iTaskId = 0;

    static void Register() { engine::TypeBuilder<CharacterSessionUI>("CharacterSessionUI").Base<UILogic>(); }

  private:
    static inline engine::Handle<CharacterSessionUI> _instance;
};
