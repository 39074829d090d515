#include "app/ScreenFit.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/PngReader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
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

// Text of words, not figures: two letters at least.
bool Wordy(const std::string& s) {
    return std::count_if(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); }) >= 2;
}

Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
            std::min(a.top, b.top)};
}

// Two drawn things meet when they share more than the slack both ways.
bool Meet(const Box& a, const Box& b) {
    const Box both = Intersect(a, b);
    return both.width() > kSlack && both.height() > kSlack;
}

// A box meets a picture turned on the screen: they share more than the slack along each of the
// box's axes and the picture's own (a picture turned 45 degrees leaves the corners of its bounds
// empty).
bool MeetsQuad(const Box& box, const std::array<Vector2, 4>& quad) {
    const std::array<Vector2, 4> corners = {Vector2{box.left, box.bottom}, Vector2{box.right, box.bottom},
                                            Vector2{box.right, box.top}, Vector2{box.left, box.top}};
    std::vector<Vector2> axes = {{1, 0}, {0, 1}};
    for (int k = 0; k < 2; ++k) {
        const Vector2 edge{quad[k + 1].x - quad[k].x, quad[k + 1].y - quad[k].y};
        const float length = std::sqrt(edge.x * edge.x + edge.y * edge.y);
        if (length > 0) axes.push_back({-edge.y / length, edge.x / length});
    }
    for (const Vector2& axis : axes) {
        float a0 = 1e9f, a1 = -1e9f, b0 = 1e9f, b1 = -1e9f;
        for (const Vector2& p : corners) {
            const float d = p.x * axis.x + p.y * axis.y;
            a0 = std::min(a0, d), a1 = std::max(a1, d);
        }
        for (const Vector2& p : quad) {
            const float d = p.x * axis.x + p.y * axis.y;
            b0 = std::min(b0, d), b1 = std::max(b1, d);
        }
        if (std::min(a1, b1) - std::max(a0, b0) <= kSlack) return false;
    }
    return true;
}

Box ScreenBox(const std::array<Vector2, 4>& corners) {
    Box box;
    for (Vector2 p : corners) box.Add(p);
    return box;
}

// What a clipping panel (and those above it) lets through of a box.
Box ClipTo(Box box, const engine::UIDrawList& list, int clip) {
    for (; clip >= 0; clip = list.clips()[clip].parent)
        box = Intersect(box, ScreenBox(list.clips()[clip].screenCorners));
    return box;
}

// The template marks a widget that is meant to lie over (or under) the pictures and labels of the
// widget it belongs to, its parent and what hangs below that, with the tag "Overlay": a shade over a
// locked cell, the notice on it.
bool MarkedOver(const engine::Transform* t, const engine::Transform* other) {
    if (t->gameObject()->tag() != "Overlay") return false;
    const engine::Transform* parent = t->parent();
    return parent && (other == parent || other->IsChildOf(parent));
}
bool MeantOver(const engine::Transform* a, const engine::Transform* b) {
    return MarkedOver(a, b) || MarkedOver(b, a);
}

// A picture drawn at all: a sprite the atlas has, a filled one with some of it showing, a texture.
bool Drawn(const engine::UIDrawItem& item) {
    if (item.color.a <= 0.02f) return false;
    if (item.kind == engine::UIDrawItem::Kind::Texture) return true;
    if (item.kind != engine::UIDrawItem::Kind::Sprite || !item.spriteData) return false;
    return item.sprite->type() != engine::UISprite::Type::Filled || item.sprite->fillAmount() > 0.02f;
}

// How much of what lies beneath a picture hides: its colour's alpha times the mean alpha of its
// pixels in the atlas (a texture counts as opaque).
float Opacity(const engine::UIDrawItem& item) {
    if (item.kind == engine::UIDrawItem::Kind::Texture) return item.color.a;
    if (!item.atlas || !item.spriteData || item.atlas->image().empty()) return 0;
    struct Image {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
    };
    static std::map<std::string, Image> images;
    auto [it, fresh] = images.try_emplace(item.atlas->image());
    Image& image = it->second;
    if (fresh) {
        const std::filesystem::path file = engine::Resources::Find(item.atlas->image(), {".png"});
        if (file.empty() || !engine::ReadPng(file.string(), &image.width, &image.height, &image.rgba))
            image = {};
    }
    const engine::UISpriteData& d = *item.spriteData;
    double sum = 0;
    int n = 0;
    for (int y = std::max(0, d.y); y < std::min(image.height, d.y + d.height); ++y)
        for (int x = std::max(0, d.x); x < std::min(image.width, d.x + d.width); ++x, ++n)
            sum += image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3] / 255.0;
    return n ? item.color.a * static_cast<float>(sum / n) : 0;
}

