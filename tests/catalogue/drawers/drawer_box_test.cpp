// The drawer boxes: the fixed box's one width and depth at the module
// front, the variable box's width limits, its grips by colour, the turning
// door that blocks it, the shelves it stands on and its design keys.
#include "door_handle_refusals.h"
#include "drawer_fixture.h"

#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/grips/grip_models.h"
#include "modelbase/translation_repository.h"
#include "catalogue/lines/interior_19mm/interior19mm_info.h"
#include "catalogue/model/find_descendants.h"
#include "support/log_capture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_drawers_drawer_box_test {

using drawer_test_support::drawers_test;
using zel::drawer_box;
using zel::drawer_box_variable;
using zel::object;

// Runs the two drawer box classes inside a module double and checks placing, grips, error
// messages, saved keys, drawn shapes and colours. The fixture puts in two shelves that leave an
// opening from y 5190 to 8810, exactly the 3620 a box is high, and most placing tests aim at y
// 7000 inside it. Placing goes through hover, which only reports what a place would give, or
// click, which puts the box into the module and returns it. Tests on drawing, saving and colours
// mostly use a free box with no module, which needs its size set and recalc_primitives called
// before its shapes are read. Lengths are tenths of a millimetre.
class DrawerBoxes : public drawers_test
{
public:
    void SetUp() override
    {
        // The base fixture comes first, since add_module and the shelves build on it.
        drawers_test::SetUp();
        module = add_module();
        // A shelf is 190 high, so one at 5000 has its top at 5190, the height the placed boxes are
        // expected to stand on.
        shelf_at(5000);
        // The second shelf starts at 5190 + 3620 = 8810 and closes the opening at exactly one box
        // height.
        shelf_at(5190 + 3620);
        auto& factory = zel::get_object_factory();
        // Registers both classes under their type ids, so that code asking the object factory for
        // a box by id can make one. The nullptr means these boxes have no translations.
        factory[zel::qrv_drawer_box] = [] { return new drawer_box(nullptr); };
        factory[zel::qrv_drawer_box_variable] = [] { return new drawer_box_variable(nullptr); };
    }
    void TearDown() override
    {
        // The factory is global, so the two entries are taken out again before the base fixture
        // goes; otherwise they would reach into later tests.
        zel::get_object_factory().erase(zel::qrv_drawer_box);
        zel::get_object_factory().erase(zel::qrv_drawer_box_variable);
        drawers_test::TearDown();
    }
    catalogue_doubles::shelf_double* shelf_at(int y, int type = 0)
    {
        // Position and size are set before the shelf joins the module, so the module never sees a
        // shelf without extent. The test keeps only a plain pointer; shelves are removed through
        // module->delete_child.
        auto* s = new catalogue_doubles::shelf_double(type);
        s->set_position({0, y, 0});
        s->set_size({module_width, 190, module_depth});
        EXPECT_TRUE(module->add_child_object(s));
        return s;
    }
    std::vector<zel::interior_grip*> grips_of(object* o)
    {
        return zel::find_descendants<zel::interior_grip>(o);
    }
    drawer_test_support::drawer_module* module = nullptr;
};

