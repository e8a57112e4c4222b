// The Dalent islands: the sizing rule, even module widths, the cloned back
// row and placing again, a design read back (back row stored first), the
// display texts, the refusals (no new side, no side deleted), the bottom
// board, upper box and top plate, the modules' default filling, the shelves
// around onlaying drawers (and a second pass that changes nothing), the up
// module's listing, the top's extra text and the glass plates' placing.
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "island_support.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/dalent/dalent_island_line.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/lines/dalent/dalent_drawer.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/factories.h"
#include "modelbase/xml/tag.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_lines_dalent_island_test {

using namespace zel;

constexpr int t = 180;

class dalent_island : public island_test_support::island_design
{
public:
    void SetUp() override
    {
        island_design::SetUp();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<dalent_island_info>});
        test_colours::in_groups(white, {"DALENT_INTERIOR_ALL"});
        test_colours::in_groups(oak, {"DALENT_INTERIOR_ALL"});
        zel::add_default_color("DEFAULT_DALENT_INTERIOR", white);
        file_all_classes();
    }
    void TearDown() override
    {
        island_design::TearDown();
        free_interior_policies();
    }
};

std::vector<object*> children_of_kind(const object& o, bool (*is)(const object*))
{
    std::vector<object*> found;
    for (object* child : o.get_child_objects()) {
        if (is(child)) {
            found.push_back(child);
        }
    }
    return found;
}

bool is_module(const object* o)
{
    return dynamic_cast<const module*>(o) != nullptr;
}

bool is_side(const object* o)
{
    return dynamic_cast<const module_side*>(o) != nullptr;
}

// ---- Sizing ----

TEST_F(dalent_island, the_placing_size_keeps_whole_modules_within_the_line_widths)
{
    const dalent_island_info policy;
    struct row
    {
        int width, modules, expected;
    };
    // A = |W| + 180; n = ceil(A / (10360 + 180)), at least 1 (or the count
    // given); w = A / n - 180 raised to whole millimetres and kept within
    // 2660 ... 10360; W = n w + (n - 1) 180.
    const row rows[] = {
        {20000, -1, 20000},   // A 20180, n 2, w 9910
        {20005, -1, 20020},   // w 9912.5: 9912, up to 9920
        {-20005, -1, -20020}, // the sign stays
        {0, -1, 0},           // no width stays none
        {2000, -1, 2660},     // one module no narrower than 2660
        {30000, 2, 20900},    // two asked for: w 15000 held to 10360
        {20000, 0, 20000},    // a fixed count of none changes nothing
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.width);
        EXPECT_EQ(dalent_island_interior::fit_width(policy, r.width, r.modules), r.expected);
    }
    // The depth is cut to whole 2 mm before the framework sees it.
    EXPECT_EQ(dalent_island_interior::placing_depth(4749), 4740);
    EXPECT_EQ(dalent_island_interior::placing_depth(8000), 8000);
}

TEST_F(dalent_island, even_module_widths_are_cut_to_whole_millimetres)
{
    auto* island = placed<dalent_island_in_interior>({20005, 8740, 8000}, 2);
    ASSERT_NE(island, nullptr);
    ASSERT_EQ(island->get_module_count(), 2);
    // (20005 - 3 x 180) / 2 = 9732, cut to 9730.
    EXPECT_EQ(island->get_module(0)->get_width(), 9730);
    EXPECT_EQ(island->get_module(1)->get_width(), 9730);
}

// ---- The back row ----

TEST_F(dalent_island, placing_clones_the_front_row_turned_and_mirrored_into_the_back_row)
{
    auto* island = placed<dalent_island_in_interior>({20000, 8740, 8180}, 2);
    ASSERT_NE(island, nullptr);
    ASSERT_EQ(island->get_module_count(), 2);
    ASSERT_EQ(island->get_back_modules().size(), 2u);
    ASSERT_EQ(island->get_sides().size(), 3u);
    ASSERT_EQ(island->get_back_sides().size(), 3u);
    // (20000 - 3 x 180) / 2.
    const int w = 9730;
    EXPECT_EQ(island->get_module(0)->get_width(), w);
    EXPECT_EQ(island->get_module(0)->get_position().x, t);
    EXPECT_EQ(island->get_module(1)->get_position().x, t + w + t);
    // The back row from the back view's left: its first module's corner at
    // W - t, the second one side further.
    const std::vector<module*>& back = island->get_back_modules();
    EXPECT_EQ(back[0]->get_position().x, 20000 - t);
    EXPECT_EQ(back[1]->get_position().x, 20000 - t - w - t);
    for (const module* m : back) {
        EXPECT_EQ(m->get_rotation(), 180.0);
        EXPECT_TRUE(m->get_flag(FLAG_VELMO_OBJECT_REVERSED));
        EXPECT_EQ(m->get_width(), w);
    }
    for (const module* m : island->get_modules()) {
        EXPECT_EQ(m->get_rotation(), 0.0);
        EXPECT_FALSE(m->get_flag(FLAG_VELMO_OBJECT_REVERSED));
    }
    // A module made for the island: the island's height less the floor gap
    // 80 and the board 180, half the island deep, not added.
    std::unique_ptr<module> made(island->create_module(0));
    EXPECT_EQ(made->get_height(), 8740 - 80 - 180);
    EXPECT_EQ(made->get_depth(), 4090);
    EXPECT_EQ(made->get_parent(), nullptr);
    EXPECT_NE(dynamic_cast<dalent_island_in_module*>(made.get()), nullptr);
    for (const module_side* s : island->get_back_sides()) {
        EXPECT_EQ(s->get_rotation(), 180.0);
        EXPECT_TRUE(s->get_flag(FLAG_VELMO_OBJECT_REVERSED));
    }
    // Both rows stand back to back on the middle plane, each half the island
    // deep: the front row forward to the front face, the turned back row
    // backwards to the back face; the turned sides stand at the front face
    // and span the island's depth backwards.
    for (const module* m : island->get_modules()) {
        EXPECT_EQ(m->get_position().z, 4090);
        EXPECT_EQ(m->get_depth(), 4090);
    }
    for (const module* m : back) {
        EXPECT_EQ(m->get_position().z, 4090);
        EXPECT_EQ(m->get_depth(), 4090);
    }
    for (const module_side* s : island->get_back_sides()) {
        EXPECT_EQ(s->get_position().z, 8180);
    }
    for (const module_side* s : island->get_sides()) {
        EXPECT_EQ(s->get_position().z, 0);
    }
    // Outer sides at the floor gap, the inner ones 220 above it, in both rows.
    EXPECT_EQ(island->get_sides()[0]->get_position().y, 80);
    EXPECT_EQ(island->get_sides()[1]->get_position().y, 300);
    EXPECT_EQ(island->get_sides()[2]->get_position().y, 80);
    EXPECT_EQ(island->get_back_sides()[1]->get_position().y, 300);
    EXPECT_EQ(island->get_modules_of_kind(5), back);
    EXPECT_EQ(island->get_modules_of_kind(0), island->get_modules());
}

