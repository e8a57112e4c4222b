// The Dalent pull-out wardrobe deluxe and the wide and narrow trouser racks
// deluxe on the started seed catalogue: the wardrobe's two sizes and depth
// position by its module's depth, the racks' rods and spine, the texts and
// group code, and the parts read back from a design. The Servetto shoe rack
// 8403, tie rack 8405 and trouser holder 8411 in a Dalent module: the shoe
// rack's width by the free span and its place on a raster level, the bars
// and rods laid from the mounted side, the kept colour, the order article.
#include "../catalogue_fixture.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/lines/dalent/dalent_racks.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/turning_doors/dalent_door.h"
#include "../doors/design_text.h"
#include "../room_walls.h"
#include "../stored_designs.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/order/dr_document_builder.h"
#include "modelbase/printer/document.h"
#include "../order/order_document_support.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/version.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>

namespace qrvtest {
namespace catalogue_dalent_racks_test {

// The text of the design read from `saved`, checked and saved again.
std::string read_back_text(const std::string& saved)
{
    xml::tag element;
    element.parse(saved, xml::ignore_whitespace_between_elements);
    zel::object_space read(&catalogue_translations);
    read.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    read.calc_env_dependencies();
    return design_text::text_of(read);
}

struct dalent_racks : catalogue
{
    std::unique_ptr<zel::object_space> space;
    void SetUp() override
    {
        provide_data({});
        start();
        space = std::make_unique<zel::object_space>(&catalogue_translations);
        host.space = space.get();
    }
    void TearDown() override
    {
        host.space = nullptr;
        space.reset();
        catalogue::TearDown();
    }
};

// In a module 4999 deep the wardrobe is 3190 deep and stands 1809 from the
// back; from 5000 deep it is 5000 deep at 0; a module 3000 deep is refused.
TEST_F(dalent_racks, the_pullout_wardrobe_takes_its_depth_from_the_module)
{
    const struct
    {
        int module_depth;
        bool fits;
        int depth;
        int z;
    } rows[] = {{4999, true, 3190, 1809}, {5000, true, 5000, 0}, {7000, true, 5000, 2000}, {3000, false, 3190, -1}};
    for (const auto& r : rows) {
        zel::gandor_module m(&catalogue_translations);
        m.set_size(vector3<int>(8170, 22890, r.module_depth));
        zel::pullout_wardrobe_deluxe_dalent w(&catalogue_translations);
        vector3<int> size;
        EXPECT_EQ(w.adapt_placing_size(&w, size, &m), r.fits) << r.module_depth;
        EXPECT_EQ(size, vector3<int>(500, 1700, r.depth)) << r.module_depth;
        if (r.z >= 0) {
            vector3<int> position(1000, 20000, 0);
            w.adapt_placing_position(&w, position, &m);
            EXPECT_EQ(position.z, r.z) << r.module_depth;
        }
    }
    zel::pullout_wardrobe_deluxe_dalent w(&catalogue_translations);
    for (const auto& [asked, depth] : {std::pair{4999, 3190}, std::pair{5000, 5000}, std::pair{100, 3190}}) {
        vector3<int> size(0, 0, asked);
        EXPECT_TRUE(w.adapt_size(size));
        EXPECT_EQ(size, vector3<int>(500, 1700, depth)) << asked;
    }
    EXPECT_EQ(w.get_display_name(), "Pull-out wardrobe deluxe");
    EXPECT_EQ(w.get_qtx_group_code(), "I155");
    EXPECT_EQ(w.get_mounting_box().get_size(), vector3<double>(500, 200, 3190 - 300));
    EXPECT_EQ(w.get_rod_loop().polygon_size(), 7u);
    EXPECT_EQ(w.get_rod_loop().path_size(), 15u);
    EXPECT_EQ(w.get_hanger().path_size(), 9u);
}

// With the fixed depth 4550 the pitch is 592: rods at z 50, 642 … 4194; the
// wide rack has two rows of rods half its width long about its middle, the
// narrow one a row as long as it is wide.
TEST_F(dalent_racks, the_trouser_racks_lay_eight_rods_a_row)
{
    const int expected_z[] = {50, 642, 1234, 1826, 2418, 3010, 3602, 4194};
    zel::shelf_pants_rack_wide_8450 wide(&catalogue_translations);
    zel::shelf_pants_rack_small_8451 narrow(&catalogue_translations);
    EXPECT_EQ(wide.get_size(), vector3<int>(6410, 6150, 4550));
    EXPECT_EQ(narrow.get_size(), vector3<int>(3510, 6150, 4550));
    ASSERT_EQ(wide.get_rods().size(), 16u);
    ASSERT_EQ(narrow.get_rods().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(wide.get_rods()[i].get_position(), vector3<double>(6410 / 2 - 50, 6150 - 400, expected_z[i]));
        EXPECT_EQ(wide.get_rods()[i + 8].get_position(), vector3<double>(6410 / 2 + 50, 6150 - 400, expected_z[i]));
        EXPECT_EQ(narrow.get_rods()[i].get_position(), vector3<double>(3510, 6150 - 400, expected_z[i]));
    }
    EXPECT_EQ(wide.get_rods()[0].get_height(), 6410 / 2);
    EXPECT_EQ(narrow.get_rods()[0].get_height(), 3510);
    EXPECT_EQ(wide.get_spine().get_position(), vector3<double>(6410 / 2 - 100, 6150 - 500, 0));
    EXPECT_EQ(narrow.get_spine().get_position(), vector3<double>(3510 - 500, 6150 - 500, 0));
    EXPECT_EQ(wide.get_trousers()[2].get_position(), vector3<int>(6410 / 2 + 200, 210, 5 * 592 + 70));
    EXPECT_EQ(narrow.get_trousers()[1].get_position(), vector3<int>(3510 - 590, 210, 6 * 592 + 75));
    EXPECT_EQ(wide.get_display_name(), "Trouser rack deluxe, wide");
    EXPECT_EQ(narrow.get_display_name(), "Trouser rack deluxe, narrow");
    EXPECT_EQ(wide.get_qtx_group_code(), "I155");
    vector3<int> size(100, 100, 100);
    EXPECT_TRUE(narrow.adapt_size(size));
    EXPECT_EQ(size, vector3<int>(3510, 6150, 4550)) << "the fixed size";
}

// The registry makes each part from its type id, and a part written to a
// design reads back as the same class with its size.
TEST_F(dalent_racks, the_parts_are_made_from_their_type_ids)
{
    for (const char* id : {"qrv_pullout_wardrobe_deluxe_dalent", "qrv_shelf_pants_rack_wide_8450",
                           "qrv_shelf_pants_rack_small_8451", "qrv_shoe_rack_servetto_TAC_8403",
                           "qrv_tie_rack_servetto_8405", "qrv_pants_rack_servetto_8411"}) {
        std::unique_ptr<zel::object> o(zel::create_object(id));
        ASSERT_NE(o, nullptr) << id;
        EXPECT_EQ(o->class_id(), id);
        xml::tag element;
        o->write_to_xml(element);
        std::unique_ptr<zel::object> read(zel::create_object(id));
        read->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
        EXPECT_EQ(dynamic_cast<zel::sized_object&>(*read).get_size(), dynamic_cast<zel::sized_object&>(*o).get_size())
            << id;
    }
}

// The shoe rack takes the free span of its module at the pointer, 5100 to
// 9400 wide (a span outside is cut or widened and refused); it stands at the
// left end of the span, 2230 deep at the front less the line's inset, its
// lower edge one board below a raster level; a corner module refuses it.
TEST_F(dalent_racks, the_shoe_rack_takes_the_free_span_on_a_raster_level)
{
    const struct
    {
        int span;
        bool accepted;
        int width;
    } rows[] = {{9400, true, 9400}, {9410, false, 9400}, {5090, false, 5100}, {7000, true, 7000}, {5100, true, 5100}};
    for (const auto& r : rows) {
        zel::module_dalent_18mm m(&catalogue_translations);
        m.set_width(r.span + 360);
        m.set_internal_width(r.span);
        zel::shoe_rack_servetto_TAC_8403 rack(&catalogue_translations);
        vector3<int> size;
        EXPECT_EQ(rack.adapt_placing_size(&rack, size, &m), r.accepted) << r.span;
        EXPECT_EQ(size, vector3<int>(r.width, 1060, 2230)) << r.span;
    }
    zel::module_dalent_18mm m(&catalogue_translations);
    const interior_info* policy = m.get_interior_info();
    ASSERT_NE(policy, nullptr);
    const int board = policy->get_default_thickness(nullptr, nullptr);
    zel::shoe_rack_servetto_TAC_8403 rack(&catalogue_translations);
    vector3<int> position(2000, 9000, 0);
    ASSERT_TRUE(rack.adapt_placing_position(&rack, position, &m));
    EXPECT_EQ(position.x, 0) << "the span's left end";
    EXPECT_EQ(position.z, 4740 - 2230 - policy->get_front_inset());
    int level = 0;
    ASSERT_TRUE(policy->snap_part_position(position.y + board, level, 0, m.get_height(), &rack, 0));
    EXPECT_EQ(level, position.y + board) << "one board below a raster level";
    EXPECT_LE(std::abs(position.y - 9000), 1000) << position.y;
    // A module as shallow as the rack and its inset is too shallow.
    m.set_depth(2229 + policy->get_front_inset());
    vector3<int> shallow(2000, 9000, 0);
    EXPECT_FALSE(rack.adapt_placing_position(&rack, shallow, &m));
    zel::corner_module_dalent_18mm corner(&catalogue_translations);
    vector3<int> in_corner(2000, 9000, 0);
    EXPECT_FALSE(rack.adapt_placing_position(&rack, in_corner, &corner));
    vector3<int> asked(7000, 5, 5);
    EXPECT_TRUE(rack.adapt_size(asked));
    EXPECT_EQ(asked, vector3<int>(7000, 1060, 2230)) << "the width kept";
}

// In its module the shoe rack lays its two side profiles at both ends and
// its two bars, 200 shorter than it is wide, between them; placed it takes
// the module's policy; any colour becomes the tie-rack colour.
TEST_F(dalent_racks, the_shoe_rack_lays_its_profiles_and_bars_in_its_module)
{
    zel::module_dalent_18mm m(&catalogue_translations);
    auto* rack = new zel::shoe_rack_servetto_TAC_8403(&catalogue_translations);
    ASSERT_TRUE(m.add_object(rack));
    rack->place(vector3<int>(0, 5000, 2000), vector3<int>(7000, 1060, 2230));
    EXPECT_EQ(rack->get_interior_info(), m.get_interior_info());
    EXPECT_EQ(rack->get_size(), vector3<int>(7000, 1060, 2230));
    EXPECT_EQ(rack->get_profiles()[0].get_position(), vector3<double>(0, 0, 0));
    EXPECT_EQ(rack->get_profiles()[1].get_position(), vector3<double>(7000 - 100, 0, 0));
    const std::vector<vector3<double>>& outline = rack->get_profiles()[0].get_points();
    ASSERT_EQ(outline.size(), 13u);
    EXPECT_EQ(outline.front(), vector3<double>(0, 600, 0)) << "the outline reversed";
    EXPECT_EQ(outline.back(), vector3<double>(0, 0, 0));
    EXPECT_EQ(outline[6], vector3<double>(0, 1060, 1050)) << "(H, 1050), the middle point";
    EXPECT_EQ(outline[7], vector3<double>(0, 1060, 2230 - 1050)) << "(H, D - 1050) after it";
    EXPECT_EQ(rack->get_profiles()[0].get_extrusion(), vector3<double>(100, 0, 0));
    EXPECT_EQ(rack->get_bars()[0].get_height(), 6800);
    EXPECT_EQ(rack->get_bars()[0].get_position(), vector3<double>(100, 1060 - 50, 2230 / 2));
    EXPECT_EQ(rack->get_bars()[1].get_position(), vector3<double>(100, 50, 2230 - 50));
    ASSERT_TRUE(zel::find_color("COL_A003_WIT"));
    EXPECT_TRUE(rack->set_color(zel::find_color("COL_A003_WIT"))) << "replaced, never refused";
    ASSERT_TRUE(zel::get_default_color("qrv_tie_rack"));
    ASSERT_TRUE(rack->get_color());
    EXPECT_EQ(rack->get_color()->get_id(), zel::get_default_color("qrv_tie_rack")->get_id());
    EXPECT_EQ(rack->get_display_name(), "Servetto shoe rack 8403");
    EXPECT_EQ(rack->get_qtx_group_code(), "I155");
}

// The tie rack's eight bars, 500 long (760 less the mount of 210 and 50),
// stand 707 apart from z 50 ((5050 - 100) / 7); the trouser holder's four
// rods 630 apart along x ((2200 - 210 - 100) / 3) between its bars; both
// from the side they hang on, 110 further off it with the thickener.
TEST_F(dalent_racks, the_servetto_pullouts_lay_their_bars_from_the_mounted_side)
{
    const struct
    {
        const char* side;
        int x;
        bool thickener;
        int tie_bar_x;
        int holder_bar_x;
        int rods[4];
    } rows[] = {
        {"left", 0, false, 210, 210, {210, 840, 1470, 2100}},
        {"right", 4620 - 2200, false, 760 - 210 - 500, 0, {1990, 1360, 730, 100}},
        // 110 wider with the thickener: the pitch of the holder (2310 - 310) / 3 = 666.
        {"left, thickener", 0, true, 320, 320, {320, 986, 1652, 2318}},
    };
    for (const auto& r : rows) {
        zel::module_dalent_18mm m(&catalogue_translations);
        m.set_internal_width(4620);
        auto* tie = new zel::tie_rack_servetto_8405(&catalogue_translations);
        auto* holder = new zel::pants_rack_servetto_8411(&catalogue_translations);
        ASSERT_TRUE(m.add_object(tie));
        ASSERT_TRUE(m.add_object(holder));
        for (zel::small_servetto_extendable* part : {static_cast<zel::small_servetto_extendable*>(tie),
                                                      static_cast<zel::small_servetto_extendable*>(holder)}) {
            vector3<int> size = part->get_default_size();
            size.x += r.thickener ? 110 : 0;
            const int x = r.x == 0 ? 0 : 4620 - size.x;
            part->place(vector3<int>(x, 8000, 0), size);
            if (r.thickener) {
                part->set_has_thickener(true);
                part->set_position(vector3<int>(0, 8000, 0));
            }
            // As the view rebuilds it before drawing.
            part->recalc_primitives();
            EXPECT_EQ(part->get_interior_info(), m.get_interior_info()) << r.side;
        }
        EXPECT_EQ(tie->get_size().y, 820);
        const auto& bars = tie->get_bars();
        EXPECT_EQ(bars[0].get_height(), 500) << r.side;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i].get_position(), vector3<double>(r.tie_bar_x, 820 / 2 + 50, 50 + 707 * i))
                << r.side << " bar " << i;
        }
        EXPECT_EQ(holder->get_bars()[0].get_size(), vector3<double>(2200 - 210, 200, 50));
        EXPECT_EQ(holder->get_bars()[0].get_position(), vector3<double>(r.holder_bar_x, 820 / 2 - 100, 5050 - 250))
            << r.side;
        EXPECT_EQ(holder->get_bars()[1].get_position(), vector3<double>(r.holder_bar_x, 820 / 2 - 100, 250))
            << r.side;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(holder->get_rods()[i].get_position(), vector3<double>(r.rods[i], 820 / 2 + 50, 250))
                << r.side << " rod " << i;
        }
        EXPECT_EQ(holder->get_rods()[0].get_height(), 5050 - 500);
    }
    zel::tie_rack_servetto_8405 tie(&catalogue_translations);
    zel::pants_rack_servetto_8411 holder(&catalogue_translations);
    EXPECT_EQ(tie.get_size(), vector3<int>(760, 820, 5050));
    EXPECT_EQ(holder.get_size(), vector3<int>(2200, 820, 5050));
    EXPECT_EQ(tie.get_display_name(), "Servetto tie rack 8405");
    EXPECT_EQ(holder.get_display_name(), "Servetto trouser holder");
    EXPECT_EQ(tie.get_qtx_group_code(), "I155");
    EXPECT_EQ(holder.get_qtx_group_code(), "I155");
    holder.set_color(zel::find_color("COL_A003_WIT"));
    ASSERT_TRUE(holder.get_color());
    EXPECT_EQ(holder.get_color()->get_id(), zel::get_default_color("qrv_tie_rack")->get_id());
    // A copy has bars of its own.
    std::unique_ptr<zel::object> copy(holder.clone());
    EXPECT_NE(&dynamic_cast<zel::pants_rack_servetto_8411&>(*copy).get_rods()[0], &holder.get_rods()[0]);
}

