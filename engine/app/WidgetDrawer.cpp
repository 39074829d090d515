/*
 * Gathers coloured, textured triangles in screen pixels and draws them in paint order with one
 * shader. Init builds the program and the vertex layout; Draw then walks the screen pictures and
 * the UI draw list, and items are broken into quads by Sprite, Label or a direct SubQuad. All of
 * these end in Quad, which queues vertices and flushes when the texture changes, while Clip
 * flushes before it moves the scissor, so no queued quad is drawn under another's state. Text
 * comes from the TextCache given to Init, whose frame ends at the close of Draw.
 */
#include "engine/app/WidgetDrawer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "engine/app/GlProgram.h"
#include "engine/app/GlTextures.h"
#include "engine/app/TextCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/GUITexture.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITexture.h"

namespace engine {
namespace {

// aPos is in pixels from the bottom left. At a width of 800, x 0 maps to -1, 400 to 0 and 800 to
// 1; y grows upwards in both spaces, so it needs no flip.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Without a texture the texel counts as white, so the vertex colour comes through unchanged; with
// one, the colour tints it, which is how white text takes its colour.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform float uTextured;
out vec4 fragColor;
void main() {
    vec4 t = uTextured > 0.5 ? texture(uTex, vUv) : vec4(1.0);
    fragColor = t * vColor;
}
)";

// One vertex: position, texture coordinates, colour. Init's offsets 0, 8 and 16 count on these
// eight packed floats in this order, so a change here needs one there, in Quad and in the shader.
struct V2 {
    float x, y, u, v, r, g, b, a;
};

// Takes up to two letters or digits that start a word: the first character, one after an
// underscore, or a capital after a character that is not one. "play_button" gives PB and
// "BtnStart" gives BS, but "HUDIcon" gives only H, since its other capitals each follow a capital.
std::string Initials(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size() && out.size() < 2; ++i) {
        char c = name[i];
        bool start = i == 0 || name[i - 1] == '_' ||
                     (std::isupper(static_cast<unsigned char>(c)) &&
                      !std::isupper(static_cast<unsigned char>(name[i - 1])));
        if (start && std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::toupper(c));
    }
    return out;
}

}  // namespace

struct WidgetDrawer::Impl {
    GlProgram program;
    unsigned vao = 0, vbo = 0;
    TextCache* text = nullptr;
    struct Image {
        unsigned tex = 0;
        int w = 0, h = 0;
    };
    // Vertices waiting for Flush. They all share batchTex, where 0 means flat colour.
    std::vector<V2> batch;
    unsigned batchTex = 0;
    int width = 0, height = 0;
    // Screen pixels per design pixel, set by Draw and used by Sliced for borders. A 1600 x 900
    // window gives 1.875, the smaller of 2 and 1.875.
    float uiScale = 1;

    // Asked of the shared cache at every draw, so it knows the atlas is still in use.
    static Image ImageFor(const UIAtlas* atlas) {
        Image img;
        if (!atlas->image().empty()) img.tex = GlTextures::Image(atlas->image(), &img.w, &img.h);
        return img;
    }

