// The Dalent pull-out wardrobe deluxe and the wide and narrow trouser racks
// deluxe on the started seed catalogue: the wardrobe's two sizes and depth
// position by its module's depth, the racks' rods and spine, the texts and
// group code, and the parts read back from a design.
#include "../catalogue_fixture.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/lines/dalent_racks.h"
#include "catalogue/lines/gandor_line.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace qrvtest {
namespace catalogue_dalent_racks_test {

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
                           "qrv_shelf_pants_rack_small_8451"}) {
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

} // namespace catalogue_dalent_racks_test
} // namespace qrvtest