// A Dalent interior with the three Servetto parts in its first module is
// printed with one row for each: its code, its name and its seed price.
TEST_F(dalent_racks, the_servetto_parts_are_ordered_at_their_seed_prices)
{
    auto* interior = new zel::interior_dalent_18mm(&catalogue_translations);
    ASSERT_TRUE(space->add_object(interior));
    ASSERT_NE(interior->place(vector3<int>(0, 0, 0), vector3<int>(9240, 23490, 6000)), nullptr);
    ASSERT_FALSE(interior->get_modules().empty());
    zel::module* m = interior->get_modules().front();
    interior->set_color(zel::find_color("COL_A003_WIT"));
    auto* shoes = new zel::shoe_rack_servetto_TAC_8403(&catalogue_translations);
    auto* ties = new zel::tie_rack_servetto_8405(&catalogue_translations);
    auto* trousers = new zel::pants_rack_servetto_8411(&catalogue_translations);
    for (zel::interior_object* part : std::initializer_list<zel::interior_object*>{shoes, ties, trousers}) {
        ASSERT_TRUE(m->add_object(part)) << part->class_id();
    }
    shoes->place(vector3<int>(0, 2000, 1000), vector3<int>(5100, 1060, 2230));
    ties->place(vector3<int>(0, 12000, 0), ties->get_default_size());
    // The trouser holder on the module's other side.
    trousers->place(vector3<int>(m->get_width() - 2200, 15000, 0), trousers->get_default_size());
    space->calc_env_dependencies();

    printer::dr_document_builder builder;
    const refcount_ptr<printer::document> document = builder.create_document("ORDER");
    ASSERT_TRUE(document);
    const std::string text = document_text(*document);
    const struct
    {
        const char* code;
        const char* name;
        const char* price;
    } rows[] = {{"SV-SR-8403", "Servetto shoe rack 8403", "46.00"},
                {"SV-TR-8405", "Servetto tie rack 8405", "38.00"},
                {"SV-TH-8411", "Servetto trouser holder", "42.00"}};
    for (const auto& r : rows) {
        const std::size_t at = text.find(std::string("|") + r.code + "|");
        ASSERT_NE(at, std::string::npos) << r.code << "\n" << text;
        const std::size_t begin = text.rfind('\n', at) + 1;
        const std::string row = text.substr(begin, text.find('\n', at) - begin);
        EXPECT_NE(row.find(r.name), std::string::npos) << row;
        EXPECT_NE(row.find(r.price), std::string::npos) << row;
        EXPECT_EQ(text.find(std::string("|") + r.code + "|", at + 1), std::string::npos) << "one row: " << r.code;
    }
}

