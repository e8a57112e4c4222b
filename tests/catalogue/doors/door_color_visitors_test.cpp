// The colour visitors: the plain visitor's test and apply passes over plain
// objects, bumpers and segments, and the door visitor's faces of a door
// segment: vinyl backs, free-combination colours seen from behind, the
// supplementary panels, the door's allowed colours and the line's material
// rule; each visit starting from the visitor's own state.
#include "../rule_leaf_cases.h"
#include "catalogue/data/color_tables.h"
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/frames/catalogue_tools.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/part_base/module.h"
#include "catalogue/part_base/refusal_beep.h"
#include "door_frame_fixture.h"
#include "door_view_host.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <functional>
#include <numbers>

namespace catalogue_doors_door_color_visitors_test {

using rule_leaf_cases::plain_part;
using zel::doors::segment;
using colour = refcount_ptr<zel::object_color>;

// A line whose colour and material rules the test sets.
class colour_line : public catalogue_doubles::doors_info_double
{
public:
    bool allows_segment_color(const zel::object*, const colour&) const override { return accepts_colour; }
    bool allows_segment_material(const segment*, const colour&, const vector3<int>&) const override
    {
        return accepts_material;
    }
    bool accepts_colour = true;
    bool accepts_material = true;
};

class test_bumper : public zel::doors::bumper
{
public:
    test_bumper() : bumper(nullptr) {}
    object* do_clone() const override { return new test_bumper(*this); }
    std::string class_id() const override { return "test_bumper"; }
};

const vector3<double> from_front(0, 0, -1);
const vector3<double> from_behind(0, 0, 1);

struct colour_visitors : ::testing::Test
{
    colour_visitors()
    {
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });
        system.info = &line;
        door = style.build_door();
        system.add_child_object(door);
        door->set_size(vector3<int>(9000, 24000, 350));
        white = colours.add("COL_T_WHITE", {"ALLOW_SUPPLEMENTARY_PANEL", "FREE_T"});
        oak = colours.add("COL_T_OAK", {"SUPPLEMENTARY_PANELS", "FREE_T"});
        walnut = colours.add("COL_T_WALNUT", {"SUPPLEMENTARY_PANELS", "SUPPLEMENTARY_PANELS_DISALLOWED"});
        grey = colours.add("COL_T_GREY", {"ALLOW_SUPPLEMENTARY_PANEL"});
        vinyl = colours.add("COL_T_VINYL", {"VINYL"});
        vinyl_back = colours.add("COL_T_VINYL_BACK", {});
        supplementary = colours.add("COL_T_SUPPLEMENTARY", {});
        plain = colours.add("COL_T_PLAIN", {});
        zel::add_default_color("DEFAULT_VINYL_BACK_COLOR", vinyl_back);
        zel::add_default_color("DEFAULT_SUPPLEMENTARY_COLOR", supplementary);
        free_combine_color_groups.push_back("FREE_T");
    }
    ~colour_visitors() override
    {
        free_combine_color_groups.pop_back();
        zel::remove_default_color("DEFAULT_VINYL_BACK_COLOR");
        zel::remove_default_color("DEFAULT_SUPPLEMENTARY_COLOR");
        zel::set_refusal_beep(previous_beep);
    }

    segment* first_segment() const
    {
        const auto segments = door->get_segments();
        EXPECT_FALSE(segments.empty());
        return segments.empty() ? nullptr : segments.front();
    }

    // One pass of the visitor over the object; the test pass's answer.
    static int pass(std_color_visitor& v, zel::object& o, int mode, const vector3<double>& view = from_front)
    {
        v.set_apply_mode(mode);
        v.set_result(0);
        v.set_view_direction(view);
        v.set_hit_point(vector3<double>(100.5, 200.5, 0));
        o.accept(v, true);
        return v.get_result();
    }

    door_frame_fixture::test_style_files files;
    rule_leaf_cases::registered_colours colours;
    colour_line line;
    test_door_style::factory style;
    catalogue_doubles::system_double system;
    zel::doors::door* door = nullptr;
    colour white, oak, walnut, grey, vinyl, vinyl_back, supplementary, plain;
    std::function<void()> previous_beep;
    int beeps = 0;
};

