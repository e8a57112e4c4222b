// The door system and its inner system: created by type id, their keys in a
// design file and what a damaged file gives, the line that applies to a
// part, the frame and the ceiling holder kept in step, the objects a system
// takes, the options, the side-panel fit, the corner join and what a deleted
// system leaves behind.
#include "../doubles/doubles.h"
#include "../room_walls.h"
#include "design_text.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/part_base/deviation.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/object_reader.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_change_event.h"
#include "modelbase/space/wall.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace catalogue_doors_door_system_test {

using namespace zel::doors;
using namespace design_text;
using door_system_object = zel::doors::system;
using catalogue_doubles::ceiling_holder_double;

// A side panel that stands where it is put and takes no room of its own.
class panel : public zel::base_end_side
{
public:
    panel() : base_end_side(nullptr) {}
    object* do_clone() const override { return new panel(*this); }
    std::string class_id() const override { return "test_panel"; }
};

struct door_system : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        build_door_descriptors();
    }
    void TearDown() override
    {
        free_door_descriptors();
        unregister_all_classes();
        building_doors_info = nullptr;
    }

    // A system w x h x 6000 of the Rundvik rolling line in the room, with its
    // inner system, a frame of the given height and, when asked, a holder.
    door_system_object* add_system(int w, int h, int frame_height, bool holder = true)
    {
        auto* s = new door_system_object(nullptr);
        s->set_collection_id("qrv_rundvik_rolling");
        space.add_object(s);
        s->set_size(vector3<int>(w, h, 6000));
        auto* inner = new inner_system(nullptr);
        s->set_inner_system(inner);
        auto* f = new frame(nullptr);
        inner->set_frame(f);
        if (holder) {
            inner->set_ceiling_attachment(new ceiling_holder_double);
        }
        // The frame's own height, as the builder and the height dialog give it.
        f->set_height(frame_height);
        inner->fit_parts();
        return s;
    }

    zel::object_space space{nullptr};
};

TEST_F(door_system, each_class_is_made_by_its_type_id)
{
    for (const char* id : {"qrv_system", "qrv_inner_system", "qrv_floor_rail"}) {
        std::unique_ptr<zel::object> o(zel::create_object(id));
        ASSERT_NE(o, nullptr) << id;
        EXPECT_EQ(o->class_id(), id);
    }
    std::unique_ptr<zel::object> s(zel::create_object("qrv_system"));
    EXPECT_EQ(s->get_base_id(), "door_system");
    std::unique_ptr<zel::object> inner(zel::create_object("qrv_inner_system"));
    EXPECT_EQ(inner->get_base_id(), "inner_system");
}

