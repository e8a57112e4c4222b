// What the hinged doors' frames offer, on the started seed catalogue: each
// door, the back mirror, a door with country-style sections and each grip
// the frames show composes its article code, and each code has a price row;
// every colour group of the frames' colour tabs shows colours, each of which
// some product of the tab takes; the doors' display names are texts in the
// five languages.
#include "../catalogue_fixture.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/turning_door_info.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/translation_repository.h"
#include "support/text_patterns.h"
#include "util/decimal.h"

#include <memory>

namespace qrvtest {
namespace catalogue_seed_hinged_doors_test {

struct hinged_door_seed : catalogue
{
    void SetUp() override
    {
        provide_data();
        start();
        line = find_interior_info("rundvik");
        ASSERT_NE(line, nullptr);
    }

    // The code's price row, or "none".
    static std::string price_of(const std::string& code)
    {
        util::decimal price;
        if (!dmQuorvane || code.empty() || !dmQuorvane->get_price(code, price)) {
            return "none";
        }
        return price.to_string();
    }

    // Every colour of the UI colour group, its subgroups' too.
    static std::vector<refcount_ptr<zel::object_color>> colours_of(const std::string& ui_group)
    {
        std::vector<refcount_ptr<zel::object_color>> found;
        const auto& groups = zel::get_ui_color_group_repos();
        const auto it = groups.find(ui_group);
        if (it != groups.end() && it->second) {
            for (const auto& [sequence, colour] : it->second->get_all_colors()) {
                found.push_back(colour);
            }
        }
        return found;
    }

