// The fittings on the seed catalogue as the plug-in loads it: each has its
// article code and price, the colour it starts in is one it takes, and the
// texts it shows are translated.
#include "../catalogue_fixture.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/fittings/fittings.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/translation_repository.h"
#include "platform/db/statement.h"

#include <functional>
#include <memory>

namespace qrvtest {
namespace catalogue_fittings_fitting_catalogue_test {

// Builds fittings with the loaded translations and compares their article codes, prices, colours
// and texts with the seed data. The test calls provide_data and start before it creates a part or
// asks the database, since the codes, colours and texts are checked against what was loaded. A
// table pairs a creator with an expected code; the code is compared with the part's own answer and
// then looked up through has_price. Colours are checked by offering one and reading back what the
// part shows.
bool has_price(const std::string& code)
{
    platform::db::statement& rows = dmQuorvane->run(TdmQuorvane::qPrices);
    // The code is bound after run hands over the statement and before next asks for a row. The
    // result is therefore true when at least one price row exists for the article; the amount
    // itself is not read.
    rows.bind_text("ArticleID", code);
    return rows.next();
}

TEST_F(catalogue, the_fittings_of_the_seed_have_codes_prices_colours_and_texts)
{
    provide_data();
    start();
    // The creators below capture this pointer by value, so they can be copied into the table and
    // called later while the repository itself stays where it is.
    zel::translation_repository* texts = &catalogue_translations;
    const struct
    {
        // Returning the common base class lets one table hold creators of unrelated fittings, and
        // no part exists until its round of the loop calls make.
        std::function<zel::interior_object*()> make;
        const char* code;
    } fittings[] = {
        {[texts] { return new zel::rod(texts); }, "FT-ROD-ALU"},
        {[texts] { return new zel::rod_basic(texts); }, "FT-ROD"},
        {[texts] { return new zel::rod_lacquered(texts); }, "FT-ROD-LAC"},
        {[texts] { return new zel::rod_led_lighted(texts); }, "FT-ROD-LED"},
        {[texts] { return new zel::corner_rod(texts); }, "FT-ROD-CRN"},
        {[texts] { return new zel::clothes_hanger(texts); }, "FT-HANGERS"},
        {[texts] { return new zel::extendable_clothes_hanger(texts); }, "FT-PO-HANGR"},
        {[texts] { return new zel::lift(texts); }, "FT-LIFT"},
        {[texts] { return new zel::foldout_bed(texts); }, "FT-FOLD-BED"},
        {[texts] { return new zel::section_box(texts); }, "FT-SECT-BOX"},
        {[texts] {
             // The variant has to be set before the part is handed back, because the article code
             // follows from it: a new section box answers FT-SECT-BOX, and the same class with
             // variant 2 answers FT-SECT-BV.
             auto* box = new zel::section_box(texts);
             box->set_variant(2);
             return box;
         },
         "FT-SECT-BV"},
        {[texts] { return new zel::glass_inset(texts); }, "FT-GLASS-IN"},
        {[texts] { return new zel::shoe_shelf(texts); }, "FT-SHOE-SH"},
        {[texts] { return new zel::shoe_rack(texts); }, "FT-SHOE-RK"},
        {[texts] { return new zel::shoe_rack_new(texts); }, "FT-SHOE-RKN"},
        {[texts] { return new zel::shoe_rack_shelf(texts); }, "FT-SHOE-RKS"},
        {[texts] { return new zel::wall_hooks(texts); }, "FT-HOOKS"},
        {[texts] { return new zel::tie_rack_2(texts); }, "FT-TIE-PULL"},
        {[texts] { return new zel::pants_rack_2(texts); }, "FT-TROUSER"},
        {[texts] { return new zel::tie_rack(texts); }, "FT-SRV-TIE"},
        {[texts] { return new zel::pants_rack(texts); }, "FT-SRV-PANT"},
        {[texts] { return new zel::shelf_pants_rack(texts); }, "FT-PANTS-RK"},
        {[texts] { return new zel::turnable_pin(texts); }, "FT-TURN-PIN"},
        {[texts] { return new zel::pullout_rod(texts); }, "FT-PO-ROD"},
        {[texts] { return new zel::pants_caroussel(texts); }, "FT-PANTS-CR"},
        {[texts] { return new zel::wire_part_holder(texts); }, "FT-WIRE-HLD"},
        {[texts] { return new zel::interior_light(texts); }, "FT-INT-LGT"},
        {[texts] { return new zel::shelf_light(texts); }, "FT-SH-LGT"},
    };
    for (const auto& f : fittings) {
        // Each part belongs to this pointer and is deleted at the end of its round, so no fitting
        // is still there when the next one is built.
        const std::unique_ptr<zel::interior_object> part(f.make());
        EXPECT_EQ(part->get_article_code(), f.code) << part->class_id();
        // The lookup uses the expected code and not the part's answer, so a wrong code in the
        // class and a missing price row show up as separate failures.
        EXPECT_TRUE(has_price(f.code)) << f.code;
    }
    // The colours they start in, and the ones they take.
    EXPECT_EQ(zel::rod(texts).get_color(), zel::find_color("COL_Z003_ALUMINIUM_NATUREL"));
    zel::lift lift(texts);
    EXPECT_EQ(lift.get_color(), zel::find_color("COL_Z003_ALUMINIUM_NATUREL"));
    zel::foldout_bed bed(texts);
    // Stops the test on a null colour, since offering null back to the bed on the next line would
    // say nothing about its allowed colours.
    ASSERT_TRUE(bed.get_color());
    EXPECT_TRUE(bed.set_color(bed.get_color())) << "its default is one of the bed colours";
    EXPECT_TRUE(zel::shoe_rack(texts).get_secondary_color()) << "the bars' profile colour";
    zel::tie_rack ties(texts);
    // A true result means only that the offer was accepted. The tie rack takes COL_Z008_MOKKA
    // without complaint and still reports aluminium on the next line, so callers cannot use the
    // return value as proof of a change.
    ASSERT_TRUE(ties.set_color(zel::find_color("COL_Z008_MOKKA")));
    EXPECT_EQ(ties.get_color(), zel::find_color("COL_Z003_ALUMINIUM_NATUREL")) << "its default, whatever is offered";
    // These four classes follow the tie rack's rule: set_color answers true and get_color keeps
    // giving the default. The round's own pointer takes over each part before it is checked.
    for (zel::interior_object* part : std::vector<zel::interior_object*>{
             new zel::turnable_pin(texts), new zel::pullout_rod(texts), new zel::pants_caroussel(texts),
             new zel::wire_part_holder(texts)}) {
        const std::unique_ptr<zel::interior_object> owned(part);
        ASSERT_TRUE(owned->set_color(zel::find_color("COL_Z008_MOKKA"))) << owned->class_id();
        EXPECT_EQ(owned->get_color(), zel::find_color("COL_Z003_ALUMINIUM_NATUREL")) << owned->class_id();
    }
    zel::pants_rack trousers(texts);
    // Here only the answer to the offer is checked, not the colour read back afterwards.
    EXPECT_TRUE(trousers.set_color(zel::find_color("COL_Z008_MOKKA"))) << "a colour of its group";
    // Keys are listed by hand, so a text that a fitting newly shows is checked only once its key
    // is added here.
    for (const char* key : {"ODN_ROD_ALU",
                            "ODN_ROD_BASIC",
                            "ODN_ROD_LACQUERED",
                            "ODN_ROD_LED_LIGHTED",
                            "ODN_UNDER_SHELF",
                            "ODN_CLOTHES_HANGER",
                            "ODN_EXTENDABLE_CLOTHES_HANGER",
                            "ODN_CORNER_ROD",
                            "ODN_SECTION_BOX",
                            "ODN_SECTIONS",
                            "ODN_MADE_TO_MEASURE",
                            "GT_VERTICAL",
                            "GT_HORIZONTAL",
                            "ODN_GLASS_INSET",
                            "ODN_SHOE_SHELF",
                            "ODN_SHOE_RACK",
                            "ODN_SHOE_RACK_NEW",
                            "ODN_SHOE_RACK_EXTENDIBLE",
                            "ODN_SHOERACK_ON_PULLSHELF_NO_FRONT",
                            "ODN_SHOERACK_ON_PULLSHELF_FRONT_78",
                            "ODN_SHOERACK_ON_PULLSHELF_FRONT_119",
                            "ODN_CLOTHES_LIFT",
                            "ODN_THICKENER",
                            "ODN_LIFT_THICKENER",
                            "ODN_FOLDOUT_BED",
                            "ODN_SHOE_RACK_SHELF",
                            "ODN_PROFILE_COLOR",
                            "ERR_SHOE_SHELF_NOT_DEEP_ENOUGH",
                            "ERR_HINGE_CONFLICT",
                            "ERR_OBJECT_BLOCKED",
                            "ACC_PANEL_HOOKS",
                            "ACC_TIE_RACK_PULL",
                            "ACC_TROUSER_HOLDER_PULL",
                            "ACC_SERVETTO_TIE_RACK_PULL",
                            "ODN_PANTS_RACK",
                            "ERR_OTHER_OBJECT_BLOCKING",
                            "ODN_PANTS_RACK_CHROME",
                            "ACC_TURNABLE_PIN",
                            "ODN_PULLOUT_ROD",
                            "ODN_PANTS_CAROUSSEL",
                            "ODN_WIRE_DOUBLE_SHOERACK",
                            "ODN_WIRE_DRAWER_SHOERACK",
                            "ODN_WIRE_DOUBLE_DRAWER",
                            "ODN_SHELF_LIGHT",
                            "ODN_INTERIOR_LIGHT",
                            "ODN_COLD_LIGHT",
                            "ODN_WARM_LIGHT",
                            "GT_FRONT",
                            "GT_CENTER",
                            "WARNING_SHELF_LIGHT_RECOMMENDED_SPACE",
                            "WARNING_SHELF_LIGHT_NO_BACKPANEL",
                            "WARNING_ORDER_SHELF_LIGHT_COMPONENTS"}) {
        // A text equal to its own key counts as missing, which also means that a translation
        // spelled exactly like its key would fail.
        EXPECT_NE(catalogue_translations.get_string(key), key) << key;
    }
    // The exact wording belongs to a box on which set_variant was not called. A change to the
    // starting variant, to the section counts or to the seed's texts alters this line.
    EXPECT_EQ(zel::section_box(texts).get_display_name(), "Section box - horizontal (1 x 3 sections)");
}

} // namespace catalogue_fittings_fitting_catalogue_test
} // namespace qrvtest
