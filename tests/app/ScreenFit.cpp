#include "app/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITouchCollider.h"
#include "engine/ui/UIWidget.h"

namespace cellblock_test {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kSlack = 2;  // screen pixels

struct Box {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    void Add(Vector2 p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    float width() const { return right - left; }
    float height() const { return top - bottom; }
};

std::string Describe(const Box& b) {
    std::ostringstream s;
    s << "[" << std::lround(b.left) << "," << std::lround(b.bottom) << " .. " << std::lround(b.right) << ","
      << std::lround(b.top) << "]";
    return s.str();
}

// A rectangle in an object's space, on screen.
Box OnScreen(const engine::Transform* t, float l, float b, float r, float top) {
    Box box;
    for (Vector3 p : {Vector3{l, b, 0}, Vector3{l, top, 0}, Vector3{r, top, 0}, Vector3{r, b, 0}})
        box.Add(engine::UICamera::WorldToScreen(t->TransformPoint(p)));
    return box;
}

Box OnScreen(const engine::UIWidget* w) {
    float l, b, r, t;
    w->LocalRect(&l, &b, &r, &t);
    return OnScreen(w->transform(), l, b, r, t);
}

// Where the window draws a label's text: aligned across its rectangle, centred up and down.
Box TextOnScreen(const engine::UILabel* label) {
    float l, b, r, t;
    label->LocalRect(&l, &b, &r, &t);
    const Vector2 size = label->printedSize();
    float x0 = (l + r - size.x) / 2;
    if (label->effectiveAlignment() == engine::UILabel::Alignment::Left) x0 = l;
    if (label->effectiveAlignment() == engine::UILabel::Alignment::Right) x0 = r - size.x;
    const float y0 = (b + t - size.y) / 2;
    return OnScreen(label->transform(), x0, y0, x0 + size.x, y0 + size.y);
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack &&
           inner.bottom >= outer.bottom - kSlack && inner.top <= outer.top + kSlack;
}

// The copy of the screen an object belongs to, or null.
const engine::Transform* CopyOf(const engine::Transform* t, const std::regex& name) {
    for (; t; t = t->parent())
        if (std::regex_match(t->gameObject()->name(), name)) return t;
    return nullptr;
}

// The tutorial overlay dims the whole screen on purpose and lifts the one widget it teaches.
bool InGuide(const engine::Transform* t) {
    for (; t; t = t->parent())
        if (t->gameObject()->name() == "TutorialPanel(Clone)") return true;
    return false;
}

int CountCopies(const engine::Transform* t, const std::regex& name) {
    if (!t->gameObject()->activeInHierarchy()) return 0;
    if (std::regex_match(t->gameObject()->name(), name)) return 1;
    int n = 0;
    for (const engine::Transform* child : t->children()) n += CountCopies(child, name);
    return n;
}

std::string RelativePath(const engine::Transform* t, const engine::Transform* copy) {
    std::string path;
    for (; t && t != copy; t = t->parent()) path = "/" + t->gameObject()->name() + path;
    return path.empty() ? "(root)" : path.substr(1);
}

// Widgets in a clipping panel show only what the panel lets through: the panel decides.
bool Clipped(const engine::UIWidget* w) {
    for (const engine::Transform* t = w->transform(); t; t = t->parent()) {
        auto* panel = t->gameObject()->GetComponent<engine::UIPanel>();
        if (panel && panel->isActiveAndEnabled() && panel->hasClipping()) return true;
    }
    return false;
}

bool Shown(const engine::UIWidget* w) {
    return w->isActiveAndEnabled() && w->isVisible() && w->finalAlpha() > 0.02f;
}

std::string Blank(const std::string& s) {
    return s.find_first_not_of(" \n\t") == std::string::npos ? "" : s;
}

}  // namespace

FitReport CheckFit(const std::string& copyPattern) {
    FitReport report;
    const std::regex copyName(copyPattern);
    const float W = static_cast<float>(engine::Screen::width());
    const float H = static_cast<float>(engine::Screen::height());
    auto problem = [&](const engine::Transform* t, const engine::Transform* copy, const std::string& what) {
        const std::string path = RelativePath(t, copy);
        report.problems.push_back({path, path + ": " + what});
    };

    for (const engine::UIRoot* root : engine::UIRoot::live())
        report.copies += CountCopies(root->transform(), copyName);
    for (engine::UIWidget* w : engine::UIWidget::live()) {
        const engine::Transform* copy = CopyOf(w->transform(), copyName);
        if (!copy || !Shown(w)) continue;
        ++report.widgets;
        const Box box = OnScreen(w);

        // Off screen: past one edge but not the opposite one (a backdrop overhangs both).
        const bool offLeft = box.left<-kSlack, offRight = box.right> W + kSlack;
        const bool offBottom = box.bottom<-kSlack, offTop = box.top> H + kSlack;
        const bool onScreen =
            box.right > kSlack && box.left < W - kSlack && box.top > kSlack && box.bottom < H - kSlack;
        if (onScreen && !Clipped(w) && (offLeft != offRight || offBottom != offTop))
            problem(w->transform(), copy,
                    "lies partly off the " + std::to_string(static_cast<int>(W)) + "x" +
                        std::to_string(static_cast<int>(H)) + " screen at " + Describe(box));

        auto* label = dynamic_cast<engine::UILabel*>(w);
        if (!label || Blank(label->printedText()).empty() || Clipped(w)) continue;
        const Box text = TextOnScreen(label);
        const std::string quoted = "text \"" + label->printedText() + "\" " + Describe(text);
        if (!Inside(text, box))
            problem(w->transform(), copy, quoted + " runs past the label " + Describe(box));
        // The caption of a button or a plate runs past the widget it sits on.
        const engine::Transform* parent = w->transform()->parent();
        auto* holder = parent ? parent->gameObject()->GetComponent<engine::UIWidget>() : nullptr;
        if (holder && Shown(holder)) {
            const Box plate = OnScreen(holder);
            const Vector2 centre{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
            const bool sitsOn = centre.x > plate.left && centre.x < plate.right && centre.y > plate.bottom &&
                                centre.y < plate.top;
            if (sitsOn && !Inside(text, plate))
                problem(w->transform(), copy,
                        quoted + " runs past " + parent->gameObject()->name() + " " + Describe(plate));
        }
    }

    // A button is covered when a tap on its middle goes to another widget.
    for (engine::UITouchCollider* c : engine::UITouchCollider::live()) {
        const engine::Transform* t = c->transform();
        const engine::Transform* copy = CopyOf(t, copyName);
        auto* widget = c->gameObject()->GetComponent<engine::UIWidget>();
        if (!copy || !c->isActiveAndEnabled() || (widget && !Shown(widget))) continue;
        float l, b, r, top;
        c->LocalRect(&l, &b, &r, &top);
        const Box area = OnScreen(t, l, b, r, top);
        // A backdrop across the screen takes the touches nothing above it takes.
        if ((area.left <= kSlack && area.right >= W - kSlack) ||
            (area.bottom <= kSlack && area.top >= H - kSlack))
            continue;
        const Vector2 centre{(area.left + area.right) / 2, (area.bottom + area.top) / 2};
        if (centre.x < 0 || centre.x > W || centre.y < 0 || centre.y > H) continue;
        const auto hits = engine::UICamera::RaycastAll(centre);
        if (std::find(hits.begin(), hits.end(), c->gameObject()) == hits.end()) continue;  // clipped away
        engine::GameObject* top_ = hits.front();
        if (top_ == c->gameObject() || top_->transform()->IsChildOf(t)) continue;
        if (InGuide(top_->transform()) && !InGuide(t)) continue;
        auto* coverWidget = top_->GetComponent<engine::UIWidget>();
        problem(t, copy,
                "button " + Describe(area) + " is covered by " + top_->transform()->Path() +
                    (coverWidget ? " " + Describe(OnScreen(coverWidget)) : std::string()));
    }
    return report;
}

}  // namespace cellblock_test
