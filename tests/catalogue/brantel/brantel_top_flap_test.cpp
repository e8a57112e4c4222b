// The Brantel top plate laid over a row of elements through the placing
// protocol (its snap to an element's edge, its length over the row, a gap or
// another depth, the longest top, refitting and deleting itself, marking the
// elements under it), and the flap (its default grip by colour, its board
// with the internal grip's recess, the hinge marks, the grips it refuses, a
// flap read without its side); the classes read back through the registry.
#include "brantel_support.h"

#include "catalogue/brantel/brantel_turning_door.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/lines/order_marks.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_brantel_top_flap_test {

using brantel_test_support::brantel_design;
using zel::brantel_flap;
using zel::brantel_hanging_element_flap;
using zel::brantel_hanging_element_open;
using zel::brantel_top;

class BrantelTop : public brantel_design
{
public:
    // Open elements side by side on W1 from x, each of the width, 7000 high at 10000.
    std::vector<brantel_hanging_element_open*> row(int x, const std::vector<int>& widths, int gap_before_last = 0)
    {
        std::vector<brantel_hanging_element_open*> elements;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            if (i + 1 == widths.size()) {
                x += gap_before_last;
            }
            auto* e = add(new brantel_hanging_element_open(nullptr));
            e->place({x, 10000, 0}, {widths[i], 7000, 5000});
            elements.push_back(e);
            x += widths[i];
        }
        return elements;
    }

    // The top placed as the frame places it: on the element pointed at (the
    // box in the element's frame), positioned, then the length dragged to the
    // point (in the element's frame); added to the design with its world place.
    struct placed_top
    {
        brantel_top* top = nullptr;
        int position_error = 0;
        int size_error = 0;
        vector3<int> box_position;
        vector3<int> box_size;
    };
    placed_top place_top(zel::brantel_element_base& on, const vector3<int>& pointed, const vector3<int>& dragged_to,
                         int thickness = 220)
    {
        placed_top result;
        auto top = std::make_unique<brantel_top>(nullptr);
        top->set_height(thickness);
        zel::placebox* box = box_for(*top);
        box->set_reference(&on);
        top->set_placement_step(0);
        box->reset_error_state();
        box->set_position(pointed);
        box->set_size({0, 0, 0});
        result.position_error = box->get_error_state();
        top->set_placement_step(1);
        box->reset_error_state();
        box->set_size(dragged_to - box->get_position());
        result.size_error = box->get_error_state();
        result.box_position = box->get_position();
        result.box_size = box->get_size();
        const vector3<int> world = on.local_to_world(box->get_position());
        const vector3<int> size = box->get_size();
        drop_box(box);
        result.top = top.release();
        space->add_object(result.top);
        result.top->set_rotation(zel::get_global_rotation(on));
        result.top->place(world, size);
        return result;
    }
};

TEST_F(BrantelTop, TheTopStartsAtTheLeftOrTheRightUpperBackEdgeOfTheElementPointedAt)
{
    const auto elements = row(10000, {6000});
    brantel_top probe(nullptr);
    probe.set_height(220);
    for (const auto& [x, edge] : {std::pair{3000, 0}, std::pair{3001, 6000}, std::pair{0, 0}, std::pair{5999, 6000}}) {
        vector3<int> p(x, 1234, 777);
        // The placing protocol reads true as a place it may take.
        EXPECT_TRUE(probe.adapt_placing_position(&probe, p, elements.front()));
        EXPECT_EQ(p, vector3<int>(edge, 7000, 0)) << x;
    }
    // Anything but a Brantel element: refused, with the stand-in size.
    vector3<int> p(100, 100, 100);
    EXPECT_FALSE(probe.adapt_placing_position(&probe, p, nullptr));
    vector3<int> s(0, 0, 0);
    EXPECT_FALSE(probe.adapt_placing_size(&probe, s, nullptr));
    EXPECT_EQ(s, vector3<int>(3000, 220, 3000));
    EXPECT_TRUE(probe.is_valid_placement_reference(elements.front()));
    EXPECT_FALSE(probe.is_valid_placement_reference(zel::first_brantel_module(elements.front())));
}