TEST_F(DrawerBoxes, TheFixedBoxIsAlways5500WideAnd5030DeepAtTheModuleFront)
{
    // One width below, one equal to and one above the box's own: each must come out as 5500, so
    // the asked width has no influence. The asked depth of 3940 is likewise replaced by 5030.
    for (const int asked : {3000, 5500, 8000}) {
        SCOPED_TRACE(asked);
        drawer_box box(nullptr);
        box.set_interior_info(rundvik);
        box.set_size({asked, 3620, 3940});
        const auto g = hover(box, module, {3000, 7000, 1000});
        ASSERT_TRUE(g.size_taken);
        EXPECT_EQ(g.size.x, 5500);
        EXPECT_EQ(g.size.z, 5030);
        EXPECT_EQ(g.position.z, module_depth - 5030) << "at the module front";
        EXPECT_EQ(g.position.y, 5190) << "on the shelf below";
    }
    // The same place with a real click: the values hover reported must also be those of the box
    // that ends up in the module. With the module 6000 deep, z is 6000 - 5030 = 970.
    auto* placed = click(new drawer_box(nullptr), module, {3000, 7000, 1000});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->get_size(), vector3<int>(5500, placed->get_height(), 5030));
    EXPECT_EQ(placed->get_position().z, 970);

    // 5000 is 30 less than the box's fixed depth. As the box does not shrink, the place itself has
    // to be refused.
    module->set_size({module_width, module_height, 5000});
    drawer_box shallow(nullptr);
    shallow.set_interior_info(rundvik);
    EXPECT_FALSE(hover(shallow, module, {3000, 7000, 1000}).position_taken) << "a module shallower than the box";
}

// A place the box may not take says its own reason, which the placing tool
// tells before any part the box would meet there at the mouse's depth.
TEST_F(DrawerBoxes, ARefusedPlaceNamesItsReason)
{
    struct row
    {
        const char* what;
        bool variable;
        int bottom_shelf;     // a shelf at the floor of this height; 0: none
        int raster_switch;    // the module's drawer level
        int internal_width;
        vector3<int> point;
        const char* reason;
    };
    drawer_box probe(nullptr);
    // The line's own board thickness, asked for with a drawer box as the part. The rows use it as
    // the height of the bottom shelf, so the shelf is as thick as the line makes it.
    const int t = rundvik->get_default_thickness(&probe, nullptr);
    // The height of the point picks the opening. At 2000 it lies under the shelf at 5000, so the
    // box could stand only on the floor or the bottom shelf; at 7000 it stands on 5190; at 23000
    // it is above the extra shelf at 21000. The drawer level of 5300 refuses the shelf top at
    // 5190, which is accepted when the level is 0. The last row is the counter-example, with a
    // bottom shelf present and the box on the shelf above it.
    for (const row& r : {
             row{"on the floor", false, 0, 0, module_width, {3000, 2000, 1000}, zel::ERR_DRAWER_BOX_TOO_LOW},
             row{"on the bottom shelf", false, t, 0, module_width, {3000, 2000, 1000}, zel::ERR_DRAWER_BOX_TOO_LOW},
             row{"variable, on the bottom shelf", true, t, 0, module_width, {3000, 2000, 1000},
                 zel::ERR_DRAWER_BOX_TOO_LOW},
             row{"on a shelf at the drawers' level", false, 0, 5300, module_width, {3000, 7000, 1000},
                 zel::ERR_DRAWER_BOX_TOO_LOW},
             row{"narrower than 550 mm", false, 0, 0, 5000, {2000, 7000, 1000}, zel::ERR_DRAWER_BOX_TOO_NARROW},
             row{"variable, narrower than 400 mm", true, 0, 0, 3500, {1500, 7000, 1000},
                 zel::ERR_DRAWER_BOX_VARIABLE_TOO_NARROW},
             row{"under the top", false, 0, 0, module_width, {3000, 23000, 1000}, zel::ERR_DRAWER_BOX_NO_ROOM_ABOVE},
             row{"on a shelf above the bottom", false, t, 0, module_width, {3000, 7000, 1000}, ""},
         }) {
        SCOPED_TRACE(r.what);
        // Both values are written for each row, including the ordinary ones, because the module is
        // shared and would otherwise keep the setting of the row before.
        module->set_internal_width(r.internal_width);
        module->set_raster_switch_height(r.raster_switch);
        // Null for the rows without a bottom shelf, which is why the later uses are guarded.
        // shelf_at makes it 190 high, and the next step gives it the row's height.
        catalogue_doubles::shelf_double* bottom = r.bottom_shelf ? shelf_at(0) : nullptr;
        if (bottom) {
            bottom->set_size({module_width, r.bottom_shelf, module_depth});
        }
        // Stands in every row but matters for the one under the top: its upper side is at 21190,
        // leaving only the space from there to the module's top.
        catalogue_doubles::shelf_double* top = shelf_at(21000);
        std::unique_ptr<zel::interior_object> box;
        if (r.variable) {
            box = std::make_unique<drawer_box_variable>(nullptr);
        } else {
            box = std::make_unique<drawer_box>(nullptr);
        }
        box->set_interior_info(rundvik);
        const auto g = hover(*box, module, r.point);
        // A place is taken exactly when the row names no reason, so a refusal without text or a
        // text on an accepted place both fail.
        EXPECT_EQ(g.position_taken, std::string(r.reason).empty());
        EXPECT_EQ(g.refusal, r.reason);
        // The extra shelves go before the next row, which again starts with just the two shelves
        // of the fixture.
        module->delete_child(top);
        if (bottom) {
            module->delete_child(bottom);
        }
    }
}

