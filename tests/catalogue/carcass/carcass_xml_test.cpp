// The carcass parts in design files: each class written and read back to the
// same text, the keys that matter, and what a damaged file gives.
#include "carcass_fixture.h"

#include "catalogue/interiors/walled_module.h"
#include "modelbase/objects/view_filter.h"
#include "support/log_capture.h"

#include <utility>

namespace catalogue_carcass_xml_test {

using carcass_test_support::carcass_test;
using zel::object;

class CarcassXml : public carcass_test
{
public:
    template <class T> T* find(const zel::object_space& s, const std::string& id)
    {
        return dynamic_cast<T*>(s.find_object(id));
    }
    static void replace(std::string& text, const std::string& from, const std::string& to)
    {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
};

TEST_F(CarcassXml, EveryPartComesBackAsItWasWritten)
{
    refcount_ptr<zel::color_group> steel_colors(new zel::color_group("TEST_STEEL"));
    steel_colors->add_color(colors["ALU"], 10);
    zel::get_color_group_repos()["TEST_STEEL"] = steel_colors;
    zel::add_default_color("TEST_STEEL_DEFAULT", colors["ALU"]);
    line.steel_shelf_group = "TEST_STEEL";
    line.steel_shelf_default = "TEST_STEEL_DEFAULT";
    zel::shelf* bottom = shelf_at(0, 2);
    ASSERT_TRUE(bottom->set_edge_band_type(300, 1));
    auto* sloped = child(module, new zel::sloped_shelf(&texts), {0, 19810, 0}, {10000, 190, 4740});
    auto* glass = child(module, new zel::glass_shelf(&texts), {0, 4910, 0}, {9000, 100, 4740});
    auto* steel = child(module, new zel::steel_shelf(&texts), {0, 8000, 0}, {9000, 300, 3900});
    zel::shelf* board = shelf_at(12000);
    auto* top = child(board, new zel::glass_shelf_top(&texts), {0, 190, 0}, {10000, 60, 4740});
    auto* inner = child(board, new zel::internal_support_bar(&texts), {0, 0, 0}, {10000, 190, 250});
    auto* bar = child(module, new zel::support_bar(&texts), {0, 11700, 2370}, {10000, 300, 250});
    auto* pull = new zel::pull_shelf(&texts);
    pull->set_pull_shelf_type(1);
    pull->set_board_thickness(380);
    pull->set_block_color(colors["WHITE"]);
    ASSERT_TRUE(module->add_child_object(pull));
    pull->set_position({0, 15000, 0});
    ASSERT_TRUE(pull->set_size({9000, 640, 4740}));
    auto* plinth = child(module, new zel::plinth(&texts), {0, 0, 4550}, {10000, 670, 190});

    const std::string text = text_of(*space);
    EXPECT_NE(text.find("<type>2</type>"), std::string::npos);
    EXPECT_NE(text.find("<edge_band_300>1</edge_band_300>"), std::string::npos);
    EXPECT_NE(text.find("<pull_shelf_type>1</pull_shelf_type>"), std::string::npos);
    EXPECT_NE(text.find("<block_color>WHITE</block_color>"), std::string::npos);
    EXPECT_NE(text.find("<tube_color>ALU</tube_color>"), std::string::npos);

    const std::unique_ptr<zel::object_space> back = read_text(text);
    auto* bottom_back = find<zel::shelf>(*back, bottom->get_id());
    ASSERT_NE(bottom_back, nullptr);
    EXPECT_EQ(bottom_back->get_shelf_type(), 2);
    EXPECT_EQ(bottom_back->get_edge_band_type(300), 1);
    EXPECT_EQ(bottom_back->get_interior_info(), &line);
    EXPECT_NE(find<zel::sloped_shelf>(*back, sloped->get_id()), nullptr);
    EXPECT_NE(find<zel::glass_shelf>(*back, glass->get_id()), nullptr);
    EXPECT_NE(find<zel::steel_shelf>(*back, steel->get_id()), nullptr);
    auto* top_back = find<zel::glass_shelf_top>(*back, top->get_id());
    ASSERT_NE(top_back, nullptr);
    EXPECT_EQ(top_back->get_parent()->get_id(), board->get_id());
    EXPECT_NE(find<zel::internal_support_bar>(*back, inner->get_id()), nullptr);
    EXPECT_NE(find<zel::support_bar>(*back, bar->get_id()), nullptr);
    auto* pull_back = find<zel::pull_shelf>(*back, pull->get_id());
    ASSERT_NE(pull_back, nullptr);
    EXPECT_EQ(pull_back->get_pull_shelf_type(), 1);
    EXPECT_EQ(pull_back->get_block_color(), colors["WHITE"]);
    EXPECT_EQ(pull_back->get_tube_color(), colors["ALU"]);
    EXPECT_EQ(pull_back->get_size(), vector3<int>(9000, 640, 4740));
    auto* plinth_back = find<zel::plinth>(*back, plinth->get_id());
    ASSERT_NE(plinth_back, nullptr);
    EXPECT_EQ(plinth_back->get_size(), vector3<int>(10000, 670, 190));

    // Reading marks the module's shelf depths for its next check; the mark
    // is the module's, not the parts'.
    find<object>(*back, module->get_id())->remove_flag("FLAG_RECALC_SHELF_DEPTHS");
    EXPECT_EQ(text_of(*back), text) << "a file read and written again is the same file";
}

// A pull-out shelf of a fixed board thickness keeps it through a save and an
// undo step, which reads the design back.
TEST_F(CarcassXml, APullOutShelfKeepsItsFixedThickness)
{
    auto* pull = new zel::pull_shelf(&texts);
    pull->set_board_thickness(380);
    ASSERT_TRUE(module->add_child_object(pull));
    ASSERT_TRUE(pull->set_size({9000, 380, 4740}));
    const std::string text = text_of(*space);
    EXPECT_NE(text.find("<board_thickness>380</board_thickness>"), std::string::npos);
    const std::unique_ptr<zel::object_space> back = read_text(text);
    auto* read = find<zel::pull_shelf>(*back, pull->get_id());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->get_fixed_board_thickness(), 380);
    EXPECT_EQ(read->get_board_thickness(read->get_parent()), 380);
    ASSERT_TRUE(read->set_size(read->get_size()));
    EXPECT_EQ(read->get_size().y, 380) << "a size edit after the reload keeps the 38 mm board";

