// The Caravo angled grip on Caravo doors of the real door model: its section
// mirrored for its side and face, the pieces that follow the hidden panels
// of its face, where it snaps to on a door and how high it reaches, which
// edges the door lets it stand at, how the door places its grips again after
// a change, its colour, and a design of it read back through the registry.
#include "catalogue/doors/styles/caravo/caravo_grip.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_caravo_grip_test {

using namespace zel::doors;
using namespace zel::doors::caravo;

class grip_caravo_door : public caravo_door
{
public:
    grip_caravo_door() : caravo_door(nullptr) {}
    zel::object* do_clone() const override { return nullptr; }
    std::string class_id() const override { return "test_caravo_door"; }
    void update_segment_flags() override {}
    std::string get_type_key() const override { return "test_caravo"; }
    std::string get_line_key() const override { return "test_caravo"; }
    refcount_ptr<zel::color_group> get_allowed_color_group(const zel::object*) const override { return {}; }
    refcount_ptr<zel::color_group> get_allowed_color_group_b(const zel::object*) const override { return {}; }
};

// A door 10000 x 20000 x 410 with side profiles 350 wide and a bottom
// profile 400 high; its front and back fillings hold `fields` Caravo
// segments, one above the other (horizontal mains 200 high at every
// 20000 / fields) or side by side (vertical mains), each front segment
// facing the back one of its field. Hidden flags as given, front then back.
struct door_with_fields
{
    door_with_fields(int fields, bool side_by_side, std::vector<bool> front_hidden, std::vector<bool> back_hidden)
    {
        d.set_size(vector3<int>(10000, 20000, 400));
        for (const bool right : {false, true}) {
            auto* profile = new test_door_style::side_profile;
            profile->set_size(vector3<int>(350, 20000, 400));
            profile->set_position(vector3<int>(right ? 10000 : 0, 0, 0));
            d.set_side_profile(profile);
        }
        auto* bottom = new test_door_style::bottom_profile;
        bottom->set_size(vector3<int>(9300, 400, 400));
        d.set_bottom_profile(bottom);
        auto* pair = new double_filling(nullptr);
        d.set_filling(pair);
        front = new segmented_filling(nullptr);
        back = new segmented_filling(nullptr);
        pair->set_filling(false, front);
        pair->set_filling(true, back);
        const int step = (side_by_side ? 10000 : 20000) / fields;
        for (segmented_filling* f : {front, back}) {
            const std::vector<bool>& hidden = f == front ? front_hidden : back_hidden;
            for (int i = 0; i < fields; ++i) {
                auto* s = new caravo_segment(nullptr);
                s->set_position(side_by_side ? vector3<int>(i * step, 0, 0) : vector3<int>(0, i * step, 0));
                s->set_size(side_by_side ? vector3<int>(step, 20000, 40) : vector3<int>(10000, step, 40));
                s->set_hidden(hidden[static_cast<std::size_t>(i)]);
                f->add_segment(s);
            }
        }
        for (int i = 1; i < fields; ++i) {
            div_profile* main = nullptr;
            if (side_by_side) {
                main = new caravo_straight_v_div_profile_main(nullptr);
                main->set_vertical(true);
                main->set_position(vector3<int>(i * step, 0, 0));
                main->set_size(vector3<int>(200, 20000, 50));
            } else {
                main = new caravo_straight_h_div_profile_main(nullptr);
                main->set_position(vector3<int>(0, i * step, 0));
                main->set_size(vector3<int>(10000, 200, 50));
            }
            front->add_div_profile(main);
        }
        for (int i = 0; i < fields; ++i) {
            auto* f = static_cast<caravo_segment*>(front->get_segment(static_cast<unsigned>(i)));
            f->set_facing_segment(static_cast<caravo_segment*>(back->get_segment(static_cast<unsigned>(i))));
        }
    }
    // A grip placed on the door with the pointer at (x, z), as a click does.
    caravo_angled_grip* place(int x, int z)
    {
        auto grip = std::make_unique<caravo_angled_grip>(nullptr);
        vector3<int> p(x, 0, z);
        vector3<int> size = grip->get_size();
        allowed = grip->adapt_placing_position(grip.get(), p, &d);
        grip->set_position(p);
        grip->adapt_placing_size(grip.get(), size, &d);
        grip->set_size(size);
        if (!d.add_object(grip.get())) {
            return nullptr;
        }
        return grip.release();
    }
    static std::vector<std::pair<double, double>> pieces(const caravo_angled_grip& g)
    {
        std::vector<std::pair<double, double>> result;
        for (unsigned i = 0; i < g.get_piece_count(); ++i) {
            const primitives::path_extrusion& piece = g.get_piece(i);
            result.emplace_back(piece.get_position().y, piece.get_path_vertex(1).y);
        }
        return result;
    }

