// The article rules of the sliding-door parts in the seed catalogue, the
// plug-in started on it: a Rundvik rolling segment is coded by its door's
// height and its colour, a rail by the track count of its frame, and every
// code composed for the demo line has a price.
#include "../catalogue_fixture.h"

#include "catalogue/data/db_collection.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "platform/db/statement.h"

#include <gtest/gtest.h>

#include <string>

namespace catalogue_doors_door_rules_seed_test {

// The door parts under the class identifiers the rules are filed under.
class seed_segment : public catalogue_doubles::segment_double
{
public:
    std::string class_id() const override { return "qrv_segment"; }
    object* do_clone() const override { return new seed_segment(*this); }
};

class seed_ceiling_rail : public catalogue_doubles::ceiling_rail_double
{
public:
    std::string class_id() const override { return "qrv_ceiling_rail"; }
    object* do_clone() const override { return new seed_ceiling_rail(*this); }
};

bool has_price(const std::string& code)
{
    platform::db::statement& rows = dmQuorvane->run(TdmQuorvane::qPrices);
    rows.bind_text("ArticleID", code);
    return rows.next();
}

struct seed_door_rules : qrvtest::catalogue
{
    void SetUp() override
    {
        provide_data();
        start();
    }
};

TEST_F(seed_door_rules, a_rundvik_segment_is_coded_by_its_door_height_and_colour)
{
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({9000});
    parts.system->collection_id = "qrv_rundvik_rolling";
    catalogue_doubles::door_double* d = parts.doors.front();
    auto* filling = new catalogue_doubles::segmented_filling_double;
    d->set_filling(filling);
    auto* s = new seed_segment;
    filling->add_segment(s);
    const refcount_ptr<zel::color_group> glass = zel::find_color_group("GLASS_ALL");
    ASSERT_TRUE(glass);
    const auto all_glass = glass->get_all_colors();
    ASSERT_FALSE(all_glass.empty());
    const refcount_ptr<zel::object_color> pane = all_glass.begin()->second;
    const refcount_ptr<zel::object_color> panel = zel::find_color("COL_A003_WIT");
    ASSERT_TRUE(panel);
    ASSERT_FALSE(glass->contains_color(panel));
    const struct
    {
        int height;
        refcount_ptr<zel::object_color> colour;
        const char* code;
    } cases[] = {
        {24000, panel, "DS-RV-24-PN"},
        {23500, pane, "DS-RV-24-GL"},
        {24010, panel, "DS-RV-28-PN"},
        {27000, pane, "DS-RV-28-GL"},
    };
    for (const auto& c : cases) {
        d->set_size(vector3<int>(9000, c.height, 200));
        s->set_color(c.colour);
        s->article_color = c.colour; // the segment orders its own colour
        EXPECT_EQ(s->get_article_code(), c.code) << c.height;
        EXPECT_TRUE(has_price(c.code)) << c.code;
    }
    parts.system->collection_id = "qrv_ostrel_hanging";
    EXPECT_EQ(s->get_article_code().substr(0, 6), "DS-XX-") << "another line";
    delete parts.system;
}

TEST_F(seed_door_rules, a_rail_is_coded_by_the_track_count_of_its_frame)
{
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({9000});
    auto* rail = new seed_ceiling_rail;
    parts.frame->set_ceiling_rail(rail);
    for (unsigned tracks = 1; tracks <= 3; ++tracks) {
        rail->track_count = tracks;
        const std::string code = "CR-" + std::to_string(tracks);
        EXPECT_EQ(rail->get_article_code(), code);
        EXPECT_TRUE(has_price(code)) << code;
        EXPECT_TRUE(has_price("FR-" + std::to_string(tracks)));
    }
    seed_ceiling_rail loose;
    EXPECT_EQ(loose.get_article_code(), "CR-X") << "no frame";
    delete parts.system;
}

} // namespace catalogue_doors_door_rules_seed_test
