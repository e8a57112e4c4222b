// A session with the kinds of variable drawer, headless: a room of four
// walls, a walled interior of three Rundvik modules along the back wall; the
// block fills the first module with six drawers, a double drawer set and a
// pull shelf carrying a shoe rack go into the second beside a blende, a trouser rack into
// the third, and two of the block's drawers get inserts; the design is
// checked, saved, read back and saved again byte for byte, and the order
// texts of every part are listed.
#include "drawer_fixture.h"

#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/drawer_block.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/model/find_descendants.h"

#include <memory>
#include <string>
#include <vector>

namespace catalogue_drawers_kinds_scenario_test {

using namespace drawer_test_support;

class drawer_kinds_session : public drawers_test
{
public:
    void SetUp() override
    {
        drawers_test::SetUp();
        auto& factory = zel::get_object_factory();
        factory[zel::qrv_double_vardrawer_set] = [] { return new zel::double_vardrawer_set(nullptr); };
        factory[zel::qrv_variable_size_pullshelf] = [] { return new zel::variable_size_pullshelf(nullptr); };
        factory[zel::qrv_pants_drawer_rack] = [] { return new zel::pants_drawer_rack(nullptr); };
        factory[zel::qrv_vardrawer_inlay] = [] { return new zel::vardrawer_inlay(nullptr); };
        factory[zel::qrv_anti_slip_mat] = [] { return new zel::anti_slip_mat(nullptr); };
        factory[zel::qrv_drawer_variable_section_divider] = [] {
            return new zel::drawer_variable_section_divider(nullptr);
        };
        factory[zel::qrv_grip_3160] = [] { return new zel::grip_3160(nullptr); };
        factory[zel::qrv_double_vardrawer_set_blende] = [] { return new zel::double_vardrawer_set_blende(nullptr); };
        factory[zel::qrv_shoe_rack] = [] { return new zel::shoe_rack(nullptr); };
        colour_in("COL_A003_WIT", {"MELAMINE_ALL"});
        colour_in("ALU", {"ALU_AND_POWDER_COLORS"});
    }
    void TearDown() override
    {
        for (const char* key : {zel::qrv_double_vardrawer_set, zel::qrv_variable_size_pullshelf,
                                zel::qrv_pants_drawer_rack, zel::qrv_vardrawer_inlay, zel::qrv_anti_slip_mat,
                                zel::qrv_drawer_variable_section_divider, zel::qrv_grip_3160, zel::qrv_shoe_rack,
                                zel::qrv_double_vardrawer_set_blende}) {
            zel::get_object_factory().erase(key);
        }
        drawers_test::TearDown();
    }
};

TEST_F(drawer_kinds_session, kinds_placed_checked_saved_read_back_and_listed)
{
    drawer_run* run = add_run();
    const std::vector<drawer_module*> modules = modules_of(run);
    ASSERT_EQ(modules.size(), 3u);

    // The block fills the first module up to the lower drawer level.
    auto* block = new zel::variable_size_drawer_block(nullptr);
    block->set_drawer_height(rundvik->get_drawer_min_height(false));
    ASSERT_EQ(click(block, modules[0], {4000, 7000, 0}), block);
    EXPECT_TRUE(block->is_marked_for_delete());
    space->delete_marked_objects();
    std::vector<variable_size_drawer*> block_drawers = zel::find_descendants<variable_size_drawer>(modules[0]);
    ASSERT_EQ(block_drawers.size(), 6u);

    // A double drawer set low in the second module, a pull shelf with a shoe
    // rack above it; a trouser rack in the third.
    auto* blende = click(new zel::double_vardrawer_set_blende(nullptr), modules[1], {100, 1000, 100});
    ASSERT_NE(blende, nullptr);
    auto* set = click(new zel::double_vardrawer_set(nullptr), modules[1], {3000, 1000, 100});
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->get_position().x, blende->get_width()) << "the set ends at its blende";
    // A wood of the line's interior colours, which set, blende and pull shelf take.
    test_colours::in_groups(wood, {rundvik->get_allowed_colors_key(), "RUNDVIK_INTERIOR_ALL"});
    ASSERT_TRUE(set->set_color(wood));
    EXPECT_EQ(blende->get_color(), wood) << "the blende beside the set follows";
    set->add_default_grip();
    EXPECT_EQ(zel::find_descendants<zel::interior_grip>(set).size(), 2u);
    auto* shelf = new zel::variable_size_pullshelf(nullptr);
    shelf->set_variant(3);
    ASSERT_EQ(click(shelf, modules[1], {100, 9000, 100}), shelf);
    ASSERT_NE(click(new zel::shoe_rack(nullptr), shelf, {1000, 500, 0}), nullptr) << "the rack hangs in the shelf";
    auto* rack = click(new zel::pants_drawer_rack(nullptr), modules[2], {100, 2000, 100});
    ASSERT_NE(rack, nullptr);