// The long Krellin and Munsel handles and the Munsel handle 500 are doors'
// grips that drawers refuse, the variable drawer box too, saying they go
// onto a door; a knob it takes.
TEST_F(DrawerBoxes, TheVariableBoxRefusesTheDoorHandlesSayingTheyGoOntoADoor)
{
    // Declared before the box, which is given the bare pointer: locals are destroyed in reverse
    // order, so the texts outlive the box.
    const auto texts = tests_catalogue_drawers_door_handle_refusals::door_grip_texts();
    drawer_box_variable box(texts.get());
    tests_catalogue_drawers_door_handle_refusals::expect_refuses_the_door_handles(box);
}

TEST_F(DrawerBoxes, TheVariableBoxKeepsItsWidthBetween4000And9000)
{
    // The module is made wider than the box's upper limit. At 12000 the result of 9000 can come
    // only from the box and not from the space it stands in.
    module->set_size({12000, module_height, module_depth});
    module->set_internal_width(12000);
    struct row
    {
        int asked;
        int width;
    };
    // Too narrow, too wide, no width at all and a width within the limits. 3000 and 0 are raised
    // to 4000, 12000 is cut to 9000, and 6500 passes unchanged.
    for (const row r : {row{3000, 4000}, row{12000, 9000}, row{0, 4000}, row{6500, 6500}}) {
        SCOPED_TRACE(r.asked);
        drawer_box_variable box(nullptr);
        zel::placebox ghost(nullptr);
        ghost.set_position({1000, 5190, 0});
        ghost.set_size({r.asked, 3620, module_depth});
        // The depth goes in as 0 and has to be filled in by adapt_placing_size, which changes the
        // vector it is given.
        vector3<int> size(r.asked, 3620, 0);
        EXPECT_TRUE(box.adapt_placing_size(&ghost, size, module));
        EXPECT_EQ(size.x, r.width);
        EXPECT_EQ(size.z, module_depth) << "as deep as the module";
    }
}

TEST_F(DrawerBoxes, ANewVariableBoxGetsTwoGripsByItsColour)
{
    struct row
    {
        refcount_ptr<zel::object_color> colour;
        bool internal;
    };
    for (const row& r : {row{melamine, true}, row{wood, false}}) {
        SCOPED_TRACE(r.colour->get_id());
        auto* box = new drawer_box_variable(nullptr);
        // The colour is set before the click, because the grips are chosen when the box is placed:
        // melamine gives internal grips, wood gives another kind.
        box->set_color(r.colour);
        ASSERT_NE(click(box, module, {5000, 7000, 0}), nullptr);
        const auto grips = grips_of(box);
        ASSERT_EQ(grips.size(), 2u);
        for (const zel::interior_grip* g : grips) {
            // The cast yields null for a grip of another class, so one comparison covers both the
            // colour that wants internal grips and the one that must not get them.
            EXPECT_EQ(dynamic_cast<const zel::grip_internal*>(g) != nullptr, r.internal);
            EXPECT_EQ(g->get_position().x + g->get_width() / 2, box->get_width() / 2) << "centred";
        }
        // The order counts: the upper front's grip comes first, the lower one's second. The middle
        // of the box's height separates the two.
        EXPECT_GT(grips[0]->get_position().y, box->get_height() / 2) << "one on the upper front";
        EXPECT_LT(grips[1]->get_position().y, box->get_height() / 2) << "one on the lower front";
    }
}