TEST_F(BrantelTop, OverThreeElementsTheTopTakesTheWholeRowAndMarksThemAll)
{
    const auto elements = row(10000, {6000, 6000, 6000});
    // From the first's left edge, dragged to the middle of the third.
    const placed_top t = place_top(*elements[0], {1000, 0, 0}, {15000, 7000, 2000});
    EXPECT_EQ(t.position_error, 0) << "the top is placeable on an element";
    EXPECT_EQ(t.size_error, 0);
    EXPECT_EQ(t.box_position, vector3<int>(0, 7000, 0));
    EXPECT_EQ(t.box_size, vector3<int>(18000, 220, 5000));
    space->calc_env_dependencies();
    ASSERT_FALSE(t.top->is_marked_for_delete());
    EXPECT_EQ(t.top->get_position(), vector3<int>(10000, 17000, 0));
    // As deep as the deepest element with its front allowance (100 without fronts).
    EXPECT_EQ(t.top->get_size(), vector3<int>(18000, 220, 5100));
    EXPECT_EQ(t.top->get_linked_element(), elements[0]);
    EXPECT_EQ(t.top->find_elements_below(),
              (std::vector<zel::brantel_element_base*>{elements[0], elements[1], elements[2]}));
    mark_brantel_elements_under_tops(space.get());
    for (const auto* e : elements) {
        EXPECT_TRUE(e->is_under_top());
    }
    // An element under no top is marked false again, even if it was marked before.
    auto* alone = row(30000, {4000}).front();
    alone->set_under_top(true);
    mark_brantel_elements_under_tops(space.get());
    EXPECT_FALSE(alone->is_under_top());
    EXPECT_EQ(t.top->get_display_name(), "ODN_TOP_PLATE");
}

TEST_F(BrantelTop, ATopOverAGapOrAnotherDepthIsRefusedAndOneDraggedBeyondTheElementsToo)
{
    const auto gap = row(10000, {6000, 6000, 6000}, 1);
    EXPECT_NE(place_top(*gap[0], {0, 0, 0}, {15001, 7000, 2000}).size_error, 0);
    // Only the first two: no gap between them.
    EXPECT_EQ(place_top(*gap[0], {0, 0, 0}, {9000, 7000, 2000}).size_error, 0);
    // Two elements of another depth beside each other.
    const auto deeper = row(29000, {5000, 5000});
    deeper[1]->place(deeper[1]->get_position(), {5000, 7000, 4000});
    EXPECT_NE(place_top(*deeper[0], {0, 0, 0}, {9000, 7000, 2000}).size_error, 0);
    // Dragged from the first's right edge to the left beyond any element.
    const auto lone = row(30000, {4000});
    const placed_top t = place_top(*lone[0], {3999, 0, 0}, {-9000, 7000, 2000});
    EXPECT_NE(t.size_error, 0);
}

TEST_F(BrantelTop, ATopLongerThanTheLongestIsCutToItWithItsSignAndRefused)
{
    const auto elements = row(2000, {8000, 8000, 8000, 8000});
    const placed_top right = place_top(*elements[0], {0, 0, 0}, {31000, 7000, 2000});
    EXPECT_NE(right.size_error, 0);
    EXPECT_EQ(right.box_size.x, 27800);
    // From the last element's right edge to the left.
    const placed_top left = place_top(*elements[3], {8000, 0, 0}, {-23000, 7000, 2000});
    EXPECT_NE(left.size_error, 0);
    EXPECT_EQ(left.box_size.x, -27800);
    // Three of them: 24000, allowed.
    EXPECT_EQ(place_top(*elements[0], {0, 0, 0}, {23000, 7000, 2000}).size_error, 0);
}

TEST_F(BrantelTop, DeletingTheOnlyElementUnderATopDeletesTheTopAtTheNextCheck)
{
    const auto elements = row(10000, {6000});
    const placed_top t = place_top(*elements[0], {0, 0, 0}, {5000, 7000, 2000});
    space->calc_env_dependencies();
    ASSERT_FALSE(t.top->is_marked_for_delete());
    const std::string top_id = t.top->get_id();
    delete space->remove_object(elements[0]);
    EXPECT_TRUE(t.top->needs_refit()) << "the top hears that an object left";
    space->calc_env_dependencies();
    EXPECT_EQ(space->find_object(top_id), nullptr);
}

