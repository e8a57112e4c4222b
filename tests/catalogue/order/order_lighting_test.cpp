// The lighting section of the order document on the started seed catalogue:
// a chain of two cabinets joined by a corner module whose lit modules form
// one run, priced in packs of at most seven elements and naming every cabinet
// it serves; a module without side lights ends a run; a chain is walked once
// whichever of its cabinets comes first; nothing is left on the design.
#include "../catalogue_fixture.h"
#include "../model/model_stubs.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/order_lighting.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "order_document_support.h"

namespace qrvtest {
namespace catalogue_order_lighting_test {

using printer::dr_document_builder;

// Takes get_interior_info from zel::interior_object, past the stub's own answer, so the line given
// to set_interior_info is the one the order sees. The display name is what the expected texts
// print before the letters, as in "Cabinet A".
class lit_interior : public model_stubs::walled_interior_stub
{
public:
    using model_stubs::walled_interior_stub::walled_interior_stub_of;
    const interior_info* get_interior_info() const override { return zel::interior_object::get_interior_info(); }
    std::string get_display_name() const override { return "Cabinet"; }
};

class lit_module : public model_stubs::walled_module_stub<zel::walled_module>
{
public:
    using walled_module_stub::walled_module_stub;
    const interior_info* get_interior_info() const override { return zel::interior_object::get_interior_info(); }
};

struct lighting_order : catalogue
{
    // The test's own room. host.space points at this member from SetUp until TearDown, so the
    // builders find the cabinets without being handed the space.
    zel::object_space space{nullptr};
    const interior_info* line = nullptr;
    // The tests rely on the indices: 0 to 4 are A's modules, 5 is the corner and 6 to 9 are B's.
    std::vector<zel::walled_module*> chain; // a1 .. a5, the corner, b1 .. b4
    zel::side_light_profile* profile = nullptr;