// What lies inside a button's rim: past the rounded ends of one wider than tall, a quarter of its
// height at each end up to 16 units; on a key no wider than tall, whose rounded corners leave its
// middle row whole, past its edge, a twelfth of its side; and past a sliced sprite's side borders.
// Above and below an eighth up to 8 units or half the border, where a line's own spacing already
// keeps its letters off the edge.
Box InnerArea(const engine::UIWidget* w) {
    float l, b, r, t;
    w->LocalRect(&l, &b, &r, &t);
    const float width = r - l, height = t - b, side = std::min(width, height);
    float left = width > height ? std::min(side / 4, 16.0f) : side / 12, right = left;
    float bottom = std::min(side / 8, 8.0f), top = bottom;
    auto* sprite = dynamic_cast<const engine::UISprite*>(w);
    const engine::UISpriteData* data = sprite ? sprite->GetAtlasSprite() : nullptr;
    if (data && sprite->type() == engine::UISprite::Type::Sliced) {
        left = std::max(left, std::min(data->border.x, width / 2));
        right = std::max(right, std::min(data->border.z, width / 2));
        bottom = std::max(bottom, std::min(data->border.y / 2, height / 2));
        top = std::max(top, std::min(data->border.w / 2, height / 2));
    }
    return OnScreen(w->transform(), l + left, b + bottom, r - right, t - top);
}

