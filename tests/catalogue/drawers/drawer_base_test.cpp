// The drawer base and the single drawer: standard depth, the laying of
// inserts, the grip type every new drawer starts with, the single drawer's
// parts, its texts, its placing on the line's raster in a walled module and
// its design keys.
#include "drawer_fixture.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/drawer_constants.h"
#include "modelbase/objects/object_reader.h"
#include "modelbase/objects/view_filter.h"
#include "support/log_capture.h"

#include <memory>

namespace catalogue_drawers_drawer_base_test {

using namespace drawer_test_support;
using zel::single_drawer;

// Adds a maker of single drawers to the shared drawer fixture. Lengths here are tenths of a
// millimetre, so a 22 mm board is 220.
class single_drawers : public drawers_test
{
public:
    // The caller owns the returned drawer until it hands it on: tests hold it in a unique_ptr or
    // give it to click, which places it in a module.
    single_drawer* new_single(int height) const
    {
        auto* d = new single_drawer(nullptr);
        d->set_height_value(height);
        return d;
    }
};

TEST_F(single_drawers, the_depth_snaps_to_the_one_standard_depth_below_it)
{
    const struct
    {
        int depth;
        bool found;
        // A depth below 4200 is refused and left as it was, so 4199 stays 4199; anything deeper,
        // such as 9000, comes down to 4200.
        int snapped;
    } cases[] = {{4199, false, 4199}, {4200, true, 4200}, {9000, true, 4200}, {0, false, 0}};
    single_drawer d(nullptr);
    for (const auto& c : cases) {
        // snap_depth writes its answer into its argument, so it gets a copy and the case table
        // stays as it is.
        int depth = c.depth;
        EXPECT_EQ(d.snap_depth(depth), c.found) << c.depth;
        EXPECT_EQ(depth, c.snapped) << c.depth;
    }
}

TEST_F(single_drawers, a_size_keeps_the_height_and_takes_a_standard_depth)
{
    std::unique_ptr<single_drawer> d(new_single(1670));
    // The y of a size is ignored, which is why 3000 leaves the height at 1670. The width passes
    // through and the depth 5000 snaps to 4200.
    EXPECT_TRUE(d->set_size({6000, 3000, 5000}));
    EXPECT_EQ(d->get_size(), vector3<int>(6000, 1670, 4200));
    // The height changes through set_height_value, not through set_size.
    d->set_height_value(1990);
    EXPECT_EQ(d->get_height(), 1990);
}

// The insert rules of the drawer base, on drawers of the heights that
// change the answer.
TEST_F(single_drawers, inserts_are_laid_by_kind_and_drawer_height)
{
    insert_part<zel::anti_slip_mat> mat;
    insert_part<zel::vardrawer_inlay> inlay;
    insert_part<zel::drawer_section_divider> divider;
    insert_part<zel::drawer_fixed_section_divider> fixed;
    insert_part<zel::drawer_addon_rack> rack;
    variable_divider variable;
    interior_test_support::part other;
    const struct
    {
        const char* what;
        int height;
        zel::object* insert;
        // False covers two outcomes. The rack in the 1670 drawer is refused although its position
        // and size are still worked out, while an object that is no insert leaves both arguments
        // untouched. Callers must therefore go by the return value, not by whether the size has
        // changed.
        bool laid;
        vector3<int> position;
        vector3<int> size;
    } cases[] = {
        {"mat", 1670, &mat, true, {0, 0, 0}, {6000, 50, 4200}},
        {"inlay", 1670, &inlay, true, {0, 0, 0}, {6000, 50, 4200}},
        {"divider in 2200", 2200, &divider, true, {0, 50, 0}, {6000, 780, 3980}},
        {"divider in 2201", 2201, &divider, true, {0, 50, 0}, {6000, 1980, 3980}},
        {"fixed divider in 3500", 3500, &fixed, true, {0, 50, 0}, {6000, 1980, 3980}},
        {"fixed divider in 3501", 3501, &fixed, true, {0, 50, 0}, {6000, 3180, 3980}},
        {"variable divider", 1670, &variable, true, {290, 50, 220}, {5420, 550, 3760}},
        {"add-on rack in 1670", 1670, &rack, false, {0, 550, 0}, {6000, 1500, 4200}},
        {"add-on rack in 1990", 1990, &rack, true, {0, 550, 0}, {6000, 1500, 4200}},
        {"no insert", 1670, &other, false, {7, 7, 7}, {8, 8, 8}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<single_drawer> d(new_single(c.height));
        // The 0 for y is harmless, since the height set by new_single is kept.
        d->set_size({6000, 0, 4200});
        // The sevens and eights are marks: if they survive the call, fit_insert has written
        // nothing.
        vector3<int> position{7, 7, 7};
        vector3<int> size{8, 8, 8};
        EXPECT_EQ(d->fit_insert(c.insert, position, size), c.laid) << c.what;
        EXPECT_EQ(position, c.position) << c.what;
        EXPECT_EQ(size, c.size) << c.what;
    }
    // A glass front takes a variable divider 40 wider and 300 shorter.
    std::unique_ptr<single_drawer> d(new_single(1670));
    d->set_size({6000, 0, 4200});
    d->set_color(glass);
    vector3<int> position;
    vector3<int> size;
    EXPECT_TRUE(d->fit_insert(&variable, position, size));
    // Against the wood-free case above, 5420 + 40 = 5460 and 3760 - 300 = 3460. The wider divider
    // stays centred, so its x moves from 290 to (6000 - 5460) / 2 = 270.
    EXPECT_EQ(size, vector3<int>(5460, 550, 3460));
    EXPECT_EQ(position, vector3<int>(270, 50, 220));
    // accept_object and fit_insert answer different questions. The rack is accepted here although
    // fit_insert refuses it at this height of 1670, and the section divider is refused here
    // although fit_insert lays it.
    EXPECT_TRUE(d->accept_object(&mat));
    EXPECT_TRUE(d->accept_object(&rack));
    EXPECT_FALSE(d->accept_object(&divider)) << "the base takes mats and racks only";
}

TEST_F(single_drawers, a_set_grip_type_is_the_one_the_next_drawer_starts_with)
{
    EXPECT_EQ(single_drawer(nullptr).get_grip_type(), 0) << "no grip at start";
    single_drawer first(nullptr);
    // The starting grip type is shared by the drawer classes, not kept per drawer: set on a single
    // drawer, it is also what a new variable_size_drawer begins with.
    first.set_grip_type(zel::grip_type_internal);
    EXPECT_EQ(single_drawer(nullptr).get_grip_type(), zel::grip_type_internal);
    EXPECT_EQ(variable_size_drawer(nullptr).get_grip_type(), zel::grip_type_internal);
    zeltest::log_capture log;
    // A refused type changes neither this drawer nor the shared starting type, and it is logged
    // once.
    first.set_grip_type(99);
    EXPECT_EQ(first.get_grip_type(), zel::grip_type_internal) << "a grip type no grip has is refused";
    EXPECT_EQ(log.count("grip type 99"), 1);
    EXPECT_EQ(single_drawer(nullptr).get_grip_type(), zel::grip_type_internal);
    // Clears the shared starting type, which would otherwise outlive the drawers of this test.
    zel::drawer::reset_last_grip_type();
    EXPECT_EQ(single_drawer(nullptr).get_grip_type(), 0);
}

TEST_F(single_drawers, body_front_and_grip_follow_the_size)
{
    std::unique_ptr<single_drawer> d(new_single(1670));
    d->set_size({6000, 0, 4200});
    d->set_grip_type(zel::grip_type_handle);
    EXPECT_EQ(d->get_grip_primitive().get_mesh_id(), "AN_GRIP_HANDLE");
    // The body is 480 narrower at each side (6000 - 2 * 480 = 5040) and ends where the 300 thick
    // front begins: 4200 - 300 = 3900.
    EXPECT_EQ(d->get_body().get_size(), vector3<double>(5040, 1000, 3900));
    EXPECT_EQ(d->get_body().get_position(), vector3<double>(480, 40, 0));
    // The front leaves 10 free below and above: 10 + 1650 + 10 = 1670.
    EXPECT_EQ(d->get_front().get_size(), vector3<double>(6000, 1650, 300));
    EXPECT_EQ(d->get_front().get_position(), vector3<double>(0, 10, 3900));
    const primitives::boundingbox grip = d->get_grip_primitive().get_boundingbox();
    // Without a real mesh the width and height below would mean nothing, so the test stops here.
    ASSERT_FALSE(grip.is_degenerate()) << "the handle mesh is registered";
    // Whole numbers, so that halving the width drops the remainder: a width of 1001 would give
    // 500.
    const int gw = static_cast<int>(grip.get_width());
    const int gh = static_cast<int>(grip.get_height());
    // The grip is centred on the width, its top lies 500 below the drawer's top, and it starts at
    // the front face, z 4200.
    EXPECT_EQ(d->get_grip_primitive().get_position(), vector3<double>(3000 - gw / 2, 1670 - gh - 500, 4200));
    EXPECT_EQ(d->get_error_box().get_position(), vector3<double>(0, 0, 4200));

    d->set_color(wood);
    EXPECT_EQ(d->get_front().get_brush().get_color(), wood->get_draw_color());
    EXPECT_EQ(d->get_body().get_brush().get_color(), wood->get_draw_color());
    const std::vector<primitives::basic_object*> shown = d->get_primitives(0xFFFF);
    EXPECT_EQ(shown.size(), 3u) << "body, front and grip";
    // Taking the grip away removes its primitive from the list, leaving body and front.
    d->set_grip_type(zel::grip_type_none);
    EXPECT_EQ(d->get_primitives(0xFFFF).size(), 2u) << "no grip";
    EXPECT_FALSE(d->allows_addon_rack());
    // The same two heights decide here as in fit_insert: 1670 is too low for an add-on rack, 1990
    // is enough.
    d->set_height_value(1990);
    EXPECT_TRUE(d->allows_addon_rack());
}

TEST_F(single_drawers, the_name_is_the_line_the_drawer_and_its_grip)
{
    std::unique_ptr<single_drawer> d(new_single(1670));
    // The line's text and the grip's text are each added together with their blank, so a drawer
    // lacking both shows the bare name.
    EXPECT_EQ(d->get_display_name(), "ODN_SINGLE_DRAWER") << "no line, no grip: no blank";
    d->set_interior_info(rundvik);
    EXPECT_EQ(d->get_display_name(), "22 mm ODN_SINGLE_DRAWER");
    d->set_grip_type(zel::grip_type_internal);
    EXPECT_EQ(d->get_display_name(), "22 mm ODN_SINGLE_DRAWER (ODN_INTERNAL_GRIP)");
    d->set_grip_type(zel::grip_type_handle);
    EXPECT_EQ(d->get_display_name(), "22 mm ODN_SINGLE_DRAWER (ODN_HANDLE_GRIP)");
    EXPECT_EQ(d->class_id(), zel::qrv_single_drawer);
}

// On the Rundvik part raster (170 + 320 n) the board above the drawer's
// place lies 220 above its value; the drawer stands 120 lower still.
TEST_F(single_drawers, placed_on_the_part_raster_over_a_raster_width_at_the_front)
{
    drawer_module* m = add_module();
    std::unique_ptr<single_drawer> d(new_single(1670));
    // hover works on the drawer without taking it over, so the same object can be clicked into
    // place below.
    const ghost g = hover(*d, m, {2000, 3000, 2000});
    ASSERT_TRUE(g.position_taken);
    ASSERT_TRUE(g.size_taken);
    // With n = 10 the raster value is 170 + 3200 = 3370, which puts the drawer at 3030, 30 from
    // the asked 3000; one step lower would be 2710. In depth the drawer is pushed forward until
    // its front is level with the module's.
    EXPECT_EQ(g.position, vector3<int>(0, 3370 - 220 - 120, module_depth - 4200));
    EXPECT_EQ(g.size, vector3<int>(module_width, 1670, 4200));
    single_drawer* placed = click(d.release(), m, {2000, 3000, 2000});
    ASSERT_NE(placed, nullptr);
    // The drawer had no line of its own; placing it gave it the one of its module.
    EXPECT_EQ(placed->get_interior_info(), rundvik) << "the module's line";
    EXPECT_EQ(placed->get_position().y, 3030);

    const std::unique_ptr<single_drawer> loose(new_single(1670));
    EXPECT_FALSE(hover(*loose, nullptr, {2000, 3000, 2000}).position_taken) << "no module";
}

TEST_F(single_drawers, an_opening_narrower_at_an_edge_or_off_the_width_raster_is_refused)
{
    drawer_module* m = add_module();
    // Builds a 220 thick side over the whole depth and adds it to the module; the returned pointer
    // lets a test remove it again.
    auto side_at = [m](int x, int y, int height) {
        auto* s = new internal_side;
        s->set_position({x, y, 0});
        s->set_size({220, height, module_depth});
        m->add_child_object(s);
        return s;
    };
    // 5500 free at mid height (a raster width); 4500 at the top edge.
    side_at(5500, 0, module_height);
    // At its place the drawer spans 3030 to 3030 + 1670 = 4700. Its middle, 3865, lies below this
    // side's foot at 4000, so a check at mid height alone would still find 5500 free; the top edge
    // meets the side at 4500.
    zel::interior_object* upper = side_at(4500, 4000, 10000);
    std::unique_ptr<single_drawer> d(new_single(1670));
    EXPECT_FALSE(hover(*d, m, {1000, 3000, 2000}).size_taken) << "narrower at the top edge";
    // The pointer must not be used after this call.
    m->delete_child(upper);
    EXPECT_TRUE(hover(*d, m, {1000, 3000, 2000}).size_taken);
    side_at(5000, 0, module_height);
    // An unfit width is refused in the position step, before any size is offered, unlike the
    // uneven opening above.
    EXPECT_FALSE(hover(*d, m, {1000, 3000, 2000}).position_taken) << "5000 is no raster width";
}

TEST_F(single_drawers, the_design_keeps_grip_type_grain_and_height)
{
    drawer_module* m = add_module();
    single_drawer* d = click(new_single(1990), m, {2000, 3000, 2000});
    ASSERT_NE(d, nullptr);
    d->set_grip_type(zel::grip_type_handle);
    d->set_front_material_direction(2);
    const std::string text = text_of(*space);
    // The text is already written, so the reset cannot change it. Without the reset a new drawer
    // would start with the handle anyway, and the check below would pass even if the grip type
    // were not saved.
    zel::drawer::reset_last_grip_type();
    std::unique_ptr<zel::object_space> read = read_text(text);
    // The drawer read back belongs to the space in read, so read must live as long as back is
    // used.
    auto* back = dynamic_cast<single_drawer*>(read->find_object(d->get_id()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->get_grip_type(), zel::grip_type_handle);
    EXPECT_EQ(back->get_front_material_direction(), 2);
    EXPECT_EQ(back->get_size(), d->get_size());
    EXPECT_EQ(back->get_grip_primitive().get_mesh_id(), "AN_GRIP_HANDLE");
    EXPECT_EQ(back->get_interior_info(), rundvik);
    // Reading has a side effect: the next new drawer starts with the grip type of the drawer last
    // read.
    EXPECT_EQ(zel::drawer::get_last_grip_type(), zel::grip_type_handle) << "reading sets the grip type";
}

} // namespace catalogue_drawers_drawer_base_test