TEST_F(dalent_island, placing_again_builds_one_back_row)
{
    auto* island = placed<dalent_island_up_interior>({20000, 8740, 8180}, 2);
    ASSERT_NE(island, nullptr);
    ASSERT_NE(island->place(vector3<int>(0, 0, 0), vector3<int>(20000, 8740, 8000)), nullptr);
    EXPECT_EQ(island->get_back_modules().size(), 2u);
    EXPECT_EQ(island->get_back_sides().size(), 3u);
    EXPECT_EQ(children_of_kind(*island, is_module).size(), 4u);
    EXPECT_EQ(children_of_kind(*island, is_side).size(), 6u);
}

TEST_F(dalent_island, a_copy_keeps_rows_of_its_own_children)
{
    auto* island = placed<dalent_island_in_interior>({20000, 8740, 8180}, 2);
    ASSERT_NE(island, nullptr);
    std::unique_ptr<object> copy(island->clone());
    auto* twin = dynamic_cast<dalent_island_in_interior*>(copy.get());
    ASSERT_NE(twin, nullptr);
    ASSERT_EQ(twin->get_back_modules().size(), 2u);
    for (const module* m : twin->get_back_modules()) {
        EXPECT_EQ(m->get_parent(), twin);
    }
    for (const module_side* s : twin->get_back_sides()) {
        EXPECT_EQ(s->get_parent(), twin);
    }
}

// ---- Reading back ----

std::vector<dalent_island_in_interior*> in_islands_of(const object_space& s)
{
    std::vector<dalent_island_in_interior*> found;
    for (const auto& [id, o] : s.get_objects()) {
        if (auto* island = dynamic_cast<dalent_island_in_interior*>(o)) {
            found.push_back(island);
        }
    }
    return found;
}

TEST_F(dalent_island, a_design_with_its_back_row_stored_first_reads_back_into_its_rows)
{
    auto* island = placed<dalent_island_in_interior>({20000, 8740, 8180}, 2);
    ASSERT_NE(island, nullptr);
    // Stored with the back row ahead of the front row.
    std::vector<object*> children(island->get_child_objects().begin(), island->get_child_objects().end());
    std::stable_partition(children.begin(), children.end(),
                          [](const object* o) { return o->get_flag(FLAG_VELMO_OBJECT_REVERSED); });
    for (object* child : children) {
        island->remove_child_object(child);
    }
    for (object* child : children) {
        island->add_child_object(child);
    }
    space->calc_env_dependencies();
    const std::string text = text_of(*space);
    ASSERT_LT(text.find("FLAG_VELMO_OBJECT_REVERSED"), text.find("<qrv_dalent_island_top>")) << text;
    const std::unique_ptr<object_space> read = read_text(text);
    read->calc_env_dependencies();
    const std::vector<dalent_island_in_interior*> islands = in_islands_of(*read);
    ASSERT_EQ(islands.size(), 1u) << text;
    const dalent_island_in_interior& back = *islands.front();
    ASSERT_EQ(back.get_module_count(), 2);
    ASSERT_EQ(back.get_back_modules().size(), 2u);
    ASSERT_EQ(back.get_back_sides().size(), 3u);
    ASSERT_EQ(back.get_sides().size(), 3u);
    EXPECT_GT(back.get_back_modules()[0]->get_position().x, back.get_back_modules()[1]->get_position().x);
    for (std::size_t i = 1; i < back.get_back_sides().size(); ++i) {
        EXPECT_GT(back.get_back_sides()[i - 1]->get_position().x, back.get_back_sides()[i]->get_position().x);
    }
    EXPECT_LT(back.get_module(0)->get_position().x, back.get_module(1)->get_position().x);
    for (const module* m : back.get_back_modules()) {
        EXPECT_TRUE(m->get_flag(FLAG_VELMO_OBJECT_REVERSED));
    }
    EXPECT_EQ(back.get_module_info().get_width(), 4500);
    EXPECT_EQ(collect_dalent_island_tops(&back).size(), 1u) << "the top read, none made";
    EXPECT_EQ(text_of(*read), text);
}

