#include "foundation/dialog/TypewriterEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIText.h"

namespace {

int CharacterCount(const std::string& text) {
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        engine::UIText::NextCodepoint(text, i);
        ++count;
    }
    return count;
}

}  // namespace

float TypewriterEffect::Reset(const std::string& str) {
    if (!mReset) {
        mReset = true;
        m_bEndEffect = false;
        // The first character shows at once, timed with the old speed.
        Update();
    }
    int length = CharacterCount(str);
    if (length <= 40) {
        charsPerSecond = 40;
        return static_cast<float>(length) / 40.0f;
    }
    charsPerSecond = length;
    return 1.0f;
}

void TypewriterEffect::Update() {
    if (m_bEndEffect) return;
    if (mReset) {
        mReset = false;
        mOffset = 0;
        mNextChar = 0;
        mLabel = GetComponent<engine::UILabel>();
        mText = mLabel ? mLabel->processedText() : std::string();
        if (mText.empty()) return;
    }
    engine::UILabel* label = mLabel.Get();
    if (!label) return;
    int length = static_cast<int>(mText.size());
    float now = engine::Time::realtimeSinceStartup();
    // The first character is due now; each later one a delay after the one before, so a slow frame
    // shows every character that fell due during it.
    if (mOffset == 0) mNextChar = std::max(mNextChar, now);
    int shown = mOffset;
    while (mOffset < length && mNextChar <= now) {
        charsPerSecond = std::max(1, charsPerSecond);
        float delay = 1.0f / static_cast<float>(charsPerSecond);
        char c = mText[mOffset];
        if (c == '.' || c == '\n' || c == '!' || c == '?') delay *= 4.0f;
        engine::UIText::ParseSymbol(mText, mOffset);
        mNextChar += delay;
        // One whole character (a UTF-8 sequence) more.
        size_t next = static_cast<size_t>(mOffset);
        if (next < mText.size()) engine::UIText::NextCodepoint(mText, next);
        mOffset = static_cast<int>(std::min(next, mText.size()));
    }
    if (mOffset != shown) label->SetText(mText.substr(0, mOffset));
    if (mOffset >= length) m_bEndEffect = true;
}

void TypewriterEffect::Register() {
    engine::TypeBuilder<TypewriterEffect>("TypewriterEffect")
        .Attr("charsPerSecond", &TypewriterEffect::charsPerSecond);
}
