// The commodes in the order document on the started seed catalogue: a Pellam
// commode's information table (colour, total and corpus depth, height), its
// corpus line with the top-plate charge by the top's thickness, its top and
// glass plates; a Dalent commode's block with its own line.
#include "../catalogue_fixture.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/interior_lines.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "order_document_support.h"

#include <string>

namespace qrvtest {
namespace catalogue_order_commodes_test {

using printer::dr_document_builder;

struct commodes_order : catalogue
{
    zel::object_space space{nullptr};

    void SetUp() override
    {
        provide_data();
        start();
        host.space = &space;
        space.set_height(25000);
    }
    void TearDown() override
    {
        host.space = nullptr;
        catalogue::TearDown();
    }
    std::string order_text() { return qrvtest::order_document_text(); }
    // The interiors section's rows from the commode's information table to its subtotal.
    std::string commode_block()
    {
        const std::string text = order_text();
        const std::size_t from = text.find("title: Interiors");
        const std::size_t to = text.find("Subtotal", from);
        return from == std::string::npos || to == std::string::npos ? text : text.substr(from, to - from);
    }
    template <class C> C* placed(const vector3<int>& at, const vector3<int>& size)
    {
        auto* c = new C(&catalogue_translations);
        EXPECT_TRUE(space.add_object(c));
        EXPECT_TRUE(c->place(at, size));
        return c;
    }
};

// 900 x 700 x 500 on legs, white, a 22 mm top plate: the corpus is 10 mm
// shallower than the commode (no fronts yet); the top of 22 mm is charged
// on a line of the commode's own (its group code and colour, its width).
TEST_F(commodes_order, a_pellam_commode_is_listed_as_its_corpus_with_the_charge_of_its_top_plate)
{
    auto* commode = placed<zel::pellam_commode_interior>({0, 0, 0}, {9000, 7000, 5000});
    ASSERT_NE(commode, nullptr);
    EXPECT_EQ(commode_block(), R"(title: Interiors
line:  
table noheader
  text2: Pellam closed commode - Height: 3.5 A
 |Commode colour|A003|Commode total depth|500 mm (corpus: 490 mm)|
 |Commode total height|722 mm|||
line:  
table
 |1.A|   1 |PC-CORPUS|S010|Corpus|| 900  x  700  x  490 |   189.00|   189.00|
 |2.A|   1 |PC-TOPX-22|S010|Extra charge: top plate 22mm|A003| 900 |    24.00|    24.00|
 |3.A|   1 |PC-TOP||Pellam top plate|| 900  x   22  x  500 |||
 |||||||||__________________|
 |||||)");
    EXPECT_FALSE(log.contains(1, "No article rule")) << log.text();
}

TEST_F(commodes_order, the_top_plate_charge_follows_the_thickness_and_a_12mm_top_has_none)
{
    auto* commode = placed<zel::pellam_commode_interior>({0, 0, 0}, {9000, 7000, 5000});
    ASSERT_NE(commode, nullptr);
    const struct
    {
        int thickness;
        const char* charge; // the charge line's code, description and price; "" for none
    } cases[] = {
        {120, ""},
        {130, "PC-TOPX-22|S010|Extra charge: top plate 13mm|A003| 900 |    24.00"},
        {220, "PC-TOPX-22|S010|Extra charge: top plate 22mm|A003| 900 |    24.00"},
        {380, "PC-TOPX-38|S010|Extra charge: top plate 38mm|A003| 900 |    39.00"},
        {0, ""},
    };
    for (const auto& c : cases) {
        commode->set_top_thickness(c.thickness);
        const std::string block = commode_block();
        if (*c.charge) {
            EXPECT_NE(block.find(c.charge), std::string::npos) << c.thickness << "\n" << block;
        } else {
            EXPECT_EQ(block.find("Extra charge"), std::string::npos) << c.thickness << "\n" << block;
        }
    }
    EXPECT_NE(commode_block().find("Pellam open commode"), std::string::npos) << "without top plate";
}

TEST_F(commodes_order, a_glass_plate_on_the_top_is_listed_with_its_price)
{
    auto* commode = placed<zel::pellam_commode_interior>({0, 0, 0}, {9000, 7000, 5000});
    auto* plate = commode->get_first_top_plate();
    ASSERT_NE(plate, nullptr);
    auto* glass = new zel::pellam_commode_glass_plate(&catalogue_translations);
    plate->add_object(glass);
    vector3<int> size = glass->get_size();
    glass->adapt_placing_size(glass, size, plate);
    glass->set_size(size);
    const std::string block = commode_block();
    EXPECT_NE(block.find("|PC-GLASS||Pellam glass top panel|G001| 900  x    4  x  500 |    56.00|    56.00|"),
              std::string::npos)
        << block;
}

TEST_F(commodes_order, a_dalent_commode_is_listed_with_its_own_line_and_the_interior_table)
{
    auto* commode = placed<zel::dalent_commode_interior>({0, 0, 0}, {9000, 8840, 4920});
    ASSERT_NE(commode, nullptr);
    const std::string block = commode_block();
    EXPECT_NE(block.find("text2: Dalent commode"), std::string::npos) << block;
    EXPECT_NE(block.find("|Interior colour|"), std::string::npos) << block;
    EXPECT_NE(block.find("|DC-CORPUS|S160|Dalent commode"), std::string::npos) << block;
    EXPECT_NE(block.find("|   215.00|"), std::string::npos) << block;
    EXPECT_EQ(block.find("corpus"), std::string::npos) << "the Dalent commode has no corpus line";
    EXPECT_EQ(block.find("on request"), std::string::npos) << block;
}

} // namespace catalogue_order_commodes_test
} // namespace qrvtest