TEST_F(dalent_island, an_in_island_without_its_top_keys_reads_them_extended_and_18mm)
{
    dalent_island_in_interior fresh(nullptr);
    EXPECT_FALSE(fresh.is_top_extended_front());
    EXPECT_FALSE(fresh.is_top_extended_back());
    EXPECT_EQ(fresh.get_top_thickness(), 180);
    xml::tag bare;
    fresh.do_write_to_xml(bare);
    // As a design written without these keys.
    for (xml::tag* child : bare.get_subtags()) {
        const std::string name = child->get_name();
        if (name == "top_thickness" || name == "top_extended_front" || name == "top_extended_back") {
            child->set_name("older_" + name);
        }
    }
    dalent_island_in_interior read(nullptr);
    read.do_read_from_xml(bare, app, collection);
    EXPECT_TRUE(read.is_top_extended_front());
    EXPECT_TRUE(read.is_top_extended_back());
    EXPECT_EQ(read.get_top_thickness(), 180);
}

// ---- Texts and refusals ----

TEST_F(dalent_island, the_texts_name_the_island_its_height_code_and_top)
{
    dalent_island_in_interior in(nullptr);
    dalent_island_up_interior up(nullptr);
    dalent_island_side side(nullptr);
    EXPECT_EQ(up.get_display_name(), "ODN_VELMO_UP_ISLAND");
    EXPECT_EQ(in.get_qtx_group_code(), "S158");
    EXPECT_EQ(up.get_qtx_group_code(), "S158");
    struct row
    {
        int height;
        const char* code;
    };
    // (H - 100) / 1920.
    dalent_island_top sized(nullptr);
    for (const row& r : {row{7780, "H 4"}, row{8740, "H 4.5"}, row{10660, "H 5.5"}}) {
        sized.set_height(r.height);
        EXPECT_EQ(dalent_island_interior::height_code(sized), r.code);
    }
    in.set_height(8740);
    EXPECT_EQ(in.get_display_name(), in.get_interior_info_name() + " ODN_ISLAND (H 4.5) - ODN_TOP_PLATE: 18mm");
    EXPECT_EQ(side.get_display_name(), side.get_interior_info_name() + " ODN_MODULE_SIDE");
}

TEST_F(dalent_island, no_side_is_put_into_an_island_nor_taken_out_of_it)
{
    auto* island = placed<dalent_island_in_interior>({20000, 8740, 8180}, 2);
    ASSERT_NE(island, nullptr);
    int at = 0;
    // The line's layout limit is one module per new side.
    for (int x : {t, t + 5000, 10000, 15000}) {
        EXPECT_FALSE(island->get_new_side_position(x, at)) << x;
    }
    const std::size_t children = island->get_child_objects().size();
    module_side* inner = island->get_sides()[1];
    EXPECT_FALSE(island->delete_child(inner));
    EXPECT_EQ(island->get_child_objects().size(), children);
    EXPECT_EQ(island->get_module_count(), 2);
    EXPECT_FALSE(island->is_placeable_type(3));
    EXPECT_TRUE(island->is_placeable_type(4));
    EXPECT_TRUE(island->is_placeable_type(5));
}

// ---- Geometry ----

TEST_F(dalent_island, the_bottom_board_upper_box_and_top_plate_take_their_places)
{
    auto* up = placed<dalent_island_up_interior>({20000, 8740, 8180}, 2);
    ASSERT_NE(up, nullptr);
    up->recalc_primitives();
    EXPECT_EQ(up->get_bottom_board().get_size(), vector3<double>(20000 - 2 * t, 180, 8180 - 500));
    EXPECT_EQ(up->get_bottom_board().get_position(), vector3<double>(t, 80 + 20, 250));
    EXPECT_EQ(up->get_upper_box().get_size(), vector3<double>(20000 - 2 * t, 380, 1800));
    EXPECT_EQ(up->get_upper_box().get_position(), vector3<double>(t, 8740 - 380, 4090 - 900));
    auto* in = placed<dalent_island_in_interior>({20000, 8740, 8180}, 2);
    ASSERT_NE(in, nullptr);
    std::vector<dalent_island_top*> tops = collect_dalent_island_tops(in);
    ASSERT_EQ(tops.size(), 1u);
    // The island policy sets nothing back: the top spans the whole island.
    EXPECT_EQ(tops[0]->get_size(), vector3<int>(20000, 180, 8180));
    EXPECT_EQ(tops[0]->get_position(), vector3<int>(0, 8740, 0));
    // Part of the island's price: drawn, left out of the order.
    EXPECT_TRUE(tops[0]->is_listed());
    EXPECT_TRUE(tops[0]->get_flag(FLAG_NOT_ORDERED));
    EXPECT_FALSE(tops[0]->get_primitives().empty());
    // Resized, the one top follows the island.
    in->set_size(vector3<int>(20000, 9700, 8180));
    tops = collect_dalent_island_tops(in);
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_EQ(tops[0]->get_position().y, in->get_height());
    EXPECT_EQ(tops[0]->get_width(), in->get_width());
}

// ---- The modules ----

std::vector<int> shelf_heights(const module& m)
{
    std::vector<int> ys;
    for (object* child : m.get_child_objects()) {
        if (auto* s = dynamic_cast<shelf*>(child)) {
            ys.push_back(s->get_position().y);
        }
    }
    std::sort(ys.begin(), ys.end());
    return ys;
}