// The rounded card under a shade (a sprite tagged "Overlay") that reaches the card's corners with
// square ones of its own, or null.
const engine::UISprite* RectangleOverRoundedCorners(const engine::UIWidget* w) {
    auto* shade = dynamic_cast<const engine::UISprite*>(w);
    const engine::Transform* parent = w->transform()->parent();
    if (!shade || w->gameObject()->tag() != "Overlay" || !parent) return nullptr;
    auto* card = parent->gameObject()->GetComponent<engine::UISprite>();
    const engine::UISpriteData* cardPicture = card ? card->GetAtlasSprite() : nullptr;
    if (!cardPicture || card->type() != engine::UISprite::Type::Sliced || cardPicture->border.x <= 0 ||
        !Shown(card))
        return nullptr;
    const Box cardBox = OnScreen(card), shadeBox = OnScreen(w);
    const bool atCorner = shadeBox.left <= cardBox.left + kSlack && shadeBox.top >= cardBox.top - kSlack;
    const engine::UISpriteData* own = shade->GetAtlasSprite();
    const bool rounded =
        own && shade->type() == engine::UISprite::Type::Sliced && own->border.x >= cardPicture->border.x;
    return atCorner && !rounded ? card : nullptr;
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

        // A shade over a rounded card keeps inside the card's corners: it is cut to the same
        // rounded shape (a sliced picture with corners as large), not a plain rectangle.
        if (const engine::UISprite* shade = RectangleOverRoundedCorners(w))
            problem(w->transform(), copy,
                    "shade " + Describe(box) + " pokes past the rounded corners of " +
                        shade->gameObject()->name() + " " + Describe(OnScreen(shade)));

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
            // On a button or a tab the text keeps off the rim, inside the face a finger presses.
            else if (sitsOn && dynamic_cast<engine::UISprite*>(holder) &&
                     parent->gameObject()->GetComponent<engine::UITouchCollider>()) {
                const Box face = InnerArea(holder);
                if (!Inside(text, face))
                    problem(w->transform(), copy,
                            quoted + " lies on the rim of " + parent->gameObject()->name() +
                                ", past its face " + Describe(face));
            }
        }
    }

    // Labels of one role (the same label on sibling buttons, tabs or rows, or on each copy of a
    // template) read at one size: a word shrunk to fit its label reads smaller than its neighbours.
    // Figures (a count, a key's digit) are no words beside them.
    std::map<std::string, std::vector<std::pair<const engine::UILabel*, const engine::Transform*>>> roles;
    for (engine::UIWidget* w : engine::UIWidget::live()) {
        auto* label = dynamic_cast<engine::UILabel*>(w);
        const engine::Transform* copy = label ? CopyOf(w->transform(), copyName) : nullptr;
        if (!copy || !Shown(w) || !Wordy(label->printedText())) continue;
        const engine::Transform* parent = w->transform()->parent();
        const std::string place = parent == copy ? "" : RelativePath(parent->parent(), copy);
        roles[place + "/*/" + w->gameObject()->name() + " " + std::to_string(label->fontSize())].emplace_back(
            label, copy);
    }
    for (const auto& [role, labels] : roles) {
        const engine::UILabel* largest = labels.front().first;
        for (const auto& [label, copy] : labels)
            if (label->finalFontSize() > largest->finalFontSize()) largest = label;
        for (const auto& [label, copy] : labels)
            if (label->finalFontSize() < largest->finalFontSize())
                problem(label->transform(), copy,
                        "text \"" + label->printedText() + "\" shrinks to " +
                            std::to_string(label->finalFontSize()) + " beside \"" + largest->printedText() +
                            "\" at " + std::to_string(largest->finalFontSize()));
    }

    // Text meets other text, or a picture that is not its background: a picture drawn beneath it
    // with the text all inside (a button's face, a panel, a plate) is its background.
    const engine::UIDrawList& list = engine::UIDrawList::Build();
    const auto& items = list.items();
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::UIDrawItem& item = items[i];
        if (item.kind != engine::UIDrawItem::Kind::Label || !Shown(item.widget)) continue;
        const engine::Transform* lt = item.widget->transform();
        const engine::Transform* copy = CopyOf(lt, copyName);
        if (!copy || Blank(item.label->printedText()).empty()) continue;
        const Box text = ClipTo(TextOnScreen(item.label), list, item.clip);
        if (text.width() <= 0 || text.height() <= 0) continue;
        const std::string quoted = "text \"" + item.label->printedText() + "\" " + Describe(text);
        for (size_t j = 0; j < items.size(); ++j) {
            const engine::UIDrawItem& other = items[j];
            const engine::Transform* ot = other.widget->transform();
            if (j == i || CopyOf(ot, copyName) != copy || !Shown(other.widget) || MeantOver(lt, ot)) continue;
            if (other.kind == engine::UIDrawItem::Kind::Label) {
                if (j < i || Blank(other.label->printedText()).empty()) continue;  // each pair once
                const Box otherText = ClipTo(TextOnScreen(other.label), list, other.clip);
                if (Meet(text, otherText))
                    problem(lt, copy,
                            quoted + " overlaps the text \"" + other.label->printedText() + "\" " +
                                Describe(otherText) + " of " + RelativePath(ot, copy));
                continue;
            }
            if (!Drawn(other)) continue;
            const Box picture = ClipTo(ScreenBox(other.screenCorners), list, other.clip);
            if (!Meet(text, picture) || (other.clip < 0 && !MeetsQuad(text, other.screenCorners))) continue;
            if (j < i && Inside(text, picture)) continue;  // its background
            problem(lt, copy,
                    quoted + (j > i ? " lies under the picture " : " lies over the picture ") +
                        RelativePath(ot, copy) + " " + Describe(picture));
        }
    }

    // A guide's hand points at a widget and hides no text of another screen either: not a count on
    // the display beneath, not a floating number rising over the fight.
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::UIDrawItem& hand = items[i];
        if (hand.kind != engine::UIDrawItem::Kind::Sprite || !hand.sprite || !Drawn(hand) ||
            !Shown(hand.widget) || hand.sprite->spriteName() != "guide_finger")
            continue;
        const engine::Transform* ht = hand.widget->transform();
        const engine::Transform* copy = CopyOf(ht, copyName);
        if (!copy) continue;
        const Box picture = ClipTo(ScreenBox(hand.screenCorners), list, hand.clip);
        for (size_t j = 0; j < i; ++j) {
            const engine::UIDrawItem& text = items[j];
            if (text.kind != engine::UIDrawItem::Kind::Label || !Shown(text.widget) ||
                CopyOf(text.widget->transform(), copyName) || Blank(text.label->printedText()).empty())
                continue;
            const Box box = ClipTo(TextOnScreen(text.label), list, text.clip);
            if (Meet(box, picture))
                problem(ht, copy,
                        "hand " + Describe(picture) + " lies over the text \"" + text.label->printedText() +
                            "\" " + Describe(box) + " of " + text.widget->transform()->Path());
        }
    }

    // A backdrop (a picture across most of the screen, from one edge to the other) covers all of it:
    // one that keeps the design's shape leaves bands at the sides or at the top and bottom.
    for (const engine::UIDrawItem& item : items) {
        if (item.kind == engine::UIDrawItem::Kind::Label || !Drawn(item) || !Shown(item.widget)) continue;
        const engine::Transform* t = item.widget->transform();
        const engine::Transform* copy = CopyOf(t, copyName);
        if (!copy || item.clip >= 0) continue;
        const Box box = ScreenBox(item.screenCorners);
        const bool across = box.left <= kSlack && box.right >= W - kSlack;
        const bool upDown = box.bottom <= kSlack && box.top >= H - kSlack;
        const bool most = Intersect(box, {0, 0, W, H}).width() >= W * 2 / 3 &&
                          Intersect(box, {0, 0, W, H}).height() >= H * 2 / 3;
        if (most && across != upDown)
            problem(t, copy,
                    "backdrop " + Describe(box) + " leaves bands of the " +
                        std::to_string(static_cast<int>(W)) + "x" + std::to_string(static_cast<int>(H)) +
                        " screen uncovered");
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

FitReport CheckCover(const std::string& topPattern, const std::string& belowPattern) {
    // Beneath a backdrop this opaque the display is a shadow a player does not read.
    constexpr float kCovering = 0.9f;
    FitReport report;
    const std::regex topName(topPattern), belowName(belowPattern);
    const float W = static_cast<float>(engine::Screen::width());
    const float H = static_cast<float>(engine::Screen::height());
    for (const engine::UIRoot* root : engine::UIRoot::live())
        report.copies += CountCopies(root->transform(), belowName);
    auto problem = [&](const engine::Transform* t, const engine::Transform* copy, const std::string& what) {
        const std::string path = copy->gameObject()->name() + "/" + RelativePath(t, copy);
        report.problems.push_back({path, path + ": " + what});
    };

    // The lowest picture of the top screen that hides the whole screen.
    const engine::UIDrawList& list = engine::UIDrawList::Build();
    const auto& items = list.items();
    size_t backdrop = items.size();
    float strongest = 0;
    for (size_t i = 0; i < items.size() && backdrop == items.size(); ++i) {
        const engine::UIDrawItem& item = items[i];
        if (item.kind == engine::UIDrawItem::Kind::Label || !Drawn(item) || !Shown(item.widget) ||
            !CopyOf(item.widget->transform(), topName))
            continue;
        const Box box = ClipTo(ScreenBox(item.screenCorners), list, item.clip);
        if (box.left > kSlack || box.right < W - kSlack || box.bottom > kSlack || box.top < H - kSlack)
            continue;
        const float opacity = Opacity(item);
        strongest = std::max(strongest, opacity);
        if (opacity >= kCovering) backdrop = i;
    }
    std::vector<std::pair<const engine::Transform*, const engine::Transform*>> beneath;  // widget, copy
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::UIDrawItem& item = items[i];
        const engine::Transform* t = item.widget->transform();
        const engine::Transform* copy = CopyOf(t, belowName);
        if (!copy || !Shown(item.widget) || (item.kind != engine::UIDrawItem::Kind::Label && !Drawn(item)))
            continue;
        if (item.kind == engine::UIDrawItem::Kind::Label && Blank(item.label->printedText()).empty())
            continue;
        ++report.widgets;
        if (i > backdrop) problem(t, copy, "is drawn above the backdrop of " + topPattern);
        if (backdrop == items.size()) beneath.emplace_back(t, copy);
    }
    if (!beneath.empty()) {
        std::ostringstream what;
        what << beneath.size() << " widgets show through " << topPattern
             << ": no backdrop of it hides the whole screen (the most opaque one across it hides "
             << std::lround(strongest * 100) << "%)";
        problem(beneath.front().first, beneath.front().second, what.str());
    }

    for (engine::UITouchCollider* c : engine::UITouchCollider::live()) {
        const engine::Transform* t = c->transform();
        const engine::Transform* copy = CopyOf(t, belowName);
        auto* widget = c->gameObject()->GetComponent<engine::UIWidget>();
        if (!copy || !c->isActiveAndEnabled() || (widget && !Shown(widget))) continue;
        float l, b, r, top;
        c->LocalRect(&l, &b, &r, &top);
        const Box area = Intersect(OnScreen(t, l, b, r, top), {0, 0, W, H});
        if (area.width() <= 0 || area.height() <= 0) continue;
        const Vector2 centre{(area.left + area.right) / 2, (area.bottom + area.top) / 2};
        const auto hits = engine::UICamera::RaycastAll(centre);
        if (hits.empty() || CopyOf(hits.front()->transform(), topName) || InGuide(hits.front()->transform()))
            continue;
        problem(t, copy,
                "answers a tap at " + Describe(area) + " through " + topPattern + " (it goes to " +
                    hits.front()->transform()->Path() + ")");
    }
    return report;
}

}  // namespace cellblock_test