TEST_F(door_system, a_new_system_writes_its_keys_in_order_and_a_full_one_comes_back_equal)
{
    const door_system_object fresh(nullptr);
    xml::tag element;
    fresh.write_to_xml(element);
    std::vector<std::string> names;
    for (const xml::tag* t : element.get_subtags()) {
        names.push_back(t->get_name());
    }
    const std::vector<std::string> keys = {
        "collection_id",     "inner_system_id",    "left_wall_attachment_id", "right_wall_attachment_id",
        "left_neighbour_id", "right_neighbour_id", "left_sidepanel_id",       "right_sidepanel_id",
        "placed_roomheight", "system_wide_locks"};
    const std::vector<std::string> options = {"end_stoppers", "stoppers",       "dampers",
                                              "room_divider", "brush_seal_hor", "brush_seal_ver"};
    auto at = std::find(names.begin(), names.end(), keys.front());
    ASSERT_NE(at, names.end());
    ASSERT_GE(static_cast<std::size_t>(names.end() - at), keys.size() + 6 + options.size());
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(keys.size())), keys);
    EXPECT_EQ(std::vector<std::string>(names.end() - static_cast<long>(options.size()), names.end()), options)
        << "the deviation's six values between the flags and the options";
    for (const std::string& key : keys) {
        const xml::tag* t = element.get_subtag(key);
        EXPECT_EQ(t->get_value(), key == "placed_roomheight"   ? "0"
                                  : key == "system_wide_locks" ? "0"
                                                               : "")
            << key;
    }

    // The holder's class is not filed yet: a system without one.
    door_system_object* s = add_system(40000, 25000, 24000, false);
    s->set_placed_roomheight(25000);
    zel::deviation measured(25000, 40000);
    measured.set_value(1, 24990);
    s->set_deviation(measured);
    system_options o;
    o.set_end_stoppers(2);
    o.set_stoppers(3);
    o.set_dampers(4);
    o.set_room_divider(true);
    o.set_brush_seal_hor(true);
    o.set_brush_seal_ver(true);
    s->set_options(o);
    const std::string saved = text_of(*s);
    const std::unique_ptr<zel::object> back = read_design_object(saved);
    auto* read = dynamic_cast<door_system_object*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(text_of(*read), saved);
    ASSERT_NE(read->get_inner_system(), nullptr) << "the inner system is found again by its id";
    EXPECT_NE(read->get_inner_system()->get_frame(), nullptr);
    EXPECT_EQ(read->get_inner_system()->get_frame()->get_size(),
              s->get_inner_system()->get_frame()->get_size());
    EXPECT_EQ(read->get_deviation().get_value(1), 24990);
    EXPECT_EQ(read->get_options().get_dampers(), 4);
}

TEST_F(door_system, a_damaged_file_gives_the_default_or_an_error_naming_the_file_and_the_key)
{
    door_system_object* s = add_system(40000, 25000, 24000, false);
    const std::string saved = text_of(*s);
    const struct
    {
        const char* name;
        std::string text;
        const char* logged; // empty: nothing logged
    } cases[] = {
        {"no room height", without(saved, "placed_roomheight"), ""},
        {"no locks flag", without(saved, "system_wide_locks"), ""},
        {"no counts", without(without(without(saved, "dampers"), "stoppers"), "end_stoppers"), ""},
        {"unknown line", with_value(saved, "collection_id", "qrv_nowhere"), "collection_id"},
        {"inner system of another id", with_value(saved, "inner_system_id", "inner_nothing"),
         "inner_system_id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zeltest::log_capture log;
        const std::unique_ptr<zel::object> back = read_design_object(c.text);
        auto* read = dynamic_cast<door_system_object*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->get_placed_roomheight(), 0);
        EXPECT_FALSE(read->has_system_wide_locks());
        EXPECT_EQ(read->get_options().get_dampers(), 0);
        if (*c.logged) {
            EXPECT_EQ(log.count("design.zelqv"), 1) << log.text();
            EXPECT_EQ(log.count(c.logged), 1) << log.text();
        } else {
            EXPECT_EQ(log.count("design.zelqv"), 0) << log.text();
        }
    }
    const std::unique_ptr<zel::object> unknown =
        read_design_object(with_value(saved, "collection_id", "qrv_nowhere"));
    EXPECT_EQ(static_cast<door_system_object&>(*unknown).get_collection_id(), "qrv_nowhere")
        << "kept, so saving loses nothing";
    EXPECT_EQ(get_doors_info(unknown.get()), nullptr);
    const std::unique_ptr<zel::object> orphan =
        read_design_object(with_value(saved, "inner_system_id", "inner_nothing"));
    EXPECT_NE(static_cast<door_system_object&>(*orphan).get_inner_system(), nullptr)
        << "its one inner system stays its";
}

