// The interior views of the order drawings: which views an interior gets
// (turning doors on either face, the type of the interior, the Gandor line,
// a rounded element joined to a run), the margins left for the measures, the
// level measures of the order view, the free heights and wall distances of
// the construction and top views, the depth-level column, and a Rundvik run
// with a rounded element at its right end.
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "../room_walls.h"
#include "catalogue/lines/gandor/gandor_info.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawings/interior_drawings.h"
#include "catalogue/drawings/interior_queries.h"
#include "catalogue/drawings/order_drawing_generator.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawings_section.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/probe/fake_host.h"
#include "group_pieces.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/layers.h"
#include "overlay_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace catalogue_drawings_interior_drawings_test {

using namespace zel::drawings;
using catalogue_doubles::shelf_double;
using catalogue_doubles::turning_door_double;
using catalogue_doubles::walled_module_double;

// Draws the interior views of the order from small interiors and compares the result as text. The
// overlays of a drawing become a list of lines, and the expected lines often come from calling the
// drawing helpers on an empty drawing, so such a test states which measures appear and in what
// order, not what a measure looks like. The layers are set up before an interior is made, and the
// tests with real bookshelves and Rundvik runs build the interior policies first and free them
// last. A test_module carries just a height and a depth, the values behind the level measures.
class test_module : public model_stubs::module_stub<zel::module>
{
public:
    test_module(int height, int depth) : module_stub(nullptr), m_height(height), m_depth(depth) {}
    int get_height() const override { return m_height; }
    int get_depth() const override { return m_depth; }

private:
    int m_height;
    int m_depth;
};

// An interior whose modules, types, line and drawing height are the test's.
class test_interior : public model_stubs::interior_stub<zel::interior>
{
public:
    test_interior() : interior_stub(nullptr) { set_id("test_interior"); }
    // Hands out the test's own list, so the modules need not be children of the interior. The
    // interior does not own them: the test keeps them alive for as long as views are drawn from
    // it.
    std::vector<zel::module*> get_modules() const override { return modules; }
    const interior_info* get_interior_info() const override { return policy; }
    bool is_placeable_type(int type) const override { return types.count(type) > 0; }
    int get_drawing_height() const override { return drawing_height; }
    std::vector<zel::module*> modules;
    // In the cases below type 5 lets an interior have a back view and type 2 a top view; an empty
    // set leaves the front view.
    std::set<int> types;
    // Null stands for an interior of no particular line. The pointer is not owned, so the info
    // object has to outlive the interior's use.
    const interior_info* policy = nullptr;
    // Stays at -1 unless a test sets it; with 12000 the view below becomes 12000 high.
    int drawing_height = -1;
};

// A turning door with a box as its one primitive.
class boxed_door : public turning_door_double
{
public:
    // The box is a member, so its address is the same at each publish and can be used to recognise
    // the door among a drawing's primitives.
    void do_publish(unsigned flags) override
    {
        m_box.set_size(vector3<double>(get_size()));
        add_primitive(&m_box, zel::CATEGORY_ALL_VIEWS, flags);
    }

private:
    primitives::box m_box;
};

// The overlays as text lines.
std::vector<std::string> texts(const drawing_ptr& d)
{
    return drawing_text::overlays(*d);
}

// The overlay lines that the building blocks add to an empty drawing of the size.
template <class Draw> std::vector<std::string> block(Draw draw, vector3<double> size = {})
{
    drawing_ptr d(new order_drawing());
    // The size comes before the drawing call because draw_drawing_border is given nothing but the
    // drawing and its four flags, so it depends on the size already set there.
    d->set_size(size);
    draw(d);
    return texts(d);
}

