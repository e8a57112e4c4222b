// The Gandor interior's shelf-light accessories and the Torva start panels in
// the order document, on the started seed catalogue: the transformers,
// junction boxes and door sensors by the lights of each module, priced from
// the accessory catalogue (also for the real interior with lit shelves in
// its modules), none for another line's interior or a Gandor interior
// without lights; the start panels assigned once per Torva chain
// (over the double of the Torva line's rule). The Gandor block on the real
// Gandor interior, module, shelf and drawer set with stand-in rules, in
// front of real Gandor doors in a door-system fixture: the whole
// block of a 38 mm interior with three doors, the drawer set's colours and
// price, the doors left out or on request, the interior without modules and
// its top, a charge shared in cents.
#include "../catalogue_fixture.h"
#include "../doubles/doubles.h"
#include "../model/model_stubs.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/gandor/gandor_door.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/order/article_entry.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/gandor_lines.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"
#include "order_document_support.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/order/interior_lines.h"

namespace qrvtest {
namespace catalogue_order_gandor_test {

using printer::article_entry;
using printer::gandor_light_accessories;

// "transformer kind x count, boxes, sensors".
std::string text_of(const gandor_light_accessories& a)
{
    return std::string(a.transformers == 0 ? "-" : a.large_transformers ? "15" : "7") + " x " +
           std::to_string(a.transformers) + ", " + std::to_string(a.junction_boxes) + ", " +
           std::to_string(a.door_sensors);
}

// The line's examples, and more lights than two transformers carry: one
// large transformer per started seven lights (the line's 4 to 7 lights on
// one), so 15 lights need three.
TEST(gandor_light_accessories, follow_the_lights_of_each_module)
{
    const std::pair<std::vector<int>, std::string> rows[] = {
        {{}, "- x 0, 0, 0"},
        {{0, 0}, "- x 0, 0, 0"},
        {{3}, "7 x 1, 1, 1"},
        {{1, 1, 1}, "7 x 1, 4, 3"},
        {{1, 1, 1, 1}, "15 x 1, 5, 4"},
        {{4, 3}, "15 x 1, 2, 2"},
        {{3, 0, 3, 2}, "15 x 2, 3, 3"},
        {{7, 7}, "15 x 2, 2, 2"},
        {{3, 3, 3, 3, 3}, "15 x 3, 5, 5"},
        {{8, 8, 8, 8}, "15 x 5, 4, 4"},
    };
    for (const auto& [lights, expected] : rows) {
        std::string in;
        for (int n : lights) {
            in += std::to_string(n) + " ";
        }
        EXPECT_EQ(text_of(printer::gandor_light_accessories_for(lights)), expected) << in;
    }
}

class line_module : public model_stubs::walled_module_stub<zel::walled_module>
{
public:
    using walled_module_stub::walled_module_stub;
    const interior_info* get_interior_info() const override { return zel::interior_object::get_interior_info(); }
};

template <class Base> class line_interior : public model_stubs::walled_interior_stub_of<Base>
{
public:
    using model_stubs::walled_interior_stub_of<Base>::walled_interior_stub_of;
    const interior_info* get_interior_info() const override { return zel::interior_object::get_interior_info(); }
    std::vector<zel::module*> get_modules() const override { return modules; }
    std::vector<zel::module*> modules;
};

struct gandor_order : catalogue
{
    zel::object_space space{nullptr};