    // Inserts in two of the block's drawers: a variable divider (with its
    // inlay) and a mat.
    ASSERT_NE(click(new zel::drawer_variable_section_divider(nullptr), block_drawers[0], {0, 0, 0}), nullptr);
    ASSERT_NE(click(new zel::anti_slip_mat(nullptr), block_drawers[1], {0, 0, 0}), nullptr);
    EXPECT_EQ(zel::find_descendants<zel::vardrawer_inlay>(block_drawers[0]).size(), 1u);

    space->calc_env_dependencies();
    for (object* part : std::vector<object*>{set, shelf, rack}) {
        EXPECT_EQ(space->find_object(part->get_id()), part) << "still in the design after the check";
        EXPECT_EQ(part->get_error_state(), 0) << part->get_id() << " " << part->get_error_msg_id();
    }

    // The order texts of every part the design lists.
    std::vector<std::string> texts;
    for (object* part : zel::find_descendants<object>(run)) {
        const std::string text = part->get_display_name();
        if (!text.empty() && dynamic_cast<zel::drawer*>(part)) {
            texts.push_back(text);
        }
    }
    const auto listed = [&texts](const std::string& start) {
        int n = 0;
        for (const std::string& t : texts) {
            n += t.rfind(start, 0) == 0 ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(listed("ODN_VARIABLE_SIZE_DRAWER, GT_INLAYING"), 6);
    EXPECT_EQ(listed("ODN_DOUBLE_DRAWER_SET"), 1);
    EXPECT_EQ(listed("ODN_PULLSHELF_OPEN_FRONT_78, GT_INLAYINGODN_SHOERACK_ADDON"), 1);
    EXPECT_EQ(listed("ODN_PANTS_RACK ("), 1);

    const std::string saved = text_of(*space);
    EXPECT_EQ(saved.find("qrv_variable_size_drawer_block"), std::string::npos) << "the block is gone";
    std::unique_ptr<zel::object_space> read = read_text(saved);
    // The first save still holds the room's walls (which this reader leaves
    // to the room) and the framework's passing flags; from the read design
    // on, every save is the same byte for byte.
    const std::string again = text_of(*read);
    EXPECT_EQ(text_of(*read_text(again)), again) << "read back and saved again byte for byte";
    for (const std::string& element : {std::string("<qrv_double_vardrawer_set>"),
                                       std::string("<qrv_double_vardrawer_set_blende>"),
                                       std::string("<qrv_variable_size_pullshelf>"),
                                       std::string("<qrv_pants_drawer_rack>"),
                                       std::string("<qrv_drawer_variable_section_divider>")}) {
        const auto part_of = [&element](const std::string& text) {
            const std::size_t at = text.find(element);
            const std::string end = "</" + element.substr(1);
            return at == std::string::npos ? std::string() : text.substr(at, text.find(end, at) - at);
        };
        EXPECT_FALSE(part_of(saved).empty()) << element;
        EXPECT_EQ(part_of(again), part_of(saved)) << element << " reads back as saved";
    }
    auto* back_shelf = dynamic_cast<zel::variable_size_pullshelf*>(read->find_object(shelf->get_id()));
    ASSERT_NE(back_shelf, nullptr);
    EXPECT_EQ(back_shelf->get_variant(), 3);
    EXPECT_EQ(zel::find_descendants<zel::shoe_rack>(back_shelf).size(), 1u);
    auto* back_set = dynamic_cast<zel::double_vardrawer_set*>(read->find_object(set->get_id()));
    ASSERT_NE(back_set, nullptr);
    EXPECT_EQ(zel::find_descendants<zel::interior_grip>(back_set).size(), 2u);
    EXPECT_NE(read->find_object(rack->get_id()), nullptr);
}

} // namespace catalogue_drawers_kinds_scenario_test