TEST_F(dalent_island, the_modules_fill_themselves_with_a_shelf_each_step)
{
    dalent_island_module plain(nullptr);
    dalent_island_up_module up(nullptr);
    add(&plain);
    add(&up);
    ASSERT_EQ(plain.get_height(), 9820);
    plain.rebuild_filling(0, false, false);
    up.rebuild_filling(0, false, false);
    // Requested at 1920, 3840, 5760, 7680 and 9600, each snapped by its own placing.
    EXPECT_EQ(shelf_heights(plain).size(), 5u);
    // The up module: 1920, 3840, 5760 and the fixed shelf at 9820 - 2260.
    const std::vector<int> ups = shelf_heights(up);
    ASSERT_EQ(ups.size(), 4u);
    bool fixed_found = false;
    for (object* child : up.get_child_objects()) {
        if (child->get_flag(FLAG_NO_DELETE) && child->get_flag(FLAG_NO_DRAG)) {
            fixed_found = true;
        }
    }
    EXPECT_TRUE(fixed_found);
    // A module no higher than one step stays empty; an up module of 5760 gets the fixed shelf only.
    dalent_island_module low(nullptr);
    add(&low);
    low.set_height(1920);
    low.rebuild_filling(0, false, false);
    EXPECT_TRUE(shelf_heights(low).empty());
    dalent_island_up_module low_up(nullptr);
    add(&low_up);
    low_up.set_height(5760);
    low_up.rebuild_filling(0, false, false);
    EXPECT_EQ(shelf_heights(low_up).size(), 1u);
    for (object* o : {static_cast<object*>(&plain), static_cast<object*>(&up), static_cast<object*>(&low),
                      static_cast<object*>(&low_up)}) {
        space->remove_object(o);
    }
}

TEST_F(dalent_island, a_module_takes_turning_doors_dalent_drawers_and_shelves_only)
{
    dalent_island_module m(nullptr);
    dalent_variable_size_drawer drawer(nullptr);
    variable_size_drawer other(nullptr);
    shelf s(nullptr);
    turning_door door(nullptr);
    EXPECT_TRUE(m.accept_object(&drawer));
    EXPECT_TRUE(m.accept_object(&s));
    EXPECT_TRUE(m.accept_object(&door));
    EXPECT_FALSE(m.accept_object(&other));
    EXPECT_EQ(m.get_inner_origin(0), vector3<int>(t, 0, 0));
    EXPECT_EQ(m.get_inner_origin(1), vector3<int>(t, 0, 0));
    EXPECT_EQ(m.get_drag_handler(vector3<double>(0, 0, 1)), nullptr);
}

// A module of the island with parts at given heights: drawers (onlaying
// unless told) and shelves, each over the module's width.
class shelf_rules : public dalent_island
{
public:
    void SetUp() override
    {
        dalent_island::SetUp();
        m = new dalent_island_module(nullptr);
        add(m);
        m->set_size(vector3<int>(4620, 9820, 4500));
    }
    variable_size_drawer* drawer(int bottom, int height, bool onlaying = true, int bottom_overlap = 0)
    {
        auto* d = new dalent_variable_size_drawer(nullptr);
        d->set_position(vector3<int>(0, bottom, 0));
        d->set_size(vector3<int>(4620, height, 4000));
        d->set_onlaying(onlaying);
        d->set_front_overlap(3, bottom_overlap);
        d->set_front_overlap(2, 0);
        m->add_child_object(d);
        return d;
    }
    shelf* shelf_at(int y)
    {
        auto* s = new shelf(nullptr);
        s->set_position(vector3<int>(0, y, 0));
        s->set_size(vector3<int>(4620, 180, 4000));
        m->add_child_object(s);
        return s;
    }
    std::vector<shelf*> shelves() const
    {
        std::vector<shelf*> found;
        for (object* child : m->get_child_objects()) {
            if (auto* s = dynamic_cast<shelf*>(child)) {
                found.push_back(s);
            }
        }
        return found;
    }
    dalent_island_module* m = nullptr;
};

TEST_F(shelf_rules, a_shelf_behind_a_lower_front_edge_marks_the_drawer_and_only_90_of_the_overlap_count)
{
    struct row
    {
        int shelf_y, overlap;
        bool behind;
    };
    // The drawer stands at 3000; its front's lower edge at 3000 - min(overlap, 90).
    const row rows[] = {
        {2850, 0, true},    // 2850 < 3000 < 3030
        {2820, 0, false},   // the shelf's top 3000: flush, not behind
        {3000, 0, false},   // the shelf's bottom 3000: flush
        {2750, 150, true},  // 150 counts 90: edge 2910 within 2750 ... 2930
        {2700, 150, false}, // the whole 150 would reach 2850 < 2880; 90 gives 2910 > 2880
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.shelf_y);
        m->clear_child_objects();
        variable_size_drawer* d = drawer(3000, 2000, true, r.overlap);
        shelf_at(r.shelf_y);
        m->update_shelf_flags();
        EXPECT_EQ(d->get_flag("FLAG_SHELF_BELOW"), r.behind);
    }
}

