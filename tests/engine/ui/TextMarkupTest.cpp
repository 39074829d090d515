// Inline colour markup, the symbol parser and label layout.
#include "UIFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIText.h"

using namespace engine;

TEST(UIText, StripsMarkupAndSplitsColourRuns) {
    struct Case {
        const char* text;
        const char* plain;
        int runs;
    };
    const Case cases[] = {
        {"[00ff00]ACCESS GRANTED[-]", "ACCESS GRANTED", 1},
        {"Owned: [ff0000]0", "Owned: 0", 2},
        {"[ffae51]12[-]", "12", 1},
        {"a[ff0000]b[00ff00]c[-]d[-]e", "abcde", 5},
        {"[b]bold[/b] [url=x]link[/url]", "bold link", 1},
        {"[zz0000]not a colour[-]", "[zz0000]not a colour",
         1},  // bad hex stays as text; "[-]" is still markup
        {"[12345]five digits", "[12345]five digits", 1},
        {"open [ without close", "open [ without close", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIText::StripSymbols(c.text), c.plain) << c.text;
        EXPECT_EQ(static_cast<int>(UIText::BuildRuns(c.text, Color::white()).size()), c.runs) << c.text;
    }
    auto runs = UIText::BuildRuns("a[ff0000]b[00ff00]c[-]d[-]e", Color(1, 1, 1, 0.5f));
    EXPECT_EQ(runs[1].color, Color(1, 0, 0, 0.5f));  // markup keeps the label's alpha
    EXPECT_EQ(runs[3].color, Color(1, 0, 0, 0.5f));  // "[-]" returns to the colour before
    EXPECT_EQ(runs[4].color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(UIText::EncodeColor(Color(1, 0, 0)), "[ff0000]");
}

TEST(UIText, SymbolParserSkipsOneSymbolAtAnOffset) {
    std::string s = "[ff0000]AB[-][b]C";
    int i = 0;
    EXPECT_TRUE(UIText::ParseSymbol(s, i));
    EXPECT_EQ(i, 8);
    EXPECT_FALSE(UIText::ParseSymbol(s, i));  // 'A' is a glyph
    i = 10;
    EXPECT_TRUE(UIText::ParseSymbol(s, i));
    EXPECT_EQ(i, 13);
    EXPECT_TRUE(UIText::ParseSymbol(s, i));  // consecutive symbols are parsed one call each
    EXPECT_EQ(i, 16);
    i = 100;
    EXPECT_FALSE(UIText::ParseSymbol(s, i));
    EXPECT_EQ(i, 100);

    // A typewriter walk: showing the first n characters, with symbols skipped, reveals glyph by glyph.
    std::vector<std::string> shown;
    for (int offset = 0; offset < static_cast<int>(s.size());) {
        while (UIText::ParseSymbol(s, offset)) {
        }
        if (offset >= static_cast<int>(s.size())) break;
        ++offset;
        shown.push_back(UIText::StripSymbols(s.substr(0, offset)));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "AB", "ABC"}));
}

TEST_F(UITest, LabelsLayOutByOverflowAndEstimateTheirSize) {
    auto* label = UITools::AddWidget<UILabel>(root, 1, "Label");
    // 20-unit glyphs: 0.5 x font size 40.
    label->SetFontSize(40);
    label->SetOverflow(UILabel::Overflow::ResizeFreely);
    label->SetText("[ff0000]ABC[-]\nDE");
    EXPECT_EQ(label->width(), 60);
    EXPECT_EQ(label->height(), 80);
    EXPECT_EQ(label->printedText(), "ABC\nDE");

    label->SetOverflow(UILabel::Overflow::ResizeHeight);
    label->SetDimensions(100, 10);
    label->SetText("one two three");  // 5 glyphs a line at most
    EXPECT_EQ(label->processedText(), "one\ntwo\nthree");
    EXPECT_EQ(label->height(), 120);

    label->SetOverflow(UILabel::Overflow::ShrinkContent);
    label->SetDimensions(100, 40);
    EXPECT_EQ(label->finalFontSize(), 20);  // "one two three" on two lines of 10-unit glyphs
    EXPECT_EQ(label->printedText(), "one two\nthree");

    label->SetOverflow(UILabel::Overflow::ClampContent);
    EXPECT_EQ(label->printedText(), "one");
}