    // Relies on the program and vertex array that Draw has bound. batchTex stays set, so later
    // quads with the same texture start the next batch without a change.
    void Flush() {
        if (batch.empty()) return;
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(V2)), batch.data(),
                     GL_STREAM_DRAW);
        glUniform1f(program.Uniform("uTextured"), batchTex ? 1.0f : 0.0f);
        if (batchTex) glBindTexture(GL_TEXTURE_2D, batchTex);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(batch.size()));
        batch.clear();
    }

    // The corners go round the quad and become triangles 0-1-2 and 0-2-3. A change of texture
    // sends the older quads out first, which keeps later ones on top.
    void Quad(const Vector2 c[4], const Vector2 uv[4], const Color& col, unsigned tex) {
        if (tex != batchTex) {
            Flush();
            batchTex = tex;
        }
        auto v = [&](int i) { return V2{c[i].x, c[i].y, uv[i].x, uv[i].y, col.r, col.g, col.b, col.a}; };
        batch.insert(batch.end(), {v(0), v(1), v(2), v(0), v(2), v(3)});
    }

    // An axis-aligned part of the item's quad: fractions of its width and height.
    void SubQuad(const std::array<Vector2, 4>& s, float x0, float y0, float x1, float y1, const Vector2 uv0,
                 const Vector2 uv1, const Color& col, unsigned tex) {
        // Blends between the item's corners, so a rotated widget keeps its shape: s[0] is bottom
        // left, s[1] top left, s[2] top right, s[3] bottom right. uv0 belongs to (x0, y0) and uv1
        // to (x1, y1), so a caller flips the image by swapping their v.
        auto at = [&](float fx, float fy) {
            Vector2 bottom = s[0] + (s[3] - s[0]) * fx;
            Vector2 top = s[1] + (s[2] - s[1]) * fx;
            return bottom + (top - bottom) * fy;
        };
        Vector2 c[4] = {at(x0, y0), at(x0, y1), at(x1, y1), at(x1, y0)};
        Vector2 uv[4] = {{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}};
        Quad(c, uv, col, tex);
    }

    // Queued quads must go out under the old scissor before it changes. A panel's box is then cut
    // by each of its parents': 100 to 300 inside a parent from 200 to 400 leaves 200 to 300.
    void Clip(const UIDrawList& list, int clip) {
        Flush();
        if (clip < 0) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int c = clip; c >= 0; c = list.clips()[c].parent) {
            // A scissor is an upright rectangle, so a rotated panel clips to the box around its
            // corners.
            float cx0 = 1e9f, cy0 = 1e9f, cx1 = -1e9f, cy1 = -1e9f;
            for (auto& p : list.clips()[c].screenCorners) {
                cx0 = std::min(cx0, p.x);
                cy0 = std::min(cy0, p.y);
                cx1 = std::max(cx1, p.x);
                cy1 = std::max(cy1, p.y);
            }
            if (c == clip) {
                x0 = cx0, y0 = cy0, x1 = cx1, y1 = cy1;
            } else {
                x0 = std::max(x0, cx0), y0 = std::max(y0, cy0), x1 = std::min(x1, cx1),
                y1 = std::min(y1, cy1);
            }
        }
        glEnable(GL_SCISSOR_TEST);
        // Boxes that do not overlap give a negative size, which glScissor rejects; a size of 0
        // lets nothing through.
        glScissor(static_cast<int>(x0), static_cast<int>(y0), std::max(0, static_cast<int>(x1 - x0)),
                  std::max(0, static_cast<int>(y1 - y0)));
    }

    void Sprite(const UIDrawItem& item) {
        const auto& s = item.screenCorners;
        const UISprite* sprite = item.sprite;
        float fx0 = 0, fy0 = 0, fx1 = 1, fy1 = 1;
        if (sprite && sprite->type() == UISprite::Type::Filled) {
            float f = std::clamp(sprite->fillAmount(), 0.0f, 1.0f);
            // Inverting fills from the far side: at 0.3 the plain fill covers 0 to 0.3 and the
            // inverted one 0.7 to 1.
            if (sprite->fillDirection() == UISprite::FillDirection::Vertical) {
                (sprite->invert() ? fy0 : fy1) = sprite->invert() ? 1 - f : f;
            } else if (sprite->fillDirection() == UISprite::FillDirection::Horizontal) {
                (sprite->invert() ? fx0 : fx1) = sprite->invert() ? 1 - f : f;
            } else {
                // A direction that is neither vertical nor horizontal becomes a wipe, which also
                // draws flat colour when there is no picture.
                RadialFill(item, f);
                return;
            }
        }
        const Image img = item.atlas && item.spriteData ? ImageFor(item.atlas) : Image{};
        if (img.tex) {
            // uv0 is the sprite's bottom left in the atlas and uv1 its top right: a 32 x 32 sprite
            // at (64, 32) in a 256 x 256 image spans u 0.25 to 0.375 and v 0.25 to 0.125.
            const UISpriteData& d = *item.spriteData;
            // Rows were uploaded top down, so v grows downwards in the image.
            Vector2 uv0{static_cast<float>(d.x) / img.w, static_cast<float>(d.y + d.height) / img.h};
            Vector2 uv1{static_cast<float>(d.x + d.width) / img.w, static_cast<float>(d.y) / img.h};
            // The size is tested because Sliced divides by it; without a border a plain quad gives
            // the same picture.
            if (sprite && sprite->type() == UISprite::Type::Sliced && d.width > 0 && d.height > 0 &&
                (d.border.x > 0 || d.border.y > 0 || d.border.z > 0 || d.border.w > 0)) {
                Sliced(s, d, uv0, uv1, item.color, img.tex);
                return;
            }
            // A partial fill cuts the picture rather than squeezing it: the sprite above, half
            // filled from the left, stops at u 0.3125.
            Vector2 a{uv0.x + (uv1.x - uv0.x) * fx0, uv0.y + (uv1.y - uv0.y) * fy0};
            Vector2 b{uv0.x + (uv1.x - uv0.x) * fx1, uv0.y + (uv1.y - uv0.y) * fy1};
            SubQuad(s, fx0, fy0, fx1, fy1, a, b, item.color, img.tex);
            return;
        }
        SubQuad(s, fx0, fy0, fx1, fy1, {0, 0}, {1, 1}, item.color, 0);
        // Initials stand in for the missing picture, unless the sprite carries its own label.
        if (sprite && text && item.color.a > 0.05f &&
            !sprite->gameObject()->GetComponentInChildren<UILabel>()) {
            std::string letters = Initials(sprite->spriteName());
            float h = (s[1] - s[0]).magnitude();
            float w = (s[3] - s[0]).magnitude();
            int px = static_cast<int>(std::min(h * 0.5f, w * 0.4f));
            if (!letters.empty() && px >= 8) {
                Vector2 centre = (s[0] + s[2]) * 0.5f;
                // Dark ink on light colours and light ink on dark ones, split at half the highest
                // sum of 3. The ink fades with the sprite.
                Color ink = item.color.r + item.color.g + item.color.b > 1.5f
                                ? Color(0, 0, 0, 0.6f * item.color.a)
                                : Color(1, 1, 1, 0.6f * item.color.a);
                Text(letters, px, centre, 0, ink);
            }
        }
    }

    // Nine parts: the corners keep their size, the edges and middle stretch.
    void Sliced(const std::array<Vector2, 4>& s, const UISpriteData& d, Vector2 uv0, Vector2 uv1,
                const Color& color, unsigned tex) {
        // At least one pixel, because the fractions below divide by these.
        float w = std::max((s[3] - s[0]).magnitude(), 1.0f);
        float h = std::max((s[1] - s[0]).magnitude(), 1.0f);
        // Border fractions of the widget (screen) and of the sprite (image), left/bottom/right/top.
        float qx[4] = {0, std::min(d.border.x * uiScale / w, 0.5f),
                       1 - std::min(d.border.z * uiScale / w, 0.5f), 1};
        float qy[4] = {0, std::min(d.border.y * uiScale / h, 0.5f),
                       1 - std::min(d.border.w * uiScale / h, 0.5f), 1};
        // A left border of 10 on a sprite 40 wide, shown 200 pixels wide at a UI scale of 1.5,
        // takes 15 / 200 = 0.075 of the widget but 0.25 of the image. The cap of 0.5 on the
        // widget's side keeps opposite borders from crossing when it is small.
        float ux[4] = {0, d.border.x / d.width, 1 - d.border.z / d.width, 1};
        float uy[4] = {0, d.border.y / d.height, 1 - d.border.w / d.height, 1};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                Vector2 a{uv0.x + (uv1.x - uv0.x) * ux[i], uv0.y + (uv1.y - uv0.y) * uy[j]};
                Vector2 b{uv0.x + (uv1.x - uv0.x) * ux[i + 1], uv0.y + (uv1.y - uv0.y) * uy[j + 1]};
                SubQuad(s, qx[i], qy[j], qx[i + 1], qy[j + 1], a, b, color, tex);
            }
    }

    // A clockwise wipe from the top over the sprite's rectangle, drawn with the sprite's own picture,
    // so the cover takes the picture's shape (a rounded key, a round button) and no more. The wedge
    // is cut where the wipe's edge crosses a corner, so each piece lies along one side.
    void RadialFill(const UIDrawItem& item, float f) {
        const auto& s = item.screenCorners;
        const Image img = item.atlas && item.spriteData ? ImageFor(item.atlas) : Image{};
        Vector2 uv0{0, 0}, uv1{1, 1};
        if (img.tex) {
            const UISpriteData& d = *item.spriteData;
            uv0 = {static_cast<float>(d.x) / img.w, static_cast<float>(d.y + d.height) / img.h};
            uv1 = {static_cast<float>(d.x + d.width) / img.w, static_cast<float>(d.y) / img.h};
        }
        constexpr float kPi = 3.14159265f;
        // Angles fall as the wipe turns clockwise. A fill of 0.25 ends at 0 degrees and gives 90,
        // 45 and 0, so two wedges; a full one passes all four corners and gives five. A fill of 0
        // starts and ends at 90, a wedge with no area.
        const float start = kPi / 2, end = kPi / 2 - 2 * kPi * f;
        std::vector<float> angles{start};
        for (float corner = kPi / 4; corner > end; corner -= kPi / 2) angles.push_back(corner);
        angles.push_back(end);
        // A direction from the centre to where it meets the rectangle, in fractions of its size.
        auto rim = [](float a) {
            // Dividing by the larger part pushes the direction out from the circle to a square of
            // -1 to 1, which is then moved to 0 to 1: 45 degrees gives (1, 1) and 90 gives (0.5,
            // 1).
            const float x = std::cos(a), y = std::sin(a);
            const float m = std::max(std::abs(x), std::abs(y));
            return Vector2{(x / m + 1) / 2, (y / m + 1) / 2};
        };
        auto at = [&](Vector2 q) {
            Vector2 bottom = s[0] + (s[3] - s[0]) * q.x;
            Vector2 top = s[1] + (s[2] - s[1]) * q.x;
            return bottom + (top - bottom) * q.y;
        };
        auto uvAt = [&](Vector2 q) {
            return Vector2{uv0.x + (uv1.x - uv0.x) * q.x, uv0.y + (uv1.y - uv0.y) * q.y};
        };
        const Vector2 mid{0.5f, 0.5f};
        for (size_t i = 0; i + 1 < angles.size(); ++i) {
            const Vector2 a = rim(angles[i]), b = rim(angles[i + 1]);
            // A wedge is one triangle; naming the centre twice leaves the quad's second triangle
            // empty.
            Vector2 c[4] = {at(mid), at(a), at(b), at(mid)};
            Vector2 uv[4] = {uvAt(mid), uvAt(a), uvAt(b), uvAt(mid)};
            Quad(c, uv, item.color, img.tex);
        }
    }

    // Draws one line of text with its left edge at x (align 0), centre (1) or right (2).
    float Text(const std::string& line, int px, Vector2 centre, int align, const Color& color) {
        const TextTexture& t = text->Get(line, px);
        // Label moves along a line by the width returned, so a text without a texture takes no
        // room.
        if (!t.texture) return 0;
        float x = align == 1 ? centre.x - t.width / 2.0f : align == 2 ? centre.x - t.width : centre.x;
        float y = centre.y - t.height / 2.0f;
        Vector2 c[4] = {{x, y}, {x, y + t.height}, {x + t.width, y + t.height}, {x + t.width, y}};
        // Text rows are uploaded top down, so v is 1 at the bottom edge.
        Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        Quad(c, uv, color, t.texture);
        return static_cast<float>(t.width);
    }

    void Label(const UIDrawItem& item) {
        const UILabel* label = item.label;
        if (!label || !text) return;
        const auto& s = item.screenCorners;
        // The size the label fitted its text at (its lines were broken for that size), scaled as
        // the label is on screen: a shrunk tab draws its title smaller too.
        const float height = static_cast<float>(std::max(label->height(), 1));
        // A label 40 high shown 60 pixels tall scales by 1.5, so a fitted size of 20 is drawn at
        // 30. The height is kept at 1 or more for this division.
        const float onScreen = (s[1] - s[0]).magnitude() / height;
        int px = std::max(6, static_cast<int>(std::lround(label->finalFontSize() * onScreen)));
        // Split the colour runs into lines.
        std::vector<std::vector<UIText::ColorRun>> lines(1);
        // A run can span lines and a line can hold several runs: each run carries on at the last
        // line, and a newline opens the next.
        for (const auto& run : label->colorRuns()) {
            std::stringstream ss(run.text);
            std::string piece;
            bool first = true;
            while (std::getline(ss, piece, '\n')) {
                if (!first) lines.emplace_back();
                first = false;
                if (!piece.empty()) lines.back().push_back({piece, run.color});
            }
            // getline gives no empty piece after a final newline, so that line is opened here;
            // otherwise the next run would land on the line before.
            if (!run.text.empty() && run.text.back() == '\n') lines.emplace_back();
        }
        float lineHeight = px * 1.2f;
        // Lines are placed in the upright box around the corners, since Text draws upright quads.
        float top = std::max(s[1].y, s[2].y);
        float bottom = std::min(s[0].y, s[3].y);
        float left = std::min(s[0].x, s[1].x), right = std::max(s[2].x, s[3].x);
        float blockHeight = lineHeight * lines.size();
        // Centre of the first line, with the block centred in the label. At 20 pixels a line takes
        // 24, so two lines sit 12 above and 12 below the middle.
        float y = (top + bottom) / 2 + blockHeight / 2 - lineHeight / 2;
        auto alignment = label->effectiveAlignment();
        for (auto& line : lines) {
            float width = 0;
            // Measured on the same cached textures that are drawn below, so alignment and drawing
            // agree.
            for (auto& r : line) width += static_cast<float>(text->Get(r.text, px).width);
            float x = alignment == UILabel::Alignment::Left    ? left
                      : alignment == UILabel::Alignment::Right ? right - width
                                                               : (left + right) / 2 - width / 2;
            for (auto& r : line) {
                // The item lends its alpha, so a fading panel fades its text, but the hue is the
                // run's own.
                Color c = r.color;
                c.a *= item.color.a;
                if (label->effectStyle() != UILabel::Effect::None) {
                    Color e = label->effectColor();
                    e.a *= c.a;
                    // Four copies, each one pixel off along a diagonal, go down before the run so
                    // that it lies on top of them.
                    for (Vector2 o : {Vector2{1, -1}, Vector2{-1, 1}, Vector2{1, 1}, Vector2{-1, -1}})
                        Text(r.text, px, Vector2{x, y} + o, 0, e);
                }
                x += Text(r.text, px, {x, y}, 0, c);
            }
            y -= lineHeight;
        }
    }
};