// The stored Gandor design (tests/fixtures/designs/gandor_room.xml) given
// the three Dalent parts that hang under a shelf, each placed as the placing
// tool places one (its position step, its size step against the module,
// then place): in the first module (967 mm wide, 510 deep) the pull-out
// wardrobe deluxe pointed at 150 mm and the narrow trouser rack at 600 mm
// under its top shelf (at 2364 mm); in the second the wide trouser rack at
// the middle under its shelf at 1193 mm. The wardrobe takes the large size
// (the module is 510 deep: 50 x 170 x 500 mm, at the back), the racks their
// fixed sizes; read back, the design writes the same text. Kept for the
// program's design fixture (tests/fixtures/designs/dalent_racks_room.xml).
TEST_F(dalent_racks, the_parts_hung_in_the_stored_gandor_design_read_back_as_saved)
{
    const std::string stored = stored_designs::object_space_text("gandor_room.xml");
    ASSERT_FALSE(stored.empty()) << "the fixture";
    // The room's walls are read by the program's room classes.
    zel::register_room_object_classes(&catalogue_translations);
    xml::tag parsed;
    parsed.parse(stored, xml::ignore_whitespace_between_elements);
    space->read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    space->calc_env_dependencies();
    for (const char* wall : {"W1", "W2", "W3", "W4"}) {
        EXPECT_NE(space->get_wall(wall), nullptr) << "the room's wall " << wall;
    }
    auto* first = dynamic_cast<zel::gandor_module*>(space->find_object("gandor_module_18"));
    auto* second = dynamic_cast<zel::gandor_module*>(space->find_object("gandor_module_21"));
    ASSERT_TRUE(first && second);
    const auto hang = [](zel::sized_object* part, zel::walled_module* m, vector3<int> at) {
        vector3<int> size;
        EXPECT_TRUE(part->adapt_placing_position(part, at, m)) << part->class_id();
        EXPECT_TRUE(part->adapt_placing_size(part, size, m)) << part->class_id();
        EXPECT_TRUE(m->add_object(part)) << part->class_id();
        part->place(at, size);
        return at;
    };
    auto* wardrobe = new zel::pullout_wardrobe_deluxe_dalent(&catalogue_translations);
    auto* narrow = new zel::shelf_pants_rack_small_8451(&catalogue_translations);
    auto* wide = new zel::shelf_pants_rack_wide_8450(&catalogue_translations);
    EXPECT_EQ(hang(wardrobe, first, {1500, 22000, 2500}), vector3<int>(1250, 23640 - 1700, 100));
    EXPECT_EQ(hang(narrow, first, {6000, 22000, 2500}), vector3<int>(6000 - 3510 / 2, 23640 - 6150, 5100 - 4550));
    EXPECT_EQ(hang(wide, second, {4835, 11000, 2500}), vector3<int>(4835 - 6410 / 2, 11930 - 6150, 5100 - 4550));
    space->calc_env_dependencies();
    for (const zel::sized_object* part : std::initializer_list<const zel::sized_object*>{wardrobe, narrow, wide}) {
        EXPECT_EQ(part->get_error_state(), 0) << part->class_id();
        EXPECT_FALSE(part->is_marked_for_delete()) << part->class_id();
    }
    const std::string saved = design_text::text_of(*space);
    std::ofstream(std::string(ZEL_BINARY_DIR) + "/dalent_racks_room_space.xml") << saved;
    EXPECT_EQ(read_back_text(saved), saved);
}