// The part has to appear as consecutive lines in the same order; lines before and after it do not
// matter. An empty part is found in any list that is not empty, so a block proves something only
// when it draws something.
bool holds_block(const std::vector<std::string>& all, const std::vector<std::string>& part)
{
    return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

struct interior_views : interior_test_support::interior_test
{
    qrvprobe::fake_host host;
    zel::layers registry;
    printer::dr_document_builder builder;

    // The base makes the space first. The registry then has to be in the host before init_layers
    // is called, since the helpers below ask get_layer for their indices.
    void SetUp() override
    {
        interior_test::SetUp();
        host.layer_registry = &registry;
        init_layers(&host);
    }
    // Undoes SetUp in reverse: the layers go first, then what the base set up.
    void TearDown() override
    {
        release_layers();
        interior_test::TearDown();
    }

    // Makes an interior in the space, on the interiors layer, that lists the given modules. The
    // modules are only pointed to, so the caller still owns them.
    test_interior* interior_of(std::vector<zel::module*> modules, vector3<int> size = {9000, 23000, 6000})
    {
        auto* i = add(new test_interior());
        i->set_size(size);
        i->modules = std::move(modules);
        i->set_layer_index(get_layer(layer_interiors));
        return i;
    }
    boxed_door* door_of(test_interior* i, double rotation)
    {
        auto* d = new boxed_door();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns the door.
        EXPECT_TRUE(i->add_child_object(d));
        d->set_size({4000, 20000, 190});
        d->set_rotation(rotation);
        d->set_layer_index(get_layer(layer_fronts));
        return d;
    }
};

// "front" or "back" or "top", "+fronts" when the fronts layer is drawn, "new" when on a new page.
std::vector<std::string> view_list(const std::vector<drawing_ptr>& views, const primitives::basic_object* front_part)
{
    std::vector<std::string> found;
    for (const drawing_ptr& d : views) {
        const std::string& title = d->get_title();
        // A title with neither text falls through to "top", so an unknown title would also be read
        // as a top view.
        std::string v = title.find("GT_FRONTVIEW") != std::string::npos  ? "front"
                        : title.find("GT_BACKVIEW") != std::string::npos ? "back"
                                                                          : "top";
        const auto& prims = d->get_primitives();
        // A top view is not marked even when it holds the part. Callers that pass null as the part
        // simply get no "+fronts".
        if (v != "top" && std::find(prims.begin(), prims.end(), front_part) != prims.end()) {
            v += "+fronts";
        }
        if (d->get_starts_new_page()) {
            v += " new";
        }
        found.push_back(v);
    }
    return found;
}

TEST_F(interior_views, the_views_follow_the_turning_doors_the_interiors_types_and_the_mode)
{
    // The two info objects live outside the loop because the interiors keep plain pointers to
    // them.
    gandor22_info gandor_line;
    interior_sennet_info sennet_line;
    const interior_info* const gandor = &gandor_line;
    const interior_info* const sennet = &sennet_line;
    const interior_info* const other = nullptr;
    // The rule behind the table: in the order each face that gets a view is drawn with its fronts,
    // and once more without them when a turning door sits on that face. A door counts as reversed
    // when it is close to half a turn: 179.5 and -180.5 are half a degree off and count, 178.9 is
    // 1.1 degrees off and does not. Construction views leave the fronts out and start a page each,
    // and the two special lines give one front view whatever the doors and types say.
    const struct
    {
        const char* what;
        std::set<int> types;
        std::vector<double> doors;
        bool construction;
        const interior_info* line;
        std::vector<std::string> expected;
    } cases[] = {
        {"no doors, no types", {}, {}, false, other, {"front+fronts new"}},
        {"no doors, back and top allowed", {5, 2}, {}, false, other, {"front+fronts new", "back+fronts", "top"}},
        {"doors on both faces", {5}, {0.0, 180.0}, false, other,
         {"front+fronts new", "front", "back+fronts", "back"}},
        {"179.5 counts as reversed", {5}, {179.5}, false, other, {"front+fronts new", "back+fronts", "back"}},
        {"178.9 does not", {5}, {178.9}, false, other, {"front+fronts new", "front", "back+fronts"}},
        {"-180.5 is reversed too", {5}, {-180.5}, false, other, {"front+fronts new", "back+fronts", "back"}},
        {"construction", {5, 2}, {0.0, 180.0}, true, other, {"front new", "back new"}},
        {"construction, one face", {2}, {0.0}, true, other, {"front new"}},
        {"Gandor", {5, 2}, {0.0, 180.0}, false, gandor, {"front new"}},
        {"Sennet: the bookshelf view only", {5, 2}, {0.0, 180.0}, false, sennet, {"front"}},
        {"Sennet, construction", {5, 2}, {0.0, 180.0}, true, sennet, {"front"}},
    };
    for (const auto& c : cases) {
        test_interior* i = interior_of({});
        // The interior itself is turned as well, which must not change the result: the faces
        // follow the door's rotation within the interior, not its rotation in the room.
        i->set_rotation(30.0);
        i->types = c.types;
        i->policy = c.line;
        const primitives::basic_object* front_part = nullptr;
        for (double r : c.doors) {
            // With two doors the last one's box stands for both, as both lie on the fronts layer
            // and are shown or left out together.
            front_part = door_of(i, r)->get_primitives().at(0);
        }
        // Without doors there is nothing on the fronts layer to look for, so a panel is put there.
        // It is not a turning door and therefore adds no view.
        if (!front_part) {
            auto* panel = new drawing_pieces::wall_panel();
            ASSERT_TRUE(i->add_child_object(panel));
            panel->set_size({1000, 1000, 100});
            panel->set_layer_index(get_layer(layer_fronts));
            front_part = panel->get_primitives().at(0);
        }
        EXPECT_EQ(view_list(create_interior_drawings(*space, builder, c.construction), front_part), c.expected)
            << c.what;
        // create_interior_drawings takes the whole space, so an interior left behind would add its
        // views to the next case. Removing it from the space does not delete it.
        space->remove_object(i);
        delete i;
    }
}

TEST_F(interior_views, a_sennet_bookshelf_with_parts_turned_to_the_back_is_drawn_from_the_back_too)
{
    // The policies are built before the bookshelf is made and freed after the space has been
    // cleared, so the bookshelf does not outlive them.
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<interior_sennet_info>});
    auto* shelf = add(new zel::interior_sennet(nullptr));
    shelf->set_size({0, 9120, 3800});
    shelf->add_module();
    shelf->add_module();
    shelf->relayout_modules();
    // The two plain modules give the front view alone, which shows that the back view further down
    // comes from the turned panel.
    EXPECT_EQ(view_list(create_interior_drawings(*space, builder, false), nullptr), std::vector<std::string>{"front"});
    auto* panel = new zel::backpanel_sennet(nullptr);
    panel->set_rotation(180);
    shelf->get_module(1)->add_object(panel);
    ASSERT_TRUE(shelf->has_back_facing_parts());
    EXPECT_EQ(view_list(create_interior_drawings(*space, builder, false), nullptr),
              (std::vector<std::string>{"front", "back"}));
    space->clear();
    free_interior_policies();
}

