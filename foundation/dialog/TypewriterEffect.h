#pragma once
// Reveals a label's text character by character on real time: 40 characters a second for short texts,
// one second in all for longer ones; stops four times longer after '.', '!', '?' and line feeds, and
// steps over colour markup in one go.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UILabel;
}

class TypewriterEffect : public engine::Component {
  public:
    int charsPerSecond = 40;

    // Restarts the reveal of the label's current text; returns its length in seconds.
    float Reset(const std::string& str);
    void Update() override;

    bool IsEnd() const { return m_bEndEffect; }

    static void Register();

  private:
    engine::Handle<engine::UILabel> mLabel;
    std::string mText;    // the full text, markup kept
    int mOffset = 0;      // bytes of mText shown
    float mNextChar = 0;  // real time since start-up of the next character
    bool mReset = false;
    bool m_bEndEffect = false;
};