    grip_caravo_door d;
    segmented_filling* front = nullptr;
    segmented_filling* back = nullptr;
    bool allowed = false;
};

TEST(caravo_grip, snaps_against_the_side_profile_on_the_face_of_the_pointer_up_to_the_top_zone)
{
    const struct
    {
        const char* what;
        vector3<int> pointer;
        vector3<int> expected;
        bool front;
    } rows[] = {
        {"just before half the depth: the back", {1000, 5000, 204}, {350, 400, 0}, false},
        {"at half the depth: the front", {1000, 5000, 205}, {350, 400, 85}, true},
        {"the last point of the left half", {4999, 0, 410}, {350, 400, 85}, true},
        {"the right half", {5000, 0, 0}, {10000 - 280 - 350, 400, 0}, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        door_with_fields door(3, false, {false, true, false}, {true, false, true});
        caravo_angled_grip grip(nullptr);
        grip.set_rotation(90.0);
        vector3<int> p = r.pointer;
        EXPECT_TRUE(grip.adapt_placing_position(&grip, p, &door.d)) << "a door divided one above the other";
        EXPECT_EQ(p, r.expected);
        EXPECT_EQ(grip.is_on_front(), r.front);
        EXPECT_EQ(grip.get_rotation(), 0.0);
        grip.set_position(p);
        vector3<int> size = grip.get_size();
        EXPECT_TRUE(grip.adapt_placing_size(&grip, size, &door.d));
        EXPECT_EQ(size, vector3<int>(280, 20000 - 200 - 400, 325)) << "up to the door's top zone";
    }

    // Only a Caravo door takes it.
    test_door_style::door plain;
    plain.set_size(vector3<int>(10000, 20000, 400));
    caravo_angled_grip grip(nullptr);
    vector3<int> p(1000, 5000, 300);
    EXPECT_FALSE(grip.adapt_placing_position(&grip, p, &plain));
    EXPECT_EQ(p, vector3<int>(1000, 5000, 300));
    vector3<int> size = grip.get_size();
    EXPECT_TRUE(grip.adapt_placing_size(&grip, size, &plain));
    EXPECT_EQ(size, vector3<int>(280, 1000, 325));
}

TEST(caravo_grip, a_door_divided_side_by_side_takes_it_only_where_the_edge_panel_of_its_face_is_left_out)
{
    // Front: the left field hidden; back: the right field hidden.
    door_with_fields door(2, true, {true, false}, {false, true});
    const struct
    {
        int edge, side;
        bool allowed;
    } rows[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}, {1, 1, true}, {0, 2, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.edge) + "/" + std::to_string(r.side));
        EXPECT_EQ(door.d.is_angled_grip_allowed(r.edge, r.side), r.allowed);
    }
    // Through the placing: the pointer's half and face choose the edge and side.
    caravo_angled_grip grip(nullptr);
    vector3<int> left_front(1000, 0, 300), right_front(9000, 0, 300), right_back(9000, 0, 100);
    EXPECT_TRUE(grip.adapt_placing_position(&grip, left_front, &door.d));
    EXPECT_FALSE(grip.adapt_placing_position(&grip, right_front, &door.d));
    EXPECT_TRUE(grip.adapt_placing_position(&grip, right_back, &door.d));

    // Without the facing segment, or without a segmented front, never.
    static_cast<caravo_segment*>(door.front->get_segment(0))->set_facing_segment(nullptr);
    EXPECT_FALSE(door.d.is_angled_grip_allowed(0, 0));
    grip_caravo_door bare;
    EXPECT_FALSE(bare.is_angled_grip_allowed(0, 0));
}