    const interior_info* line = nullptr;
};

TEST_F(hinged_door_seed, EachDoorTheMirrorAndAStyledDoorComposeAPricedArticleCode)
{
    auto alu = std::make_unique<zel::turning_door>(&catalogue_translations);
    auto pvc = std::make_unique<zel::turning_door>(&catalogue_translations);
    pvc->set_has_alu_frame(false);
    auto styled = std::make_unique<zel::turning_door>(&catalogue_translations);
    styled->set_size(vector3<int>(4000, 20000, 220));
    styled->set_door_style(2);
    ASSERT_EQ(styled->get_door_style(), 2);
    auto deluxe = std::make_unique<zel::turning_door_halvo_deluxe>(&catalogue_translations);
    auto mirror = std::make_unique<zel::turning_door_back_mirror>(&catalogue_translations);
    const std::pair<zel::object*, const char*> products[] = {{alu.get(), "HV-STD-ALU"},
                                                             {pvc.get(), "HV-STD-PVC"},
                                                             {styled.get(), "HV-SEC-ALU"},
                                                             {deluxe.get(), "HVD-DOOR"},
                                                             {mirror.get(), "HV-MIRROR"}};
    for (const auto& [product, code] : products) {
        SCOPED_TRACE(code);
        EXPECT_EQ(product->get_article_code(), code);
        EXPECT_NE(price_of(product->get_article_code()), "none");
    }
}

TEST_F(hinged_door_seed, EveryGripTheFramesShowHasAPricedArticleCode)
{
    std::vector<std::string> unpriced;
    for (const TfrGripsAndStrips::button_def& def : TfrGripsAndStrips::buttons()) {
        // The grips frame hides the soft grip in every frame that does not show it.
        if (std::string(def.name) == "sbGripSoft") {
            continue;
        }
        std::unique_ptr<zel::object> made(def.make(&catalogue_translations));
        const std::string code = made->get_article_code();
        if (code.empty() || price_of(code) == "none") {
            unpriced.push_back(std::string(def.name) + " " + made->class_id() + " '" + code + "'");
        }
    }
    EXPECT_EQ(unpriced, std::vector<std::string>{});
}

TEST_F(hinged_door_seed, EveryColourOfTheFramesTabsIsTakenBySomeProductOfTheTab)
{
    // The Halvo frame's tabs and the door row of the Halvo Deluxe frame.
    auto alu = std::make_unique<zel::turning_door>(&catalogue_translations);
    auto pvc = std::make_unique<zel::turning_door>(&catalogue_translations);
    pvc->set_has_alu_frame(false);
    auto deluxe = std::make_unique<zel::turning_door_halvo_deluxe>(&catalogue_translations);
    const turning_door_info* halvo = line->get_turning_door_info(alu.get());
    const turning_door_info* halvo_deluxe = line->get_turning_door_info(deluxe.get());
    ASSERT_NE(halvo, nullptr);
    ASSERT_NE(halvo_deluxe, nullptr);
    const auto taken_by_halvo = [&](const refcount_ptr<zel::object_color>& c) {
        return halvo->get_allowed_color(c, alu.get()) == c || halvo->get_allowed_color(c, pvc.get()) == c;
    };
    const auto taken_by_deluxe = [&](const refcount_ptr<zel::object_color>& c) {
        return halvo_deluxe->get_allowed_color(c, deluxe.get()) == c;
    };
    const struct
    {
        const char* ui_group;
        bool deluxe;
    } tabs[] = {{"MELAMINE_UNI_WITH_END_OF_LIFE", false}, {"MELAMINE_ACCENT_8MM", false},
                {"MELAMINE_DECOR_WITH_END_OF_LIFE", false}, {"SPIEGEL_BLANK", false},
                {"SPIEGEL_BRONS_GRIJS", false}, {"SPIEGEL_MIRALITE_BLANK", false},
                {"SPIEGEL_MIRALITE_BRONS_GRIJS", false}, {"GELAKT_GLAS_01", false},
                {"GELAKT_GLAS_EXTRA_GEEN_SATIMAT", false}, {"GELAKT_GLAS_SATIMAT", false},
                {"GLAS_BLANK_GEHARD_R040", true}, {"GLAS_PARSOL", true}, {"HALVO_DELUXE", true}};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.ui_group);
        const std::vector<refcount_ptr<zel::object_color>> colours = colours_of(tab.ui_group);
        EXPECT_FALSE(colours.empty());
        for (const refcount_ptr<zel::object_color>& c : colours) {
            // A colour that has reached its end of life is kept, not given.
            if (c->is_endoflife() || c->is_expired()) {
                continue;
            }
            EXPECT_TRUE(tab.deluxe ? taken_by_deluxe(c) : taken_by_halvo(c)) << c->get_id();
        }
    }
    // The tabs of the doors of the 18 and 19 mm lines show their colours.
    for (const char* ui_group : {"CLEAF_PG1", "CLEAF_PG2", "INTERIOR_NEW_19MM_ALL"}) {
        EXPECT_FALSE(colours_of(ui_group).empty()) << ui_group;
    }
}

TEST_F(hinged_door_seed, TheDoorsNamesAreTextsInEachLanguage)
{
    auto pvc = std::make_unique<zel::turning_door>(&catalogue_translations);
    pvc->set_has_alu_frame(false);
    auto deluxe = std::make_unique<zel::turning_door_halvo_deluxe>(&catalogue_translations);
    auto mirror = std::make_unique<zel::turning_door_back_mirror>(&catalogue_translations);
    const std::string raw_key("\\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\\b");
    for (const char* language : {"Dutch", "English", "German", "French", "Spanish"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(catalogue_translations.set_language(language));
        for (const zel::object* o : {static_cast<const zel::object*>(pvc.get()),
                                     static_cast<const zel::object*>(deluxe.get()),
                                     static_cast<const zel::object*>(mirror.get())}) {
            const std::string name = o->get_display_name();
            EXPECT_FALSE(name.empty()) << o->class_id();
            EXPECT_FALSE(zel_test::contains_match(name, raw_key)) << name;
        }
    }
}

} // namespace catalogue_seed_hinged_doors_test
} // namespace qrvtest