TEST_F(DrawerBoxes, ANewGripReplacesBothGripsOfTheVariableBoxOneForOne)
{
    auto* box = new drawer_box_variable(nullptr);
    box->set_color(melamine);
    ASSERT_NE(click(box, module, {5000, 7000, 0}), nullptr);
    const auto knobs = grips_of(box);
    ASSERT_EQ(knobs.size(), 2u);
    // Never enters the box, so the test keeps ownership and frees it.
    const std::unique_ptr<zel::object> other(new_drawer(false));
    EXPECT_FALSE(box->accept_object(other.get())) << "grips only";

    auto* knob = new zel::grip_knob(nullptr);
    // One added knob has to serve both fronts: the box takes the knob itself and makes a copy for
    // the other front.
    ASSERT_TRUE(box->add_object(knob));
    std::vector<zel::interior_grip*> added;
    for (zel::interior_grip* g : grips_of(box)) {
        // Replaced grips are only marked for deletion and are still found among the box's
        // descendants. Without this split the search would give four grips, two old and two new.
        if (g->is_marked_for_delete()) {
            EXPECT_TRUE(g == knobs[0] || g == knobs[1]);
        } else {
            added.push_back(g);
        }
    }
    ASSERT_EQ(added.size(), 2u) << "the knob and one copy";
    EXPECT_TRUE(knobs[0]->is_marked_for_delete() && knobs[1]->is_marked_for_delete());
    for (const zel::interior_grip* g : added) {
        EXPECT_NE(dynamic_cast<const zel::grip_knob*>(g), nullptr);
        EXPECT_TRUE(g->get_flag("FLAG_NO_DRAG"));
    }
    EXPECT_NE(added[0]->get_position().y, added[1]->get_position().y) << "one on each front";
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // text begins with the grip's label.
    EXPECT_EQ(box->get_extra_text().rfind("ODN_GRIP: ", 0), 0u) << box->get_extra_text();
}

TEST_F(DrawerBoxes, ATurningDoorOfItsModuleBlocksTheVariableBoxWithItsOwnMessage)
{
    auto* door = new catalogue_doubles::turning_door_double;
    // The door stands at the module's front plane and reaches from y 3000 to 18000 over the full
    // width, so it covers the opening in which the box is placed.
    door->set_position({0, 3000, module_depth});
    door->set_size({module_width, 15000, 190});
    ASSERT_TRUE(module->add_child_object(door));
    auto* box = click(new drawer_box_variable(nullptr), module, {5000, 7000, 0});
    // The door does not prevent placing. The box is put into the module and carries an error state
    // and a message id instead.
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->get_error_state(), 0);
    EXPECT_EQ(box->get_error_msg_id(), "ERR_NO_DRW_BOXES_BEHIND_TURN_DOOR");

    // The 19 mm lines show it under their own key.
    const interior19mm_info vardun;
    // The qualified call goes past the 19 mm class's own get_message_text to the base version. The
    // left side gets the general key and must find the text of the 19MM key by itself.
    EXPECT_EQ(vardun.get_message_text(box->get_error_msg_id()),
              vardun.interior_info::get_message_text("ERR_NO_DRW_BOXES_BEHIND_TURN_DOOR_19MM"));
    EXPECT_EQ(rundvik->get_message_text(box->get_error_msg_id()),
              rundvik->get_message_text("ERR_NO_DRW_BOXES_BEHIND_TURN_DOOR"));

    // Same module and same door, so only the class of the box differs.
    auto* fixed = click(new drawer_box(nullptr), module, {4000, 7000, 1000});
    ASSERT_NE(fixed, nullptr);
    EXPECT_NE(fixed->get_error_msg_id(), "ERR_NO_DRW_BOXES_BEHIND_TURN_DOOR") << "only the variable box";
}