TEST_F(interior_views, the_bookshelf_views_name_the_colours_of_the_parts_facing_them)
{
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<interior_sennet_info>});
    // The arguments are a name, the groups the colour belongs to and the code that the labels
    // print. The third colour has an empty code, to show that such a part gets no label.
    const refcount_ptr<zel::object_color> board = test_colours::grouped_colour("BOARD", {"INTERIOR_SENNET_DECOR"}, "A003");
    const refcount_ptr<zel::object_color> glass =
        test_colours::grouped_colour("GLASS", {"ALLOWED_INTERIOR_SENNET_GLASS", "ALLOWED_INTERIOR_SENNET_DOORS"}, "N027");
    const refcount_ptr<zel::object_color> none = test_colours::grouped_colour("NONE", {"ALLOWED_INTERIOR_SENNET_DOORS"}, "");
    auto* shelf = add(new zel::interior_sennet(nullptr));
    shelf->set_size({0, 9120, 3800});
    shelf->add_module();
    shelf->add_module();
    shelf->relayout_modules();
    zel::module* left = shelf->get_module(0);
    // A bare back panel and one with glass on its front face, both facing
    // the front; a door turned to the back at the left end; a door at 90
    // degrees and a door without a colour code.
    auto* bare = new zel::backpanel_sennet(nullptr);
    left->add_object(bare);
    bare->set_color(board);
    auto* glazed = new zel::backpanel_sennet(nullptr);
    shelf->get_module(1)->add_object(glazed);
    glazed->set_color(board);
    // The point at depth 220 picks the front face, so this panel ends up with glass in front and
    // board behind.
    glazed->set_color(glass, {0, 0, 220}, nullptr);
    auto* back_door = new zel::glass_door_sennet(nullptr);
    back_door->set_rotation(180);
    left->add_object(back_door);
    back_door->set_color(glass);
    auto* turned = new zel::glass_door_sennet(nullptr);
    turned->set_rotation(90);
    left->add_object(turned);
    turned->set_color(glass);
    auto* blank = new zel::glass_door_sennet(nullptr);
    left->add_object(blank);
    blank->set_color(none);

    // The first flag chooses the front or the back view, the second the construction version.
    const drawing_ptr front = create_bookshelf_view(builder, *shelf, *space, true, false);
    std::vector<std::string> sennet_labels;
    for (const std::string& t : drawing_text::label_texts(*front)) {
        // Colour labels have the form "name: code", so the colon and blank separate them from the
        // plain numbers of the measures.
        if (t.find(": ") != std::string::npos) {
            sennet_labels.push_back(t);
        }
    }
    // Both panels give a back side and a front side, first those of the left module. The bare one
    // shows A003 twice, the glazed one A003 and N027. Of the three doors none appears here: one
    // faces the back, one stands at 90 degrees and one has no code.
    EXPECT_EQ(sennet_labels, (std::vector<std::string>{"UIGEN_BACKSIDE_ABRV: A003", "UIGEN_FRONTSIDE_ABRV: A003",
                                                        "UIGEN_BACKSIDE_ABRV: A003", "UIGEN_FRONTSIDE_ABRV: N027"}));

    const drawing_ptr back = create_bookshelf_view(builder, *shelf, *space, false, false);
    std::string door_label;
    for (const std::string& line : drawing_text::overlays(*back)) {
        if (line.find("PRN_DOOR_ABRV: N027") != std::string::npos) {
            // The label is still empty at the first match, so a second door label in the back view
            // fails the test.
            EXPECT_TRUE(door_label.empty()) << "one door faces the back";
            door_label = line;
        }
    }
    ASSERT_FALSE(door_label.empty());
    // Mirrored: the door at the left end is labelled near the right edge.
    const vector3<int> right_edge = transform_coords(vector3<int>(back_door->get_width(), 0, 0), back_door, shelf);
    // A point at x in the bookshelf is drawn at width - x in the back view. The comma closes the
    // number, so a longer one that merely begins with the same digits does not match.
    EXPECT_NE(door_label.find("s(" + std::to_string(shelf->get_width() - right_edge.x) + ","), std::string::npos)
        << door_label;
    space->clear();
    free_interior_policies();
}

