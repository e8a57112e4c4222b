// The colour swatch panel: the order of the colours inside a subgroup, the
// layout of swatches and separator lines on wide, tall and too small panels,
// the swatches made for a colour group, and a swatch's click.
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/ui/TColorPanel.h"
#include "modelbase/ui/color_panel_layout.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tests_modelbase_ui_color_panel_test {

using zel::ui::layout_rect;

refcount_ptr<zel::object_color> colour(const std::string& id, const std::string& code, bool expired = false)
{
    refcount_ptr<zel::object_color> c(new zel::object_color(id, nullptr, 200, 100, 50, 255, 0.0, 10.0f, 0, code));
    c->set_expired(expired);
    return c;
}

TEST(ColorPanelLayout, TheOrderKeyIsTheZeroPaddedPriorityAndTheCode)
{
    EXPECT_EQ(zel::ui::color_order_key(7, "U12"), "000000007U12");
    EXPECT_LT(zel::ui::color_order_key(7, "U12"), zel::ui::color_order_key(10, "A"));
    EXPECT_LT(zel::ui::color_order_key(-1, "Z"), zel::ui::color_order_key(0, "A"));
}

TEST(ColorPanelLayout, ZeroMetricsTakeTheirDefaults)
{
    const zel::ui::swatch_metrics m = zel::ui::effective_metrics({0, 0, 0, 0});
    EXPECT_EQ(m.button_width, 38);
    EXPECT_EQ(m.button_height, 17);
    EXPECT_EQ(m.spacing_x, 5);
    EXPECT_EQ(m.spacing_y, 5);
}