TEST_F(BrantelTop, ATopOnARowAlongATurnedWallStartsAtTheRowsFirstElement)
{
    // Along W2 (x = 40000, from z 0 to 30000), the elements turned to it.
    std::vector<brantel_hanging_element_open*> elements;
    const zel::wall* w2 = space->get_wall("W2");
    for (int i = 0; i < 2; ++i) {
        auto* e = add(new brantel_hanging_element_open(nullptr));
        e->set_rotation(zel::get_global_rotation(*w2));
        e->place(w2->local_to_world(vector3<int>(5000 + 6000 * i, 10000, 0)), {6000, 7000, 5000});
        elements.push_back(e);
    }
    const placed_top t = place_top(*elements[0], {1000, 0, 0}, {11000, 7000, 2000});
    EXPECT_EQ(t.size_error, 0);
    space->calc_env_dependencies();
    ASSERT_FALSE(t.top->is_marked_for_delete());
    EXPECT_EQ(t.top->get_position(), elements[0]->local_to_world(vector3<int>(0, 7000, 0)));
    EXPECT_EQ(t.top->get_size(), vector3<int>(12000, 220, 5100));
    EXPECT_EQ(t.top->find_elements_below().size(), 2u);
}

// ---- The flap ----

class BrantelFlap : public brantel_design
{
public:
    brantel_flap* flap_of_element(const vector3<int>& size = {6000, 4000, 5000})
    {
        auto* e = add(new brantel_hanging_element_flap(nullptr));
        e->place({10000, 10000, 0}, size);
        return zel::first_brantel_flap(e);
    }
    static bool has_point(const primitives::extruded_polygon& body, double x, double y)
    {
        const auto& points = body.get_points();
        return std::any_of(points.begin(), points.end(),
                           [&](const vector3<double>& p) { return p.x == x && p.y == y; });
    }
};

TEST_F(BrantelFlap, TheDefaultGripFollowsTheFlapsColourGroup)
{
    struct grip_case
    {
        refcount_ptr<zel::object_color> colour;
        std::string expected;
    };
    const grip_case cases[] = {
        {glass, zel::grip_zubor(nullptr).class_id()},
        {white, zel::grip_internal(nullptr).class_id()},
        {oak, zel::grip_knob(nullptr).class_id()},
    };
    for (const grip_case& c : cases) {
        brantel_flap flap(nullptr);
        flap.set_size({4000, 3000, 220});
        flap.set_color(c.colour);
        flap.create_default_grip();
        ASSERT_NE(flap.get_grip(), nullptr);
        EXPECT_EQ(flap.get_grip()->class_id(), c.expected) << c.colour->get_id();
        EXPECT_EQ(flap.get_grip()->get_handle_orientation(), 0);
        // Only when the flap has none.
        const zel::interior_grip* first = flap.get_grip();
        flap.create_default_grip();
        EXPECT_EQ(flap.get_grip(), first);
    }
}

TEST_F(BrantelFlap, AnInternalGripCutsItsRecessAtTheEdgeOppositeTheHinges)
{
    brantel_flap flap(nullptr);
    flap.set_size({4000, 3000, 220});
    flap.set_color(white);
    flap.create_default_grip();
    ASSERT_NE(dynamic_cast<zel::grip_internal*>(flap.get_grip()), nullptr);
    const vector3<int> g = flap.get_grip()->get_size();
    ASSERT_EQ(g, vector3<int>(1400, 410, 130));
    // Hinged at the bottom: the recess from x 1300 to 2700, 410 down from the top.
    EXPECT_TRUE(has_point(flap.get_body(), 1300, 3000));
    EXPECT_TRUE(has_point(flap.get_body(), 1300, 2590));
    EXPECT_TRUE(has_point(flap.get_body(), 2700, 2590));
    EXPECT_EQ(flap.get_body().size(), 8u);
    // The grip sits in it, recessed into the board.
    EXPECT_EQ(flap.get_grip()->get_position(), vector3<int>(1300, 3000 - 410, 220 - 130));
    flap.set_hinge_side(2);
    EXPECT_TRUE(has_point(flap.get_body(), 1300, 0));
    EXPECT_TRUE(has_point(flap.get_body(), 1300, 410));
    EXPECT_TRUE(has_point(flap.get_body(), 2700, 410));
    EXPECT_EQ(flap.get_grip()->get_position(), vector3<int>(1300, 0, 90));
    EXPECT_EQ(flap.get_display_name(), "ODN_FLAP_UP");
}