TEST_F(interior_views, the_left_margin_leaves_25_units_a_measure_and_the_order_view_stacks_the_levels)
{
    // The margins fit 25 * max(distinct heights + 2, distinct depths) + 50. Three heights and one
    // depth give 25 * 5 + 50 = 175; two equal heights count once and give 25 * 3 + 50 = 125; one
    // height and four depths give max(3, 4) and so 150.
    const struct
    {
        std::vector<std::pair<int, int>> modules; // (height, depth)
        int margin;
    } cases[] = {
        {{{20000, 5000}, {21000, 5000}, {23000, 5000}}, 25 * 5 + 50}, // three top levels, one depth level
        {{{20000, 5000}, {20000, 5000}}, 25 * 3 + 50},
        {{{20000, 3000}, {20000, 4000}, {20000, 5000}, {20000, 6000}}, 25 * 4 + 50}, // the depth levels win
    };
    for (const auto& c : cases) {
        // The modules are owned here and must outlive the interior, which is deleted at the end of
        // the round while they still exist.
        std::vector<std::unique_ptr<test_module>> held;
        std::vector<zel::module*> modules;
        for (const auto& [height, depth] : c.modules) {
            held.push_back(std::make_unique<test_module>(height, depth));
            modules.push_back(held.back().get());
        }
        test_interior* i = interior_of(modules);
        EXPECT_EQ(measure_margin(*i), c.margin);
        EXPECT_EQ(create_interior_view(builder, *i, *space, true, false, true, true, true)->get_margins().left,
                  c.margin);
        // In construction the margin is fixed and does not follow the levels: 150 for an interior
        // view and 137 for a bookshelf.
        EXPECT_EQ(create_interior_view(builder, *i, *space, false, true, true, true, true)->get_margins().left, 150)
            << "construction";
        EXPECT_EQ(create_interior_top_view(builder, *i, *space)->get_margins().left, c.margin);
        EXPECT_EQ(create_bookshelf_view(builder, *i, *space, true, false)->get_margins().left, c.margin);
        EXPECT_EQ(create_bookshelf_view(builder, *i, *space, true, true)->get_margins().left, 137)
            << "a bookshelf in construction";
        space->remove_object(i);
        delete i;
    }
}

TEST_F(interior_views, the_order_view_measures_each_distinct_level_and_a_full_height_view_the_room)
{
    // Two of the three modules share the height of 20000, so two levels are to be measured, not
    // three.
    test_module a(20000, 5000), b(20000, 5000), c(23000, 5000);
    test_interior* i = interior_of({&a, &b, &c});
    const drawing_ptr full = create_interior_view(builder, *i, *space, true, false, false, true, false);
    EXPECT_EQ(full->get_title(), i->get_display_name() + " (" + builder.object_letter_code(i) + ") : GT_BACKVIEW");
    EXPECT_TRUE(full->get_starts_new_page());
    EXPECT_FALSE(full->get_starts_new_scale());
    EXPECT_TRUE(full->get_fixed_scale()) << "the views of an interior share their scale";
    // The whole list is compared, so an additional line fails too. The levels stand 25 units
    // apart, at 25 and 50, and the room's height follows at (2 levels + 2) * 25 = 100, after the
    // border.
    EXPECT_EQ(texts(full), block([&](const drawing_ptr& d) {
                  draw_measure(d, 0, 20000, 0, 0, 25);
                  draw_measure(d, 0, 23000, 0, 0, 50);
                  draw_drawing_border(d, true, true, true, true);
                  draw_measure(d, 0, 25000, 0, 0, (2 + 2) * 25);
              },
                             full->get_size()));
    EXPECT_EQ(full->get_size().y, 25000) << "the room's height";
    // The height is now below both module levels. The view gets lower, yet the measures of 20000
    // and 23000 stay as they were.
    i->drawing_height = 12000;
    const drawing_ptr lower = create_interior_view(builder, *i, *space, true, false, true, true, true);
    EXPECT_EQ(texts(lower), block([&](const drawing_ptr& d) {
                  draw_measure(d, 0, 20000, 0, 0, 25);
                  draw_measure(d, 0, 23000, 0, 0, 50);
                  draw_drawing_border(d, true, true, true, false);
              },
                              lower->get_size()))
        << "no top edge and no room-height measure";
    EXPECT_EQ(lower->get_size().y, 12000);
}

// Adds one module with three shelves to the interior views. The module sits in the space itself
// and the run merely lists it; both have the same size and neither is moved, so an x in the module
// is also an x in the run.
struct shelved_module : interior_views
{
    walled_module_double* module = nullptr;
    test_interior* run = nullptr;