TEST_F(DrawerBoxes, TheCheckSetsTheBoxOnItsShelfAndMakesConstructionShelves)
{
    // The shelf at 5000, since SetUp added it first and the module lists its children in that
    // order.
    auto* bottom = dynamic_cast<catalogue_doubles::shelf_double*>(module->get_child_objects().front());
    ASSERT_NE(bottom, nullptr);
    auto* box = click(new drawer_box(nullptr), module, {3000, 7000, 1000});
    ASSERT_NE(box, nullptr);
    for (object* c : module->get_child_objects()) {
        if (auto* s = dynamic_cast<zel::shelf*>(c)) {
            // The fixture made both shelves with type 0, so a 1 here shows that placing the box
            // changed them, the one above as well as the one below.
            EXPECT_EQ(s->get_shelf_type(), 1) << "shelf at " << s->get_position().y;
        }
    }
    // Without a shelf under it, the box drops to the floor.
    module->delete_child(bottom);
    // Nothing moves the box when its shelf is deleted; the recalculation of its surroundings does.
    box->calc_env_dependencies();
    EXPECT_EQ(box->get_position().y, 0);

    // A bottom shelf stays a bottom shelf.
    auto* floor_shelf = shelf_at(-190, 2);
    box->calc_env_dependencies();
    EXPECT_EQ(floor_shelf->get_shelf_type(), 2);
}

TEST_F(DrawerBoxes, TheBoxesKeepTheirKeysAndTheVariableBoxReadsWhiteDefaults)
{
    drawer_box fixed(nullptr);
    // 1 is not the fixed box's default, so reading 1 back proves that the key was saved. The
    // variable box defaults to 1 and is therefore saved with 0 below.
    fixed.set_front_type(1);
    xml::tag element;
    fixed.write_to_xml(element);
    ASSERT_NE(element.get_subtag("front_type"), nullptr);
    drawer_box fixed_read(nullptr);
    fixed_read.read_from_xml(element, app, collection);
    EXPECT_EQ(fixed_read.get_front_type(), 1);
    EXPECT_EQ(fixed_read.class_id(), "qrv_drawer_box");

    drawer_box_variable box(nullptr);
    box.set_drawer_color_id("COL_A003");
    box.set_body_color_id("COL_B001");
    box.set_front_type(0);
    xml::tag saved;
    box.write_to_xml(saved);
    drawer_box_variable read(nullptr);
    read.read_from_xml(saved, app, collection);
    EXPECT_EQ(read.get_drawer_color_id(), "COL_A003");
    EXPECT_EQ(read.get_body_color_id(), "COL_B001");
    EXPECT_EQ(read.get_front_type(), 0);

    for (const char* key : {"front_type", "drawer_color_id", "body_color_id"}) {
        ASSERT_NE(saved.get_subtag(key), nullptr) << key;
        // Renaming the subtags hides the three keys from the reader but leaves the rest of the
        // saved element as it was, as in a design that lacks them.
        saved.get_subtag(key)->set_name(std::string("old_") + key);
    }
    drawer_box_variable bare(nullptr);
    bare.read_from_xml(saved, app, collection);
    EXPECT_EQ(bare.get_drawer_color_id(), "COL_STD_WHITE");
    EXPECT_EQ(bare.get_body_color_id(), "COL_STD_WHITE");
    EXPECT_EQ(bare.get_front_type(), 1);
    EXPECT_EQ(bare.get_qtx_group_code(), "I009");

    // An unknown front type is told once and read as each class's default.
    element.get_subtag("front_type")->set_value("5");
    drawer_box unknown(nullptr);
    drawer_box_variable unknown_variable(nullptr);
    // Starts only now, so the reads above do not count. The count runs on over both objects, hence
    // 1 and then 2.
    zeltest::log_capture log;
    unknown.read_from_xml(element, app, collection);
    EXPECT_EQ(unknown.get_front_type(), 0);
    EXPECT_EQ(log.count("front_type"), 1);
    unknown_variable.read_from_xml(element, app, collection);
    EXPECT_EQ(unknown_variable.get_front_type(), 1);
    EXPECT_EQ(log.count("front_type"), 2) << "one line for each object";
}

