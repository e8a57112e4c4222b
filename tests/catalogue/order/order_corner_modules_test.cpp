// The corner modules and the rounded corner element in the order document on
// the started seed catalogue:
// the block of a corner module between two interiors with its letters, its
// corner shelf's lights split by leg, a low back panel's discount, and the
// shelf-light leg flags gone after the build.
#include "../catalogue_fixture.h"
#include "../model/model_stubs.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/lines/torva/torva_corner.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/model/find_in_object_space.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"
#include "order_document_support.h"

namespace qrvtest {
namespace catalogue_order_corner_modules_test {

using printer::dr_document_builder;

class side_interior : public model_stubs::walled_interior_stub
{
public:
    using model_stubs::walled_interior_stub::walled_interior_stub_of;
    const interior_info* get_interior_info() const override { return zel::interior_object::get_interior_info(); }
    std::string get_display_name() const override { return "Cabinet"; }
};

// A corner module of the line whose extra text the test gives.
class noted_corner : public zel::Rundvik_corner_module
{
public:
    using Rundvik_corner_module::Rundvik_corner_module;
    std::string get_extra_text() const override { return note.empty() ? Rundvik_corner_module::get_extra_text() : note; }
    std::string note;
};

struct corner_order : catalogue
{
    zel::object_space space{nullptr};
    const interior_info* line = nullptr;
    noted_corner* corner = nullptr;
    zel::shelf_light* light = nullptr;
    zel::corner_shelf* second = nullptr;