TEST_F(BrantelFlap, TheHingeMarksStandOnTheHingedEdgeFiftyMillimetresInFromTheSides)
{
    brantel_flap flap(nullptr);
    flap.set_size({4000, 3000, 220});
    EXPECT_EQ(flap.get_hinge_side(), 3);
    EXPECT_EQ(flap.get_display_name(), "ODN_FLAP_DOWN");
    EXPECT_EQ(flap.get_hinge_mark_left().get_position(), vector3<double>(500, 0, 220));
    EXPECT_EQ(flap.get_hinge_mark_right().get_position(), vector3<double>(3500, 0, 220));
    EXPECT_EQ(flap.get_hinge_mark_left()[1], vector3<double>(250, 250, 0));
    EXPECT_EQ(flap.get_hinge_mark_right()[2], vector3<double>(-500, 0, 0));
    flap.set_hinge_side(2);
    EXPECT_EQ(flap.get_hinge_mark_left().get_position(), vector3<double>(500, 3000, 220));
    EXPECT_EQ(flap.get_hinge_mark_left()[1], vector3<double>(250, -250, 0));
    // Other sides are refused.
    flap.set_hinge_side(0);
    EXPECT_EQ(flap.get_hinge_side(), 2);
}

TEST_F(BrantelFlap, AKnobSitsCentredAndTheGripsTheFlapRefusesAreRefused)
{
    brantel_flap flap(nullptr);
    flap.set_size({4000, 3000, 220});
    flap.set_color(oak);
    zel::grip_knob knob(nullptr);
    vector3<int> p;
    vector3<int> s;
    EXPECT_TRUE(flap.place_grip(&knob, p, s));
    EXPECT_EQ(p, vector3<int>(1950, 1450, 220));
    flap.set_hinge_side(2);
    EXPECT_TRUE(flap.place_grip(&knob, p, s));
    EXPECT_EQ(p.y, 1450) << "a centred grip whatever the hinge side";
    // An internal grip on oak (no melamine, zoom or cleaf colour).
    zel::grip_internal internal(nullptr);
    EXPECT_FALSE(flap.place_grip(&internal, p, s));
    // The Munsel 500 handle.
    zel::grip_munsel_handle_500 munsel(nullptr);
    EXPECT_FALSE(flap.place_grip(&munsel, p, s));
    // Glass takes only a push-to-open grip.
    flap.set_color(glass);
    EXPECT_FALSE(flap.place_grip(&knob, p, s));
    zel::grip_zubor zubor(nullptr);
    EXPECT_TRUE(flap.place_grip(&zubor, p, s));
    // A flap narrower than the grip needs (its width plus 680).
    brantel_flap narrow(nullptr);
    narrow.set_size({700, 3000, 220});
    narrow.set_color(oak);
    EXPECT_FALSE(narrow.place_grip(&knob, p, s));
}

TEST_F(BrantelFlap, ASecondGripReplacesTheFirst)
{
    brantel_flap* flap = flap_of_element();
    ASSERT_NE(flap, nullptr);
    ASSERT_NE(flap->get_grip(), nullptr);
    auto* knob = new zel::grip_knob(nullptr);
    ASSERT_TRUE(flap->add_object(knob));
    EXPECT_EQ(zel::find_descendants<zel::interior_grip>(flap).size(), 1u);
    EXPECT_EQ(flap->get_grip(), knob);
    EXPECT_EQ(flap->get_extra_text(), "ODN_GRIP: " + knob->get_display_name());
}

// The grip replaced holds another one (a damaged design): both go once (a
// sanitizer build reports a second look at a freed grip).
TEST_F(BrantelFlap, ASecondGripReplacesTheFirstWithTheGripItHolds)
{
    brantel_flap* flap = flap_of_element();
    ASSERT_NE(flap, nullptr);
    ASSERT_NE(flap->get_grip(), nullptr);
    ASSERT_TRUE(flap->get_grip()->add_child_object(new zel::grip_knob(nullptr)));
    ASSERT_EQ(zel::find_descendants<zel::interior_grip>(flap).size(), 2u);
    auto* knob = new zel::grip_knob(nullptr);
    ASSERT_TRUE(flap->add_object(knob));
    EXPECT_EQ(zel::find_descendants<zel::interior_grip>(flap), (std::vector<zel::interior_grip*>{knob}));
}

// ---- Read back through the class registry ----

class BrantelRead : public BrantelTop
{
public:
    void SetUp() override
    {
        BrantelTop::SetUp();
        register_all_classes(zel::get_object_factory());
    }
    void TearDown() override
    {
        unregister_all_classes();
        BrantelTop::TearDown();
    }
};