// The names of the named primitives a part publishes, in order.
std::vector<std::string> drawn_names(object& o)
{
    // Marks the primitives as outdated first, so that the list reflects the part's present state
    // and not an earlier drawing.
    o.set_need_prim_update();
    std::vector<std::string> names;
    for (const auto& e : o.get_published_primitives()) {
        // Primitives that were given no name carry this placeholder and are left out, so the tests
        // need not know about them.
        if (e.primitive->get_name() != "*unknown*") {
            names.push_back(e.primitive->get_name());
        }
    }
    return names;
}

TEST_F(DrawerBoxes, TheBoxesDrawTheBodyAsASweptProfileWithFramesKnobsOrNotchedFronts)
{
    using names = std::vector<std::string>;
    // Drawn for any front type, and before the fronts. The full lists are compared, so a missing,
    // extra or reordered part fails. Front type 5 is unknown and leaves just these three.
    const names parts{"back", "box_body", "seperator"};
    const struct
    {
        bool variable;
        int front_type;
        names fronts;
    } cases[] = {
        {false, 0, {"frame_top", "frame_bottom", "front_top", "front_bottom", "knob_top", "knob_bottom"}},
        {false, 1, {"front_top", "front_bottom", "grip_top", "grip_bottom"}},
        {true, 0, {"frame_top", "frame_bottom", "front_top", "front_bottom"}},
        {true, 1, {"front_top", "front_bottom"}},
        {false, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable ? "variable" : "fixed") + " front type " + std::to_string(c.front_type));
        std::unique_ptr<zel::drawer> made;
        if (c.variable) {
            // The concrete pointer is needed to set the front type; afterwards the box is owned as
            // a plain drawer for the steps both classes share.
            auto* v = new drawer_box_variable(nullptr);
            v->set_front_type(c.front_type);
            made.reset(v);
        } else {
            auto* f = new drawer_box(nullptr);
            f->set_front_type(c.front_type);
            made.reset(f);
        }
        made->set_size({5500, 3620, 5030});
        made->recalc_primitives();
        names expected = parts;
        expected.insert(expected.end(), c.fronts.begin(), c.fronts.end());
        EXPECT_EQ(drawn_names(*made), expected);
    }

    // The body: a 50 mm profile as deep as the box swept up the left side,
    // along the top and down the right side.
    drawer_box box(nullptr);
    box.set_size({5500, 3620, 5030});
    box.recalc_primitives();
    const int d = box.get_depth(); // without a module the default depth
    // A reference to the box's own shapes, so the checks after the later changes read the new
    // state without fetching it again.
    const zel::drawer_box_shape& shape = box.get_shape();
    ASSERT_EQ(shape.body.path_size(), 4u);
    EXPECT_EQ(shape.body.get_path_vertex(1), vector3<double>(0, 3620, 0));
    EXPECT_EQ(shape.body.get_path_vertex(2), vector3<double>(5500, 3620, 0));
    ASSERT_EQ(shape.body.polygon_size(), 4u);
    EXPECT_EQ(shape.body.get_polygon_vertex(2), vector3<double>(50, 0, d));
    EXPECT_TRUE(shape.body.closed());
    // Aluminium frames around the panels; the knobs stand out of the panels' middle.
    const int hi = (3620 - 130) / 2;
    EXPECT_EQ(shape.frame_top.get_position(), vector3<double>(50, hi + 80, d - 100));
    EXPECT_EQ(shape.frame_bottom.get_path_vertex(2), vector3<double>(5500 - 100, hi, 0));
    EXPECT_EQ(shape.panel_top.get_position(), vector3<double>(150, hi + 180, d - 80));
    // Integer division: (3620 - 530) / 4 = 772, so the upper knob is at 1745 + 772 + 180 = 2697
    // and the lower one at 772 + 150 = 922. Across, 2750 is half of 5500.
    EXPECT_EQ(shape.knob_top.get_position(), vector3<double>(2750, hi + (3620 - 530) / 4 + 180, d));
    EXPECT_EQ(shape.knob_bottom.get_position(), vector3<double>(2750, (3620 - 530) / 4 + 150, d));
    EXPECT_EQ(shape.knob_top.get_height(), 240);
    EXPECT_EQ(shape.knob_top.get_radius(), 85);

    // In an error state the body and frames are outlined red.
    box.set_error_state(1);
    for (const primitives::basic_object* part :
         {static_cast<const primitives::basic_object*>(&shape.body), static_cast<const primitives::basic_object*>(&shape.frame_top)}) {
        EXPECT_EQ(part->get_pen().get_color().get_red_component(), 255u) << part->get_name();
        EXPECT_EQ(part->get_pen().get_width(), 2u) << part->get_name();
    }

    // Wooden fronts: the fixed box always cuts the grip's notch at the top edge.
    box.set_front_type(1);
    box.recalc_primitives();
    const double hh = (3620 - 130) / 2.0;
    const double gw = shape.grip_top.get_boundingbox().get_width();
    const double gh = shape.grip_top.get_boundingbox().get_height();
    ASSERT_GT(gw, 0) << "the recessed-grip mesh gives the notch its size";
    // Four corners of the front and four more points for the notch; a front without a notch has
    // four points.
    ASSERT_EQ(shape.wood_top.size(), 8u);
    const std::vector<vector3<double>>& outline = shape.wood_top.get_points();
    // A lower corner of the notch, which is centred across the width and as wide and deep as the
    // grip's bounding box. A grip 1000 wide would put this corner at (5500 + 1000) / 2 = 3250.
    EXPECT_NE(std::find(outline.begin(), outline.end(), vector3<double>((5500 + gw) / 2, hh - gh, 0)), outline.end());
    EXPECT_EQ(shape.wood_top.get_position(), vector3<double>(0, hh + 80, d - 220));
    // The front starts at d - 220 and is 220 thick, so its outer face lies exactly at the box's
    // depth.
    EXPECT_EQ(shape.wood_top.get_extrusion(), vector3<double>(0, 0, 220));
}