    auto* plain = new zel::pull_shelf(&texts);
    ASSERT_TRUE(module->add_child_object(plain));
    EXPECT_EQ(text_of(*space).find("<board_thickness>0"), std::string::npos) << "the line's is not written";
}

TEST_F(CarcassXml, ADamagedDesignLoadsTheRestAndTellsWhatWasWrong)
{
    zel::shelf* s = shelf_at(5000, 1);
    auto* pull = new zel::pull_shelf(&texts);
    pull->set_board_thickness(220);
    ASSERT_TRUE(module->add_child_object(pull));
    auto* loose = new zel::plinth(&texts);
    space->add_object(loose);
    auto* outside = new zel::sloped_shelf(&texts);
    space->add_object(outside);
    std::string text = text_of(*space);
    replace(text, "<type>1</type>", "<type>9</type>");
    replace(text, "<board_thickness>220</board_thickness>", "<board_thickness>-5</board_thickness>");

    const zeltest::log_capture log;
    const std::unique_ptr<zel::object_space> back = read_text(text);
    auto* s_back = find<zel::shelf>(*back, s->get_id());
    ASSERT_NE(s_back, nullptr);
    EXPECT_EQ(s_back->get_shelf_type(), 0) << "an unknown type is the plain shelf";
    EXPECT_TRUE(log.contains(1, "key type")) << "the shelf's key is named";
    auto* pull_back = find<zel::pull_shelf>(*back, pull->get_id());
    ASSERT_NE(pull_back, nullptr);
    EXPECT_EQ(pull_back->get_fixed_board_thickness(), 0) << "the line's thickness";
    EXPECT_TRUE(log.contains(1, "key board_thickness"));
    ASSERT_NE(find<zel::plinth>(*back, loose->get_id()), nullptr) << "kept where it stands";
    EXPECT_TRUE(log.contains(1, "the plinth " + loose->get_id() + " stands in no walled module"));
    ASSERT_NE(find<zel::sloped_shelf>(*back, outside->get_id()), nullptr);
    EXPECT_TRUE(log.contains(1, "the sloped shelf " + outside->get_id() + " stands in no walled module"));
    EXPECT_NE(find<carcass_test_support::carcass_module>(*back, module->get_id()), nullptr);
}

TEST_F(CarcassXml, ASlopedShelfThatNoSlopeTakesIsRemovedAndTold)
{
    auto* sloped = child(module, new zel::sloped_shelf(&texts), {0, 19810, 0}, {10000, 190, 4740});
    const std::string id = sloped->get_id();
    const zeltest::log_capture log;
    module->update_sloped_shelf();
    EXPECT_TRUE(sloped->is_marked_for_delete());
    EXPECT_TRUE(log.contains(1, "The sloped shelf " + id + " of the module " + module->get_id() +
                                    " follows no slope of the module"));
    EXPECT_EQ(log.count("The sloped shelf " + id), 1);
    module->update_sloped_shelf();
    EXPECT_EQ(log.count("The sloped shelf " + id), 1) << "told once";
}

TEST_F(CarcassXml, AMissingDefaultColourAndAMissingMasterCodeAreTold)
{
    zel::remove_default_color("qrv_glass_shelf");
    const zeltest::log_capture log;
    zel::glass_shelf glass(&texts);
    EXPECT_NE(glass.get_error_state() & zel::ERROR_STATE_DEFAULT_COLOR, 0);
    EXPECT_TRUE(glass.get_color());
    EXPECT_TRUE(log.contains(1, "default colour qrv_glass_shelf missing"));
    zel::shelf s(&texts);
    EXPECT_EQ(s.get_article_code(), "");
    EXPECT_TRUE(log.contains(1, "The catalogue has no master code for qrv_shelf"));
}

} // namespace catalogue_carcass_xml_test