// The four places a grip snaps to on a door divided side by side (10000
// wide, 410 deep, side profiles 350, bottom profile 400, grip 280 x 325):
// the pointer's half of the width picks the side profile, its half of the
// depth the face; the grip is taken where the edge field's panel on that
// face is left out. Front: the left field hidden; back: the right field.
TEST(caravo_grip, each_corner_of_a_door_divided_side_by_side_snaps_and_is_taken_by_its_faces_panel)
{
    const struct
    {
        const char* what;
        vector3<int> pointer;
        vector3<int> expected;
        bool front;
        bool allowed;
    } rows[] = {
        {"front left: the left front panel is left out", {1000, 7000, 300}, {350, 400, 410 - 325}, true, true},
        {"front right: the right front panel is kept", {9000, 7000, 300}, {10000 - 350 - 280, 400, 85}, true, false},
        {"back left: the left back panel is kept", {1000, 7000, 100}, {350, 400, 0}, false, false},
        {"back right: the right back panel is left out", {9000, 7000, 100}, {9370, 400, 0}, false, true},
        {"the middle counts as the right half", {5000, 0, 204}, {9370, 400, 0}, false, true},
        {"the last point of the left half", {4999, 0, 205}, {350, 400, 85}, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        door_with_fields door(2, true, {true, false}, {false, true});
        caravo_angled_grip grip(nullptr);
        grip.set_rotation(270.0);
        vector3<int> p = r.pointer;
        EXPECT_EQ(grip.adapt_placing_position(&grip, p, &door.d), r.allowed);
        EXPECT_EQ(p, r.expected);
        EXPECT_EQ(grip.is_on_front(), r.front);
        EXPECT_EQ(grip.get_rotation(), 0.0);
        // Placed by a click, the grip stands there and reaches up to the top zone.
        caravo_angled_grip* placed = door.place(r.pointer.x, r.pointer.z);
        if (!r.allowed) {
            EXPECT_FALSE(door.allowed);
            continue;
        }
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->get_position(), r.expected);
        EXPECT_EQ(placed->get_size(), vector3<int>(280, 20000 - 200 - 400, 325));
    }
}

TEST(caravo_grip, shows_one_piece_per_left_out_panel_of_its_face_between_the_dividers)
{
    // Three fields one above the other, mains at 6666 and 13332 (200 high).
    door_with_fields door(3, false, {true, false, true}, {false, true, false});
    caravo_angled_grip* front = door.place(1000, 300);
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(door.allowed);
    using pieces = std::vector<std::pair<double, double>>;
    // In the grip's frame, which starts on the bottom profile (400); the
    // door's layout lifts the filling by f.
    const double f = zel::transform_coords(vector3<int>(0, 0, 0), door.front, &door.d).y;
    EXPECT_EQ(door_with_fields::pieces(*front),
              (pieces{{0, 6666 + f - 400}, {13332 + 200 + f - 400, 19400 - (13132 + f)}}));
    caravo_angled_grip* back = door.place(1000, 100);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(door_with_fields::pieces(*back), (pieces{{6666 + 200 + f - 400, 13332 - 6866}}))
        << "the field whose back panel is left out";

    // A field resized (its divider moved): the pieces follow at once.
    door.front->get_div_profile(0)->set_position(vector3<int>(0, 8000, 0));
    door.front->get_segment(0)->set_size(vector3<int>(10000, 8000, 40));
    EXPECT_EQ(door_with_fields::pieces(*front).front(), (std::pair<double, double>{0, 8000 + f - 400}));

    // A front segment facing nothing leaves its field to the back grip.
    static_cast<caravo_segment*>(door.front->get_segment(2))->set_facing_segment(nullptr);
    back->recalc_primitives();
    EXPECT_EQ(door_with_fields::pieces(*back).size(), 2u);

    // Side by side: one piece over the grip's whole height, whatever is hidden.
    door_with_fields side_by_side(2, true, {true, false}, {false, true});
    caravo_angled_grip* whole = side_by_side.place(1000, 300);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(door_with_fields::pieces(*whole), (pieces{{0, 19400}}));

    // Loose, it draws nothing.
    caravo_angled_grip loose(nullptr);
    loose.recalc_primitives();
    EXPECT_EQ(loose.get_piece_count(), 0u);
}