TEST_F(DrawerBoxes, TheVariableBoxNotchesItsFrontsOnlyForRecessedGrips)
{
    const struct
    {
        refcount_ptr<zel::object_color> colour;
        // The expected outline size follows from the grip the colour brings: melamine gets the
        // internal grip and so the notch, wood gets a grip that needs none.
        unsigned points;
    } cases[] = {{melamine, 8u}, {wood, 4u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour->get_id());
        auto* box = new drawer_box_variable(nullptr);
        box->set_color(c.colour);
        ASSERT_NE(click(box, module, {5000, 7000, 0}), nullptr);
        const zel::drawer_box_shape& shape = box->get_shape();
        EXPECT_EQ(shape.wood_top.size(), c.points);
        EXPECT_EQ(shape.wood_bottom.size(), c.points);
        // The body's profile stops short of the fronts: depth less the part thickness and 20.
        const int t = std::min(220, rundvik->get_default_thickness(box, nullptr));
        ASSERT_EQ(shape.body.polygon_size(), 4u);
        EXPECT_EQ(shape.body.get_polygon_vertex(1), vector3<double>(0, 0, box->get_depth() - t - 20));
    }
}

// A line whose drawer pans and bodies are always the one colour it names.
class one_colour_line : public interior_info
{
public:
    explicit one_colour_line(refcount_ptr<zel::object_color> only)
        : interior_info("one", "One", 190), m_only(std::move(only))
    {
    }
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object* part, int mode) const override
    {
        // Mode 0 keeps the base class's answer. For other modes the asked colour is ignored and
        // the one colour comes back, so a caller learns of a refusal by comparing the two.
        return mode == 0 ? interior_info::get_allowed_color(color, part, mode) : m_only;
    }