// A system that names itself as its left and right neighbour: both links
// are dropped, each told with the file and its key, and the system written
// again names no neighbour.
TEST_F(door_system, a_system_named_as_its_own_neighbour_is_read_without_the_link)
{
    door_system_object* s = add_system(40000, 25000, 24000, false);
    const std::string saved = text_of(*s);
    std::string damaged = saved;
    for (const char* key : {"left_neighbour_id", "right_neighbour_id"}) {
        const std::string empty = std::string("<") + key + "/>";
        ASSERT_NE(damaged.find(empty), std::string::npos) << key;
        damaged.replace(damaged.find(empty), empty.size(),
                        std::string("<") + key + ">" + s->get_id() + "</" + key + ">");
    }
    zeltest::log_capture log;
    const std::unique_ptr<zel::object> back = read_design_object(damaged);
    auto* read = dynamic_cast<door_system_object*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->has_neighbour_id(false));
    EXPECT_FALSE(read->has_neighbour_id(true));
    EXPECT_EQ(log.count("names itself as its neighbour"), 2) << log.text();
    EXPECT_EQ(log.count("left_neighbour_id"), 1) << log.text();
    EXPECT_EQ(log.count("right_neighbour_id"), 1) << log.text();
    EXPECT_EQ(log.count("design.zelqv"), 2) << log.text();
    EXPECT_EQ(text_of(*read), saved) << "written again without the links";
}