TEST_F(shelf_rules, a_lone_onlaying_drawer_gets_a_construction_shelf_above_and_below_once)
{
    variable_size_drawer* d = drawer(3000, 2000);
    m->update_shelf_flags();
    std::vector<shelf*> added = shelves();
    ASSERT_EQ(added.size(), 2u);
    for (const shelf* s : added) {
        EXPECT_EQ(s->get_shelf_type(), 1);
    }
    // A second pass finds the shelves behind the edges and adds none.
    m->update_shelf_flags();
    EXPECT_EQ(shelves().size(), 2u);
    EXPECT_TRUE(d->get_flag("FLAG_SHELF_BELOW") || d->get_flag("FLAG_SHELF_ABOVE"));
}

TEST_F(shelf_rules, near_the_floor_no_shelf_below_is_needed_and_inlaying_fronts_get_none)
{
    struct row
    {
        int bottom;
        bool onlaying;
        std::size_t added;
    };
    // Zone bottom = bottom - 320; below 400 the floor closes the gap.
    const row rows[] = {
        {719, true, 1},  // zone bottom 399: only the shelf above
        {720, true, 2},  // zone bottom 400: one below too
        {720, false, 0}, // an inlaying front: nothing
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.bottom);
        m->clear_child_objects();
        variable_size_drawer* d = drawer(r.bottom, 2000, r.onlaying);
        m->update_shelf_flags();
        EXPECT_EQ(shelves().size(), r.added);
        if (!r.onlaying) {
            EXPECT_FALSE(d->get_flag("FLAG_SHELF_BELOW"));
            EXPECT_FALSE(d->get_flag("FLAG_SHELF_ABOVE"));
        }
    }
}

TEST_F(shelf_rules, a_pants_rack_gets_no_shelf_below)
{
    auto* rack = new pants_drawer_rack(nullptr);
    rack->set_position(vector3<int>(0, 3000, 0));
    rack->set_size(vector3<int>(4620, 2000, 4000));
    rack->set_onlaying(true);
    m->add_child_object(rack);
    m->update_shelf_flags();
    EXPECT_EQ(shelves().size(), 1u) << "the shelf above only";
}

// The drawers here are 2560 high (the line's drawer height); shelves snap to
// 340 + 320 k.
TEST_F(shelf_rules, when_every_shelf_lies_between_two_fronts_the_one_nearest_half_the_height_stays)
{
    // A module 8000 high with three fronts from 140 to 7820: the floor
    // closes the lowest one's gap, the module's top the highest one's; the
    // fronts meet at 2700 and 5260, where the shelves at 2580 and 5140 lie.
    m->set_size(vector3<int>(4620, 8000, 4500));
    drawer(140, 2560);
    drawer(2700, 2560);
    drawer(5260, 2560);
    shelf_at(2580);
    shelf* upper = shelf_at(5140);
    ASSERT_EQ(upper->get_position().y, 5140);
    m->update_shelf_flags();
    // Half of 8000 is 4000: 2580 lies 1420 from it, 5140 1140.
    std::vector<shelf*> left = shelves();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], upper);
    // Another pass keeps it.
    m->update_shelf_flags();
    EXPECT_EQ(shelves().size(), 1u);
}

TEST_F(shelf_rules, a_shelf_added_for_an_open_edge_takes_every_shelf_between_fronts_with_it)
{
    // The lower front stands free of the floor: it needs a shelf below, so
    // the shelf between the two fronts (at 4500, behind the joint at 4560) goes.
    drawer(2000, 2560);
    drawer(4560, 2560);
    shelf* between = shelf_at(4500);
    ASSERT_EQ(between->get_position().y, 4500);
    m->update_shelf_flags();
    const std::vector<shelf*> left = shelves();
    EXPECT_FALSE(left.empty());
    for (const shelf* s : left) {
        EXPECT_NE(s, between);
        EXPECT_EQ(s->get_shelf_type(), 1) << "construction shelves only";
    }
}

TEST_F(dalent_island, the_up_module_leaves_its_highest_shelf_out_of_the_order)
{
    dalent_island_up_module m(nullptr);
    add(&m);
    for (int y : {5000, 1000, 3000}) {
        auto* s = new shelf(nullptr);
        s->set_position(vector3<int>(0, y, 0));
        m.add_child_object(s);
    }
    m.update_listed_parts();
    for (object* child : m.get_child_objects()) {
        // Every shelf stays drawn; the highest is left out of the order.
        EXPECT_TRUE(child->is_listed());
        EXPECT_EQ(child->get_flag(FLAG_NOT_ORDERED), child->get_position().y == 5000) << child->get_position().y;
    }
    space->remove_object(&m);
}

// ---- Side, top and glass plates ----

TEST_F(dalent_island, a_turned_side_draws_nothing_and_inner_sides_stand_lower)
{
    auto* island = placed<dalent_island_in_interior>({20000, 8740, 8180}, 2);
    ASSERT_NE(island, nullptr);
    module_side* back_side = island->get_back_sides().front();
    EXPECT_TRUE(back_side->get_primitives().empty());
    module_side* front_side = island->get_sides().front();
    EXPECT_FALSE(front_side->get_primitives().empty());
    // An end side is as high as the island, one between two modules 180 lower, in both rows.
    for (const std::vector<module_side*>* row : {&island->get_sides(), &island->get_back_sides()}) {
        ASSERT_EQ(row->size(), 3u);
        EXPECT_EQ((*row)[0]->get_height(), 8740);
        EXPECT_EQ((*row)[1]->get_height(), 8740 - 180);
        EXPECT_EQ((*row)[2]->get_height(), 8740);
    }
    // The side's depth range spans the island (no front projection).
    EXPECT_EQ(front_side->get_back_z(), 0);
    EXPECT_EQ(front_side->get_front_z(), 8180);
    dalent_island_side loose(nullptr);
    loose.set_interior_info(nullptr);
    EXPECT_EQ(loose.get_back_z(), 250);
    EXPECT_EQ(loose.get_front_z(), 8000 - 250);
}