    void SetUp() override
    {
        provide_data({});
        start();
        host.space = &space;
    }
    void TearDown() override
    {
        host.space = nullptr;
        catalogue::TearDown();
    }
    // An interior of the line with a module per count, each holding that many shelf lights.
    template <class Interior> Interior* interior_with_lights(const char* line_id, const std::vector<int>& lights)
    {
        const interior_info* line = find_interior_info(line_id);
        EXPECT_NE(line, nullptr) << line_id;
        auto* interior = new Interior(&catalogue_translations);
        interior->set_interior_info(line);
        EXPECT_TRUE(space.add_object(interior));
        for (int n : lights) {
            auto* m = new line_module(&catalogue_translations);
            m->set_interior_info(line);
            EXPECT_TRUE(interior->add_child_object(m));
            interior->modules.push_back(m);
            for (int i = 0; i < n; ++i) {
                auto* light = new zel::shelf_light(&catalogue_translations);
                light->set_interior_info(line);
                EXPECT_TRUE(m->add_child_object(light));
            }
        }
        return interior;
    }
    std::string lines_of(zel::interior* interior)
    {
        refcount_ptr<printer::article_entry_tree_builder> tree = printer::make_section_tree();
        printer::add_gandor_shelf_light_transformer_lines(interior, tree);
        std::string text;
        const refcount_ptr<article_entry> root = tree->get_root();
        for (int i = 0; i < root->get_child_count(); ++i) {
            const article_entry& e = *root->get_child(i);
            text += e.get_article_code() + "|" + e.get_description() + "|" + std::to_string(e.get_quantity()) + "|" +
                    e.get_price().to_string() + "\n";
        }
        return text;
    }
};

// 4 lights in 4 modules of a Gandor 38 mm interior: one 15-spot transformer,
// 5 junction boxes, 4 door sensors, at the accessory catalogue's codes.
TEST_F(gandor_order, a_lit_gandor_interior_orders_its_light_accessories)
{
    auto* interior = interior_with_lights<line_interior<zel::gandor_interior>>("gandor_38", {1, 1, 1, 1});
    const std::string text = lines_of(interior);
    // The seed's prices (45.00, 32.00, 7.95), each rounded up to the whole unit.
    EXPECT_EQ(text, "QV-70360|Shelf light transformer, 15 spots|1|45\n"
                    "QV-70340|Shelf light junction box, 6 ways|5|32\n"
                    "QV-70320|Shelf light door sensor|4|8\n");
}

// The real Gandor interior of three modules, each with one lit Gandor
// shelf (the line's example "1, 1, 1"): one 7-spot transformer, 4 junction
// boxes, 3 door sensors. The lights are counted under the interior's own
// modules, also under a shelf.
TEST_F(gandor_order, a_real_gandor_interior_orders_the_accessories_of_its_lit_shelves)
{
    auto* interior = new zel::gandor_interior(&catalogue_translations);
    ASSERT_TRUE(space.add_object(interior));
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(interior->add_module(), nullptr);
    }
    ASSERT_EQ(interior->get_modules().size(), 3u);
    for (zel::module* m : interior->get_modules()) {
        auto* shelf = new zel::gandor_shelf(&catalogue_translations);
        ASSERT_TRUE(m->add_object(shelf));
        shelf->set_position(vector3<int>(0, 12000, 0));
        shelf->set_size(vector3<int>(m->get_width(), 220, 3980));
        shelf->add_shelf_light();
    }
    // The seed's prices (7.95, 32.00, 7.95), each rounded up to the whole unit.
    EXPECT_EQ(lines_of(interior), "QV-70350|Shelf light transformer, 7 spots|1|8\n"
                                  "QV-70340|Shelf light junction box, 6 ways|4|32\n"
                                  "QV-70320|Shelf light door sensor|3|8\n");
}

TEST_F(gandor_order, no_light_accessories_without_lights_or_for_another_line)
{
    EXPECT_EQ(lines_of(interior_with_lights<line_interior<zel::gandor_interior>>("gandor_22", {0, 0})), "");
    EXPECT_EQ(lines_of(interior_with_lights<line_interior<zel::walled_interior>>("rundvik", {2, 2})), "");
}

} // namespace catalogue_order_gandor_test
} // namespace qrvtest

namespace qrvtest {
namespace catalogue_order_torva_test {

// A Torva interior of a chain: its first interior and its members as the test sets them.
class chain_interior : public model_stubs::walled_interior_stub_of<zel::torva_interior>
{
public:
    using walled_interior_stub_of::walled_interior_stub_of;
    const interior_info* get_interior_info() const override { return zel::interior_object::get_interior_info(); }
    zel::walled_interior* calc_connected() override { return head; }
    std::vector<zel::interior*> collect_connected_interiors() override { return members; }
    zel::walled_interior* head = nullptr;
    std::vector<zel::interior*> members;
};

struct torva_order : catalogue
{
    zel::object_space space{nullptr};

