// The object groups in the order document on the started seed catalogue,
// over doubles of the wall objects, beds and Brantel elements (their lines
// are not built yet) with stand-in rules: a group with a wall panel, an audio
// set, a bed and two Brantel elements, one under a top, with their parts;
// the group's letter after the lettered objects; an empty group; a Brantel
// top under the element it names.
#include "../catalogue_fixture.h"
#include "../model/model_stubs.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/order_object_groups.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"
#include "order_document_support.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_parts.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/part_base/interior_object.h"

namespace qrvtest {
namespace catalogue_order_object_groups_test {

using printer::dr_document_builder;

// An object that the order knows by its type id alone.
class typed_part : public model_stubs::interior_object_stub<zel::interior_object>
{
public:
    typed_part(std::string type, std::string name)
        : interior_object_stub(&catalogue_translations), type_id(std::move(type)), name(std::move(name))
    {
    }
    std::string class_id() const override { return type_id; }
    std::string get_display_name() const override { return name; }
    const interior_info* get_interior_info() const override { return find_interior_info("rundvik"); }
    std::string type_id;
    std::string name;
};

class brantel_element : public model_stubs::interior_object_stub<zel::brantel_element_base>
{
public:
    brantel_element() : interior_object_stub(&catalogue_translations) {}
    std::string class_id() const override { return "qrv_brantel_element"; }
    std::string get_display_name() const override { return "Brantel element"; }
    int get_variant() const override { return 0; }
};

// A top plate with the stand-in rule's code.
class brantel_top_part : public model_stubs::interior_object_stub<zel::brantel_top>
{
public:
    brantel_top_part() : interior_object_stub(&catalogue_translations) {}
    std::string class_id() const override { return "qrv_brantel_top"; }
    std::string get_display_name() const override { return "Brantel top"; }
};

class cabinet_interior : public model_stubs::walled_interior_stub
{
public:
    using model_stubs::walled_interior_stub::walled_interior_stub_of;
    const interior_info* get_interior_info() const override { return zel::interior_object::get_interior_info(); }
    std::string get_display_name() const override { return "Cabinet"; }
};

// One fixed code and price for each type the group lists whose class the
// seed has no rule for (the wall panel, the audio set, the Tovan bed and the
// Brantel parts take the seed's: a bed 600 mm wide is the Tovan bed "-S" at 649).
std::string stand_in_rules()
{
    const struct
    {
        const char* type;
        const char* code;
        int price;
    } types[] = {{"qrv_brantel_element", "BE-T", 40}};
    std::string sql;
    for (const auto& [type, code, price] : types) {
        const std::string id = std::string("MC_T_") + code;
        sql += "INSERT INTO \"Subcodes\" (\"SubCodeID\", \"SubCodeType\") VALUES ('" + id + "', 0);\n";
        sql += "INSERT INTO \"SubcodesAtomic\" (\"SubCodeID\", \"Code\") VALUES ('" + id + "', '" + std::string(code) + "');\n";
        sql += "INSERT INTO \"MasterCodes\" (\"MasterCodeID\", \"ObjectTypeID\") VALUES ('" + id + "', '" +
               std::string(type) + "');\n";
        sql += "INSERT INTO \"Prices\" (\"ArticleID\", \"Price\") VALUES ('" + std::string(code) + "', " + std::to_string(price) +
               ");\n";
    }
    return sql;
}

struct object_groups_order : catalogue
{
    zel::object_space space{nullptr};
    std::vector<printer::drawing_obj_group> groups;