TEST_F(dalent_island, the_top_says_how_it_meets_the_fronts)
{
    dalent_island_in_interior written(nullptr);
    xml::tag element;
    written.do_write_to_xml(element);
    element.get_subtag("top_extended_front")->set_value(true);
    dalent_island_in_interior island(nullptr);
    island.do_read_from_xml(element, app, collection);
    auto* top = new dalent_island_top(nullptr);
    island.add_child_object(top);
    EXPECT_EQ(top->get_extra_text(),
              "GT_FRONT: UICM_MATCH_WITH_DRAWER_FRONTS / GT_BACK: UICM_MATCH_WITH_SIDE_FRONTS");
    dalent_island_top loose(nullptr);
    EXPECT_EQ(loose.get_extra_text(), "");
}

TEST_F(dalent_island, the_glass_plates_lie_where_their_island_puts_them)
{
    // The in plate on a 5000 x 250 x 3800 top: 10 free along every edge.
    dalent_island_top top(nullptr);
    dalent_island_in_glass_plate in_plate(nullptr);
    EXPECT_EQ(in_plate.get_size(), vector3<int>(3800, 40, 40));
    vector3<int> at(1, 2, 3);
    vector3<int> size;
    EXPECT_TRUE(in_plate.adapt_placing_position(&in_plate, at, &top));
    EXPECT_TRUE(in_plate.adapt_placing_size(&in_plate, size, &top));
    EXPECT_EQ(at, vector3<int>(10, 250, 10));
    EXPECT_EQ(size, vector3<int>(4980, 40, 3780));
    // Another reference: the position kept, the fallback size, both refused.
    dalent_island_module other(nullptr);
    at = vector3<int>(1, 2, 3);
    EXPECT_FALSE(in_plate.adapt_placing_position(&in_plate, at, &other));
    EXPECT_FALSE(in_plate.adapt_placing_size(&in_plate, size, &other));
    EXPECT_EQ(at, vector3<int>(1, 2, 3));
    EXPECT_EQ(size, vector3<int>(4100, 40, 4000));

    // The up plate in an up island H high and D deep: at H - 100, from 900
    // beyond the middle plane on the side of the asked z.
    auto* up = placed<dalent_island_up_interior>({20000, 9700, 10180}, 2);
    ASSERT_NE(up, nullptr);
    const int h = up->get_height();
    const int half = up->get_depth() / 2;
    ASSERT_EQ(h, 9700);
    ASSERT_EQ(half, 5090);
    dalent_island_up_glass_plate plate(nullptr);
    struct row
    {
        int asked_z;
        vector3<int> expected;
        double rotation;
    };
    for (const row& r : {row{6000, {t, h - 100, half + 900}, 0.0}, row{3000, {20000 - t, h - 100, half - 900}, 180.0},
                         row{5090, {20000 - t, h - 100, half - 900}, 180.0}}) {
        SCOPED_TRACE(r.asked_z);
        vector3<int> p(500, 0, r.asked_z);
        EXPECT_TRUE(plate.adapt_placing_position(&plate, p, up));
        EXPECT_EQ(p, r.expected);
        EXPECT_EQ(plate.get_rotation(), r.rotation);
    }
    EXPECT_TRUE(plate.adapt_placing_size(&plate, size, up));
    EXPECT_EQ(size, vector3<int>(20000 - 2 * t, 100, half - 900));
    EXPECT_FALSE(plate.adapt_placing_size(&plate, size, &other));
    EXPECT_EQ(size, vector3<int>(8000, 100, 3750));
}

// ---- The Dalent drawer ----

TEST_F(dalent_island, the_drawer_stands_on_three_guider_depths_in_modules_of_365_mm_or_deeper)
{
    const dalent_variable_size_drawer drawer(nullptr);
    struct row
    {
        int depth;
        bool snapped;
        int expected;
    };
    const row rows[] = {{3499, false, 3499}, {3500, true, 3500}, {4499, true, 3500}, {4500, true, 4500},
                        {5499, true, 4500}, {5500, true, 5500}, {9000, true, 5500}};
    for (const row& r : rows) {
        int depth = r.depth;
        EXPECT_EQ(drawer.snap_depth(depth), r.snapped) << r.depth;
        EXPECT_EQ(depth, r.expected) << r.depth;
    }
    EXPECT_FALSE(drawer.accepts_module_depth(3640));
    EXPECT_TRUE(drawer.accepts_module_depth(3650));
    EXPECT_EQ(drawer.get_depth_reserve(nullptr), 150);
    EXPECT_EQ(drawer.get_onlay_depth(), 180);
    EXPECT_EQ(drawer.get_qtx_group_code(), "I159");
    EXPECT_EQ(drawer.class_id(), "qrv_dalent_variable_size_drawer");
}