// A Dalent 18 mm run of 500 mm at the back wall, 300 mm from the left wall
// (one module 464 mm wide between its 18 mm sides), its module given a
// Dalent turning door drawn as the placing tool draws one: its position
// step 10 mm up at the opening's left, its size step pulled to 706 mm up,
// then place. The door takes the opening's width with the line's side
// overlaps (482 mm), stands 11 mm up and snaps to 704 mm, over the module's
// two lowest compartments; nothing of the run is in error; read back, the
// design writes the same text. Kept for the program's design fixture
// (tests/fixtures/designs/dalent_turning_door_room.xml).
TEST_F(dalent_racks, a_dalent_turning_door_drawn_on_a_dalent_module_reads_back_as_saved)
{
    zel::register_room_object_classes(&catalogue_translations);
    catalogue_rooms::add_room_walls(*space);
    catalogue_rooms::face_the_back_wall(*space);
    auto* interior = new zel::interior_dalent_18mm(&catalogue_translations);
    ASSERT_TRUE(space->add_object(interior));
    // One module between the two sides, as the frame asks for it.
    zel::module_info info = interior->get_module_info();
    info.set_width(5000 - 2 * 180);
    interior->set_module_info(info);
    ASSERT_NE(interior->place(vector3<int>(3000, 0, 0), vector3<int>(5000, 23490, 6000)), nullptr);
    space->calc_env_dependencies();
    ASSERT_EQ(interior->get_modules().size(), 1u);
    auto* m = dynamic_cast<zel::walled_module*>(interior->get_modules().front());
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->get_width(), 4640);
    auto* door = new zel::turning_door_dalent(&catalogue_translations);
    vector3<int> at(200, 100, m->get_depth());
    door->set_placement_step(0);
    EXPECT_TRUE(door->adapt_placing_position(door, at, m));
    door->set_position(at);
    door->set_placement_step(1);
    vector3<int> size(m->get_width() - 400, 7060, 0);
    EXPECT_TRUE(door->adapt_placing_size(door, size, m));
    EXPECT_EQ(at.y, 110);
    EXPECT_EQ(size.x, 4820);
    EXPECT_EQ(size.y, 7040);
    ASSERT_TRUE(m->add_object(door));
    door->place(at, size);
    space->calc_env_dependencies();
    EXPECT_FALSE(door->is_marked_for_delete());
    for (const zel::object* o : zel::find_descendants_const<zel::object>(interior)) {
        EXPECT_EQ(o->get_error_state(), 0) << o->class_id() << " " << o->get_id();
    }
    const std::string saved = design_text::text_of(*space);
    std::ofstream(std::string(ZEL_BINARY_DIR) + "/dalent_turning_door_room_space.xml") << saved;
    EXPECT_EQ(read_back_text(saved), saved);
}

} // namespace catalogue_dalent_racks_test
} // namespace qrvtest