    // One walled module of 8000: a long shelf at 15000 over two short ones side by side at 10000.
    void SetUp() override
    {
        // The base has to be ready first, because add needs the space and interior_of needs the
        // layers.
        interior_views::SetUp();
        module = add(new walled_module_double);
        module->set_size({8000, 23000, 5000});
        module->set_internal_width(8000);
        shelf(0, 15000, 8000);
        shelf(0, 10000, 4000);
        // The second short shelf fills 4200 to 8000, which leaves a gap of 200 beside the first
        // one. The two therefore remain separate shelves with a free height each.
        shelf(4200, 10000, 3800);
        run = interior_of({module}, {8000, 23000, 5000});
    }
    // Hangs a shelf 190 thick and 5000 deep into the module; x and y give its lower left corner.
    void shelf(int x, int y, int width)
    {
        auto* s = new shelf_double;
        catalogue_doubles::set_box(s, {x, y, 0}, {width, 190, 5000});
        ASSERT_TRUE(module->add_child_object(s));
    }
};

TEST_F(shelved_module, a_shelf_over_two_shorter_ones_gets_a_free_height_over_each_mirrored_in_the_back_view)
{
    // From the top of a short shelf, 10000 + 190, to the underside of the long one at 15000: 4810
    // are free.
    const int free = 15000 - 10000 - 190;
    for (const bool front : {true, false}) {
        // The measures stand over the middles of the short shelves, 2000 and 6100. In the back
        // view these become 8000 - 2000 = 6000 and 8000 - 6100 = 1900, while the left shelf is
        // still measured first.
        const auto x = [front](int at) { return front ? at : 8000 - at; };
        drawing_ptr d(new order_drawing());
        draw_interior_view_measures(d, *run, true, front, *space);
        EXPECT_TRUE(holds_block(texts(d), block([&](const drawing_ptr& e) {
                        draw_inner_measure(e, x(2000), 10190, free);
                        draw_inner_measure(e, x((4200 + 8000) / 2), 10190, free);
                    })))
            << (front ? "front" : "back");
        // One label a shelf top, each height once.
        const std::vector<std::string> all = texts(d);
        // Matches the beginning of the line only, so the label's alignment and rotation are left
        // open. The top at 10190 reads 1019 millimetres.
        const auto labels = std::count_if(all.begin(), all.end(), [](const std::string& line) {
            return line.rfind("label s(0,10190) p(-10,0) \"1019\"", 0) == 0;
        });
        EXPECT_EQ(labels, 1) << "the two short shelves' top, once";
        EXPECT_TRUE(holds_block(all, block([&](const drawing_ptr& e) { draw_measure(e, 4, 8000, 0, 0, -25); })))
            << "the module's width, under the module in either view";
    }
}

TEST_F(interior_views, wall_distances_are_labelled_where_a_wall_is_met_and_the_width_always_measured)
{
    // The round without walls has to come first: the walls stay in the space once they have been
    // added.
    for (const bool walls : {false, true}) {
        if (walls) {
            catalogue_rooms::add_room_walls(*space);
        }
        test_interior* i = interior_of({}, {10000, 20000, 6000});
        // The odd position shows that distances are rounded and not cut. On the left 10004 becomes
        // 1000. On the right the interior ends at 20004, which leaves 19996 to the wall at 40000,
        // and this becomes 2000 and not 1999.
        i->set_position({10004, 0, 0});
        const std::vector<std::string> top = texts(create_interior_top_view(builder, *i, *space));
        drawing_ptr construction(new order_drawing());
        draw_interior_view_measures(construction, *i, true, true, *space);
        const std::vector<std::string> front = texts(construction);
        // The same three measures are expected in both views, but at a different offset: 100 in
        // the top view and -50 in the construction view.
        const struct
        {
            const std::vector<std::string>& got;
            int offset;
        } views[] = {{top, 100}, {front, -50}};
        for (const auto& v : views) {
            // Comparing with walls also checks the opposite: in the round without walls the label
            // must be absent.
            EXPECT_EQ(holds_block(v.got, block([&](const drawing_ptr& d) {
                          draw_span_label(d, "1000", 0, -100, 100, v.offset);
                      })),
                      walls)
                << v.offset;
            EXPECT_EQ(holds_block(v.got, block([&](const drawing_ptr& d) {
                          draw_span_label(d, "2000", 10000, 0, 100, v.offset);
                      })),
                      walls)
                << v.offset;
            EXPECT_TRUE(holds_block(v.got, block([&](const drawing_ptr& d) { draw_measure(d, 4, 10000, 0, 0, v.offset); })))
                << "the overall width, walls or not";
        }
        space->remove_object(i);
        delete i;
    }
}