    // A hook for derived fixtures. SetUp calls it on the complete object, so an override takes
    // effect, and its statements go in with the seed data before start().
    virtual std::vector<std::string> extra_sql() const { return {}; }
    void SetUp() override
    {
        write_settings("[billing]\ninstallation_cost_percentage=5\n");
        provide_data(extra_sql());
        start();
        host.space = &space;
        line = find_interior_info("rundvik");
        ASSERT_NE(line, nullptr);
        // Gathered in the order of building: 0 to 4 are the left sides of A's modules, 5 to 8
        // those of B's.
        std::vector<zel::module_side*> sides;
        for (int i = 0; i < 2; ++i) {
            auto* interior = new lit_interior(&catalogue_translations);
            interior->set_interior_info(line);
            interior->set_size(vector3<int>(40000, 23490, 6000));
            ASSERT_TRUE(space.add_object(interior));
            // Five modules and four, with the corner between them, make ten. The first one stays
            // unlit, which leaves the nine lit ones the tests count.
            const int count = i == 0 ? 5 : 4;
            for (int j = 0; j < count; ++j) {
                auto* m = new lit_module(&catalogue_translations);
                m->set_interior_info(line);
                // The step of 8220 is a module of 8000 plus a side of 220, and the leading 220
                // leaves room for the first side. With j = 2 the module starts at 16660.
                m->set_position(vector3<int>(220 + j * 8220, 0, 0));
                m->set_size(vector3<int>(8000, 23490, 6000));
                interior->insert_module(m, m->get_position().x);
                auto* side = new zel::module_side(&catalogue_translations);
                side->set_interior_info(line);
                // The side becomes a child of the cabinet, while the module only refers to it.
                // That is why the corner can refer to the same side further down.
                ASSERT_TRUE(interior->add_child_object(side));
                side->set_size(vector3<int>(220, 23490, 6000));
                m->set_left_side(side);
                sides.push_back(side);
                chain.push_back(m);
            }
            // Pushed after A's modules and before B's, so that the order of the vector is the
            // order of the chain.
            if (i == 0) {
                auto* corner = new zel::Rundvik_corner_module(&catalogue_translations);
                corner->set_interior_info(line);
                // The corner stands in the space itself, beside the cabinets and not inside one,
                // so it can be an order object in its own right.
                ASSERT_TRUE(space.add_object(corner));
                corner->set_size(vector3<int>(10820, 23490, 10820));
                chain.push_back(corner);
            }
        }
        // Links each pair both ways, (0, 1) up to (8, 9). The first module keeps no left neighbour
        // and the last no right one, which gives the chain its two ends.
        for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
            chain[k]->set_right_module(chain[k + 1]);
            chain[k + 1]->set_left_module(chain[k]);
        }
        // The corner joins the last side of A and the first side of B.
        chain[5]->set_left_side(sides[4]);
        chain[5]->set_right_side(sides[5]);
        // Every module but A's first carries a side light set.
        for (std::size_t k = 1; k < chain.size(); ++k) {
            auto* set = new zel::side_light_set(&catalogue_translations);
            set->set_interior_info(line);
            ASSERT_TRUE(chain[k]->add_child_object(set)) << k;
        }
        profile = new zel::side_light_profile(&catalogue_translations);
        profile->set_interior_info(line);
        // sides[1] is the left side of chain[1], the first lit module, so the profile sits where
        // the run begins. Light temperature 2 is printed as "Warm light".
        ASSERT_TRUE(sides[1]->add_child_object(profile));
        profile->set_light_temp(2);
    }
    void TearDown() override
    {
        // Cleared before the base teardown, because the space is a member of this fixture and the
        // host must not keep a pointer to it.
        host.space = nullptr;
        catalogue::TearDown();
    }
    std::string order_text() { return qrvtest::order_document_text(); }
};

// Nine lit modules in one run over A, the corner and B: a pack of 7 and one
// of 2, each naming the three cabinets, at the seed's price of the profile
// (SLP-STD, 64).
TEST_F(lighting_order, a_lit_chain_through_a_corner_module_is_one_run_in_packs_of_seven)
{
    const std::string text = order_text();
    const std::size_t section = text.find("title: Lighting\n");
    ASSERT_NE(section, std::string::npos) << text;
    // Searched from the section's start, so the text cut out runs from the title to the transport
    // table. A surplus line anywhere between them fails the comparison.
    const std::size_t end = text.find("table noheader\n |||||Transport cost", section);
    ASSERT_NE(end, std::string::npos) << text;
    const std::string where = " - Cabinet A / corner cabinet A-B / Cabinet B";
    // Nine elements split into 7 and 2. Each pack is one article at 64.00 whatever its number of
    // elements, so the subtotal is 2 x 64.00 = 128.00. Both lines have colour Z003, which the
    // colour table lists once.
    EXPECT_EQ(text.substr(section, end - section),
              "title: Lighting\n"
              "line:  \n"
              "table\n"
              " |4.|   1 |SLP-STD|V002|Side lighting with motion sensor (Warm light)  (7 elements)" + where +
                  "|Z003||    64.00|    64.00|\n"
              " |5.|   1 |SLP-STD|V002|Side lighting with motion sensor (Warm light)  (2 elements)" + where +
                  "|Z003||    64.00|    64.00|\n"
              " |||||||||__________________|\n"
              " |||||Subtotal||||   128.00|\n"
              "line:  \n"
              "table noheader\n"
              "  text2: Colours\n"
              " |Z003|Natural aluminium|||\n"
              "line:  \n");
    // Printing must not write 7 or 2 into the profile, which belongs to the design and would
    // otherwise carry the order's counts afterwards.
    EXPECT_EQ(profile->get_side_light_set_count(), 0) << "the pack counts are the order's own";
}

// A catalogue without the profile's rule: the packs are on request, and the total says so.
struct lighting_order_without_profile_rule : lighting_order
{
    std::vector<std::string> extra_sql() const override
    {
        // Without a master code for this type the profile gets neither article code nor price. The
        // rest of the seed stays as it was.
        return {"DELETE FROM \"MasterCodes\" WHERE \"ObjectTypeID\" = 'qrv_side_light_profile';"};
    }
};

TEST_F(lighting_order_without_profile_rule, the_packs_are_on_request_and_the_total_says_so)
{
    const std::string text = order_text();
    const std::string where = " - Cabinet A / corner cabinet A-B / Cabinet B";
    // The code column is empty, but the split, the cabinet names and the colour are unchanged:
    // only the pricing depends on the rule.
    EXPECT_NE(text.find(" |4.|   1 ||V002|Side lighting with motion sensor (Warm light)  (7 elements)" + where +
                        "|Z003||on request|on request|\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Total in Euro including VAT (21%)||||on request|"), std::string::npos) << text;
}

TEST_F(lighting_order, runs_are_priced_in_packs_of_at_most_seven_elements)
{
    const struct
    {
        // The cases lie around the limit: 7 still fits one pack, 8 opens a second with a single
        // element, and 14 gives two full packs without an empty third.
        std::size_t modules;
        std::vector<int> packs;
    } cases[] = {{1, {1}}, {7, {7}}, {8, {7, 1}}, {14, {7, 7}}, {15, {7, 7, 1}}};
    for (const auto& c : cases) {
        // The run starts at A's second module, whose left side holds the profile.
        std::vector<zel::walled_module*> run;
        for (std::size_t k = 0; k < c.modules; ++k) {
            // Steps through indices 1 to 9 and starts over, skipping the unlit chain[0]. With 15
            // modules, k = 9 comes back to chain[1], so a run may hold a module twice; the packs
            // follow the length of the list.
            run.push_back(chain[1 + k % (chain.size() - 1)]);
        }
        dr_document_builder builder;
        // A new tree for each case, so that the child count covers this case's packs alone.
        const refcount_ptr<printer::article_entry_tree_builder> tree = printer::make_section_tree();
        printer::add_side_light_set_lines(builder, tree, run);
        ASSERT_EQ(tree->get_root()->get_child_count(), static_cast<int>(c.packs.size())) << c.modules;
        for (std::size_t p = 0; p < c.packs.size(); ++p) {
            // Child p must be pack p: full packs come first and the remainder last.
            EXPECT_NE(tree->get_root()->get_child(static_cast<int>(p))->get_description().find(
                          "(" + std::to_string(c.packs[p]) + " elements)"),
                      std::string::npos)
                << c.modules << " modules, pack " << p;
        }
    }
}

TEST_F(lighting_order, a_chain_is_walked_once_whichever_cabinet_comes_first_and_an_unlit_module_ends_a_run)
{
    // B's second module loses its light set: A's four, the corner and B's
    // first are one run (6), B's last two another (2).
    for (zel::side_light_set* set : zel::find_descendants<zel::side_light_set>(chain[7])) {
        // Index 7 goes dark, so the lit modules fall into 1 to 6, which are six, and 8 and 9,
        // which are two.
        chain[7]->delete_child(set);
    }
    ASSERT_TRUE(zel::find_descendants<zel::side_light_set>(chain[7]).empty());
    auto* second = new zel::side_light_profile(&catalogue_translations);
    second->set_interior_info(line);
    // The second run needs a profile of its own on the left side of its first module, chain[8].
    // Its temperature 1, "Cold light", tells the two runs apart in the text.
    ASSERT_TRUE(chain[8]->get_left_side()->add_child_object(second));
    second->set_light_temp(1);
    zel::object* a = chain[0]->get_parent();
    zel::object* b = chain[6]->get_parent();
    dr_document_builder builder;
    builder.refresh_object_lists();
    // Set by hand after the refresh, with B first and A last, the reverse of the chain.
    builder.order_objects = {b, chain[5], a};
    const refcount_ptr<printer::document> d(new printer::document);
    printer::add_lighting_section(builder, d);
    ASSERT_EQ(builder.section_trees.size(), 1u);
    const refcount_ptr<printer::article_entry> root = builder.section_trees[0]->get_root();
    std::vector<std::string> lines;
    for (int i = 0; i < root->get_child_count(); ++i) {
        const std::string description = root->get_child(i)->get_description();
        // Keeps the pack lines alone, so other children of the root do not disturb the count.
        if (description.find("elements") != std::string::npos) {
            lines.push_back(description);
        }
    }
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    // The names still run from A to B although the list began with B: the direction comes from the
    // chain, not from the order objects.
    EXPECT_NE(lines[0].find("(6 elements) - Cabinet A / corner cabinet A-B / Cabinet B"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("(Cold light)  (2 elements) - Cabinet B"), std::string::npos) << lines[1];
}

TEST_F(lighting_order, a_design_without_side_lights_gets_no_lighting_section)
{
    // Only the light sets go; the profile stays on its side. A profile without lit modules must
    // therefore not bring up the section.
    for (zel::walled_module* m : chain) {
        for (zel::side_light_set* set : zel::find_descendants<zel::side_light_set>(m)) {
            m->delete_child(set);
        }
    }
    const std::string text = order_text();
    EXPECT_EQ(text.find("Lighting"), std::string::npos) << text;
}

} // namespace catalogue_order_lighting_test
} // namespace qrvtest