TEST_F(door_system, a_part_takes_its_systems_line_a_free_part_the_one_being_built)
{
    door_system_object* s = add_system(40000, 25000, 24000);
    const frame* f = s->get_inner_system()->get_frame();
    doors_info* rundvik = find_doors_info("qrv_rundvik_rolling");
    doors_info* other = find_doors_info("qrv_caravo_rolling");
    ASSERT_NE(rundvik, nullptr);
    ASSERT_NE(other, nullptr);
    const catalogue_doubles::frame_double free_part;
    const struct
    {
        const char* name;
        const zel::object* asked;
        doors_info* building;
        doors_info* expected;
    } cases[] = {
        {"a part inside", f, nullptr, rundvik},
        {"the system itself", s, nullptr, rundvik},
        {"a part inside during a build", f, other, rundvik},
        {"a free part", &free_part, nullptr, nullptr},
        {"a free part during a build", &free_part, other, other},
        {"nothing", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        building_doors_info = c.building;
        EXPECT_EQ(get_doors_info(c.asked), c.expected) << c.name;
    }
    building_doors_info = nullptr;
    s->set_collection_id("qrv_nowhere");
    EXPECT_EQ(get_doors_info(f), nullptr) << "an unknown line: no rules";
}

TEST_F(door_system, the_frame_keeps_its_height_and_the_holder_takes_the_rest)
{
    const struct
    {
        const char* name;
        int system_height;
        int frame_height;
        bool holder;
        int frame_after;
        int holder_height;
        int holder_y;
    } cases[] = {
        {"without holder the frame fills the system", 25000, 24000, false, 25000, 0, 0},
        {"a holder above the frame", 25000, 24000, true, 24000, 1000, 24000},
        {"a frame higher than its system", 20000, 24000, true, 20000, 0, 20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        door_system_object* s = add_system(40000, c.system_height, c.frame_height, c.holder);
        const inner_system* inner = s->get_inner_system();
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->get_size(), s->get_size()) << "the inner system has the system's size";
        EXPECT_EQ(inner->get_frame()->get_height(), c.frame_after);
        EXPECT_EQ(inner->get_frame()->get_position().y, 0);
        if (c.holder) {
            EXPECT_EQ(inner->get_ceiling_attachment()->get_height(), c.holder_height);
            EXPECT_EQ(inner->get_ceiling_attachment()->get_position().y, c.holder_y);
            EXPECT_EQ(inner->get_ceiling_attachment()->get_depth(), 6000);
        }
    }
    // The system's slopes and side slopes reach the frame.
    door_system_object* s = add_system(40000, 25000, 24000);
    s->set_slope(0, zel::slope(5000, 2000));
    EXPECT_EQ(s->get_inner_system()->get_slope(0).get_dx(), 5000);
    s->set_side_slope(1, zel::side_slope(1, 300.0));
    EXPECT_EQ(s->get_inner_system()->get_side_slope(1).get_length(), 300.0);
    EXPECT_EQ(s->get_inner_system()->get_frame()->get_side_slope(1).get_length(), 300.0);
    // A new holder replaces the old one and is fitted at once.
    inner_system* inner = s->get_inner_system();
    auto* fresh = new ceiling_holder_double;
    inner->set_ceiling_attachment(fresh);
    EXPECT_EQ(inner->get_ceiling_attachment(), fresh);
    EXPECT_EQ(fresh->get_height(), 1000);
    int holders = 0;
    for (const zel::object* child : inner->get_child_objects()) {
        holders += dynamic_cast<const ceiling_attachment_holder*>(child) ? 1 : 0;
    }
    EXPECT_EQ(holders, 1) << "the old holder is deleted";
}

TEST_F(door_system, a_system_added_to_a_room_with_the_same_ids_keeps_its_parts)
{
    door_system_object* first = add_system(20000, 25000, 24000);
    auto* s = new door_system_object(nullptr);
    auto* inner = new inner_system(nullptr);
    s->set_inner_system(inner);
    inner->set_frame(new frame(nullptr));
    inner->set_ceiling_attachment(new ceiling_holder_double);
    space.add_object(s);
    EXPECT_NE(s->get_inner_system()->get_id(), first->get_inner_system()->get_id());
    ASSERT_EQ(s->get_inner_system(), inner) << "its inner system took a fresh id in the room";
    EXPECT_NE(inner->get_frame(), nullptr);
    EXPECT_NE(inner->get_ceiling_attachment(), nullptr);
}

TEST_F(door_system, a_system_takes_only_the_ceiling_parts_that_fit_its_gap)
{
    const struct
    {
        const char* name;
        int frame_height; // the gap is 25000 less this
        bool reducers;
        bool parallel_reducers_held;
        bool ends_held;
        int system_height;
        bool accepted;
    } cases[] = {
        {"homemade at a gap of 4500", 20500, false, false, true, 25000, true},
        {"homemade at a gap of 4501", 20499, false, false, true, 25000, false},
        {"homemade over parallel reducers", 22000, false, true, true, 25000, false},
        {"reducers at a gap of 1500", 23500, true, false, true, 25000, true},
        {"reducers at a gap of 1499", 23501, true, false, true, 25000, false},
        {"reducers at a gap as high as the system less 10000", 10000, true, false, true, 25000, false},
        {"reducers with an open end", 23000, true, false, false, 25000, false},
        {"reducers in a system lower than the room", 22000, true, false, true, 24000, false},
        {"reducers over parallel reducers", 23000, true, true, true, 25000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        door_system_object* s =
            add_system(40000, c.system_height, c.frame_height - (25000 - c.system_height));
        auto* holder = static_cast<ceiling_holder_double*>(s->get_inner_system()->get_ceiling_attachment());
        holder->set_child_attachment(
            c.parallel_reducers_held
                ? static_cast<zel::object*>(new catalogue_doubles::parallel_reducers_double)
                : new catalogue_doubles::homemade_attachment_double);
        std::vector<std::unique_ptr<panel>> panels;
        if (c.ends_held) {
            for (bool side : {false, true}) {
                panels.push_back(std::make_unique<panel>());
                space.add_object(panels.back().get());
                s->set_sidepanel(side, panels.back().get());
            }
        }
        std::unique_ptr<zel::object> offered;
        if (c.reducers) {
            offered = std::make_unique<catalogue_doubles::ceiling_reducers_double>();
        } else {
            offered = std::make_unique<catalogue_doubles::homemade_attachment_double>();
        }
        EXPECT_EQ(s->accept_object(offered.get()), c.accepted);
        for (bool side : {false, true}) {
            s->set_sidepanel(side, nullptr);
        }
        for (auto& p : panels) {
            space.remove_object(p.get());
        }
    }
    door_system_object* s = add_system(40000, 25000, 22000);
    catalogue_doubles::frame_double other;
    EXPECT_FALSE(s->accept_object(&other)) << "nothing else is dropped onto a system";
}

TEST_F(door_system, an_offered_ceiling_part_goes_to_the_holder_and_anything_else_becomes_a_child)
{
    door_system_object* s = add_system(40000, 25000, 22000);
    auto* holder = static_cast<ceiling_holder_double*>(s->get_inner_system()->get_ceiling_attachment());
    auto* current = new catalogue_doubles::homemade_attachment_double;
    current->set_size(vector3<int>(40000, 3000, 500));
    current->set_position(vector3<int>(0, 10, 200));
    holder->set_child_attachment(current);
    const vector3<int> laid_out = current->get_size();
    EXPECT_EQ(laid_out, vector3<int>(40000, 3000, 6000 - 220)) << "the holder's depth less its board's";
    // The holder's children: its attachment and the line's ceiling board.
    ASSERT_NE(holder->get_board(), nullptr);

    auto* reducers = new catalogue_doubles::ceiling_reducers_double;
    EXPECT_TRUE(s->add_object(reducers));
    EXPECT_EQ(holder->get_child_attachment(), reducers);
    EXPECT_EQ(reducers->get_size(), laid_out) << "the size and place of the one it replaces";
    EXPECT_EQ(reducers->get_position(), vector3<int>(0, 10, 200));
    EXPECT_EQ(holder->get_child_objects().size(), 2u);

    auto* dropped = new catalogue_doubles::homemade_attachment_double;
    EXPECT_TRUE(s->add_object(dropped));
    const zel::object* fresh = holder->get_child_attachment();
    EXPECT_NE(dynamic_cast<const zel::doors::homemade_ceiling_attachment*>(fresh), nullptr);
    EXPECT_EQ(holder->get_child_objects().size(), 2u)
        << "a fresh one took the place; the dropped one is gone";

    // Anything else is an ordinary child, never dropped unowned.
    auto* other = new catalogue_doubles::frame_double;
    EXPECT_TRUE(s->add_object(other));
    EXPECT_EQ(other->get_parent(), s);
}

TEST_F(door_system, a_changed_room_divider_flag_renews_a_homemade_attachment)
{
    door_system_object* s = add_system(40000, 25000, 22000);
    auto* holder = static_cast<ceiling_holder_double*>(s->get_inner_system()->get_ceiling_attachment());
    auto* homemade = new catalogue_doubles::homemade_attachment_double;
    holder->set_child_attachment(homemade);
    system_options o;
    o.set_dampers(3);
    o.set_brush_seal_hor(true);
    s->set_options(o);
    EXPECT_EQ(holder->get_child_attachment(), homemade) << "the divider flag did not change";
    EXPECT_EQ(s->get_options().get_dampers(), 3);
    o.set_room_divider(true);
    s->set_options(o);
    EXPECT_NE(holder->get_child_attachment(), homemade);
    EXPECT_NE(dynamic_cast<homemade_ceiling_attachment*>(holder->get_child_attachment()), nullptr);
    auto* reducers = new catalogue_doubles::ceiling_reducers_double;
    holder->set_child_attachment(reducers);
    o.set_room_divider(false);
    s->set_options(o);
    EXPECT_EQ(holder->get_child_attachment(), reducers) << "any other attachment stays";
}

TEST_F(door_system, a_system_fits_between_its_side_panels_and_links_its_ends_by_id)
{
    door_system_object* s = add_system(40000, 25000, 24000);
    const vector3<int> position = s->get_position();
    s->fit_between_sidepanels();
    EXPECT_EQ(s->get_width(), 40000) << "no side panels: nothing changes";
    EXPECT_EQ(s->get_position(), position);
    panel right;
    right.set_size(vector3<int>(190, 25000, 6000));
    right.set_position(vector3<int>(40000 - 30, 0, 0));
    space.add_object(&right);
    s->set_sidepanel(true, &right);
    EXPECT_EQ(s->get_sidepanel(true), &right);
    EXPECT_EQ(s->get_sidepanel(false), nullptr);
    s->fit_between_sidepanels();
    EXPECT_EQ(s->get_width(), 40000 - 30);
    EXPECT_EQ(s->get_position(), position);
    EXPECT_EQ(s->get_inner_system()->get_width(), 40000 - 30) << "the inner system follows";

    catalogue_doubles::wall_attachment_double attachment;
    space.add_object(&attachment);
    s->set_slope(1, zel::slope(3000, 1200));
    s->set_wall_attachment(true, &attachment);
    EXPECT_EQ(s->get_wall_attachment(true), &attachment);
    EXPECT_EQ(attachment.get_height(), 25000 - 1200) << "the system's height at that end";
    EXPECT_EQ(s->get_neighbour(true), nullptr) << "an id of another class counts as none";
    s->set_wall_attachment(true, nullptr);
    s->set_sidepanel(true, nullptr);
    space.remove_object(&attachment);
    space.remove_object(&right);
}

TEST_F(door_system, deleting_the_middle_system_of_three_unlinks_and_flattens_the_outer_ends)
{
    auto* left = new catalogue_doubles::system_double;
    auto* right = new catalogue_doubles::system_double;
    auto* middle = new door_system_object(nullptr);
    for (door_system_object* s :
         {static_cast<door_system_object*>(left), middle, static_cast<door_system_object*>(right)}) {
        space.add_object(s);
    }
    left->set_neighbour(true, middle);
    middle->set_neighbour(false, left);
    middle->set_neighbour(true, right);
    right->set_neighbour(false, middle);
    left->set_side_slope(1, zel::side_slope(0, 450.0));
    right->set_side_slope(0, zel::side_slope(1, 450.0));
    panel p;
    space.add_object(&p);
    middle->set_sidepanel(false, &p);
    p.set_door_system(true, middle);
    delete middle;
    EXPECT_FALSE(left->has_neighbour_id(true));
    EXPECT_FALSE(right->has_neighbour_id(false));
    EXPECT_FALSE(left->get_side_slope(1).is_sloped());
    EXPECT_FALSE(right->get_side_slope(0).is_sloped());
    EXPECT_EQ(left->chain_updates, 1) << "their corners are recomputed";
    EXPECT_EQ(right->chain_updates, 1);
    EXPECT_EQ(p.get_door_system_id(true), "") << "the side panel no longer names it";
    space.remove_object(&p);
}

TEST_F(door_system, systems_whose_edges_are_parallel_are_not_joined)
{
    // Two systems in one line: their edges never cross.
    door_system_object a(nullptr);
    door_system_object b(nullptr);
    a.set_size(vector3<int>(30000, 25000, 6000));
    b.set_size(vector3<int>(30000, 25000, 6000));
    b.set_position(vector3<int>(40000, 0, 0));
    join_systems(&a, &b);
    EXPECT_EQ(a.get_width(), 30000) << "parallel edges: nothing changes";
    EXPECT_EQ(b.get_width(), 30000);
    join_systems(&a, nullptr);
    EXPECT_EQ(a.get_width(), 30000);
}

TEST_F(door_system, under_a_sloped_wall_a_system_takes_the_slope_and_only_the_fit_lowers_it)
{
    door_system_object loose(nullptr);
    loose.set_size(vector3<int>(8000, 20000, 6000));
    loose.set_slope(1, zel::slope(1000, 1000));
    loose.fit_under_slopes();
    loose.on_room_changed(zel::room_change_event());
    EXPECT_EQ(loose.get_height(), 20000) << "outside a room nothing changes";
    EXPECT_EQ(loose.get_slope(1).get_dx(), 1000);

    catalogue_rooms::add_room_walls(space);
    // The right wall's ceiling comes down from 25000 at x 30000 to 20000 at
    // the wall: over a box 22000 high it cuts the last 4000 by 2000.
    space.get_wall("W2")->set_slope(20000, 10000);
    const struct
    {
        const char* name;
        bool fit;
        int height;
    } cases[] = {
        {"a changed room gives the slopes and keeps the height", false, 22000},
        {"the fit gives the slopes and the height under the cut", true, 20000},
    };
    for (const auto& c : cases) {
        door_system_object* s = add_system(8000, 22000, 12000);
        s->set_position(vector3<int>(32000, 0, 10000));
        s->set_slope(0, zel::slope(1000, 1000)); // no wall slopes over the left end
        if (c.fit) {
            s->fit_under_slopes();
        } else {
            s->on_room_changed(zel::room_change_event());
        }
        EXPECT_EQ(s->get_slope(1).get_dx(), 4000) << c.name << ": the cut's depth is the run";
        EXPECT_EQ(s->get_slope(1).get_dy(), 2000) << c.name << ": its height the drop";
        EXPECT_FALSE(s->get_slope(0).is_sloped()) << c.name << ": the left end is under no slope";
        EXPECT_EQ(s->get_height(), c.height) << c.name;
        const inner_system* inner = s->get_inner_system();
        EXPECT_EQ(inner->get_slope(1).get_dx(), 4000) << c.name << ": the inner system follows";
        EXPECT_EQ(inner->get_height(), c.height) << c.name;
        space.remove_object(s);
        delete s;
    }

    // A system the slope misses keeps its height and loses a stale slope.
    door_system_object* low = add_system(8000, 14000, 12000);
    low->set_position(vector3<int>(32000, 0, 10000));
    low->set_slope(1, zel::slope(2000, 2000));
    low->fit_under_slopes();
    EXPECT_EQ(low->get_height(), 14000);
    EXPECT_FALSE(low->get_slope(1).is_sloped());
}

// A at the left and B at the right of a corner: inside a room their back
// edges meet at the room's corner; round a jutting wall (B turned 90 degrees
// left of A) their front edges meet. Either end that passes the corner is cut
// back to it; a corner at A's origin or at B's right end joins nothing.
TEST_F(door_system, systems_at_a_corner_are_cut_back_to_where_their_edges_meet)
{
    const struct
    {
        const char* name;
        double rotation_a;
        vector3<int> position_a;
        int width_a;
        double rotation_b;
        vector3<int> position_b;
        int width_b;
        int joined_width_a;
        vector3<int> joined_position_b;
        int joined_width_b;
    } cases[] = {
        // Back walls meet at (40000, 0): A runs 5000 past it, B starts 3000 before it.
        {"inside corner", 0, {10000, 0, 0}, 35000, -90, {40000, 0, -3000}, 20000, 30000, {40000, 0, 0}, 17000},
        // Round the corner (20000, 20000) of a jutting wall, the fronts 6000
        // out meet at (14000, 26000).
        {"outside corner", -90, {20000, 0, 0}, 30000, 0, {10000, 0, 20000}, 20000, 26000, {14000, 0, 20000}, 16000},
        {"corner at A's origin", 0, {40000, 0, 0}, 5000, -90, {40000, 0, -3000}, 20000, 5000, {40000, 0, -3000},
         20000},
        {"corner at B's right end", 0, {10000, 0, 0}, 35000, -90, {40000, 0, -3000}, 3000, 35000, {40000, 0, -3000},
         3000},
    };
    for (const auto& c : cases) {
        door_system_object a(nullptr);
        door_system_object b(nullptr);
        a.set_size(vector3<int>(c.width_a, 25000, 6000));
        a.set_rotation(c.rotation_a);
        a.set_position(c.position_a);
        b.set_size(vector3<int>(c.width_b, 25000, 6000));
        b.set_rotation(c.rotation_b);
        b.set_position(c.position_b);
        join_systems(&a, &b);
        EXPECT_EQ(a.get_width(), c.joined_width_a) << c.name;
        EXPECT_EQ(a.get_position(), c.position_a) << c.name << ": A keeps its origin";
        EXPECT_EQ(b.get_width(), c.joined_width_b) << c.name;
        EXPECT_EQ(b.get_position(), c.joined_position_b) << c.name;
        EXPECT_EQ(b.get_rotation(), c.rotation_b) << c.name;
    }
}

} // namespace catalogue_doors_door_system_test