TEST(ColorPanelLayout, SwatchesAndSeparatorsOnWideTallAndTooSmallPanels)
{
    const zel::ui::swatch_metrics m{50, 24, 5, 3}; // a column is 55 wide, a row 27 high
    const struct
    {
        const char* name;
        int width, height;
        std::vector<int> groups;
        std::vector<layout_rect> swatches;
        std::vector<std::optional<layout_rect>> separators;
    } cases[] = {
        // One row: every swatch starts a new column; a new subgroup puts a line in the gap before it.
        {"wide, one row", 500, 30, {0, 0, 1},
         {{5, 3, 50, 24}, {60, 3, 50, 24}, {115, 3, 50, 24}},
         {layout_rect{112, 2, 1, 26}}},
        // Two rows: columns fill top to bottom; the new subgroup moves on to a fresh column.
        {"wide, two rows", 500, 60, {0, 0, 0, 1},
         {{5, 3, 50, 24}, {5, 30, 50, 24}, {60, 3, 50, 24}, {115, 3, 50, 24}},
         {layout_rect{112, 2, 1, 56}}},
        // Rows fill left to right; the new subgroup starts a new row below a line.
        {"tall, two columns", 120, 300, {0, 0, 0, 1},
         {{5, 3, 50, 24}, {60, 3, 50, 24}, {5, 30, 50, 24}, {5, 57, 50, 24}},
         {layout_rect{2, 55, 116, 1}}},
        // Narrower than one swatch: no full column, every swatch starts a new row.
        {"tall, too narrow", 40, 300, {0, 0, 0},
         {{5, 3, 50, 24}, {5, 30, 50, 24}, {5, 57, 50, 24}},
         {}},
        // Lower than one swatch: no full row, every swatch starts a new column.
        {"wide, too low", 300, 20, {0, 0},
         {{5, 3, 50, 24}, {60, 3, 50, 24}},
         {}},
        // A subgroup without swatches: its line is never placed.
        {"skipped subgroup", 120, 300, {0, 2},
         {{5, 3, 50, 24}, {5, 30, 50, 24}},
         {layout_rect{2, 28, 116, 1}, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int separators = static_cast<int>(c.separators.size());
        const zel::ui::swatch_layout layout = zel::ui::arrange_swatches(c.groups, separators, c.width, c.height, m);
        EXPECT_EQ(layout.swatches, c.swatches);
        EXPECT_EQ(layout.separators, c.separators);
    }
}

struct grouped_colours
{
    refcount_ptr<zel::color_group> group{new zel::color_group("G")};
    refcount_ptr<zel::object_color> a = colour("A", "B"), b = colour("B", "U12"), c = colour("C", "U12"),
                                    old = colour("OLD", "X", true), gone = colour("GONE", "Y", true),
                                    e = colour("E", "E1");
    grouped_colours()
    {
        refcount_ptr<zel::color_group> s1(new zel::color_group("S1"));
        s1->add_color(a, 10);
        s1->add_color(b, 7);
        s1->add_color(c, 7); // same priority and code as b: after it
        s1->add_color(old, 1);
        refcount_ptr<zel::color_group> s2(new zel::color_group("S2"));
        s2->add_color(gone, 1);
        refcount_ptr<zel::color_group> s3(new zel::color_group("S3"));
        s3->add_color(e, 1);
        group->add_subgroup(s1, 1);
        group->add_subgroup(s2, 2);
        group->add_subgroup(s3, 3);
    }
};

TEST(ColorPanel, AGroupGetsOneSwatchPerShownColourInKeyOrderAndALinePerFurtherSubgroup)
{
    QWidget parent;
    parent.resize(400, 200);
    TColorPanel panel(&parent);
    EXPECT_EQ(panel.geometry(), parent.rect()) << "the panel fills its parent";
    panel.ShowColorCodes = true;
    panel.ButtonSpacingY = 3;
    grouped_colours g;
    panel.set_color_group(g.group);

    std::vector<std::string> ids;
    std::vector<int> groups;
    for (const TColorPanel::color_btn_info& info : panel.items()) {
        ids.push_back(info.color->get_id());
        groups.push_back(info.group_index);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"B", "C", "A", "E"})) << "expired colours get no swatch";
    EXPECT_EQ(groups, (std::vector<int>{0, 0, 0, 2}));
    ASSERT_EQ(panel.separators().size(), 2u) << "the all-expired subgroup keeps its line";
    EXPECT_FALSE(panel.separators()[0]->isHidden()) << "the line before the third subgroup's swatches";
    EXPECT_TRUE(panel.separators()[1]->isHidden()) << "the empty subgroup's line is never placed";
    EXPECT_EQ(panel.ButtonSpacingX, 5) << "the replaced spacing is stored back";
    const QLabel* code = TColorPanel::swatch_of(panel.items()[0])->findChild<QLabel*>();
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text(), "U12");
    EXPECT_EQ(panel.items()[0].button->toolTip(), "B (U12)");

    // Rebuilding replaces every swatch.
    panel.set_color_group(refcount_ptr<zel::color_group>());
    EXPECT_TRUE(panel.items().empty());
    EXPECT_TRUE(panel.separators().empty());
    EXPECT_TRUE(panel.findChildren<QToolButton*>().isEmpty());
}

TEST(ColorPanel, ClickingASwatchSelectsItsColourAndTellsTheOwner)
{
    QWidget parent;
    parent.resize(400, 200);
    TColorPanel panel(&parent);
    grouped_colours g;
    panel.set_color_group(g.group);
    parent.show();
    std::vector<QObject*> senders;
    panel.OnColorClick = [&](QObject* sender) { senders.push_back(sender); };

    QToolButton* third = panel.items()[2].button;
    QTest::mouseClick(third, Qt::LeftButton);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], third);
    EXPECT_EQ(panel.SelectedColor.get(), g.a.get());

    // A button the panel did not make (or whose index is out of range) does nothing.
    QToolButton stranger;
    stranger.setProperty("swatch_index", 99);
    panel.button_click(&stranger);
    panel.button_click(nullptr);
    EXPECT_EQ(senders.size(), 1u);
    EXPECT_EQ(panel.SelectedColor.get(), g.a.get());

    // The selection stays over a rebuild until the next click.
    panel.set_color_group(g.group);
    EXPECT_EQ(panel.SelectedColor.get(), g.a.get());
}

} // namespace tests_modelbase_ui_color_panel_test