    void SetUp() override
    {
        provide_data({stand_in_rules()});
        start();
        host.space = &space;
    }
    void TearDown() override
    {
        host.space = nullptr;
        catalogue::TearDown();
    }
    template <class T> T* add(T* o, zel::object* parent = nullptr)
    {
        o->set_size(vector3<int>(6000, 7000, 500));
        o->set_color(zel::find_color("COL_A003_WIT"));
        EXPECT_TRUE(parent ? parent->add_child_object(o) : space.add_object(o));
        return o;
    }
    std::string order_text()
    {
        printer::drawing_services services;
        services.build_drawing_groups = [this](zel::object_space&) { return groups; };
        dr_document_builder builder(services);
        const refcount_ptr<printer::document> document = builder.create_document("ORDER");
        return document ? document_text(*document) : std::string("(none)");
    }
};

// The group's block: its title with the letter, the wall objects and the
// bed in their type order (not the group's), the audio set without colour
// and size, each Brantel element with its parts below it (the drawer without
// size and price), a blank line between the two elements, then the subtotal
// and the colour table.
TEST_F(object_groups_order, a_group_lists_its_objects_in_type_order_and_its_brantel_elements_with_their_parts)
{
    auto* bed = add(new typed_part("qrv_tovan_bed", "Tovan bed"));
    auto* audio = add(new typed_part("qrv_wall_audioset", "Audio set"));
    auto* panel = add(new typed_part("qrv_wall_panel_std", "Wall panel"));
    auto* first = add(new brantel_element);
    add(new typed_part("qrv_brantel_drawer", "Brantel drawer"), first);
    add(new typed_part("qrv_brantel_shelf", "Brantel shelf"), first);
    auto* second = add(new brantel_element);
    second->set_size(vector3<int>(4000, 7000, 500));
    add(new typed_part("qrv_brantel_turning_door", "Brantel door"), second);
    groups.push_back({{bed, audio, first, panel, second}, {}, {}});
    const std::string text = order_text();
    const std::size_t block = text.find("  text2: Object group A\n");
    ASSERT_NE(block, std::string::npos) << text;
    const std::size_t end = text.find("line:  \ntable noheader\n |||||Transport cost", block);
    ASSERT_NE(end, std::string::npos) << text;
    EXPECT_EQ(text.substr(block, end - block), R"(  text2: Object group A
line:  
table
 |1.A|   1 |WP-PV||Wall panel|A003| 600  x  700  x   50 |   129.00|   129.00|
 |2.A|   1 |WAS-B||Audio set|||   229.00|   229.00|
 |3.A|   1 |TV-BED-S||Tovan bed|A003| 600  x  700  x   50 |   649.00|   649.00|
 |4.A|   1 |BE-T||Brantel element|A003| 600  x  700  x   50 |    40.00|    40.00|
 |5.A|   1 |BRS||Brantel shelf|A003| 600  x  700  x   50 |    19.00|    19.00|
 |6.A|   1 |BRD||Brantel drawer|A003||||
  text0:  
 |7.A|   1 |BE-T||Brantel element|A003| 400  x  700  x   50 |    40.00|    40.00|
 |8.A|   1 |BRTD||Brantel door|A003| 600  x  700  x   50 |    99.00|    99.00|
 |||||||||__________________|
 |||||Subtotal||||  1205.00|
line:  
table noheader
  text2: Colours
 |A003|White|||
)");
}

// An element under a top says so; the separator stands between elements only.
TEST_F(object_groups_order, a_brantel_element_under_a_top_says_so)
{
    auto* element = add(new brantel_element);
    element->set_under_top(true);
    printer::drawing_obj_group group{{element}, {}, {}};
    dr_document_builder builder;
    refcount_ptr<printer::article_entry_tree_builder> tree = printer::make_section_tree();
    printer::add_brantel_element_lines(builder, group, tree);
    const refcount_ptr<printer::article_entry> root = tree->get_root();
    ASSERT_EQ(root->get_child_count(), 1);
    const refcount_ptr<printer::article_entry> lines = root->get_child(0);
    ASSERT_EQ(lines->get_child_count(), 2) << "the element's line and its parts' group, no separator";
    EXPECT_EQ(lines->get_child(0)->get_description(), "Brantel element - under top");
}

// An element the views mark (its top above a lowered ceiling) tells its
// error under its line, emphasised as a part's; an element in order tells none.
TEST_F(object_groups_order, a_brantel_element_too_high_for_its_ceiling_says_so_under_its_line)
{
    for (const bool too_high : {false, true}) {
        brantel_element element;
        element.set_size(vector3<int>(6000, 6000, 500));
        if (too_high) {
            element.set_error_state(1);
            element.set_error_msg_id("ERR_OBJECT_TOO_HIGH");
        }
        printer::drawing_obj_group group{{&element}, {}, {}};
        dr_document_builder builder;
        refcount_ptr<printer::article_entry_tree_builder> tree = printer::make_section_tree();
        printer::add_brantel_element_lines(builder, group, tree);
        const refcount_ptr<printer::article_entry> root = tree->get_root();
        ASSERT_EQ(root->get_child_count(), 1);
        const refcount_ptr<printer::article_entry> line = root->get_child(0)->get_child(0);
        ASSERT_EQ(line->get_info_line_count(), too_high ? 1 : 0) << too_high;
        if (too_high) {
            EXPECT_EQ(line->get_info_line(0), std::make_pair(std::string("This object reaches above the ceiling."), true));
        }
    }
}

// A group's letter follows the lettered objects; a group without objects
// prints nothing and takes no letter.
TEST_F(object_groups_order, the_group_letter_follows_the_lettered_objects_and_an_empty_group_prints_nothing)
{
    auto* cabinet = new cabinet_interior(&catalogue_translations);
    cabinet->set_interior_info(find_interior_info("rundvik"));
    ASSERT_TRUE(space.add_object(cabinet));
    cabinet->set_size(vector3<int>(8440, 23490, 6000));
    auto* bed = add(new typed_part("qrv_tovan_bed", "Tovan bed"));
    groups.push_back({{}, {}, {}});
    groups.push_back({{bed}, {}, {}});
    const std::string text = order_text();
    EXPECT_EQ(text.find("Object group A\n"), std::string::npos) << text;
    const std::size_t block = text.find("  text2: Object group B\n");
    ASSERT_NE(block, std::string::npos) << text;
    EXPECT_NE(text.find("|1.B|   1 |TV-BED-S||Tovan bed|", block), std::string::npos) << text;
}

// A top is listed as a child of the element it names, before the element's
// parts; a top whose element is gone, or that is marked for deletion, gives
// no line; the element stays.
TEST_F(object_groups_order, a_brantel_top_is_listed_under_its_element)
{
    auto* element = add(new brantel_element);
    add(new typed_part("qrv_brantel_shelf", "Brantel shelf"), element);
    auto* top = add(new brantel_top_part);
    top->set_height(220);
    top->set_linked_element(element);
    auto* lost = add(new brantel_top_part);
    lost->set_linked_element(element);
    lost->mark_for_delete(true);
    auto* orphan = add(new brantel_top_part);
    auto* gone = new brantel_element;
    ASSERT_TRUE(space.add_object(gone));
    orphan->set_linked_element(gone);
    delete space.remove_object(gone);
    ASSERT_EQ(top->get_linked_element(), element);
    EXPECT_EQ(lost->get_linked_element(), nullptr);
    EXPECT_EQ(orphan->get_linked_element(), nullptr);
    groups.push_back({{element, top, lost, orphan}, {}, {}});
    const std::string text = order_text();
    const std::size_t block = text.find("  text2: Object group A\n");
    ASSERT_NE(block, std::string::npos) << text;
    const std::size_t end = text.find(" |||||||||__________________|", block);
    ASSERT_NE(end, std::string::npos) << text;
    EXPECT_EQ(text.substr(block, end - block), R"(  text2: Object group A
line:  
table
 |1.A|   1 |BE-T||Brantel element|A003| 600  x  700  x   50 |    40.00|    40.00|
 |2.A|   1 |BRT-22||Brantel top|A003| 600  x   22  x   50 |    49.00|    49.00|
 |3.A|   1 |BRS||Brantel shelf|A003| 600  x  700  x   50 |    19.00|    19.00|
)");
}

} // namespace catalogue_order_object_groups_test
} // namespace qrvtest