TEST_F(dalent_island, the_drawer_colour_is_chosen_on_its_swatch_within_the_line)
{
    const refcount_ptr<object_color> stray(new object_color("STRAY", nullptr, 10, 20, 30, 255, 0, 0, 0, ""));
    get_color_repos().insert(stray);
    dalent_island_module m(nullptr);
    add(&m);
    auto* drawer = new dalent_variable_size_drawer(nullptr);
    EXPECT_EQ(drawer->get_drawer_color_id(), "") << "none after construction";
    drawer->set_color(oak);
    m.add_child_object(drawer);
    // Entering the module it takes the line's policy, and with it the line's
    // drawer colour for its own colour.
    drawer->set_interior_info(m.get_interior_info());
    EXPECT_EQ(drawer->get_drawer_color_id(), oak->get_id());
    primitives::basic_object* swatch = const_cast<primitives::box*>(&drawer->get_swatch());
    // On the swatch: a colour of the line's group is taken, another refused.
    EXPECT_EQ(drawer->allow_color(white, vector3<double>(), swatch), 1);
    EXPECT_EQ(drawer->allow_color(stray, vector3<double>(), swatch), 2);
    EXPECT_EQ(drawer->allow_color(refcount_ptr<object_color>(), vector3<double>(), swatch), 2);
    const refcount_ptr<object_color> own = drawer->get_color();
    const refcount_ptr<object_color> other = own == white ? oak : white;
    EXPECT_TRUE(drawer->set_color(other, vector3<double>(), swatch));
    EXPECT_EQ(drawer->get_drawer_color_id(), other->get_id());
    EXPECT_EQ(drawer->get_color(), own) << "the swatch leaves the drawer's own colour";
    EXPECT_FALSE(drawer->set_color(stray, vector3<double>(), swatch));
    EXPECT_EQ(drawer->get_drawer_color_id(), other->get_id());
    // Another part colours the drawer.
    EXPECT_TRUE(drawer->set_color(other, vector3<double>(), nullptr));
    EXPECT_EQ(drawer->get_color(), other);

    // Written and read back, the drawer colour stays; a design without the
    // key reads the standard white.
    xml::tag element;
    drawer->set_drawer_color(oak);
    drawer->do_write_to_xml(element);
    dalent_variable_size_drawer read(nullptr);
    read.do_read_from_xml(element, app, collection);
    EXPECT_EQ(read.get_drawer_color_id(), oak->get_id());
    element.get_subtag("drawer_color_id")->set_name("older_drawer_color_id");
    dalent_variable_size_drawer older(nullptr);
    older.do_read_from_xml(element, app, collection);
    EXPECT_EQ(older.get_drawer_color_id(), "COL_STD_WHITE");
    space->remove_object(&m);
}

TEST_F(dalent_island, the_drawer_is_named_by_its_front_height_and_depth)
{
    dalent_island_module m(nullptr);
    add(&m);
    const interior_info& line = *m.get_interior_info();
    struct row
    {
        bool onlaying;
        bool double_height;
        const char* front;
        const char* h;
    };
    const row rows[] = {{true, true, "GT_ONLAYING", "H1.5"}, {true, false, "GT_ONLAYING", "H1"},
                        {false, true, "GT_INLAYING", "H2"}, {false, false, "GT_INLAYING", "H1"}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.h);
        auto* drawer = new dalent_variable_size_drawer(nullptr);
        drawer->set_onlaying(r.onlaying);
        m.add_child_object(drawer);
        drawer->set_interior_info(&line);
        const int height = r.double_height ? line.get_drawer_max_height(r.onlaying) : 1000;
        drawer->set_size(vector3<int>(4000, height, 4500));
        drawer->set_front_height(height);
        ASSERT_EQ(drawer->get_height(), height);
        const std::string name = drawer->get_display_name();
        const std::string start = std::string("ODN_VARIABLE_SIZE_DRAWER, ") + r.front + " " + r.h + ", GT_DEPTH: 450";
        EXPECT_EQ(name.rfind(start, 0), 0u) << name;
        if (r.onlaying) {
            EXPECT_NE(name.find(drawer->get_overlap_text()), std::string::npos) << name;
        }
        m.delete_child(drawer);
    }
    dalent_variable_size_drawer loose(nullptr);
    EXPECT_EQ(loose.get_display_name(), loose.get_material_orientation_text().empty() ? "" : ", " + loose.get_material_orientation_text());
    space->remove_object(&m);
}

TEST_F(dalent_island, the_drawer_takes_the_free_width_of_its_module_and_refuses_what_does_not_fit)
{
    dalent_island_module m(nullptr);
    add(&m);
    m.set_size(vector3<int>(4620, 9820, 4500));
    dalent_variable_size_drawer drawer(nullptr);
    drawer.set_interior_info(m.get_interior_info());
    drawer.set_onlaying(false);
    drawer.set_size(vector3<int>(4000, 2000, 4000));
    drawer.set_front_height(2000);
    ASSERT_EQ(drawer.get_height(), 2000);
    drawer.set_position(vector3<int>(0, 1000, 0));
    vector3<int> size;
    EXPECT_TRUE(drawer.adapt_placing_size(&drawer, size, &m));
    // The module's whole inner width, its depth less 150 on the guider 3500, the drawer's height.
    EXPECT_EQ(size, vector3<int>(m.get_internal_width(), 2000, 3500));
    // Too high for the module.
    drawer.set_position(vector3<int>(0, 8000, 0));
    EXPECT_FALSE(drawer.adapt_placing_size(&drawer, size, &m));
    // A module narrower than the drawer's least width (400 mm).
    m.set_size(vector3<int>(3000, 9820, 4500));
    drawer.set_position(vector3<int>(0, 1000, 0));
    EXPECT_FALSE(drawer.adapt_placing_size(&drawer, size, &m));
    // Any other parent.
    dalent_island_top top(nullptr);
    EXPECT_FALSE(drawer.adapt_placing_size(&drawer, size, &top));
    space->remove_object(&m);
}

