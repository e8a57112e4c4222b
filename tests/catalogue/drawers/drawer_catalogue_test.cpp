// The drawers on the seed catalogue as the plug-in loads it: each load
// starts the drawers' grip type afresh and gives them its own glass group,
// a catalogue without the glass group refuses glass fronts and says why,
// and the drawers the frames offer have their article codes, prices, texts
// and default colours.
#include "../catalogue_fixture.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/grips/grip_models.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/translation_repository.h"
#include "platform/db/statement.h"

#include <memory>

namespace qrvtest {
namespace catalogue_drawers_drawer_catalogue_test {

// Checks the drawers against a catalogue database built for each test: provide_data writes the
// seed, optionally altered by SQL statements, and start loads it as the plug-in does. Only then do
// default colours, glass group, texts and prices exist, so drawers are examined after start. Two
// tests look at what lasts from one load to the next, and one at a catalogue without its glass
// group. The last two walk through tables of drawer kinds and compare codes, prices, colours and
// texts with what the seed holds. The helpers ask the price query for a code and find the grip a
// colour leads to.
bool has_price(const std::string& code)
{
    // The code is bound to the prepared price query and one row is asked for. Whether there is a
    // row is the answer; the price itself is not looked at.
    platform::db::statement& rows = dmQuorvane->run(TdmQuorvane::qPrices);
    rows.bind_text("ArticleID", code);
    return rows.next();
}

// The default grip a variable drawer of the colour gets.
std::string default_grip_of(const std::string& colour_id)
{
    zel::variable_size_drawer d(&catalogue_translations);
    // Height, size and colour are set before the default grip is asked for, because the grip
    // depends on the drawer's state, above all its colour.
    d.set_front_height(2420);
    d.set_size({6000, 0, 5620});
    EXPECT_TRUE(d.set_color(zel::find_color(colour_id))) << colour_id;
    d.add_default_grip();
    // An empty string stands for no grip, so a comparison with a grip's type id fails cleanly
    // instead of following a null pointer.
    return d.get_grip() ? d.get_grip()->class_id() : std::string();
}

// The grip type the last drawer was given must not reach into the next
// catalogue load (a reloaded collection, a test after another).
TEST_F(catalogue, each_catalogue_load_starts_the_drawers_without_a_grip_type)
{
    zel::single_drawer before(nullptr);
    // Setting the type on one drawer also records it for the class as a whole, which the next line
    // checks. A new drawer would start with it if the load did not clear it.
    before.set_grip_type(zel::grip_type_internal);
    ASSERT_EQ(zel::drawer::get_last_grip_type(), zel::grip_type_internal);
    provide_data();
    start();
    // The drawer is made after the load on purpose: only a new one shows the type that drawers now
    // begin with.
    EXPECT_EQ(zel::single_drawer(&catalogue_translations).get_grip_type(), zel::grip_type_none);
}

// The glass group is the one of the catalogue loaded now: a lacquered glass
// is glass with the seed's group and no glass once a catalogue leaves it out.
TEST_F(catalogue, the_drawers_take_the_glass_group_of_each_catalogue_load)
{
    provide_data();
    start();
    // The three grips tell the classes of colour apart: this one for glass, the internal one for
    // white melamine, and the knob below for the same lacquer once it no longer counts as glass.
    EXPECT_EQ(default_grip_of("COL_G001_GELAKT_WIT"), zel::qrv_grip_zubor);
    EXPECT_EQ(default_grip_of("COL_A003_WIT"), zel::qrv_grip_internal) << "white melamine";
    // Called by hand in the middle of the test, so the fixture's TearDown runs a second time when
    // the test ends.
    TearDown(); // the collection freed as the plug-in frees it
    // Written to the same database file as before. Only the link from GLASS_ALL to its lacquered
    // subgroup is taken out; the colour itself stays and can still be found and set.
    build_catalogue_database(
        where.database_file,
        {"DELETE FROM ColGrpGroups WHERE ColorGroupID = 'GLASS_ALL' AND SubColorGroupID = 'GELAKT_GLAS';"});
    start();
    // A glass group kept from the first load would still give the glass grip here.
    EXPECT_EQ(default_grip_of("COL_G001_GELAKT_WIT"), zel::qrv_grip_knob);
}

TEST_F(catalogue, without_the_glass_group_a_glass_front_is_refused_and_told)
{
    // The links to subgroups and to colours go along with the group, so nothing in these three
    // tables refers to it any more.
    provide_data({"DELETE FROM ColGrpGroups WHERE ColorGroupID = 'GLASS_ALL';"
                  "DELETE FROM ColGrpColors WHERE ColorGroupID = 'GLASS_ALL';"
                  "DELETE FROM ColorGroups WHERE ColorGroupID = 'GLASS_ALL';"});
    start();
    zel::variable_size_drawer d(&catalogue_translations);
    EXPECT_FALSE(d.set_color(zel::find_color("COL_N027_WIT")));
    EXPECT_TRUE(log.contains(
        1, "the glass colour COL_N027_WIT is refused: the catalogue has no colour group GLASS_ALL"));
    // Only glass depends on the missing group; white melamine is still accepted by the same drawer
    // after the refusal.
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
        // The fallback code is left out of the price check, unlike the variable drawers' fallback
        // VD-HX below, which has to have a price.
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
        // Both default colours are tried on a variable drawer, the single drawer's as well.
        zel::variable_size_drawer d(&catalogue_translations);
        EXPECT_TRUE(d.set_color(colour)) << key;
    }
    for (const char* key : {"ODN_SINGLE_DRAWER", "ODN_VARIABLE_SIZE_DRAWER", "GT_ONLAYING", "GT_INLAYING",
                            "ODN_FRONT_HEIGHT", "ODN_DRAWER_GUIDER_LENGTH", "ODN_GRIP", "ODN_HANDLE_GRIP",
                            "ODN_INTERNAL_GRIP", "PRN_MATERIAL_ORIENTATION", "GT_VERTICAL", "GT_HORIZONTAL",
                            "PRN_NUMBER_OF_STRIPS", "ODN_VARIABLE_SIZE_DRAWER_INLAY_ADDON"}) {
        // A text equal to its key counts as missing.
        EXPECT_NE(catalogue_translations.get_string(key), key) << key;
    }
    zel::variable_size_drawer d(&catalogue_translations);
    // The runner is shorter than the drawer is deep: 4120, or 412 mm, gives a runner length of 400
    // mm.
    d.set_size({6000, 0, 4120});
    EXPECT_EQ(d.get_guider_length_text(), "(runner length: 400)");
}

// Every kind of variable drawer the frames offer has its code and price, its
// default colour, which it takes, and its texts in every language.
TEST_F(catalogue, the_drawer_kinds_of_the_seed_have_codes_prices_texts_and_colours)
{
    provide_data();
    start();
    const struct
    {
        const char* type;
        const char* code;
        // Mostly the type's own name, but not always: the drawer sides share the rack's default
        // colour, and the two section dividers use the interior's and the profile's.
        const char* colour_key;
    } kinds[] = {
        {"qrv_double_vardrawer_set", "DDS-324", "qrv_double_vardrawer_set"},
        {"qrv_shoe_drawer", "SHD-", "qrv_shoe_drawer"},
        {"qrv_anti_slip_mat", "ASM-", "qrv_anti_slip_mat"},
        {"qrv_vardrawer_inlay", "VDI-", "qrv_vardrawer_inlay"},
        {"qrv_drawer_addon_rack", "DAR-", "qrv_drawer_addon_rack"},
        {"qrv_drawer_sides", "DRS-", "qrv_drawer_addon_rack"},
        {"qrv_drawer_section_divider", "DSD-", "qrv_drawer_section_divider"},
        {"qrv_drawer_fixed_section_divider", "DFD-", "DEFAULT_RUNDVIK_INTERIOR"},
        {"qrv_drawer_variable_section_divider", "VSD-L", "DEFAULT_PROFILE_COLOR"},
        {"qrv_drawer_internal_light", "DIL-", "qrv_drawer_internal_light"},
        {"qrv_variable_size_pullshelf", "VPS-C", "qrv_variable_size_pullshelf"},
        {"qrv_pants_drawer_rack", "TR-", "qrv_pants_drawer_rack"},
        {"qrv_variable_size_drawer_blende", "VDB-", "qrv_variable_size_drawer_blende"},
        {"qrv_double_vardrawer_set_blende", "DSB-", "qrv_double_vardrawer_set_blende"},
    };
    for (const auto& k : kinds) {
        // Made by type name through the object factory, as a loaded design would need it, and
        // owned by the test.
        std::unique_ptr<zel::object> made(zel::create_object(k.type));
        auto* part = dynamic_cast<zel::interior_object*>(made.get());
        // The cast gives null both when nothing was made and when the object is no interior
        // object, so either stops the test here before the pointer is used.
        ASSERT_NE(part, nullptr) << k.type << " is registered";
        // Nothing has been set on the part yet, so this is the code that belongs to its initial
        // state. For the variable divider that is VSD-L and for the pull shelf VPS-C.
        EXPECT_EQ(part->get_article_code(), k.code) << k.type;
        EXPECT_TRUE(has_price(k.code)) << k.code;
        const refcount_ptr<zel::object_color> colour = zel::get_default_color(k.colour_key);
        ASSERT_TRUE(colour) << k.type;
        EXPECT_TRUE(part->set_color(colour)) << k.type;
    }
    zel::drawer_variable_section_divider narrow(&catalogue_translations);
    // Three sections across switch the divider from its initial code VSD-L to VSD-S, which needs
    // its own price.
    narrow.set_width_sections(3);
    EXPECT_EQ(narrow.get_article_code(), "VSD-S") << "3 compartments across";
    EXPECT_TRUE(has_price("VSD-S"));
    const char* const variants[] = {"VPS-C", "VPS-O", "VPS-F78", "VPS-F119", "VPS-OD"};
    // Variants count from 1 and the array from 0, so variant 1 is compared with variants[0],
    // VPS-C, and variant 5 with variants[4], VPS-OD.
    for (int v = 1; v <= 5; ++v) {
        zel::variable_size_pullshelf shelf(&catalogue_translations);
        shelf.set_variant(v);
        EXPECT_EQ(shelf.get_article_code(), variants[v - 1]) << v;
        EXPECT_TRUE(has_price(variants[v - 1])) << v;
    }
    EXPECT_EQ(catalogue_translations.get_string("ODN_SHOERACK_ADDON").front(), ' ')
        << "the shelf's name takes it without a separator";
    EXPECT_TRUE(zel::find_color("COL_A003_WIT")) << "the drawer colour of a set saved without one";
    for (const char* key : {"ODN_DOUBLE_DRAWER_SET", "ODN_DRAWER_SIDE", "ODN_SHOE_DRAWER", "ODN_ANTI_SLIP_MAT",
                            "ODN_VARIABLE_SIZE_DRAWER_INLAY", "ODN_DRAWER_ADDON_RACK", "ODN_DRAWER_SIDES",
                            "ODN_DRAWER_SECTION_DIVIDER", "ODN_DRAWER_VARIABLE_SECTION_DIVIDER",
                            "ODN_DRAWER_INTERNAL_LIGHT", "ODN_NUMBER_OF_COMPARTMENTS", "GT_WIDTH_ABBR",
                            "GT_DEPTH_ABBR", "ODN_PANTS_RACK", "ODN_PANTS", "ODN_PROFILE_COLOR", "ODN_PULL_SHELF",
                            "ODN_PULLSHELF_CLOSED", "ODN_PULLSHELF_OPEN_NO_FRONT", "ODN_PULLSHELF_OPEN_FRONT_78",
                            "ODN_PULLSHELF_OPEN_FRONT_119", "ODN_PULLSHELF_OPEN_NO_FRONT_WITH_DHANDLE",
                            "ODN_SHOERACK_ADDON", "ODN_VARIABLE_SIZE_DRAWER_BLOCK",
                            "ODN_VARIABLE_SIZE_DRAWER_BLENDE", "ERR_BLENDE_NOT_SUPPORTED"}) {
        // The dictionary entry is fetched instead of the finished text, because it gives access to
        // each language and not just to one.
        const zel::dict_entry* entry = catalogue_translations.get_dict_entry(key);
        ASSERT_NE(entry, nullptr) << key;
        for (const char* language : {"Dutch", "English", "German", "French", "Spanish"}) {
            // The message names key and language, so a single gap in the seed can be found from
            // the failure alone.
            EXPECT_FALSE(entry->get_text(zel::language_index(language)).empty()) << key << " " << language;
        }
    }
}

} // namespace catalogue_drawers_drawer_catalogue_test
} // namespace qrvtest
