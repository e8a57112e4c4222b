// The Gandor interior's shelf-light accessories and the Torva start panels in
// the order document, on the started seed catalogue: the transformers,
// junction boxes and door sensors by the lights of each module, priced from
// the accessory catalogue, none for another line's interior or a Gandor
// interior without lights; the start panels assigned once per Torva chain
// (over the double of the Torva line's rule).
#include "../catalogue_fixture.h"
#include "../doubles/doubles.h"
#include "../model/model_stubs.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/line_parts.h"
#include "catalogue/order/article_entry.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/gandor_lines.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/space/object_space.h"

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
    EXPECT_EQ(text, "QV-70360|Shelf light transformer, 15 spots|1|" + printer::get_article_price("QV-70360").to_string() +
                        "\nQV-70340|Shelf light junction box, 6 ways|5|" +
                        printer::get_article_price("QV-70340").to_string() +
                        "\nQV-70320|Shelf light door sensor|4|" + printer::get_article_price("QV-70320").to_string() +
                        "\n");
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