TEST(caravo_grip, its_section_is_mirrored_for_its_side_and_face_keeping_its_orientation)
{
    const struct
    {
        const char* what;
        int x, z;
        vector3<double> first;
        vector3<double> last;
    } rows[] = {
        {"front left: as built", 1000, 300, {0, 0, 325}, {0, 0, 293}},
        {"back right: mirrored twice, not reversed", 9000, 100, {280, 0, 0}, {280, 0, 32}},
        {"front right: reversed", 9000, 300, {280, 0, 293}, {280, 0, 325}},
        {"back left: reversed", 1000, 100, {0, 0, 32}, {0, 0, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        door_with_fields door(3, false, {true, true, true}, {true, true, true});
        caravo_angled_grip* grip = door.place(r.x, r.z);
        ASSERT_NE(grip, nullptr);
        const primitives::path_extrusion& section = grip->get_section();
        ASSERT_EQ(section.polygon_size(), 10u);
        EXPECT_EQ(section.get_polygon_vertex(0), r.first);
        EXPECT_EQ(section.get_polygon_vertex(9), r.last);
        ASSERT_GT(grip->get_piece_count(), 0u);
        EXPECT_EQ(grip->get_piece(0).get_polygon_vertex(0), r.first) << "the pieces show the section";
    }
}

TEST(caravo_grip, the_door_places_its_grips_again_and_deletes_one_it_no_longer_takes)
{
    door_with_fields door(3, false, {true, true, true}, {true, true, true});
    caravo_angled_grip* left = door.place(1000, 300);
    caravo_angled_grip* right = door.place(9000, 300);
    ASSERT_TRUE(left && right);
    // Wider: the left grip stays at the left; the right one's centre falls
    // into the left half, more than 500 from the edge: it goes right.
    door.d.set_size(vector3<int>(20000, 24000, 400));
    door.d.replace_angled_grips();
    EXPECT_EQ(left->get_position(), vector3<int>(350, 400, 85));
    EXPECT_EQ(right->get_position(), vector3<int>(20000 - 280 - 350, 400, 85));
    EXPECT_EQ(right->get_height(), 24000 - 200 - 400);

    // Side by side with the left front panel shown again: the left grip goes.
    door_with_fields fields(2, true, {true, false}, {false, true});
    caravo_angled_grip* grip = fields.place(1000, 300);
    ASSERT_NE(grip, nullptr);
    fields.front->get_segment(0)->set_hidden(false);
    const std::string id = grip->get_id();
    fields.d.replace_angled_grips();
    EXPECT_TRUE(fields.d.collect_angled_grips().empty());
    EXPECT_EQ(fields.d.get_child_object(id), nullptr);
}

// A grip the door no longer takes holds another one (a damaged design):
// both go once (a sanitizer build reports a second look at a freed grip).
TEST(caravo_grip, a_grip_the_door_no_longer_takes_goes_once_with_the_grip_it_holds)
{
    door_with_fields fields(2, true, {true, false}, {false, true});
    caravo_angled_grip* grip = fields.place(1000, 300);
    ASSERT_NE(grip, nullptr);
    auto* held = static_cast<caravo_angled_grip*>(grip->clone());
    ASSERT_TRUE(grip->add_child_object(held));
    ASSERT_EQ(fields.d.collect_angled_grips().size(), 2u);
    fields.front->get_segment(0)->set_hidden(false);
    fields.d.replace_angled_grips();
    EXPECT_TRUE(fields.d.collect_angled_grips().empty());
}

TEST(caravo_grip, only_a_caravo_door_adds_it)
{
    door_with_fields door(3, false, {true, false, true}, {false, true, false});
    auto grip = std::make_unique<caravo_angled_grip>(nullptr);
    EXPECT_TRUE(door.d.accept_object(grip.get()));
    test_door_style::door plain;
    EXPECT_FALSE(plain.accept_object(grip.get()));
    EXPECT_FALSE(plain.add_object(grip.get()));
}

struct caravo_grip_colours : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        alu = add("TEST_CARAVO_ALU", "PROF_ALU", 10);
        anolux = add("TEST_CARAVO_ANOLUX", "PROF_ALU", 90);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
    }
    void TearDown() override
    {
        zel::remove_default_color("DEFAULT_PROFILE_COLOR");
        zel::get_color_group_repos().erase("PROF_ALU");
        for (const auto& c : {alu, anolux}) {
            zel::get_color_repos().erase(c->get_id());
        }
        unregister_all_classes();
    }
    static refcount_ptr<zel::object_color> add(const std::string& id, const std::string& group, int red)
    {
        refcount_ptr<zel::object_color> c{new zel::object_color(id, nullptr, red, 20, 30, 255, 0, 0, 0, "Z003")};
        zel::get_color_repos().insert(c);
        refcount_ptr<zel::color_group> g = zel::find_color_group(group);
        if (!g) {
            g = refcount_ptr<zel::color_group>(new zel::color_group(group));
            zel::get_color_group_repos().emplace(group, g);
        }
        g->add_color(c, 1);
        return c;
    }
    refcount_ptr<zel::object_color> alu, anolux;
};

