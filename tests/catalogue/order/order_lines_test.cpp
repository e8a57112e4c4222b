// Lines of design objects on the started seed catalogue: the length rules and
// the code flags of make_entry, the attention mark, slopes, the lines of one
// class taken out of a list with their error texts, the powder-coating charge
// of a section divider, the lighting warning, and the search of the design by
// class.
#include "../catalogue_fixture.h"
#include "../model/model_stubs.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/model/find_in_object_space.h"
#include "catalogue/order/article_entry.h"
#include "catalogue/order/dr_document_builder.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"
#include "order_document_support.h"

namespace qrvtest {
namespace catalogue_order_lines_test {

using printer::article_entry;
using printer::article_entry_tree_builder;
using util::decimal;

// A sized catalogue part of the class id, priced by the shelf rule's code.
class part : public model_stubs::object_stub<zel::sized_object>
{
public:
    // The class id is a constructor argument, so one double can stand for a shelf, a rod or
    // another class that the order picks by id.
    part(std::string type, vector3<int> size) : object_stub(nullptr), m_type(std::move(type)) { set_size(size); }
    std::string class_id() const override { return m_type; }
    std::string get_article_code() const override { return code; }
    std::string get_display_name() const override { return "Part " + m_type; }
    bool mark_for_attention_on_orderlist() const override { return attention; }
    // Public, like the attention flag, so that a test can change one part between two calls of
    // make_entry.
    std::string code = "SH-060";
    bool attention = false;

private:
    std::string m_type;
};

// Two sections wide and one deep. The width of 4000 is what the charge line later prints as 400.
class divider : public model_stubs::interior_object_stub<zel::drawer_variable_section_divider>
{
public:
    divider() : interior_object_stub(nullptr) { set_size(vector3<int>(4000, 600, 4500)); }
    std::string class_id() const override { return "qrv_drawer_variable_section_divider"; }
    int get_width_sections() const override { return 2; }
    int get_depth_sections() const override { return 1; }
};

// Shared base for lights that report one light each and belong to the line handed in, so a test
// decides through the line whether accessories exist.
template <class Light> class light : public model_stubs::interior_object_stub<Light>
{
public:
    explicit light(const interior_info* line) : model_stubs::interior_object_stub<Light>(nullptr), m_line(line) {}
    const interior_info* get_interior_info() const override { return m_line; }
    int get_light_count() const override { return 1; }

private:
    // Borrowed from the test, not owned.
    const interior_info* m_line;
};

class shelf_light : public light<zel::shelf_light>
{
public:
    using light::light;
};

// Written out instead of derived from light, since it overrides fix_wire_side where that template
// overrides get_light_count.
class led_strip : public model_stubs::interior_object_stub<zel::shelf_led_strip>
{
public:
    explicit led_strip(const interior_info* line) : interior_object_stub(nullptr), m_line(line) {}
    const interior_info* get_interior_info() const override { return m_line; }
    void fix_wire_side() override {}

private:
    const interior_info* m_line;
};

struct lit_line : model_stubs::interior_info_stub
{
    // Assigned in the body because the flag is a member of the base class, which a derived class
    // cannot name in its initialiser list.
    explicit lit_line(bool accessories) { m_has_lighting_accessories = accessories; }
};

struct order_lines : catalogue
{
    void SetUp() override
    {
        provide_data();
        start();
        // The tests call the tree's methods directly, so the fixture supplies the group root under
        // which add_lines_of_class puts its lines.
        refcount_ptr<article_entry> root(new article_entry);
        root->set_kind(article_entry::kind_group);
        tree.set_root(root);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test at once, before its own reset of host.space. Clearing it
        // here as well keeps the host from pointing at a local space that has ended.
        host.space = nullptr;
        catalogue::TearDown();
    }
    article_entry_tree_builder tree;
};

TEST_F(order_lines, lengths_are_whole_decimetres_or_millimetres_and_the_code_flag_keeps_the_price)
{
    const struct
    {
        // Sizes are in tenths of a millimetre. Per metre, 1234 is 1.234 dm and counts as 2, while
        // 1000 is exactly 1. With flag_length, 123.4 mm is cut to 123. With
        // flag_length_from_height the height of 5000 gives 5 dm and the width is ignored. Without
        // flags the length is 0.
        vector3<int> size;
        int flags;
        int length;
    } cases[] = {
        {{1234, 500, 50}, article_entry::flag_per_metre, 2},
        {{1000, 500, 50}, article_entry::flag_per_metre, 1},
        {{1234, 500, 50}, article_entry::flag_per_metre | article_entry::flag_length, 123},
        {{1234, 5000, 50}, article_entry::flag_per_metre | article_entry::flag_length_from_height, 5},
        {{1234, 500, 50}, 0, 0},
    };
    for (const auto& c : cases) {
        part p("qrv_shelf", c.size);
        EXPECT_EQ(tree.make_entry(&p, c.flags, false)->get_length(), c.length) << c.flags;
    }
    part p("qrv_shelf", {6000, 220, 5000});
    // The flag blanks the printed code only; the price is still looked up by the real one.
    const refcount_ptr<article_entry> hidden = tree.make_entry(&p, article_entry::flag_no_code, false);
    EXPECT_EQ(hidden->get_article_code(), "");
    EXPECT_EQ(hidden->get_price(), util::price(decimal(25))) << "the price of the real code, SH-060";
    p.attention = true;
    EXPECT_EQ(tree.make_entry(&p, 0, false)->get_description(), "*Part qrv_shelf");
    // A code that the catalogue does not know gives a price on request, not zero and not a
    // failure.
    p.code = "SH-NONE";
    EXPECT_TRUE(tree.make_entry(&p, 0, false)->get_price().is_on_request());
}

TEST_F(order_lines, lines_of_a_class_are_taken_out_of_the_list_with_their_error_texts)
{
    part a("qrv_shelf", {6000, 220, 5000});
    part rod("qrv_rod", {6000, 300, 300});
    part b("qrv_shelf", {8000, 220, 5000});
    b.add_error_msg_id_to_list("ERR_ONE");
    b.add_error_msg_id_to_list("ERR_TWO");
    b.add_error_msg_id_to_list("ERR_THREE");
    // The state is set on top of three listed messages, so a line for the state as well would make
    // the count 4 instead of 3.
    b.set_error_state(1);
    std::vector<zel::object*> objects{&a, &rod, &b};
    printer::dr_document_builder builder;
    // The list is changed in place: matching objects leave it and the others stay for later calls.
    // The rod between the two shelves checks that removal skips nothing and that a still comes
    // before b.
    builder.add_lines_of_class(objects, "qrv_shelf", tree, 0);
    EXPECT_EQ(objects, (std::vector<zel::object*>{&rod}));
    const refcount_ptr<article_entry> root = tree.get_root();
    ASSERT_EQ(root->get_child_count(), 2);
    EXPECT_EQ(root->get_child(0)->get_ref_objects()[0].object, &a);
    EXPECT_EQ(root->get_child(1)->get_ref_objects()[0].object, &b);
    EXPECT_EQ(root->get_child(1)->get_info_line_count(), 3) << "the listed messages, not the state's";
    EXPECT_TRUE(root->get_child(1)->get_info_line(2).second) << "emphasised";
    EXPECT_EQ(root->get_child(0)->get_info_line_count(), 0);
}

TEST_F(order_lines, a_powder_coated_section_divider_gets_one_charge_under_its_line)
{
    divider coated;
    // Asserted because set_color can refuse a colour, and the divider would then not be the coated
    // one that the test is about.
    ASSERT_TRUE(coated.set_color(zel::find_color("COL_Z030_POEDER_WIT")));
    divider plain;
    // The divider takes only alu and powder colours: the other one is alu.
    ASSERT_TRUE(plain.set_color(zel::find_color("COL_Z003_ALUMINIUM_NATUREL")));
    std::vector<zel::object*> objects{&coated, &plain};
    article_entry parent;
    printer::dr_document_builder builder;
    // The lines go under the given parent instead of the tree's root, and each charge hangs one
    // level deeper, under its own divider.
    builder.add_lines_of_class_under(objects, "qrv_drawer_variable_section_divider", tree, parent, 0);
    EXPECT_TRUE(objects.empty());
    ASSERT_EQ(parent.get_child_count(), 2);
    ASSERT_EQ(parent.get_child(0)->get_child_count(), 1);
    const refcount_ptr<article_entry> charge = parent.get_child(0)->get_child(0);
    EXPECT_EQ(charge->get_article_code(), "QV-60600");
    EXPECT_EQ(charge->get_price(), util::price(decimal(15))) << "14.50 rounded up";
    EXPECT_EQ(charge->get_size_text(), " 400 ") << "the width only";
    // Looks for the separator alone, so the test does not depend on the wording around it.
    EXPECT_NE(charge->get_description().find(": "), std::string::npos);
    EXPECT_EQ(parent.get_child(1)->get_child_count(), 0) << "a divider in another colour has no charge";
}

TEST_F(order_lines, a_shelf_light_of_a_line_with_lighting_accessories_warns_once)
{
    zel::object_space space{nullptr};
    host.space = &space;
    const lit_line without(false);
    const lit_line with(true);
    // A light of a line without accessories does not warn; the strip after it does, once.
    ASSERT_TRUE(space.add_object(new shelf_light(&without)));
    // Two objects of the accessory line follow, a strip and a light. Both call for the warning,
    // yet the document may show it once.
    ASSERT_TRUE(space.add_object(new led_strip(&with)));
    ASSERT_TRUE(space.add_object(new shelf_light(&with)));
    // Brings in a second, unrelated warning, which shows that the two share one title and that the
    // adjustment comes first.
    space.set_readjusted(true);
    refcount_ptr<printer::document> d(new printer::document);
    printer::dr_document_builder builder;
    builder.add_warnings_section(d);
    EXPECT_EQ(document_text(*d), "title: Warnings\n"
                                 "line!: The room was adjusted after measuring: check the sizes.\n"
                                 "line!: Order the lighting components (transformer, switch, cables) separately.\n"
                                 "line:  \n");
    space.set_readjusted(false);
    // The search goes by class, so the strip is not among the shelf lights. The second argument
    // narrows it to marked objects, and a null space gives an empty list.
    EXPECT_EQ(zel::find_in_object_space<zel::shelf_light>(&space, false).size(), 2u);
    EXPECT_EQ(zel::find_in_object_space<zel::shelf_led_strip>(&space, false).size(), 1u);
    EXPECT_TRUE(zel::find_in_object_space<zel::shelf_light>(&space, true).empty()) << "none is marked";
    EXPECT_TRUE(zel::find_in_object_space<zel::shelf_light>(nullptr, false).empty());

    zel::object_space plain{nullptr};
    host.space = &plain;
    ASSERT_TRUE(plain.add_object(new shelf_light(&without)));
    // A new document, since the first already holds a section and part_count must show what this
    // call adds.
    refcount_ptr<printer::document> quiet(new printer::document);
    builder.add_warnings_section(quiet);
    EXPECT_EQ(quiet->part_count(), 0) << "nothing to warn about: no part";
    // Both spaces are locals of this test, so the host lets go of them before they end.
    host.space = nullptr;
}

TEST_F(order_lines, slopes_are_told_side_by_side)
{
    class sloped : public model_stubs::object_stub<zel::sloped_object>
    {
    public:
        sloped() : object_stub(nullptr) { set_size(vector3<int>(10000, 24000, 6000)); }
    };
    sloped both;
    // Index 0 is the left side, printed with "<", and index 1 the right, printed with ">". The
    // first number is the width and the one after "^" the height, so slope(3000, 4000) reads "<
    // 300, ^ 400".
    both.set_slope(0, zel::slope(3000, 4000));
    both.set_slope(1, zel::slope(2000, 1000));
    article_entry entry;
    article_entry_tree_builder::add_slope_info(both, entry);
    // Two slopes share one info line, joined by a comma.
    ASSERT_EQ(entry.get_info_line_count(), 1);
    EXPECT_EQ(entry.get_info_line(0).first, "< 300, ^ 400, > 200, ^ 100");
    sloped right;
    right.set_slope(1, zel::slope(2000, 1000));
    article_entry right_entry;
    article_entry_tree_builder::add_slope_info(right, right_entry);
    // With the right slope alone the text starts at ">", with no comma or gap for the missing left
    // one.
    EXPECT_EQ(right_entry.get_info_line(0).first, "> 200, ^ 100");
    sloped none;
    article_entry plain;
    article_entry_tree_builder::add_slope_info(none, plain);
    // No slope means no info line at all, not an empty one.
    EXPECT_EQ(plain.get_info_line_count(), 0);
}

} // namespace catalogue_order_lines_test
} // namespace qrvtest
