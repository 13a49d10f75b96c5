/*
 * Checks the flat list that the widget tree is turned into for drawing. Tests build a small tree,
 * collect it, and look at the order of the items or at the values resolved for each one: colour,
 * matrices, clip and text runs. Items stand in drawing order, so a later one covers an earlier
 * one. The list is a fixture member filled anew by each collection, so its items always belong to
 * the latest one.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

namespace {

using Strings = std::vector<std::string>;

class DrawListTest : public uitest::UITest {
  protected:
    // Collects afresh on each call and leaves the result in list, so a test can check the names
    // first and then read the same items in detail.
    Strings Order() {
        ui::CollectDrawList(engine(), list);
        Strings out;
        for (auto& item : list.items) out.push_back(item.widget->object().name());
        return out;
    }
    ui::DrawList list;
};

TEST_F(DrawListTest, DepthThenTreeOrderWithPanelsAsUnits) {
    Box("a", nullptr, {0, 0}, {10, 10}, 3, false);
    eng::Object* b = Box("b", nullptr, {0, 0}, {10, 10}, 0, false);
    Box("b1", b, {0, 0}, {10, 10}, 0, false);
    eng::Object* p = engine().CreateObject("p", &root.object());
    p->AddComponent<ui::UIPanel>()->SetDepth(1);
    Box("p1", p, {0, 0}, {10, 10}, 9, false);
    Box("p2", p, {0, 0}, {10, 10}, -4, false);
    Box("c", nullptr, {0, 0}, {10, 10}, 3, false);
    // The panel's depth 1 places its subtree between b at 0 and a at 3. The 9 and -4 inside only
    // order p1 and p2 against each other.
    EXPECT_EQ(Order(), (Strings{"b", "b1", "p2", "p1", "a", "c"}));
}

TEST_F(DrawListTest, AlphaProductAndInvisibleWidgetsLeftOut) {
    eng::Object* p = engine().CreateObject("p", &root.object());
    p->AddComponent<ui::UIPanel>()->SetAlpha(0.5f);
    eng::Object* tile = Box("tile", p, {0, 0}, {10, 10}, 0, false);
    tile->GetComponent<ui::Sprite>()->SetColor({1, 0, 0, 0.5f});
    Box("icon", tile, {0, 0}, {10, 10}, 1, false);
    eng::Object* gone = Box("gone", nullptr, {0, 0}, {10, 10}, 0, false);
    gone->GetComponent<ui::Sprite>()->SetAlpha(0);
    Box("underGone", gone, {0, 0}, {10, 10}, 0, false);
    Box("flat", nullptr, {0, 0}, {0, 10}, 0, false);
    // Zero alpha on gone also removes its child, and flat is left out because its width is 0.
    EXPECT_EQ(Order(), (Strings{"tile", "icon"}));
    EXPECT_FLOAT_EQ(list.items[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(list.items[0].color.r, 1);
    // A widget's alpha carries down to its children: 0.5 from the panel times 0.5 from tile,
    // though icon sets none itself. The red above stays 1, as colour is not multiplied by alpha.
    EXPECT_FLOAT_EQ(list.items[1].color.a, 0.25f);
}

TEST_F(DrawListTest, MatricesClipsAndWhatToDraw) {
    eng::Object* view = engine().CreateObject("view", &root.object());
    view->SetLocalPosition({100, 0, 0});
    auto* panel = view->AddComponent<ui::UIPanel>();
    panel->SetClipping(true);
    panel->SetClipRect({-50, -50, 100, 100});
    eng::Object* s = Box("s", view, {10, 20}, {30, 40}, 0, false);
    auto* sprite = s->GetComponent<ui::Sprite>();
    sprite->SetSpriteName("roundedRect");
    sprite->SetType(ui::Sprite::Type::Filled);
    sprite->SetFillAmount(0.25f);
    sprite->SetFlip(ui::Sprite::Flip::Horizontal);
    ui::CollectDrawList(engine(), list);
    ASSERT_EQ(list.items.size(), 1u);
    const ui::DrawItem& it = list.items[0];
    EXPECT_EQ(it.kind, ui::DrawItem::Kind::Sprite);
    EXPECT_EQ(it.recipe, ui.atlases().common().Find("roundedRect"));
    EXPECT_EQ(it.type, ui::Sprite::Type::Filled);
    EXPECT_FLOAT_EQ(it.fillAmount, 0.25f);
    EXPECT_EQ(it.flip, ui::Sprite::Flip::Horizontal);
    const eng::Vec3 centreUI = it.toRoot.MultiplyPoint({0, 0, 0});
    // The view's 100 plus the sprite's own 10.
    EXPECT_NEAR(centreUI.x, 110, 1e-3);
    EXPECT_NEAR(centreUI.y, 20, 1e-3);
    const eng::Vec3 centreWin = it.toWindow.MultiplyPoint({0, 0, 0});
    EXPECT_NEAR(centreWin.x, 375 + 110, 1e-3);
    EXPECT_NEAR(centreWin.y, 667 - 20, 1e-3);  // y down
    ASSERT_TRUE(it.clipped);
    EXPECT_NEAR(it.clip.x, 375 + 50, 1e-3);
    // The clip becomes a window rectangle whose y is its top edge. The panel's upper edge is at UI
    // y 50, hence 667 - 50, although SetClipRect was given the lower edge.
    EXPECT_NEAR(it.clip.y, 667 - 50, 1e-3);
    EXPECT_NEAR(it.clip.width, 100, 1e-3);
    EXPECT_NEAR(it.clip.height, 100, 1e-3);
}

TEST_F(DrawListTest, LabelRunsAndTextures) {
    auto* label = engine().CreateObject("label", &root.object())->AddComponent<ui::Label>();
    label->SetText("a[ff0000]b");
    label->SetColor({1, 1, 1, 0.5f});
    auto* tex = engine().CreateObject("tex", &root.object())->AddComponent<ui::TextureWidget>();
    tex->SetTexture("mgSpinningStrip");
    tex->SetUVRect({0, 0.3f, 1, 0.1428f});
    ui::CollectDrawList(engine(), list);
    ASSERT_EQ(list.items.size(), 2u);
    const ui::DrawItem& l = list.items[0];
    EXPECT_EQ(l.kind, ui::DrawItem::Kind::Label);
    ASSERT_EQ(l.runCount, 2u);
    // Runs of the labels share one array, and an item points at its own by first index and count.
    // The colour tag splits the text and is not part of it.
    EXPECT_EQ(list.runs[l.firstRun + 1].text, "b");
    // The tag sets red, green and blue; the alpha still comes from the label.
    EXPECT_EQ(list.runs[l.firstRun + 1].color, (eng::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(l.fontSize, 30);
    const ui::DrawItem& t = list.items[1];
    EXPECT_EQ(t.kind, ui::DrawItem::Kind::Texture);
    EXPECT_EQ(t.texture, "mgSpinningStrip");
    EXPECT_FLOAT_EQ(t.uv.y, 0.3f);
    EXPECT_EQ(list.fontPath, std::string(ui::Fonts::kPath));
}

TEST_F(DrawListTest, LiftedObjectsDrawLast) {
    eng::Object* a = Box("a", nullptr, {0, 0}, {10, 10}, 0, false);
    Box("b", nullptr, {0, 0}, {10, 10}, 5, false);
    ui.Lift(a);
    // Lifting beats depth: a at 0 is drawn after b at 5 until it is dropped.
    EXPECT_EQ(Order(), (Strings{"b", "a"}));
    ui.Drop(a);
    EXPECT_EQ(Order(), (Strings{"a", "b"}));
}

}  // namespace

namespace {

TEST_F(DrawListTest, ClampsAndKeepsAFocusedInputVisible) {
    eng::Object* ring = Box("ring", nullptr, {0, 0}, {10, 10}, 0, false);
    ring->GetComponent<ui::Sprite>()->SetColor({1.5f, 0.5f, -0.2f, 1.4f});
    eng::Object* editor = engine().CreateObject("editor", &root.object());
    editor->AddComponent<ui::UIPanel>()->SetAlpha(0);
    Box("list", editor, {0, 0}, {10, 10}, 0, false);
    eng::Object* field = Box("field", editor, {0, 0}, {10, 10}, 0, false);
    auto* input = field->AddComponent<ui::TextInput>();
    EXPECT_EQ(Order(), (Strings{"ring"}));
    // Channels are clamped to 0 to 1 one by one: 1.5 becomes 1, -0.2 becomes 0 and alpha 1.4
    // becomes 1.
    EXPECT_EQ(list.items[0].color, (eng::Color{1, 0.5f, 0, 1}));
    input->Focus();
    // Focus brings back only the field, at full alpha, although its panel's alpha is 0; its
    // sibling list stays hidden.
    EXPECT_EQ(Order(), (Strings{"ring", "field"}));
    EXPECT_EQ(list.items[1].color.a, 1);
}

}  // namespace