private:
    refcount_ptr<zel::object_color> m_only;
};

TEST_F(DrawerBoxes, TheSwatchesTakeThePanColourAndTheOutlineTheBodyColourTheLineAllows)
{
    drawer_box_variable box(nullptr);
    box.set_size({5000, 3620, module_depth});
    box.recalc_primitives();
    // The box tells what is being painted by the address of the primitive it is handed. The
    // getters return const references, so the cast is needed to pass the box's own swatch and
    // outline.
    auto* swatch = const_cast<primitives::box*>(&box.get_upper_swatch());
    auto* outline = const_cast<primitives::path_extrusion*>(&box.get_outline());
    EXPECT_EQ(box.get_lower_swatch().get_position(), vector3<double>(250, 250, box.get_depth()));
    // Half the height plus the same margin of 250: for a height of 3620 that is 1810 + 250 = 2060.
    EXPECT_EQ(swatch->get_position(), vector3<double>(250, box.get_height() / 2 + 250, box.get_depth()));

    // Without a line every colour is taken.
    EXPECT_EQ(box.allow_color(wood, {}, swatch), 1);
    EXPECT_TRUE(box.set_color(wood, {}, swatch));
    EXPECT_EQ(box.get_drawer_color_id(), wood->get_id());
    EXPECT_EQ(box.get_lower_swatch().get_brush().get_color().get_red_component(),
              wood->get_draw_color().get_red_component())
        << "both swatches painted";
    EXPECT_TRUE(box.set_color(metal, {}, outline));
    EXPECT_EQ(box.get_body_color_id(), metal->get_id());
    EXPECT_LE(outline->get_brush().get_color().get_alpha_component(), 168u);
    EXPECT_EQ(outline->get_pen().get_style(), 1u);
    // A null colour is turned down, and the pan colour set before stays.
    EXPECT_FALSE(box.set_color(nullptr, {}, swatch));

    // A line that allows only melamine refuses wood on either and changes nothing.
    one_colour_line line(melamine);
    // Setting the line changes both colours at once: the wood pan and the metal body chosen above
    // become melamine before anything is painted.
    box.set_interior_info(&line);
    EXPECT_EQ(box.get_drawer_color_id(), melamine->get_id()) << "the line's pan colour";
    EXPECT_EQ(box.get_body_color_id(), melamine->get_id()) << "the line's body colour";
    EXPECT_EQ(box.allow_color(wood, {}, swatch), 2);
    EXPECT_FALSE(box.set_color(wood, {}, swatch));
    EXPECT_FALSE(box.set_color(wood, {}, outline));
    EXPECT_EQ(box.get_drawer_color_id(), melamine->get_id());
    EXPECT_EQ(box.get_body_color_id(), melamine->get_id());
    // The line is a local declared after the box and is destroyed first, so the box must let go of
    // its pointer before the test ends.
    box.set_interior_info(nullptr);
}

TEST_F(DrawerBoxes, TheOrderTextsNameTheFrontKind)
{
    drawer_box box(nullptr);
    // A box without translations shows the bare text keys, which makes the name's structure
    // visible. A new fixed box has front type 0, the aluminium frame.
    EXPECT_EQ(box.get_display_name(), "ODN_DRAWERBOX (ODN_DRAWERBOX_ALUFRAME)");
    box.set_front_type(1);
    EXPECT_EQ(box.get_display_name(), "ODN_DRAWERBOX (ODN_DRAWERBOX_WOOD)");
    drawer_box_variable variable(nullptr);
    // The variable box leaves out the front kind in brackets.
    EXPECT_EQ(variable.get_display_name(), "ODN_DRAWERBOX");
}

} // namespace catalogue_drawers_drawer_box_test