TEST_F(interior_views, the_depth_levels_stand_left_of_the_plan_25_units_apart)
{
    const struct
    {
        // Equal depths count once and the levels are drawn in rising order: 3000, 1200, 3000 gives
        // 1200 at -25 and 3000 at -50. Here 3000 is above 2500 and still not shifted down, because
        // the column starts with 1200. Each end line reaches 10 units past its measure, to -35 and
        // -60.
        std::vector<int> depths;
        int size_rule; // the line's rule for the room's free bounds
        std::vector<std::string> expected;
    } cases[] = {
        // From 2500 on the column shifts 60 units down.
        {{4740},
         0,
         {"label s(0,0) p(-25,40) \"474\" right centre r90", "line s(0,4740) p(-10,0) -> s(0,4740) p(-35,0) w1",
          "line s(0,0) p(-25,100) -> s(0,4740) p(-25,10) w1", "line s(0,0) p(-25,30) -> s(0,0) p(-25,0) w1"}},
        // The size rule is no length: the lines end at the level all the same.
        {{4740},
         100,
         {"label s(0,0) p(-25,40) \"474\" right centre r90", "line s(0,4740) p(-10,0) -> s(0,4740) p(-35,0) w1",
          "line s(0,0) p(-25,100) -> s(0,4740) p(-25,10) w1", "line s(0,0) p(-25,30) -> s(0,0) p(-25,0) w1"}},
        // A level of 1500 or less gets a short stroke instead of a line from the back.
        {{3000, 1200, 3000},
         0,
         {"label s(0,0) p(-25,-20) \"120\" right centre r90", "line s(0,1200) p(-10,0) -> s(0,1200) p(-35,0) w1",
          "line s(0,1200) p(-25,0) -> s(0,1200) p(-25,10) w1", "line s(0,0) p(-25,-30) -> s(0,0) p(-25,-60) w1",
          "label s(0,0) p(-50,-20) \"300\" right centre r90", "line s(0,3000) p(-10,0) -> s(0,3000) p(-60,0) w1",
          "line s(0,0) p(-50,40) -> s(0,3000) p(-50,10) w1", "line s(0,0) p(-50,-30) -> s(0,0) p(-50,-60) w1"}},
    };
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<test_module>> held;
        std::vector<zel::module*> modules;
        for (int depth : c.depths) {
            held.push_back(std::make_unique<test_module>(20000, depth));
            modules.push_back(held.back().get());
        }
        test_interior* i = interior_of(modules);
        // Lives for one round, like the modules, and the interior that points to it is deleted
        // before the round ends.
        catalogue_doubles::interior_info_double line;
        line.size_rule = c.size_rule;
        i->policy = &line;
        drawing_ptr d(new order_drawing());
        draw_depth_level_measures(d, *i);
        EXPECT_EQ(texts(d), c.expected);
        space->remove_object(i);
        delete i;
    }
}

TEST_F(interior_views, the_documents_take_the_interior_views_from_this_folder)
{
    test_interior* i = interior_of({});
    // Without a lookup for sections the source of interior views must still be there, so it can be
    // called directly here.
    const order_drawing_sources sources = make_order_drawing_sources(nullptr);
    ASSERT_TRUE(sources.interiors);
    const std::vector<drawing_ptr> views = sources.interiors(*space, builder, false);
    // The interior has no types and no doors yet, so the front view is the only one.
    ASSERT_EQ(views.size(), 1u);
    const std::string title = i->get_display_name() + " (" + builder.object_letter_code(i) + ") : ";
    EXPECT_EQ(views[0]->get_title(), title + "GT_FRONTVIEW");

    // Both documents: the interiors' section, and the construction block with fitted, turnable views.
    i->types = {5};
    const refcount_ptr<printer::drawings_section> interiors(new printer::drawings_section("2_INTERIORS"));
    interiors->set_active(true);
    // Only the interiors' section is found; for other names the lookup returns null. The order
    // document then consists of the two interior views.
    const order_drawing_sources switched = make_order_drawing_sources(
        [&](const std::string& name) { return name == "2_INTERIORS" ? interiors : nullptr; });
    const auto order = create_order_drawings(builder, *space, switched);
    ASSERT_EQ(order->part_count(), 2);
    const auto back = refcount_ptr<printer::drawing>::dynamic_cast_from(order->get_part(1));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get_title(), title + "GT_BACKVIEW");
    // In the order the views share one scale, in contrast to the construction views below, which
    // are fitted to the page one by one.
    EXPECT_TRUE(back->get_fixed_scale());
    const auto construction = create_construction_drawings(builder, *space, switched);
    ASSERT_EQ(construction->part_count(), 3) << "the floor plan, the front and the back view";
    // Starts at 1 because part 0 is the floor plan, which follows other rules.
    for (int k = 1; k < 3; ++k) {
        const auto d = refcount_ptr<printer::drawing>::dynamic_cast_from(construction->get_part(k));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->get_margins().left, 150);
        EXPECT_FALSE(d->get_fixed_scale());
        EXPECT_TRUE(d->get_find_maxscale_orientation());
        EXPECT_TRUE(d->get_starts_new_page());
    }
}

// A Rundvik run of two modules against the back wall of the room, and a
// rounded element placed at its right end.
struct rundvik_room : interior_views
{
    zel::Rundvik_interior* run = nullptr;
    zel::quarter_element* element = nullptr;