WidgetDrawer::WidgetDrawer() : impl_(std::make_unique<Impl>()) {}

// Defined here because unique_ptr needs the complete Impl to delete it. The buffer and vertex
// array are GL objects, so the context must still be current.
WidgetDrawer::~WidgetDrawer() {
    if (impl_->vbo) glDeleteBuffers(1, &impl_->vbo);
    if (impl_->vao) glDeleteVertexArrays(1, &impl_->vao);
}

bool WidgetDrawer::Init(TextCache* text) {
    Impl& s = *impl_;
    s.text = text;
    // On failure vao stays 0, which makes Draw return at once.
    if (!s.program.Build(kVertex, kFragment, "widgets")) return false;
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this call, so vbo has to be bound before it.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V2), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V2), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(V2), reinterpret_cast<void*>(16));
    glBindVertexArray(0);
    return true;
}

void WidgetDrawer::Draw(int width, int height) {
    Impl& s = *impl_;
    if (!s.vao) return;
    s.width = width;
    s.height = height;
    // Font pixels follow the UI's scale from the 800 x 480 design.
    s.uiScale = std::min(width / 800.0f, height / 480.0f);
    const UIDrawList& list = UIDrawList::Build();
    // Draw order alone decides what lies on top, so depth testing is off and each quad blends over
    // what is already there.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    s.program.Use();
    glUniform2f(s.program.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(s.program.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.vao);
    // The clip in force. Tracking it spares a flush and a scissor change between neighbouring
    // items of the same panel.
    int clip = -1;
    s.Clip(list, -1);
    // Screen-space pictures lie under every widget.
    GUITexture::live().Walk([&](GUITexture* picture) {
        unsigned image = picture->texture.empty() ? 0 : GlTextures::Image(picture->texture);
        if (!image || picture->color.a <= 0.001f) return;
        const Rect r = picture->GetScreenRect(width, height);
        const std::array<Vector2, 4> corners = {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()},
                                                Vector2{r.xMax(), r.yMax()}, Vector2{r.xMax(), r.yMin()}};
        // v runs from 1 at the bottom to 0 at the top because images are stored top row first.
        s.SubQuad(corners, 0, 0, 1, 1, {0, 1}, {1, 0}, picture->color, image);
    });
    for (const UIDrawItem& item : list.items()) {
        if (item.clip != clip) {
            s.Clip(list, item.clip);
            clip = item.clip;
        }
        if (item.color.a <= 0.001f) continue;
        switch (item.kind) {
            case UIDrawItem::Kind::Sprite:
                s.Sprite(item);
                break;
            case UIDrawItem::Kind::Texture: {
                // A render target by name (drawn upside up: GL keeps rows bottom first), else an image.
                const auto& c = item.screenCorners;
                const std::string& path = item.texture ? item.texture->texturePath() : std::string();
                // The prefix is 14 characters long, so "RenderTexture/Map" looks for the target
                // "Map". A path without it is also tried as a target's name before it is loaded as
                // an image.
                std::string targetName = path.rfind("RenderTexture/", 0) == 0 ? path.substr(14) : path;
                if (unsigned target = GlTextures::FindTarget(targetName)) {
                    s.SubQuad(c, 0, 0, 1, 1, {0, 0}, {1, 1}, item.color, target);
                } else if (unsigned image = path.empty() ? 0 : GlTextures::Image(path)) {
                    s.SubQuad(c, 0, 0, 1, 1, {0, 1}, {1, 0}, item.color, image);
                } else {
                    // With neither a target nor an image, the item becomes a flat rectangle in its
                    // colour.
                    s.SubQuad(c, 0, 0, 1, 1, {0, 0}, {1, 1}, item.color, 0);
                }
                break;
            }
            case UIDrawItem::Kind::Label:
                s.Label(item);
                break;
        }
    }
    s.Flush();
    // The scissor limits glClear too, so left on it would keep the next frame from clearing the
    // whole window.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // Comes after the last Flush, because it may delete text textures that queued quads still
    // name.
    if (s.text) s.text->EndFrame();
}

}  // namespace engine