TEST_F(BrantelRead, ADesignOfElementsAndTheirPartsReadsBackEqual)
{
    const auto elements = row(10000, {6000, 6000});
    // A colour drawn darker than the line's white.
    const refcount_ptr<zel::object_color> dark = test_colours::in_groups(
        refcount_ptr<zel::object_color>(new zel::object_color("DARK", nullptr, 20, 20, 20, 255, 0, 0, 0, "D")),
        {"RUNDVIK_INTERIOR_ALL"});
    elements[1]->set_color(dark);
    ASSERT_EQ(elements[1]->get_color().get(), dark.get());
    auto* flap_element = add(new brantel_hanging_element_flap(nullptr));
    flap_element->place({25000, 10000, 0}, {6000, 4000, 5000});
    zel::first_brantel_flap(flap_element)->set_hinge_side(2);
    auto* drawer_element = add(new zel::brantel_hanging_element_drawer(nullptr));
    drawer_element->place({32000, 10000, 0}, {6000, 6000, 5000});
    auto* shelf = new zel::brantel_shelf(nullptr);
    ASSERT_TRUE(zel::first_brantel_module(elements[0])->add_object(shelf));
    shelf->place({0, 3200, 0}, {5560, 220, 4720});
    place_top(*elements[0], {0, 0, 0}, {11000, 7000, 2000});
    space->calc_env_dependencies();
    // The objects' part of the design (the walls' classes are the program's).
    const auto objects_of = [](const zel::object_space& s) {
        const std::string text = text_of(s);
        const std::size_t from = text.find("<mb_objects>");
        return text.substr(from, text.find("</mb_objects>") - from);
    };
    const std::string text = objects_of(*space);
    std::unique_ptr<zel::object_space> read = read_text(text_of(*space));
    read->calc_env_dependencies();
    EXPECT_EQ(objects_of(*read), text) << "the read design checked: the same, the top fitted to the same place";
    const std::vector<zel::brantel_top*> tops = zel::find_brantel_tops(read.get());
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_EQ(tops.front()->find_elements_below().size(), 2u);
    const std::vector<zel::brantel_element_base*> read_elements = zel::find_brantel_elements(read.get());
    ASSERT_EQ(read_elements.size(), 4u);
    for (zel::brantel_element_base* e : read_elements) {
        EXPECT_EQ(zel::find_brantel_modules(e).size(), 1u) << e->class_id();
        EXPECT_EQ(e->get_interior_info(), brantel);
        // The read colour is drawn: the boards take it as a colour set does.
        const auto* hung = dynamic_cast<const zel::brantel_hanging_element*>(e);
        ASSERT_NE(hung, nullptr);
        EXPECT_EQ(hung->get_left_side().get_brush(), graphics::brush(e->get_color()->get_draw_color())) << e->class_id();
        EXPECT_EQ(hung->get_back_board().get_brush(), graphics::brush(e->get_color()->get_draw_color()));
    }
    EXPECT_EQ(tops.front()->get_plate().get_brush(), graphics::brush(tops.front()->get_color()->get_draw_color()));
}

TEST_F(BrantelRead, AFlapReadWithoutItsSideOrWithAnUnknownOneIsHingedAtTheBottom)
{
    auto* e = add(new brantel_hanging_element_flap(nullptr));
    e->place({10000, 10000, 0}, {6000, 4000, 5000});
    zel::first_brantel_flap(e)->set_hinge_side(2);
    const std::string text = text_of(*space);
    const std::string side = "<hinge_side>2</hinge_side>";
    ASSERT_NE(text.find(side), std::string::npos) << text;
    for (const std::string& replacement : {std::string(), std::string("<hinge_side>7</hinge_side>")}) {
        std::string changed = text;
        changed.replace(changed.find(side), side.size(), replacement);
        zeltest::log_capture log;
        std::unique_ptr<zel::object_space> read = read_text(changed);
        const std::vector<zel::brantel_element_base*> elements = zel::find_brantel_elements(read.get());
        ASSERT_EQ(elements.size(), 1u);
        brantel_flap* flap = zel::first_brantel_flap(elements.front());
        ASSERT_NE(flap, nullptr);
        EXPECT_EQ(flap->get_hinge_side(), 3) << replacement;
        EXPECT_EQ(flap->get_display_name(), "ODN_FLAP_DOWN");
        ASSERT_NE(flap->get_grip(), nullptr);
        // The grip and its recess at the top edge, the one opposite the hinges.
        EXPECT_EQ(flap->get_grip()->get_position().y + flap->get_grip()->get_height(), flap->get_height());
        EXPECT_EQ(log.contains("hinge_side"), !replacement.empty()) << log.text();
    }
}