TEST_F(dalent_island, the_drawer_top_snaps_to_the_island_raster_up_to_18_mm_above_the_module)
{
    dalent_island_module m(nullptr);
    add(&m);
    m.set_size(vector3<int>(4620, 9600, 4500));
    dalent_variable_size_drawer drawer(nullptr);
    // The island's drawer raster 90 + 960 k: 9690 lies within 9600 + 180.
    vector3<int> top(0, 9700, 0);
    EXPECT_TRUE(drawer.snap_rundvik_height(&m, top));
    EXPECT_EQ(top.y, 9690);
    top = vector3<int>(0, 5000, 0);
    EXPECT_TRUE(drawer.snap_rundvik_height(&m, top));
    EXPECT_EQ(top.y, 4890);
    // No module, or a module of no line: no snap and no crash.
    EXPECT_FALSE(drawer.snap_rundvik_height(nullptr, top));
    dalent_island_module bare(nullptr);
    bare.set_interior_info(nullptr);
    top = vector3<int>(0, 5000, 0);
    EXPECT_FALSE(drawer.snap_rundvik_height(&bare, top));
    EXPECT_EQ(top.y, 5000);
    space->remove_object(&m);
}

TEST_F(dalent_island, the_drawer_gets_one_inlaying_grip_and_takes_only_its_grip_models)
{
    dalent_island_module m(nullptr);
    add(&m);
    auto* drawer = new dalent_variable_size_drawer(nullptr);
    m.add_child_object(drawer);
    drawer->add_default_grip();
    drawer->add_default_grip();
    std::vector<interior_grip*> grips;
    for (object* child : drawer->get_child_objects()) {
        if (auto* g = dynamic_cast<interior_grip*>(child)) {
            grips.push_back(g);
        }
    }
    ASSERT_EQ(grips.size(), 1u);
    EXPECT_NE(dynamic_cast<grip_3187_inlaying*>(grips[0]), nullptr);
    const grip_3188_arch arch(nullptr);
    const grip_zubor zubor(nullptr);
    const grip_none none(nullptr);
    const grip_custom custom(nullptr);
    const grip_knob knob(nullptr);
    for (const interior_grip* g : std::initializer_list<const interior_grip*>{&arch, &zubor, &none, &custom}) {
        EXPECT_TRUE(drawer->accepts_grip(g)) << g->class_id();
    }
    EXPECT_FALSE(drawer->accepts_grip(&knob));
    shelf s(nullptr);
    EXPECT_FALSE(drawer->accept_object(&s));
    interior_test_support::part inlay;
    EXPECT_FALSE(drawer->accept_object(&inlay));
    space->remove_object(&m);
}

// A drawer placed into a front module of an island as the placing tool
// places it: the module's free width, a guider depth, the line's drawer
// colour and an inlaying grip; saved and read back with the island, the
// same design.
TEST_F(dalent_island, a_drawer_placed_in_an_island_module_comes_back_with_the_island)
{
    auto* island = placed<dalent_island_in_interior>({20000, 8740, 8180}, 2);
    ASSERT_NE(island, nullptr);
    island->set_position(vector3<int>(7500, 0, 13000));
    auto* m = dynamic_cast<walled_module*>(island->get_module(0));
    ASSERT_NE(m, nullptr);
    auto* drawer = new dalent_variable_size_drawer(nullptr);
    drawer->set_interior_info(m->get_interior_info());
    // 84 mm high, its top on the island's drawer raster at 2970, between
    // the shelves at 1940 and 3860.
    drawer->set_front_height(840);
    vector3<int> position(2000, 2130, 0);
    ASSERT_TRUE(drawer->adapt_placing_position(drawer, position, m));
    drawer->set_position(position);
    vector3<int> size;
    ASSERT_TRUE(drawer->adapt_placing_size(drawer, size, m));
    drawer->set_size(size);
    ASSERT_TRUE(m->add_object(drawer));
    drawer->place(position, size);
    EXPECT_EQ(drawer->get_parent(), m);
    EXPECT_EQ(drawer->get_width(), m->get_internal_width());
    // The module 4090 deep less 150: on the guider 3500.
    EXPECT_EQ(drawer->get_depth(), 3500);
    // It stands in the gap between two shelves of the module.
    for (object* child : m->get_child_objects()) {
        if (auto* s = dynamic_cast<shelf*>(child)) {
            const int y = s->get_position().y;
            EXPECT_TRUE(y + s->get_height() <= drawer->get_position().y ||
                        y >= drawer->get_position().y + drawer->get_height())
                << "a shelf at " << y << " through the drawer from " << drawer->get_position().y;
        }
    }
    EXPECT_FALSE(drawer->get_drawer_color_id().empty());
    space->calc_env_dependencies();
    const std::string text = text_of(*space);
    if (const char* dump = std::getenv("ZEL_DUMP_DALENT_ISLAND")) {
        std::ofstream(dump) << text;
    }
    EXPECT_NE(text.find("<qrv_dalent_variable_size_drawer>"), std::string::npos);
    EXPECT_NE(text.find("<drawer_color_id>"), std::string::npos);
    const std::unique_ptr<object_space> read = read_text(text);
    read->calc_env_dependencies();
    EXPECT_EQ(text_of(*read), text);
}

} // namespace catalogue_lines_dalent_island_test
