// The extra lines of turning doors in the order document, on the started
// seed catalogue, on the turning door (the double names its class and line):
// a Rundvik door with a back colour, 4 x 165 degree hinges, a link, a
// lock and grooves; the lock by the door's colour; the foil back colour that
// needs no panel; a catalogue without the colour groups; the Halvo Deluxe
// door's custom-width charge and nothing else; a back mirror under its door.
#include "../catalogue_fixture.h"
#include "../doubles/doubles.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/order/article_entry.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/interior_lines.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/space/object_space.h"

namespace qrvtest {
namespace catalogue_order_turning_doors_test {

using printer::article_entry;
using printer::article_entry_tree_builder;
using printer::dr_document_builder;

// The double as the order sees a door of its type and line.
class listed_door : public catalogue_doubles::turning_door_double
{
public:
    explicit listed_door(std::string type) : turning_door_double(&catalogue_translations), type_id(std::move(type)) {}
    std::string class_id() const override { return type_id; }
    const interior_info* get_interior_info() const override { return zel::interior_object::get_interior_info(); }
    std::string get_display_name() const override { return "Turning door"; }
    bool is_color_allowed(const refcount_ptr<zel::object_color>&) const override { return true; }
    bool adapt_color(refcount_ptr<zel::object_color>&) override { return true; }
    std::string type_id;
};

// "code|colour|description|quantity|price" of each child of the door's line.
std::string child_lines(const article_entry& e)
{
    std::string text;
    for (int i = 0; i < e.get_child_count(); ++i) {
        const article_entry& c = *e.get_child(i);
        text += c.get_article_code() + "|" + c.get_color() + "|" + c.get_description() + "|" +
                std::to_string(c.get_quantity()) + "|" + c.get_price().to_string() + "\n";
    }
    return text;
}

struct turning_door_order : catalogue
{
    zel::object_space space{nullptr};
    const interior_info* line = nullptr;