    // The policies have to exist before the first Rundvik run is made, and the assertion on the
    // "rundvik" info stops the test early if they do not. The room walls come before the run, so
    // the run is placed in a room that is already there.
    void SetUp() override
    {
        interior_views::SetUp();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>});
        ASSERT_NE(find_interior_info("rundvik"), nullptr);
        catalogue_rooms::add_room_walls(*space);
        run = add(new zel::Rundvik_interior(nullptr));
        // Two modules of 4620 with three sides of 220 give a width of 9900.
        ASSERT_NE(run->place({0, 0, 0}, {2 * 4620 + 3 * 220, 23490, 6000}), nullptr);
        run->add_module();
        run->add_module();
        run->relayout_modules();
        element = add(new zel::quarter_element(nullptr));
        // The wished position is deliberately a little off, 300 to the right of the run and 1000
        // forward. The adapting call may change it, and the changed value is what the element
        // gets.
        vector3<int> position(run->get_width() + 300, 0, 1000);
        ASSERT_TRUE(element->adapt_placing_position(element, position, nullptr));
        element->set_position(position);
        vector3<int> size(5000 + 220, 0, 5000 + 220);
        // The size is passed by reference too and may be corrected before the element is placed
        // with it.
        element->adapt_placing_size(element, size, nullptr);
        ASSERT_NE(element->place(position, size), nullptr);
        // The tests below rest on this: the element has to be joined to the run, not merely stand
        // near it.
        ASSERT_EQ(element->find_own_neighbours().first, run);
    }
    void TearDown() override
    {
        // The base comes down before the policies are freed, the reverse of SetUp, so the run does
        // not have to do without its policy.
        interior_views::TearDown();
        free_interior_policies();
    }
};

TEST_F(rundvik_room, the_element_at_the_runs_end_is_drawn_with_the_run_and_its_measures_take_its_inset_once)
{
    // Side 1 is the right end of the run and side 0 the left.
    EXPECT_EQ(find_adjacent_quarter_element(*run, 1), element);
    EXPECT_EQ(find_adjacent_quarter_element(*run, 0), nullptr);
    EXPECT_FALSE(needs_own_drawings(*element)) << "joined to a walled interior";
    for (const drawing_ptr& d : create_interior_drawings(*space, builder, false)) {
        // rfind from position 0 gives 0 only when the title begins with the name, which is how a
        // view of the element alone would be titled.
        EXPECT_EQ(d->get_title().rfind(element->get_display_name(), 0), std::string::npos) << d->get_title();
    }
    // The element's far end, converted from its own coordinates to those of the run, in which the
    // views are measured.
    const int end = transform_coords(vector3<int>(element->get_width(), 0, 0), element, run).x;
    vector3<int> min;
    vector3<int> max;
    get_interior_extent(*run, min, max);
    EXPECT_EQ(max.x, end) << "the extent reaches the element's far end";
    // The right wall is met beyond the element's end.
    EXPECT_EQ(get_wall_distances(*space, *run).second,
              to_mm(40000 - element->local_to_world(vector3<int>(element->get_width(), 0, 0)).x));

    const vector3<int> inset = element->get_inset();
    ASSERT_GT(inset.x, 0) << "the element has sides";
    // Start of the element's inner space in the run: its origin plus one inset. Width and depth
    // measures share this start, so an inset added twice would move one of them away from the
    // other.
    const int s = transform_coords(vector3<int>(0, 0, 0), element, run).x + inset.x;
    const std::vector<std::string> top = texts(create_interior_top_view(builder, *run, *space));
    EXPECT_TRUE(holds_block(top, block([&](const drawing_ptr& d) {
        draw_measure(d, 4, element->get_width() - inset.x, s, 0, 50);
        draw_part_measure(d, 4, s, inset.z, 2000, element->get_depth() - inset.z);
    }))) << "the depth inside the element starts where its width measure does";
    EXPECT_TRUE(holds_block(top, block([&](const drawing_ptr& d) { draw_measure(d, 4, end, 0, 0, 100); })))
        << "the overall width runs to the element's end";

    // Standing free, the element gets its own view.
    element->set_position({20000, 0, 20000});
    EXPECT_TRUE(needs_own_drawings(*element));
    const std::vector<drawing_ptr> views = create_interior_drawings(*space, builder, false);
    EXPECT_EQ(std::count_if(views.begin(), views.end(),
                            [this](const drawing_ptr& d) {
                                return d->get_title().rfind(element->get_display_name(), 0) == 0;
                            }),
              1);
}