    void SetUp() override
    {
        provide_data({});
        start();
        host.space = &space;
        catalogue_doubles::torva_start_panel_assignments.clear();
    }
    void TearDown() override
    {
        host.space = nullptr;
        catalogue_doubles::torva_start_panel_assignments.clear();
        catalogue::TearDown();
    }
    chain_interior* add_interior()
    {
        auto* interior = new chain_interior(&catalogue_translations);
        interior->set_interior_info(find_interior_info("rundvik"));
        EXPECT_TRUE(space.add_object(interior));
        interior->set_size(vector3<int>(8440, 23490, 6000));
        return interior;
    }
};

// Three joined Torva interiors, the chain's first one listed second and one
// not listed, and a Torva interior on its own: each chain is assigned once,
// from its first interior, and no interior, listed or not, is left marked.
TEST_F(torva_order, the_start_panels_are_assigned_once_per_chain_from_its_first_interior)
{
    chain_interior* listed_first = add_interior();
    chain_interior* head = add_interior();
    chain_interior* single = add_interior();
    chain_interior* unlisted = add_interior();
    unlisted->set_listed(false);
    for (chain_interior* member : {listed_first, head, unlisted}) {
        member->head = head;
        member->members = {head, listed_first, unlisted};
    }
    single->head = single;
    single->members = {single};
    ASSERT_LT(listed_first->get_object_number(), head->get_object_number());
    printer::dr_document_builder builder;
    ASSERT_TRUE(builder.create_document("ORDER"));
    EXPECT_EQ(catalogue_doubles::torva_start_panel_assignments,
              (std::vector<zel::torva_interior*>{head, single}));
    for (chain_interior* interior : {listed_first, head, single, unlisted}) {
        EXPECT_FALSE(interior->get_flag("FLAG_PROCESSED"));
    }
}

} // namespace catalogue_order_torva_test
} // namespace qrvtest

namespace qrvtest {
namespace catalogue_order_gandor_block_test {

using printer::article_entry;
namespace doors = zel::doors;

// The Gandor interior sized as a layout would size it, without the size
// rules (which snap to the line's standard depth and heights).
class laid_gandor_interior : public zel::gandor_interior
{
public:
    using gandor_interior::gandor_interior;
    void lay(const vector3<int>& size) { set_size_as_laid(size); }
};

// Fixed codes and prices for the Gandor classes in place of the seed's, so
// that the block's arithmetic reads in round figures.
std::string stand_in_rules()
{
    const struct
    {
        const char* type;
        const char* code;
        int price;
    } types[] = {{"qrv_fake_gandor_segment_charge", "GSC-T", 300}, {"qrv_fake_gandor_type_code", "G38-3", 0},
                 {"qrv_gandor_interior", "GI-T", 500},             {"qrv_gandor_shelf", "GS-T", 20},
                 {"qrv_gandor_var_drawer", "GVD-T", 80}};
    std::string sql;
    for (const auto& [type, code, price] : types) {
        sql += "DELETE FROM \"MasterCodes\" WHERE \"ObjectTypeID\" = '" + std::string(type) + "';\n";
        const std::string id = std::string("MC_T_") + code;
        sql += "INSERT INTO \"Subcodes\" (\"SubCodeID\", \"SubCodeType\") VALUES ('" + id + "', 0);\n";
        sql += "INSERT INTO \"SubcodesAtomic\" (\"SubCodeID\", \"Code\") VALUES ('" + id + "', '" + std::string(code) +
               "');\n";
        sql += "INSERT INTO \"MasterCodes\" (\"MasterCodeID\", \"ObjectTypeID\") VALUES ('" + id + "', '" +
               std::string(type) + "');\n";
        if (price > 0) {
            sql += "INSERT INTO \"Prices\" (\"ArticleID\", \"Price\") VALUES ('" + std::string(code) + "', " +
                   std::to_string(price) + ");\n";
        }
    }
    return sql;
}

struct gandor_block : catalogue
{
    zel::object_space space{&catalogue_translations};
    const interior_info* line = nullptr;
    laid_gandor_interior* interior = nullptr;