TEST_F(caravo_grip_colours, the_section_takes_a_colour_at_once_the_pieces_at_their_next_rebuild)
{
    door_with_fields door(3, false, {true, false, true}, {false, true, false});
    caravo_angled_grip* grip = door.place(1000, 300);
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(grip->get_piece(0).get_brush().get_color(), alu->get_draw_color());
    ASSERT_TRUE(grip->set_color(anolux));
    EXPECT_EQ(grip->get_section().get_brush().get_color(), anolux->get_draw_color());
    EXPECT_EQ(grip->get_piece(0).get_brush().get_color(), alu->get_draw_color());
    grip->recalc_primitives();
    EXPECT_EQ(grip->get_piece(0).get_brush().get_color(), anolux->get_draw_color());
}

TEST_F(caravo_grip_colours, a_design_of_the_grip_reads_back_as_saved)
{
    door_with_fields door(3, false, {true, false, true}, {false, true, false});
    caravo_angled_grip* grip = door.place(9000, 100);
    ASSERT_NE(grip, nullptr);
    ASSERT_TRUE(grip->set_color(anolux));
    const std::string text = design_text::text_of(*grip);
    const std::unique_ptr<zel::object> read = design_text::read_design_object(text);
    auto* again = dynamic_cast<caravo_angled_grip*>(read.get());
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->is_on_front());
    EXPECT_EQ(again->get_position(), grip->get_position());
    EXPECT_EQ(again->get_size(), grip->get_size());
    EXPECT_EQ(again->get_color(), anolux);
    EXPECT_EQ(design_text::text_of(*again), text);
    EXPECT_EQ(grip->get_display_name(), "ODN_CARAVO_ANGLED_GRIP, UIGEN_BACKSIDE-UIGEN_RIGHT");
}

} // namespace catalogue_doors_caravo_grip_test