// A Brantel part is of the Brantel line whatever line its file names: no
// line, one the catalogue does not have, or another one. The part keeps the
// Brantel policy (its sizes and rules), a line it does not know or another
// line is logged, and the design written again is the one saved.
TEST_F(BrantelRead, APartReadOfAnUnknownOrAnotherLineStaysOnTheBrantelLine)
{
    auto* open = row(10000, {6000}).front();
    zel::brantel_module* m = zel::first_brantel_module(open);
    auto* shelf = new zel::brantel_shelf(nullptr);
    ASSERT_TRUE(m->add_object(shelf));
    shelf->place({0, 3200, 0}, {5560, 220, 4720});
    auto* divider = new zel::brantel_divider(nullptr);
    vector3<int> at;
    vector3<int> size;
    ASSERT_TRUE(divider->adapt_placing_position(divider, at, m));
    ASSERT_TRUE(divider->adapt_placing_size(divider, size, m));
    ASSERT_TRUE(m->add_object(divider));
    divider->place(at, size);
    auto* door = new zel::brantel_turning_door(nullptr);
    ASSERT_TRUE(m->add_object(door));
    ASSERT_TRUE(door->adapt_placing_position(door, at, m));
    ASSERT_TRUE(door->adapt_placing_size(door, size, m));
    door->place(at, size);
    auto* flap_element = add(new brantel_hanging_element_flap(nullptr));
    flap_element->place({25000, 10000, 0}, {6000, 4000, 5000});
    auto* drawer_element = add(new zel::brantel_hanging_element_drawer(nullptr));
    drawer_element->place({32000, 10000, 0}, {6000, 6000, 5000});
    place_top(*open, {0, 0, 0}, {5000, 7000, 2000});
    space->calc_env_dependencies();
    const auto objects_of = [](const zel::object_space& s) {
        const std::string text = text_of(s);
        const std::size_t from = text.find("<mb_objects>");
        return text.substr(from, text.find("</mb_objects>") - from);
    };
    const std::string saved = text_of(*space);
    const std::string line = "<interior_info>brantel</interior_info>";
    const std::string other = get_interior_policies().front()->get_id();
    ASSERT_NE(other, "brantel");
    // Every Brantel part of the design, by its class.
    const std::vector<std::string> kinds = {
        "qrv_brantel_hanging_element_open", "qrv_brantel_hanging_element_flap", "qrv_brantel_hanging_element_drawer",
        "qrv_brantel_module", "qrv_brantel_shelf", "qrv_brantel_divider", "qrv_brantel_turning_door",
        "qrv_brantel_flap", "qrv_brantel_drawer", "qrv_brantel_top"};
    for (const std::string& named : {std::string("nowhere"), other, std::string()}) {
        std::string text = saved;
        std::size_t replaced = 0;
        for (std::size_t p = text.find(line); p != std::string::npos; p = text.find(line, p)) {
            const std::string by = named.empty() ? std::string() : "<interior_info>" + named + "</interior_info>";
            text.replace(p, line.size(), by);
            p += by.size();
            ++replaced;
        }
        ASSERT_GE(replaced, kinds.size()) << "each part names its line";
        zeltest::log_capture log;
        std::unique_ptr<zel::object_space> read = read_text(text);
        std::vector<std::string> found;
        std::vector<zel::object*> all;
        for (auto it = read->get_objectmap_begin(); it != read->get_objectmap_end(); ++it) {
            all.push_back(it->second);
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (zel::object* child : all[i]->get_child_objects()) {
                all.push_back(child);
            }
        }
        for (zel::object* o : all) {
            const std::string kind = o->class_id();
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
                continue;
            }
            if (std::find(found.begin(), found.end(), kind) == found.end()) {
                found.push_back(kind);
            }
            const auto* part = dynamic_cast<const zel::interior_object*>(o);
            ASSERT_NE(part, nullptr) << kind;
            EXPECT_EQ(part->get_interior_info(), brantel) << kind << " read with \"" << named << "\"";
        }
        EXPECT_EQ(found.size(), kinds.size()) << ::testing::PrintToString(found);
        if (!named.empty()) {
            EXPECT_TRUE(log.contains(named)) << log.text();
        }
        read->calc_env_dependencies();
        EXPECT_EQ(objects_of(*read), objects_of(*space)) << "read with \"" << named << "\"";
    }
}

} // namespace catalogue_brantel_top_flap_test