TEST_F(colour_visitors, the_plain_visitor_paints_objects_and_refuses_segments_and_bumpers)
{
    std_color_visitor v(oak);
    segment* s = first_segment();
    ASSERT_NE(s, nullptr);
    s->set_color(plain);
    EXPECT_EQ(pass(v, *s, 0), 0) << "a plain brush over a segment";
    pass(v, *s, 1);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(s->get_color(), plain) << "unchanged";

    test_bumper bumper;
    const auto bumper_colour = bumper.get_color(); // its default colour
    EXPECT_EQ(pass(v, bumper, 0), 0);
    pass(v, bumper, 1);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(bumper.get_color(), bumper_colour) << "unchanged";
    EXPECT_NE(bumper.get_color(), oak);

    plain_part part;
    EXPECT_EQ(pass(v, part, 0), part.allow_color(oak, vector3<double>(100.5, 200.5, 0), nullptr));
    pass(v, part, 1);
    EXPECT_EQ(part.get_color(), oak);
    EXPECT_TRUE(part.get_colored_manual());
    EXPECT_EQ(beeps, 2);
}

TEST_F(colour_visitors, a_vinyl_colour_takes_the_vinyl_back_colour_also_seen_from_behind)
{
    door_color_visitor v(vinyl);
    EXPECT_EQ(v.get_back_color(), vinyl_back);
    EXPECT_FALSE(v.is_back_face_paintable());
    EXPECT_TRUE(v.has_back_options());
    for (const vector3<double>& view : {from_front, from_behind}) {
        segment* s = first_segment();
        s->set_color(plain);
        s->set_back_color(colour());
        EXPECT_EQ(pass(v, *s, 0, view), 1);
        pass(v, *s, 1, view);
        EXPECT_EQ(s->get_color(), vinyl) << view.z;
        EXPECT_EQ(s->get_back_color(), vinyl_back) << view.z;
        EXPECT_TRUE(s->has_back_color());
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(colour_visitors, a_free_colour_seen_from_behind_paints_the_back_face)
{
    door_color_visitor v(oak);
    EXPECT_FALSE(v.has_no_free_groups());
    EXPECT_EQ(v.get_back_color(), oak) << "no default combination: the colour itself";
    segment* s = first_segment();
    // The front's colour is of the same free group: it stays.
    s->set_color(white);
    s->set_back_color(plain);
    pass(v, *s, 1, from_behind);
    EXPECT_EQ(s->get_color(), white);
    EXPECT_EQ(s->get_back_color(), oak);
    // A front colour outside the free groups takes the visitor's back colour.
    s->set_color(plain);
    s->set_back_color(plain);
    pass(v, *s, 1, from_behind);
    EXPECT_EQ(s->get_color(), oak);
    EXPECT_EQ(s->get_back_color(), oak);
}

TEST_F(colour_visitors, supplementary_panels_keep_an_allowed_back_and_replace_a_disallowed_one)
{
    // A visitor with back options (white is in a free group) paints the front.
    door_color_visitor v(white);
    segment* s = first_segment();
    s->set_color(grey);
    s->set_back_color(oak);
    pass(v, *s, 1);
    EXPECT_EQ(s->get_color(), white);
    EXPECT_EQ(s->get_back_color(), oak) << "a supplementary panel behind an allowing front stays";
    s->set_color(grey);
    s->set_back_color(walnut);
    pass(v, *s, 1);
    EXPECT_EQ(s->get_back_color(), supplementary) << "a disallowed one is replaced";

    // Without back options: a supplementary colour over an allowing back changes the front only.
    colours.add("COL_T_PANEL", {"SUPPLEMENTARY_PANELS"});
    door_color_visitor panel_colour(zel::find_color("COL_T_PANEL"));
    ASSERT_FALSE(panel_colour.has_back_options());
    s->set_color(grey);
    s->set_back_color(white);
    s->set_has_back_color(true);
    pass(panel_colour, *s, 1);
    EXPECT_EQ(s->get_color(), zel::find_color("COL_T_PANEL"));
    EXPECT_EQ(s->get_back_color(), white) << "the back colour stays";
    EXPECT_TRUE(s->has_back_color()) << "the segment has back options from then on";
}

TEST_F(colour_visitors, a_colour_outside_the_doors_allowed_group_is_refused_in_both_passes)
{
    segment* s = first_segment();
    s->set_color(white);
    // The group comes after: the segment itself refuses a colour outside it.
    colours.add("COL_T_ALLOWED", {"ALLOWED_COLORS_TEST"});
    door_color_visitor v(plain);
    EXPECT_EQ(pass(v, *s, 0), 2);
    pass(v, *s, 1);
    EXPECT_EQ(s->get_color(), white) << "the click paints nothing";
    EXPECT_EQ(beeps, 1);
}

TEST_F(colour_visitors, a_material_the_line_refuses_is_restricted)
{
    line.accepts_material = false;
    door_color_visitor v(oak);
    segment* s = first_segment();
    s->set_color(white);
    EXPECT_EQ(pass(v, *s, 0), 3);
    pass(v, *s, 1);
    EXPECT_EQ(s->get_color(), white);
    EXPECT_EQ(beeps, 1);
}

TEST_F(colour_visitors, each_visit_starts_from_the_visitors_own_back_colour)
{
    door_color_visitor v(oak);
    const auto segments = door->get_segments();
    ASSERT_FALSE(segments.empty());
    segment* s = segments.front();
    // The first visit keeps the segment's own free colour as its back colour.
    s->set_color(white);
    s->set_back_color(plain);
    pass(v, *s, 1);
    EXPECT_EQ(s->get_back_color(), white);
    EXPECT_EQ(v.get_back_color(), oak) << "the visitor is unchanged";
    // The next segment painted with it takes the visitor's own back colour.
    s->set_color(plain);
    s->set_back_color(plain);
    pass(v, *s, 1);
    EXPECT_EQ(s->get_back_color(), oak);
}

TEST_F(colour_visitors, a_line_that_refuses_the_colour_leaves_no_back_colour)
{
    line.accepts_colour = false;
    door_color_visitor v(oak);
    segment* s = first_segment();
    s->set_color(plain);
    s->set_back_color(vinyl_back);
    s->set_has_back_color(true);
    EXPECT_EQ(pass(v, *s, 0), 1);
    pass(v, *s, 1);
    EXPECT_EQ(s->get_color(), oak);
    EXPECT_FALSE(s->get_back_color());
    EXPECT_FALSE(s->has_back_color());
}

// The Sennet back panel, which records the point its colour is given at.
class sennet_back : public model_stubs::object_stub<zel::backpanel_sennet>
{
public:
    sennet_back() : object_stub(nullptr) { set_size(vector3<int>(8000, 20000, 190)); }
    int count_glass_panels() const override { return 0; }
    bool set_color(const colour& c, const vector3<double>& point, primitives::basic_object* primitive) override
    {
        painted_at.push_back(point);
        return object_stub::set_color(c, point, primitive);
    }
    std::vector<vector3<double>> painted_at;
};

TEST_F(colour_visitors, the_sennet_back_panel_is_painted_on_the_face_the_view_looks_at)
{
    const struct
    {
        double rotation;
        // The view's heading in the plan against the panel's face normal, degrees.
        double off;
        double depth;
    } cases[] = {
        {0, 0, 190}, {0, 0.1, 190}, {0, -0.1, 190}, {0, 0.11, 0}, {0, -0.11, 0},
        {0, 180, 0}, {90, 0, 190}, {90, 0.11, 0}, {-90, 0.05, 190},
    };
    for (const auto& c : cases) {
        sennet_back panel;
        panel.set_rotation(c.rotation);
        // The reversed view's plan angle is its heading less 90 degrees.
        const double angle = (c.rotation + c.off - 90.0) * std::numbers::pi / 180.0;
        const vector3<double> view(-std::cos(angle), -0.3, std::sin(angle));
        std_color_visitor v(oak);
        EXPECT_EQ(pass(v, panel, 0, view), 0) << c.rotation << " " << c.off << ": the test pass says nothing";
        EXPECT_TRUE(panel.painted_at.empty());
        pass(v, panel, 1, view);
        ASSERT_EQ(panel.painted_at.size(), 1u) << c.rotation << " " << c.off;
        EXPECT_EQ(panel.painted_at[0], vector3<double>(100.5, 200.5, c.depth)) << c.rotation << " " << c.off;
        EXPECT_TRUE(panel.get_colored_manual());
    }
}

// A host whose pick answers the object the test puts under the mouse; it
// records the cursor and counts undo snapshots.
class picking_host : public door_view_host::view_host
{
public:
    zel::object* pick_object(int, int, camera*, projector*) override { return under_mouse; }
    void set_cursor(const std::string& name) override { cursor = name; }
    void push_undo() override { ++undos; }
    zel::object* under_mouse = nullptr;
    std::string cursor;
    int undos = 0;
};

TEST_F(colour_visitors, the_colour_tool_hands_its_visitor_to_the_object_under_the_mouse)
{
    picking_host host;
    door_view_host::view_collection collection(&host);
    scoped_frame_collection installed(collection);
    mouse_std_color tool;
    segment* s = first_segment();
    ASSERT_NE(s, nullptr);
    s->set_color(white);
    colours.add("COL_T_ALLOWED", {"ALLOWED_COLORS_TEST"});

    // A door colour outside the door's allowed colours: refused while hovering and on the click.
    tool.set_visitor(new door_color_visitor(plain));
    host.under_mouse = s;
    tool.mouse_move(nullptr, 0, 400, 300);
    EXPECT_EQ(host.cursor, UI::cursors::cur_brush_not_allowed);
    EXPECT_EQ(tool.get_visitor()->get_apply_mode(), 1) << "each move leaves the visitor in apply mode";
    tool.click(nullptr, mb_left, 0, 400, 300);
    EXPECT_EQ(s->get_color(), white);
    EXPECT_EQ(beeps, 1);

    // A plain colour over a segment: the plain brush, and the click beeps.
    tool.set_color(oak);
    tool.mouse_move(nullptr, 0, 400, 300);
    EXPECT_EQ(host.cursor, UI::cursors::cur_brush);
    tool.click(nullptr, mb_left, 0, 400, 300);
    EXPECT_EQ(s->get_color(), white);
    EXPECT_EQ(beeps, 2);

    // A plain part takes the plain colour; the view straight down is the visitor's view.
    plain_part part;
    host.under_mouse = &part;
    tool.click(nullptr, mb_left, 0, 400, 300);
    EXPECT_EQ(part.get_color(), oak);
    EXPECT_TRUE(part.get_colored_manual());
    EXPECT_EQ(tool.get_visitor()->get_view_direction(), vector3<double>(0, -1, 0));
    EXPECT_EQ(host.undos, 3) << "every click on an object takes a snapshot";

    // Nothing under the mouse: nothing happens.
    host.under_mouse = nullptr;
    host.cursor.clear();
    tool.mouse_move(nullptr, 0, 400, 300);
    tool.click(nullptr, mb_left, 0, 400, 300);
    EXPECT_EQ(host.cursor, "");
    EXPECT_EQ(host.undos, 3);
}

// A host whose picks answer per pixel: the object and the primitive hit there.
class pixel_picking_host : public picking_host
{
public:
    zel::object* pick_object(int x, int y, camera*, projector*) override
    {
        const auto found = objects.find({x, y});
        return found == objects.end() ? behind : found->second;
    }
    primitives::basic_object* pick_primitive(int x, int y, camera*, projector*) override
    {
        const auto found = primitives_at.find({x, y});
        return found == primitives_at.end() ? nullptr : found->second;
    }
    std::map<std::pair<int, int>, zel::object*> objects;
    std::map<std::pair<int, int>, primitives::basic_object*> primitives_at;
    // What every other pixel meets: the wall behind the interior.
    zel::object* behind = nullptr;
};

// An empty module as the views pick it: only its back plane, there for picking.
class picked_back_plane : public model_stubs::module_stub<zel::module>
{
public:
    picked_back_plane() : module_stub(nullptr) {}
    void do_publish(unsigned flags) override { add_primitive(&plane, zel::CATEGORY_PICK_ONLY | zel::CATEGORY_ALL_VIEWS, flags); }
    primitives::box plane;
};

// The tool colours what the user sees: the wall behind the interior (and an
// empty module's picking plane, seen as that wall) is passed over for the
// part within 4 pixels of the click (a shelf seen edge-on); with none so
// near, nothing is coloured and no undo step is taken.
TEST_F(colour_visitors, the_colour_tool_colours_the_part_seen_near_the_click_and_never_the_wall)
{
    zel::wall wall(0, 0, 30000, 0, 25000, nullptr);
    const struct
    {
        const char* what;
        int part_dy;       // where the part lies from the click; 0: nowhere
        bool plane_at_click;
        bool coloured;
    } cases[] = {
        {"the part under the click", -100, false, true},
        {"the part 3 pixels below the click", 3, false, true},
        {"the part 4 pixels above the click, the module's plane under it", -4, true, true},
        {"the part 5 pixels away", 5, false, false},
        {"only the wall", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pixel_picking_host host;
        host.behind = &wall;
        door_view_host::view_collection collection(&host);
        scoped_frame_collection installed(collection);
        mouse_std_color tool;
        tool.set_color(oak);
        plain_part part;
        picked_back_plane module;
        module.get_published_primitives();
        const bool under_click = c.part_dy == -100;
        if (under_click) {
            host.objects[{400, 300}] = &part;
        } else if (c.part_dy != 0) {
            host.objects[{400, 300 + c.part_dy}] = &part;
        }
        if (c.plane_at_click) {
            host.objects[{400, 300}] = &module;
            host.primitives_at[{400, 300}] = &module.plane;
        }
        tool.click(nullptr, mb_left, 0, 400, 300);
        EXPECT_EQ(part.get_color() == oak, c.coloured);
        EXPECT_NE(module.get_color(), oak) << "the plane is no part";
        EXPECT_EQ(host.undos, c.coloured ? 1 : 0);
    }
}

} // namespace catalogue_doors_door_color_visitors_test