    virtual std::vector<std::string> extra_sql() const { return {}; }
    void SetUp() override
    {
        provide_data(extra_sql());
        start();
        host.space = &space;
        line = find_interior_info("rundvik");
        ASSERT_NE(line, nullptr);
    }
    void TearDown() override
    {
        host.space = nullptr;
        catalogue::TearDown();
    }
    listed_door* add_door(const std::string& type = "qrv_turning_door")
    {
        auto* door = new listed_door(type);
        door->set_interior_info(line);
        EXPECT_TRUE(space.add_object(door));
        door->set_size(vector3<int>(4960, 22000, 190));
        door->set_color(zel::find_color("COL_A003_WIT"));
        return door;
    }
    // The door's main line with its extra lines.
    refcount_ptr<article_entry> door_line(listed_door* door)
    {
        dr_document_builder builder;
        refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
        std::vector<zel::object*> objects{door};
        printer::add_interior_part_entries(builder, objects, door->type_id, tree, 0);
        EXPECT_TRUE(objects.empty());
        const refcount_ptr<article_entry> root = tree->get_root();
        if (root->get_child_count() != 1) {
            ADD_FAILURE() << "one line for the door, got " << root->get_child_count();
            return refcount_ptr<article_entry>(new article_entry);
        }
        return root->get_child(0);
    }
};

// Every extra of the door in the order of its steps, each with its article
// and the seed's price: panel TD-SUPP 46, hinges QV-60110 15 each, link
// QV-60210 in the link colour of the door's colour, panel lock QV-60230,
// grooves TD-GROOVE 22.
TEST_F(turning_door_order, a_rundvik_door_lists_its_extras_in_step_order_with_their_prices)
{
    listed_door* door = add_door();
    door->slope_text = "Slope 30 degrees";
    door->back_color = zel::find_color("COL_A003_WIT");
    door->hinges_165 = true;
    door->hinges = 4;
    door->link = true;
    door->lock = true;
    door->set_front_stripes(true);
    ASSERT_TRUE(door->back_color);
    const refcount_ptr<article_entry> e = door_line(door);
    // The door's order text (its grip), then the slope.
    ASSERT_EQ(e->get_info_line_count(), 2);
    EXPECT_EQ(e->get_info_line(0).first, door->get_extra_text());
    EXPECT_EQ(e->get_info_line(1).first, "Slope 30 degrees");
    EXPECT_EQ(child_lines(*e), "TD-SUPP|A003|Supplementary panel " + door->back_color->get_display_name() +
                                   "|1|46\n"
                                   "QV-60110||Hinges 165 degrees|4|15\n"
                                   "QV-60210||Link - " +
                                   door->get_link_color()->get_display_name() +
                                   "|1|8\n"
                                   "QV-60230||Lock hinged panel door|1|20\n"
                                   "TD-GROOVE||Grooved glass|1|22\n");
}

// The lock follows the door's colour; a back colour of the foil group needs
// no supplementary panel; a plain door has no extra line, unless it is wider
// than 600 mm (the wide-door surcharge).
TEST_F(turning_door_order, the_lock_and_the_supplementary_panel_follow_the_colours)
{
    const refcount_ptr<zel::object_color> glass = zel::find_color("COL_G001_GELAKT_WIT");
    const refcount_ptr<zel::object_color> vinyl = zel::find_color("COL_V001_VINYL_WIT");
    ASSERT_TRUE(glass && vinyl);
    const refcount_ptr<zel::color_group> glass_group =
        zel::find_color_group("ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_GLASS");
    ASSERT_TRUE(glass_group && glass_group->contains_color(glass));
    struct row
    {
        refcount_ptr<zel::object_color> colour;
        refcount_ptr<zel::object_color> back;
        bool lock;
        std::string codes;
        int width = 4960;
    };
    // A glass front hangs on one hinge more (QV-60160).
    const row rows[] = {
        {glass, {}, true, "QV-60160,QV-60220"},
        {zel::find_color("COL_A003_WIT"), {}, true, "QV-60230"},
        {zel::find_color("COL_A003_WIT"), vinyl, false, ""},
        {zel::find_color("COL_A003_WIT"), {}, false, ""},
        {zel::find_color("COL_A003_WIT"), {}, false, "TD-WIDE", 6010},
    };
    for (const row& r : rows) {
        listed_door* door = add_door();
        door->set_color(r.colour);
        ASSERT_EQ(door->get_color(), r.colour) << r.colour->get_id();
        door->back_color = r.back;
        door->lock = r.lock;
        door->set_size(vector3<int>(r.width, 22000, 190));
        const refcount_ptr<article_entry> e = door_line(door);
        std::string codes;
        for (int i = 0; i < e->get_child_count(); ++i) {
            codes += (codes.empty() ? "" : ",") + e->get_child(i)->get_article_code();
        }
        EXPECT_EQ(codes, r.codes) << r.colour->get_id() << (r.back ? " back " + r.back->get_id() : "");
    }
}

// A Halvo Deluxe door (the Rundvik line's variant 2): none of the turning
// door's extras, only the charge (QV-60170, 8) for a width that is none of
// the line's standard widths (400, 500, 600 mm).
TEST_F(turning_door_order, a_halvo_deluxe_door_gets_only_its_custom_width_charge)
{
    const std::pair<int, std::string> rows[] = {
        {4960, "QV-60170||Charge Halvo Deluxe custom width|1|8\n"},
        {5000, ""},
    };
    for (const auto& [width, expected] : rows) {
        listed_door* door = add_door("qrv_turning_door_halvo_deluxe");
        door->door_variant = 2;
        door->set_size(vector3<int>(width, 22000, 190));
        door->hinges_165 = true;
        door->hinges = 4;
        door->lock = true;
        door->link = true;
        EXPECT_EQ(child_lines(*door_line(door)), expected) << width;
    }
}

// Without the colour groups the lock and the panel behind a back colour are
// still ordered, on request, and each gap is logged.
struct turning_door_order_without_groups : turning_door_order
{
    std::vector<std::string> extra_sql() const override
    {
        return {"DELETE FROM \"ColorGroups\" WHERE \"ColorGroupID\" IN "
                "('SUPPLEMENTARY_PANELS_FOIL', 'ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_GLASS');"};
    }
};

TEST_F(turning_door_order_without_groups, the_lock_and_the_panel_are_on_request_and_logged)
{
    ASSERT_FALSE(zel::find_color_group("SUPPLEMENTARY_PANELS_FOIL"));
    listed_door* door = add_door();
    door->back_color = zel::find_color("COL_V001_VINYL_WIT");
    door->lock = true;
    const refcount_ptr<article_entry> e = door_line(door);
    ASSERT_EQ(e->get_child_count(), 2) << child_lines(*e);
    EXPECT_EQ(e->get_child(0)->get_article_code(), "TD-SUPP");
    EXPECT_TRUE(e->get_child(0)->get_price().is_on_request());
    EXPECT_EQ(e->get_child(1)->get_article_code(), "QV-60230");
    EXPECT_TRUE(e->get_child(1)->get_price().is_on_request());
    EXPECT_TRUE(log.contains("SUPPLEMENTARY_PANELS_FOIL")) << log.text();
    EXPECT_TRUE(log.contains("ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_GLASS")) << log.text();
}

// The seed's back mirror rule: HV-MIRROR, 85.
struct turning_door_order_with_mirror : turning_door_order
{
};

// Each back mirror is a line of its own under the door, after the grooves,
// with its size and colour and the errors it is in.
TEST_F(turning_door_order_with_mirror, a_back_mirror_is_listed_under_its_door_after_the_grooves)
{
    listed_door* door = add_door();
    // The white front takes a back panel by its line's rule: none here.
    door->back_color = refcount_ptr<zel::object_color>();
    door->set_front_stripes(true);
    auto* mirror = new zel::turning_door_back_mirror(&catalogue_translations);
    mirror->set_interior_info(line);
    ASSERT_TRUE(door->add_child_object(mirror));
    mirror->set_size(vector3<int>(4000, 18000, 40));
    mirror->set_error_state(1);
    mirror->set_error_msg_id("ERR_TDOOR_MIRROR_TEST");
    const refcount_ptr<article_entry> e = door_line(door);
    // The mirror is always in the mirror colour.
    EXPECT_EQ(child_lines(*e), "TD-GROOVE||Grooved glass|1|22\n"
                               "HV-MIRROR|M001|Back mirror|1|85\n");
    ASSERT_EQ(e->get_child_count(), 2);
    const article_entry& line = *e->get_child(1);
    EXPECT_EQ(line.get_size_text(), " 400  x 1800  x    4 ");
    ASSERT_EQ(line.get_info_line_count(), 1);
    EXPECT_EQ(line.get_info_line(0).first, mirror->get_error_msg());
    EXPECT_TRUE(line.get_info_line(0).second);
}

} // namespace catalogue_order_turning_doors_test
} // namespace qrvtest