    virtual std::string extra_sql() const { return {}; }
    void SetUp() override
    {
        provide_data({stand_in_rules() + extra_sql()});
        start();
        host.space = &space;
        line = find_interior_info("gandor_38");
        ASSERT_NE(line, nullptr);
        interior = new laid_gandor_interior(&catalogue_translations);
        interior->set_interior_info(line);
        ASSERT_TRUE(space.add_object(interior));
        interior->lay(vector3<int>(29450, 23490, 6000));
        interior->set_color(zel::find_color("COL_A003_WIT"));
    }
    void TearDown() override
    {
        host.space = nullptr;
        space.clear();
        catalogue::TearDown();
    }
    template <class T> T* add(T* o, zel::object* parent)
    {
        if (auto* part = dynamic_cast<zel::interior_object*>(o)) {
            part->set_interior_info(line);
        }
        EXPECT_TRUE(parent->add_child_object(o));
        return o;
    }
    // A module of the interior's run, side by side from the left end side.
    zel::gandor_module* add_module()
    {
        auto* m = new zel::gandor_module(&catalogue_translations);
        m->set_interior_info(line);
        m->set_size(vector3<int>(9670, 23490, 6000));
        interior->insert_module(m, 380 + interior->get_module_count() * (9670 + 220));
        return m;
    }
    zel::gandor_shelf* add_shelf(zel::object* parent, bool top = false)
    {
        auto* shelf = add(new zel::gandor_shelf(&catalogue_translations), parent);
        shelf->set_size(vector3<int>(9670, 380, 5600));
        shelf->set_color(zel::find_color("COL_A003_WIT"));
        if (top) {
            shelf->set_flag("FLAG_CONTEXT_MENU_NONE");
        }
        return shelf;
    }
    // A Gandor door of the line's style with segments of the heights given.
    doors::door* add_door(catalogue_doubles::door_group_double& group, int segments)
    {
        doors::door* d = doors::gandor_h::d_factory::instance().build_door();
        group.take_door(d);
        d->set_size(vector3<int>(9890, 23490, 445));
        auto* filling = new doors::segmented_filling(&catalogue_translations);
        for (int i = 0; i < segments; ++i) {
            auto* s = new doors::segment(&catalogue_translations);
            s->set_color(zel::find_color("COL_A003_WIT"));
            s->set_size(vector3<int>(9890, 23490 / segments, 80));
            filling->add_segment(s);
        }
        d->set_filling(filling);
        return d;
    }
    std::string order_text() { return qrvtest::order_document_text(); }
};

// A Gandor 38 mm interior of four modules, each with a lit shelf, a top with
// a rod, and three doors in front: the first on track 0 gripped on its left
// with three segments sharing the charge of 300 and the extra-segment charge
// for two, the middle one without grip profile (no sides, the discount taken
// off, the grip field "no"), the last on track 1 gripped on both sides; the
// outer-side charge, the unpriced top naming its rod, the light accessories
// for 4 lights in 4 modules, then the part lines with the lights under their
// shelves.
TEST_F(gandor_block, a_gandor_38_interior_lists_its_doors_charges_top_lights_and_parts)
{
    for (int i = 0; i < 4; ++i) {
        zel::gandor_module* m = add_module();
        add(new zel::shelf_light(&catalogue_translations), add_shelf(m));
    }
    zel::gandor_shelf* top = add_shelf(interior, true);
    add(new zel::rod(&catalogue_translations), top);
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({});
    interior->add_child_object(parts.system);
    parts.system->set_listed(false);
    interior->set_system_id(parts.system->get_id());
    add_door(*parts.group, 3);
    add_door(*parts.group, 1)->set_flag(doors::gandor::FLAG_OPTION_NO_PROFILE);
    doors::door* last = add_door(*parts.group, 1);
    last->set_track_index(1);
    ASSERT_EQ(interior->get_door_system(), parts.system);
    const std::string text = order_text();
    const std::size_t block = text.find("  text2: Cabinet Gandor A\n");
    ASSERT_NE(block, std::string::npos) << text;
    const std::size_t end = text.find("line:  \ntable noheader\n  text2: Colours", block);
    ASSERT_NE(end, std::string::npos) << text;
    EXPECT_EQ(text.substr(block, end - block), R"(  text2: Cabinet Gandor A
 |Type|G38-3|Grip|no|
 |Elements|4|Interior height|2349 mm|
 |Interior depth|600 mm|Interior colour|A003|
 |Module width|967 mm|Outer sides|38 mm|
line:  
table
 |1.A|   1 |GI-T|S007|Cabinet Gandor|A003|2945  x 2349  x  600 |   500.00|   500.00|
 |2.A|   1 |||Sliding door - Grip: left|| 989  x 2349  x   41 |||
 |3.A|   1 |GSC-T||Segment 3, height: 2349.|A003| 989  x  783  x    8 |   100.00|   100.00|
 |4.A|   1 |GSC-T||Segment 2, height: 2349.|A003| 989  x  783  x    8 |   100.00|   100.00|
 |5.A|   1 |GSC-T||Segment 1, height: 2349.|A003| 989  x  783  x    8 |   100.00|   100.00|
 |6.A|   2 |QV-60360||Charge extra segment|||    68.00|   136.00|
 |7.A|   1 |||Sliding door|| 989  x 2349  x   41 |||
 |8.A|   1 |GSC-T||Segment 1, height: 2349.|A003| 989  x 2349  x    8 |   300.00|   300.00|
 |9.A|   1 |QV-60390||Discount Gandor without grip profile|||   -35.00|   -35.00|
 |10.A|   1 |||Sliding door - Grip: left, right|| 989  x 2349  x   41 |||
 |11.A|   1 |GSC-T||Segment 1, height: 2349.|A003| 983  x 2349  x    8 |   300.00|   300.00|
 |12.A|   1 |QV-60510||Charge outer side - 38mm|||    24.00|    24.00|
 |13.A|   1 |GS-T||Gandor top (rod)|A003| 967  x   22  x  560 |||
 |14.A|   1 |QV-70360||Shelf light transformer, 15 spots|||    45.00|    45.00|
 |15.A|   5 |QV-70340||Shelf light junction box, 6 ways|||    32.00|   160.00|
 |16.A|   4 |QV-70320||Shelf light door sensor|||     8.00|    32.00|
 |17.A|   1 |FT-ROD-ALU|S007-30|Gandor Clothes rod, aluminium (under a shelf)|| 500  x   80  x   50 |    12.00|    12.00|
 |18.A|   4 |GS-T|S007-20|22mm shelf|A003| 967  x   22  x  600 |    20.00|    80.00|
 |19.A|   4 |FT-SH-LGT||Shelf light (1, Warm light) - Front|||    39.00|   156.00|
 |||||||||__________________|
 |||||Subtotal||||  2010.00|
)");
}

// A drawer set's line names the colours of its drawers, blendes and the
// shelf above it, and its price counts once per two drawers of its stack.
TEST_F(gandor_block, a_drawer_set_names_its_colours_and_is_priced_per_two_drawers)
{
    zel::gandor_module* m = add_module();
    zel::gandor_shelf* below = add_shelf(m);
    below->set_position(vector3<int>(0, 0, 0));
    zel::gandor_shelf* above = add_shelf(m);
    above->set_position(vector3<int>(0, 4400, 0));
    auto* set = add(new zel::gandor_var_drawer(&catalogue_translations), m);
    set->set_position(vector3<int>(0, 380, 0));
    set->set_size(vector3<int>(9670, 3620, 3940));
    set->set_color(zel::find_color("COL_A003_WIT"));
    set->set_blende_color(zel::find_color("COL_V001_VINYL_WIT"));
    const vector3<int> centre(4835, 2190, 0);
    EXPECT_EQ(zel::gandor_var_drawer::find_shelf(centre, m, false), above);
    EXPECT_EQ(zel::gandor_var_drawer::find_shelf(centre, m, true), below);
    EXPECT_EQ(zel::gandor_var_drawer::find_shelf(vector3<int>(9700, 2190, 0), m, false), nullptr) << "beside the shelves";
    ASSERT_EQ(set->get_top_shelf_color(), above->get_color());
    const std::pair<int, const char*> rows[] = {{2, "80"}, {3, "80"}, {4, "160"}, {5, "160"}, {1, "80"}};
    for (const auto& [count, price] : rows) {
        set->set_drawer_count(count);
        printer::dr_document_builder builder;
        refcount_ptr<printer::article_entry_tree_builder> tree = printer::make_section_tree();
        std::vector<zel::object*> objects{set};
        printer::add_interior_part_entries(builder, objects, "qrv_gandor_var_drawer", tree, 0);
        const refcount_ptr<article_entry> root = tree->get_root();
        ASSERT_EQ(root->get_child_count(), 1) << count;
        const article_entry& e = *root->get_child(0);
        EXPECT_EQ(e.get_price().to_string(), price) << count;
        ASSERT_EQ(e.get_info_line_count(), 1) << count;
        EXPECT_EQ(e.get_info_line(0).first, "Drawers: A003 / Blende: V001 / shelf: A003") << count;
    }
    // Without a shelf above, the shelf's code is empty.
    above->set_position(vector3<int>(0, 200, 0));
    EXPECT_EQ(zel::gandor_var_drawer::find_shelf(centre, m, true), above) << "the highest below";
    EXPECT_FALSE(set->get_top_shelf_color());
}

// Without a door system, or with one whose door is not a segmented door,
// the block goes on: no door line, or the door on request and told.
TEST_F(gandor_block, a_missing_door_system_leaves_out_the_doors_and_a_door_without_segments_is_on_request)
{
    add_module();
    EXPECT_EQ(order_text().find("Sliding door"), std::string::npos);
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({});
    interior->add_child_object(parts.system);
    parts.system->set_listed(false);
    interior->set_system_id(parts.system->get_id());
    doors::door* d = doors::gandor_h::d_factory::instance().build_door();
    parts.group->take_door(d);
    d->set_size(vector3<int>(9890, 23490, 445));
    d->set_filling(new doors::segmented_filling(&catalogue_translations));
    const std::string text = order_text();
    EXPECT_NE(text.find("|Sliding door - Grip: left, right|| 989  x 2349  x   41 |on request|on request|"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("!|||||Door without a priced panel: price on request|"), std::string::npos) << text;
    EXPECT_NE(text.find("the total is not complete yet"), std::string::npos) << text;
}

// An interior without modules shows 0 elements and no module width (the
// outer sides move up); a top without lights or rods is not listed, while a
// lit top is, unpriced, with its light under it, its colour cell empty in
// the interior's main colour (its shelves' white).
TEST_F(gandor_block, an_interior_without_modules_and_a_bare_top_print_no_module_width_and_no_top)
{
    add_shelf(interior, true);
    std::string text = order_text();
    EXPECT_NE(text.find(" |Elements|0|Interior height|2349 mm|\n |Interior depth|600 mm|Interior colour|A003|\n"
                        " |Outer sides|38 mm|||\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Gandor top"), std::string::npos) << text;
    EXPECT_EQ(text.find("Gandor shelf"), std::string::npos) << text;
    zel::gandor_shelf* lit = add_shelf(interior, true);
    add(new zel::shelf_light(&catalogue_translations), lit);
    text = order_text();
    const std::size_t top = text.find("|GS-T||Gandor top|| 967  x   22  x  560 |||");
    ASSERT_NE(top, std::string::npos) << text;
    EXPECT_NE(text.find("|FT-SH-LGT||Shelf light (1, Warm light) - Front|||    39.00|", top), std::string::npos)
        << text;
}

// A charge that does not share evenly: the segments take it in cents, the
// first segment the cents left over, so the lines add up to the charge.
struct gandor_block_uneven_charge : gandor_block
{
    std::string extra_sql() const override
    {
        return "UPDATE \"Prices\" SET \"Price\" = 100 WHERE \"ArticleID\" = 'GSC-T';\n";
    }
};

TEST_F(gandor_block_uneven_charge, the_segments_share_the_charge_in_cents_and_add_up_to_it)
{
    add_module();
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({});
    interior->add_child_object(parts.system);
    parts.system->set_listed(false);
    interior->set_system_id(parts.system->get_id());
    add_door(*parts.group, 3);
    const std::string text = order_text();
    for (const char* row : {"|3.A|   1 |GSC-T||Segment 3, height: 2349.|A003| 989  x  783  x    8 |    33.33|    33.33|",
                            "|4.A|   1 |GSC-T||Segment 2, height: 2349.|A003| 989  x  783  x    8 |    33.33|    33.33|",
                            "|5.A|   1 |GSC-T||Segment 1, height: 2349.|A003| 989  x  783  x    8 |    33.34|    33.34|"}) {
        EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
    }
}

} // namespace catalogue_order_gandor_block_test
} // namespace qrvtest
