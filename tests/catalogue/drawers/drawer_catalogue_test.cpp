// The drawers on the seed catalogue as the plug-in loads it: each load
// starts the drawers' grip type afresh and gives them its own glass group,
// a catalogue without the glass group refuses glass fronts and says why,
// and the drawers the frames offer have their article codes, prices, texts
// and default colours.
#include "../catalogue_fixture.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/grips/grip_models.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/translation_repository.h"
#include "platform/db/statement.h"

#include <memory>

namespace qrvtest {
namespace catalogue_drawers_drawer_catalogue_test {

bool has_price(const std::string& code)
{
    platform::db::statement& rows = dmQuorvane->run(TdmQuorvane::qPrices);
    rows.bind_text("ArticleID", code);
    return rows.next();
}

// The default grip a variable drawer of the colour gets.
std::string default_grip_of(const std::string& colour_id)
{
    zel::variable_size_drawer d(&catalogue_translations);
    d.set_front_height(2420);
    d.set_size({6000, 0, 5620});
    EXPECT_TRUE(d.set_color(zel::find_color(colour_id))) << colour_id;
    d.add_default_grip();
    return d.get_grip() ? d.get_grip()->class_id() : std::string();
}

// The grip type the last drawer was given must not reach into the next
// catalogue load (a reloaded collection, a test after another).
TEST_F(catalogue, each_catalogue_load_starts_the_drawers_without_a_grip_type)
{
    zel::single_drawer before(nullptr);
    before.set_grip_type(zel::grip_type_internal);
    ASSERT_EQ(zel::drawer::get_last_grip_type(), zel::grip_type_internal);
    provide_data();
    start();
    EXPECT_EQ(zel::single_drawer(&catalogue_translations).get_grip_type(), zel::grip_type_none);
}

// The glass group is the one of the catalogue loaded now: a lacquered glass
// is glass with the seed's group and no glass once a catalogue leaves it out.
TEST_F(catalogue, the_drawers_take_the_glass_group_of_each_catalogue_load)
{
    provide_data();
    start();
    EXPECT_EQ(default_grip_of("COL_G001_GELAKT_WIT"), zel::qrv_grip_zubor);
    EXPECT_EQ(default_grip_of("COL_A003_WIT"), zel::qrv_grip_internal) << "white melamine";
    TearDown(); // the collection freed as the plug-in frees it
    build_catalogue_database(
        where.database_file,
        {"DELETE FROM ColGrpGroups WHERE ColorGroupID = 'GLASS_ALL' AND SubColorGroupID = 'GELAKT_GLAS';"});
    start();
    EXPECT_EQ(default_grip_of("COL_G001_GELAKT_WIT"), zel::qrv_grip_knob);
}

TEST_F(catalogue, without_the_glass_group_a_glass_front_is_refused_and_told)
{
    provide_data({"DELETE FROM ColGrpGroups WHERE ColorGroupID = 'GLASS_ALL';"
                  "DELETE FROM ColGrpColors WHERE ColorGroupID = 'GLASS_ALL';"
                  "DELETE FROM ColorGroups WHERE ColorGroupID = 'GLASS_ALL';"});
    start();
    zel::variable_size_drawer d(&catalogue_translations);
    EXPECT_FALSE(d.set_color(zel::find_color("COL_N027_WIT")));
    EXPECT_TRUE(log.contains(
        1, "the glass colour COL_N027_WIT is refused: the catalogue has no colour group GLASS_ALL"));
    EXPECT_TRUE(d.set_color(zel::find_color("COL_A003_WIT")));
}

TEST_F(catalogue, the_drawers_of_the_seed_have_codes_prices_texts_and_colours)
{
    provide_data();
    start();
    const struct
    {
        int height;
        const char* code;
    } singles[] = {{1350, "SD-135"}, {1670, "SD-167"}, {1990, "SD-199"}, {1500, "SD-XXX"}};
    for (const auto& c : singles) {
        zel::single_drawer d(&catalogue_translations);
        d.set_height_value(c.height);
        EXPECT_EQ(d.get_article_code(), c.code) << c.height;
        if (c.height != 1500) {
            EXPECT_TRUE(has_price(c.code)) << c.code;
        }
    }
    const struct
    {
        int height;
        const char* code;
    } variables[] = {{1190, "VD-H1"}, {2420, "VD-H2"}, {1880, "VD-O1"}, {2840, "VD-O2"}, {3000, "VD-HX"}};
    for (const auto& c : variables) {
        zel::variable_size_drawer d(&catalogue_translations);
        d.set_front_height(c.height);
        EXPECT_EQ(d.get_article_code(), c.code) << c.height;
        EXPECT_TRUE(has_price(c.code)) << c.code;
    }
    for (const char* key : {"qrv_single_drawer", "qrv_variable_size_drawer"}) {
        const refcount_ptr<zel::object_color> colour = zel::get_default_color(key);
        ASSERT_TRUE(colour) << key;
        zel::variable_size_drawer d(&catalogue_translations);
        EXPECT_TRUE(d.set_color(colour)) << key;
    }
    for (const char* key : {"ODN_SINGLE_DRAWER", "ODN_VARIABLE_SIZE_DRAWER", "GT_ONLAYING", "GT_INLAYING",
                            "ODN_FRONT_HEIGHT", "ODN_DRAWER_GUIDER_LENGTH", "ODN_GRIP", "ODN_HANDLE_GRIP",
                            "ODN_INTERNAL_GRIP", "PRN_MATERIAL_ORIENTATION", "GT_VERTICAL", "GT_HORIZONTAL",
                            "PRN_NUMBER_OF_STRIPS", "ODN_VARIABLE_SIZE_DRAWER_INLAY_ADDON"}) {
        EXPECT_NE(catalogue_translations.get_string(key), key) << key;
    }
    zel::variable_size_drawer d(&catalogue_translations);
    d.set_size({6000, 0, 4120});
    EXPECT_EQ(d.get_guider_length_text(), "(runner length: 400)");
}

} // namespace catalogue_drawers_drawer_catalogue_test
} // namespace qrvtest