    virtual std::vector<std::string> extra_sql() const { return {}; }
    void SetUp() override
    {
        write_settings("[billing]\ninstallation_cost_percentage=5\n");
        provide_data(extra_sql());
        start();
        host.space = &space;
        line = find_interior_info("rundvik");
        ASSERT_NE(line, nullptr);
        const refcount_ptr<zel::object_color> white = zel::find_color("COL_A003_WIT");
        zel::module_side* sides[2] = {};
        for (int i = 0; i < 2; ++i) {
            auto* interior = new side_interior(&catalogue_translations);
            interior->set_interior_info(line);
            interior->set_size(vector3<int>(8440, 23490, 6000));
            interior->set_position(vector3<int>(i * 20000, 0, 0));
            ASSERT_TRUE(space.add_object(interior));
            auto* side = new zel::module_side(&catalogue_translations);
            side->set_interior_info(line);
            ASSERT_TRUE(interior->add_child_object(side));
            side->set_size(vector3<int>(220, 23490, 6000));
            sides[i] = side;
        }
        corner = new noted_corner(&catalogue_translations);
        corner->set_interior_info(line);
        ASSERT_TRUE(space.add_object(corner));
        corner->set_size(vector3<int>(10820, 23490, 10820));
        corner->set_left_side(sides[0]);
        corner->set_right_side(sides[1]);
        auto* shelf = new zel::corner_shelf(&catalogue_translations);
        shelf->set_interior_info(line);
        ASSERT_TRUE(corner->add_child_object(shelf));
        shelf->set_size(vector3<int>(10000, 220, 10000));
        shelf->set_position(vector3<int>(0, 10000, 0));
        shelf->create_sub_shelves();
        shelf->set_color(white);
        light = new zel::shelf_light(&catalogue_translations);
        light->set_interior_info(line);
        ASSERT_TRUE(shelf->add_child_object(light));
        light->set_num_lights(3);
        // A second corner shelf without lights, higher up.
        second = new zel::corner_shelf(&catalogue_translations);
        second->set_interior_info(line);
        ASSERT_TRUE(corner->add_child_object(second));
        second->set_size(vector3<int>(10000, 220, 10000));
        second->set_position(vector3<int>(0, 18000, 0));
        second->create_sub_shelves();
        second->set_color(white);
        auto* panel = new zel::backpanel(&catalogue_translations);
        panel->set_interior_info(line);
        ASSERT_TRUE(corner->add_child_object(panel));
        panel->set_size(vector3<int>(8000, 14000, 80));
        panel->set_color(white);
    }
    void TearDown() override
    {
        host.space = nullptr;
        catalogue::TearDown();
    }
    std::string order_text() { return qrvtest::order_document_text(); }
};

// The block follows the two cabinets it joins and carries their letters.
// The light of three spots under the lower corner shelf is listed under each
// of that shelf's legs with the spots of that leg (1 short, 2 long) and under
// no leg of the upper shelf; the seed's prices: back panel 28, short corner
// shelf 33, long 44, shelf light 39.
TEST_F(corner_order, a_corner_module_lists_its_parts_and_each_shelf_light_under_its_own_shelf_by_leg)
{
    const std::string text = order_text();
    const std::size_t block = text.find("  text2: 22 mm corner cabinet A-B\n");
    ASSERT_NE(block, std::string::npos) << text;
    EXPECT_LT(text.find("  text2: Cabinet B\n"), block) << "after the cabinets it joins";
    const std::size_t end = text.find("line:  \ntable noheader\n |||||Transport cost", block);
    ASSERT_NE(end, std::string::npos) << text;
    EXPECT_EQ(text.substr(block, end - block), R"(  text2: 22 mm corner cabinet A-B
line:  
table
 |3.A-B|   1 |BP-STD|I002|Back panel|A003| 800  x 2332  x    8 |    28.00|    28.00|
 |4.A-B|   1 |CSS-STD|I003|22 mm short corner shelf|A003| 548  x   22  x  452 |    33.00|    33.00|
 |5.A-B|   1 |FT-SH-LGT||Shelf light (1, Warm light) - Front|||    39.00|    39.00|
!|||||Order the lighting components (transformer, switch, cables) separately.|||||
 |6.A-B|   1 |CSS-STD|I003|22 mm short corner shelf|A003| 548  x   22  x  452 |    33.00|    33.00|
 |7.A-B|   1 |CSL-STD|I003|22 mm long corner shelf|A003| 978  x   22  x  452 |    44.00|    44.00|
 |8.A-B|   1 |FT-SH-LGT||Shelf light (2, Warm light) - Front|||    39.00|    39.00|
!|||||Order the lighting components (transformer, switch, cables) separately.|||||
 |9.A-B|   1 |CSL-STD|I003|22 mm long corner shelf|A003| 978  x   22  x  452 |    44.00|    44.00|
 |||||||||__________________|
 |||||Subtotal||||   260.00|
)");
    // The leg flags are the build's own: none is left on the light.
    EXPECT_FALSE(light->get_flag("FLAG_SHELF_LIGHT_EVAL_AS_SHORT_CORNER_SHELF"));
    EXPECT_FALSE(light->get_flag("FLAG_SHELF_LIGHT_EVAL_AS_LONG_CORNER_SHELF"));
    EXPECT_EQ(light->get_light_count(), 3);
}

TEST_F(corner_order, a_corner_module_with_an_extra_text_opens_its_table_with_the_note)
{
    corner->note = "Mind the pipe";
    const std::string text = order_text();
    // The note's line takes no number: the module's first article keeps 3.A-B.
    EXPECT_NE(text.find("line:  \ntable\n ||||| |||||\n!|||||Mind the pipe|||||\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("|3.A-B|   "), std::string::npos) << text;
}


// A low corner module: its back panel (1180 mm, up to 1400 mm) gets the back
// panels' height discount, the seed's -15 % of 28 rounded up.
TEST_F(corner_order, a_low_back_panel_in_a_corner_module_gets_the_height_discount)
{
    corner->set_size(vector3<int>(10820, 12000, 10820));
    const std::string text = order_text();
    EXPECT_NE(text.find("|BP-STD|I002|Back panel|A003|1070  x 1180  x    8 |    28.00|    28.00|\n"
                        " |4.A-B|   1 |||Low back panel discount: 15%|||    -4.00|    -4.00|\n"),
              std::string::npos)
        << text;
}

// A Torva corner rod whose length rule reads the leg its width leg names.
class corner_rod : public model_stubs::interior_object_stub<zel::torva_corner_rod>
{
public:
    explicit corner_rod(const interior_info* line) : interior_object_stub(&catalogue_translations), line(line) {}
    std::string class_id() const override { return "qrv_torva_corner_rod"; }
    std::string get_display_name() const override { return "Torva corner rod"; }
    const interior_info* get_interior_info() const override { return line; }
    int get_width_type() const override { return get_width_leg() == 0 ? 5000 : 8000; }
    const interior_info* line;
};

// The Torva rod's rule, a stand-in: "TR-050" (11) for a 500 mm leg, else "TR-080" (17).
struct corner_order_with_torva_rod : corner_order
{
    std::vector<std::string> extra_sql() const override
    {
        return {R"(INSERT INTO "BooltreeNodes" ("BooltreeNodeID", "BooltreeNodeType") VALUES ('N_TR_50', 0);
INSERT INTO "BooltreeLeafNodes" ("BooltreeNodeID", "PropertyType", "Value", "PropertyOperator", "Negate") VALUES
    ('N_TR_50', 'PT_WIDTH_TYPE', '5000', 0, 0);
INSERT INTO "Subcodes" ("SubCodeID", "SubCodeType") VALUES
    ('MC_TR', 2), ('A_TR', 0), ('SEL_TR', 1), ('A_TR_50', 0), ('A_TR_80', 0);
INSERT INTO "SubcodesAtomic" ("SubCodeID", "Code") VALUES ('A_TR', 'TR-'), ('A_TR_50', '050'), ('A_TR_80', '080');
INSERT INTO "SubcodesSequence" ("SubCodeID", "SequencedSubcodeID", "SequenceNr") VALUES
    ('MC_TR', 'A_TR', 1), ('MC_TR', 'SEL_TR', 2);
INSERT INTO "ConditionalSubcodes" ("ConditionalSubcodeID", "SubcodeID", "BooltreeNodeID") VALUES
    ('C_TR_50', 'A_TR_50', 'N_TR_50');
INSERT INTO "SubcodesSelector" ("SubCodeID", "ConditionalSubcodeID", "SequenceNr") VALUES ('SEL_TR', 'C_TR_50', 1);
INSERT INTO "SubcodesSelectorDefaults" ("SubCodeID", "DefaultCodeID") VALUES ('SEL_TR', 'A_TR_80');
INSERT INTO "MasterCodes" ("MasterCodeID", "ObjectTypeID") VALUES ('MC_TR', 'qrv_torva_rod');
INSERT INTO "Prices" ("ArticleID", "Price") VALUES ('TR-050', 11.0), ('TR-080', 17.0);)"};
    }
};

// The rod is priced as a straight rod per leg, 11 + 17, without a colour
// cell, and its width leg is back where it was.
TEST_F(corner_order_with_torva_rod, a_torva_corner_rod_is_priced_as_two_legs)
{
    auto* rod = new corner_rod(line);
    ASSERT_TRUE(corner->add_child_object(rod));
    rod->set_size(vector3<int>(8000, 300, 5000));
    const std::string text = order_text();
    EXPECT_NE(text.find("||Torva corner rod||"), std::string::npos) << text;
    // A corner rod is always 80 mm high, whatever height it is given.
    EXPECT_NE(text.find("||Torva corner rod|| 800  x   80  x  500 |    28.00|    28.00|\n"), std::string::npos) << text;
    EXPECT_EQ(rod->get_width_leg(), 1);
}

// A rounded corner element of the variant with two blendes, filled with its
// default rounded shelves, on its own.
struct quarter_order : catalogue
{
    zel::object_space space{nullptr};
    zel::quarter_element* element = nullptr;

    void SetUp() override
    {
        provide_data({});
        start();
        host.space = &space;
        element = new zel::quarter_element(&catalogue_translations);
        ASSERT_TRUE(space.add_object(element));
        element->set_size(vector3<int>(6000, 23490, 6000));
        element->set_variant(2);
        element->set_color(zel::find_color("COL_A003_WIT"));
        auto* m = element->create_module(0);
        ASSERT_NE(m, nullptr);
        element->insert_module(m, 0);
        element->adapt_module();
        dynamic_cast<zel::quarter_element_module*>(m)->fill(25000, false);
    }
    void TearDown() override
    {
        host.space = nullptr;
        catalogue::TearDown();
    }
};

// The element's block: its title with its letter, its own line (a variant
// with sides), its two blendes without depth and its rounded shelves, at the
// seed's prices (QE-50 159, QEB-STD 24, QRS-P 36).
TEST_F(quarter_order, a_rounded_corner_element_is_a_block_with_its_blendes_and_shelves)
{
    dr_document_builder builder;
    const refcount_ptr<printer::document> document = builder.create_document("ORDER");
    ASSERT_TRUE(document);
    const std::string text = document_text(*document);
    const std::size_t block = text.find("  text2: Rounded corner element 22mm, right A\n");
    ASSERT_NE(block, std::string::npos) << text;
    const std::size_t end = text.find("line:  \ntable noheader\n |||||Transport cost", block);
    ASSERT_NE(end, std::string::npos) << text;
    EXPECT_EQ(text.substr(block, end - block), R"(  text2: Rounded corner element 22mm, right A
line:  
table
 |1.A|   1 |QE-50|I018|Rounded corner element 22mm, right|A003| 600  x 2339  x  600 |   159.00|   159.00|
 |2.A|   2 |QEB-STD||Blende|A003|  22  x 2339 |    24.00|    48.00|
 |3.A|   7 |QRS-P||22 mm Rounded corner shelf|A003| 556  x   22  x  556 |    36.00|   252.00|
 |||||||||__________________|
 |||||Subtotal||||   459.00|
)");
}

} // namespace catalogue_order_corner_modules_test
} // namespace qrvtest