// Two Rundvik runs joined at a right angle by a corner module: the corner
// stands at the right end of the first run and the left end of the second.
TEST_F(rundvik_room, a_corner_module_at_either_end_gives_its_corner_width_from_the_sub_shelf_of_its_type)
{
    // The element occupies the right end of the run, where the corner is to come, so it has to go
    // first.
    space->remove_object(element);
    delete element;
    auto* second = add(new zel::Rundvik_interior(nullptr));
    second->set_size({0, 23490, 6000});
    second->add_module();
    second->add_module();
    second->relayout_modules();
    second->set_rotation(-90.0);
    second->set_position(vector3<int>(run->get_width(), 0, 0));
    // Called once the second run has its final turn and place, because the corner read next
    // depends on how the two runs meet.
    run->on_modules_changed();
    zel::corner_module* corner = get_end_corner_module(*run, 1);
    ASSERT_NE(corner, nullptr);
    // Both runs have to report the same module, one at its right end and the other at its left,
    // while the free left end of the first run reports none.
    EXPECT_EQ(get_end_corner_module(*second, 0), corner);
    EXPECT_EQ(get_end_corner_module(*run, 0), nullptr);
    // The corner's own shelves go: the one board below tells the two sub-shelves apart.
    for (zel::corner_shelf* filled : zel::find_descendants<zel::corner_shelf>(corner)) {
        ASSERT_TRUE(corner->delete_child(filled));
    }
    auto* board = new zel::corner_shelf(nullptr);
    board->set_interior_info(find_interior_info("rundvik"));
    board->set_position({0, 10000, 0});
    ASSERT_TRUE(corner->add_child_object(board));
    board->set_size({corner->get_width(), 220, corner->get_depth()});
    // The sub-shelves are made last, when the board already has its policy, its place in the
    // corner and its size.
    board->create_sub_shelves();
    const auto shorts = collect_short_corner_sub_shelves(corner);
    const auto longs = collect_long_corner_sub_shelves(corner);
    ASSERT_FALSE(shorts.empty());
    ASSERT_FALSE(longs.empty());
    // With equal widths the loop below would pass whichever sub-shelf was measured.
    ASSERT_NE(shorts.front()->get_width(), longs.front()->get_width()) << "the fixture tells the two apart";
    for (const int type : {0, 1}) {
        corner->set_corner_type(type);
        // The left end: short for type 1; the right end: short for type 0.
        const int left_width = type == 1 ? shorts.front()->get_width() : longs.front()->get_width();
        const int right_width = type == 0 ? shorts.front()->get_width() : longs.front()->get_width();
        // On the left the measure ends at the corner's full width, so it starts at that width
        // minus the sub-shelf's.
        const std::vector<std::string> left = texts(create_interior_top_view(builder, *second, *space));
        EXPECT_TRUE(holds_block(left, block([&](const drawing_ptr& d) {
            draw_measure(d, 4, left_width, corner->get_width() - left_width, 0, 50);
        }))) << type;
        // The corner's far point, taken into the run's coordinates, gives the x at which the
        // measure on the right begins.
        const int start = transform_coords(corner->get_size(), corner, run).x;
        const std::vector<std::string> right = texts(create_interior_top_view(builder, *run, *space));
        EXPECT_TRUE(holds_block(right, block([&](const drawing_ptr& d) { draw_measure(d, 4, right_width, start, 0, 50); })))
            << type;
        // The construction view adds the long sub-shelf's depth beside a short one on the right.
        drawing_ptr construction(new order_drawing());
        draw_interior_view_measures(construction, *run, true, true, *space);
        // With type 0 the depth of the long sub-shelf follows directly after the short width,
        // starting at start + right_width. With type 1 just the width is looked for.
        EXPECT_TRUE(holds_block(texts(construction), block([&](const drawing_ptr& d) {
            draw_measure(d, 4, right_width, start, 0, -25);
            if (type == 0) {
                draw_measure(d, 4, longs.front()->get_depth(), start + right_width, 0, -25);
            }
        }))) << type;
    }
    vector3<int> min;
    vector3<int> max;
    get_interior_extent(*second, min, max);
    EXPECT_EQ(min.x, transform_coords(vector3<int>(0, 0, 0), corner, second).x) << "the view starts at the corner";

    // Without sub-shelves a continuous shelf gives its width on the left, its depth on the right.
    ASSERT_TRUE(corner->delete_child(board));
    auto* continuous = new zel::corner_shelf_continous(nullptr);
    continuous->set_interior_info(find_interior_info("rundvik"));
    ASSERT_TRUE(corner->add_child_object(continuous));
    continuous->set_size({9000, 220, 7000});
    ASSERT_TRUE(collect_short_corner_sub_shelves(corner).empty());
    ASSERT_TRUE(collect_long_corner_sub_shelves(corner).empty());
    // Width and depth are read back instead of taken as 9000 and 7000, so the expectation holds
    // even if the shelf adapts its size. They must differ, or the left and right rules could not
    // be told apart.
    const int width = continuous->get_width();
    const int depth = continuous->get_depth();
    ASSERT_NE(width, depth);
    const int start = transform_coords(corner->get_size(), corner, run).x;
    EXPECT_TRUE(holds_block(texts(create_interior_top_view(builder, *second, *space)), block([&](const drawing_ptr& d) {
        draw_measure(d, 4, width, corner->get_width() - width, 0, 50);
    })));
    // Seen from the first run the corner lies at a right angle, so the shelf's depth runs along
    // the run and is what the measure shows.
    EXPECT_TRUE(holds_block(texts(create_interior_top_view(builder, *run, *space)),
                            block([&](const drawing_ptr& d) { draw_measure(d, 4, depth, start, 0, 50); })));
}

} // namespace catalogue_drawings_interior_drawings_test