namespace catalogue_carcass_xml_test {

// The part's faces (no drawing lines), and how many of them are drawn in the colour.
std::pair<std::size_t, std::size_t> faces_in(zel::object& part, const zel::object_color& colour)
{
    std::size_t faces = 0;
    std::size_t in_colour = 0;
    part.get_primitives();
    for (const zel::object::published_primitive& p : part.get_published_primitives()) {
        if ((p.category & zel::CATEGORY_LINES) != 0) {
            continue;
        }
        ++faces;
        in_colour += p.primitive->get_brush().get_color() == colour.get_draw_color() ? 1 : 0;
    }
    return {faces, in_colour};
}

// A shelf or plinth read from a design (opened, or an undo step) is drawn in
// its saved colour, not in the one its constructor gave it.
TEST_F(CarcassXml, AShelfOrPlinthReadBackIsDrawnInItsSavedColour)
{
    zel::object* parts[] = {shelf_at(12000), child(module, new zel::plinth(&texts), {0, 0, 4550}, {10000, 670, 190})};
    for (zel::object* part : parts) {
        ASSERT_TRUE(part->set_color(oak)) << part->class_id();
    }
    ASSERT_NE(zel::shelf(&texts).get_color().get(), oak.get()) << "the fixture's default is another colour";
    const std::unique_ptr<zel::object_space> back = read_text(text_of(*space));
    for (zel::object* part : parts) {
        zel::object* read = back->find_object(part->get_id());
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->get_color().get(), oak.get());
        const auto [faces, in_oak] = faces_in(*read, *oak);
        ASSERT_GT(faces, 0u) << part->class_id();
        EXPECT_EQ(in_oak, faces) << part->class_id() << ": every face in the saved colour";
    }
}

} // namespace catalogue_carcass_xml_test

namespace catalogue_carcass_xml_test {

// A back panel read from a design is drawn in its saved colour, not in the
// wood its constructor gives it.
TEST_F(CarcassXml, ABackPanelReadBackIsDrawnInItsSavedColour)
{
    zel::get_object_factory()["qrv_backpanel"] = [this] { return new zel::backpanel(&texts); };
    filed.push_back("qrv_backpanel");
    zel::object* panel = child(module, new zel::backpanel(&texts), {0, 0, 0}, {10000, 20000, 80});
    ASSERT_TRUE(panel->set_color(oak));
    const std::unique_ptr<zel::object_space> back = read_text(text_of(*space));
    zel::object* read = back->find_object(panel->get_id());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->get_color().get(), oak.get());
    const auto [faces, in_oak] = faces_in(*read, *oak);
    ASSERT_GT(faces, 0u);
    EXPECT_EQ(in_oak, faces) << "every face in the saved colour";
}

} // namespace catalogue_carcass_xml_test
