// The Lumo, Lumoplus and Teskel doors on the seed catalogue, the plug-in
// started on it: the doors their factories build start in colours their
// groups hold, without an error, their profiles and grips too; a Lumoplus
// door's profile colour permits vertical dividers; and the parts are named
// from the seed in every language the plug-in offers, never by a raw key.
#include "../catalogue_fixture.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/lumo/lumo_styles.h"
#include "catalogue/doors/styles/lumoplus/lumoplus_styles.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/styles/teskel/teskel_door.h"
#include "catalogue/model/find_descendants.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace catalogue_doors_lumo_teskel_seed_test {

using namespace zel::doors;

struct seed_lumo_teskel : qrvtest::catalogue
{
    void SetUp() override
    {
        // The data must be in place before the start, because the plug-in starts on it.
        provide_data();
        start();
    }
};

TEST_F(seed_lumo_teskel, every_door_of_the_styles_starts_in_colours_its_groups_hold)
{
    // The list's type is spelled out because the four addresses have different types, from which
    // no common one could be deduced.
    for (door_factory* factory : std::initializer_list<door_factory*>{
             &lumo_b::d_factory::instance(), &lumoplus_b::d_factory::instance(), &lumoplus_h::d_factory::instance(),
             &teskel_b::d_factory::instance()}) {
        SCOPED_TRACE(factory->get_name());
        std::unique_ptr<door> d(factory->build_door());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->get_error_state(), 0);
        // The colour is found in two steps: the factory names a key and the key leads to the
        // colour. A key without a colour gives an empty handle, which ends the test here instead
        // of failing at each segment.
        const refcount_ptr<zel::object_color> front = zel::get_default_color(factory->get_default_door_colors());
        ASSERT_TRUE(front);
        for (const segment* s : zel::find_descendants<segment>(d.get())) {
            EXPECT_EQ(s->get_color(), front);
            EXPECT_EQ(s->get_error_state(), 0);
            const refcount_ptr<zel::color_group> allowed = d->get_allowed_color_group(s);
            ASSERT_TRUE(allowed) << "the door's group is in the seed";
            // Having the default colour is not enough: the group the door allows for this segment
            // must hold it too, or the door would start in a colour it does not offer.
            EXPECT_TRUE(allowed->contains_color(front));
        }
        ASSERT_TRUE(d->get_allowed_color_group_b(nullptr));
        for (zel::object* part : {static_cast<zel::object*>(d->get_side_profile(false)),
                                  static_cast<zel::object*>(d->get_side_profile(true)),
                                  static_cast<zel::object*>(d->get_bottom_profile())}) {
            ASSERT_NE(part, nullptr);
            SCOPED_TRACE(part->class_id());
            EXPECT_EQ(part->get_error_state(), 0) << "its default colour is one it takes";
            refcount_ptr<zel::object_color> asked = part->get_color();
            ASSERT_TRUE(asked);
            // A part must accept the very colour it starts in. The question is put with a copy of
            // the handle, so the part's own colour is not touched.
            EXPECT_TRUE(part->adapt_color(asked));
        }
        // For a door of another type the cast gives null and the question is left out.
        if (auto* lumoplus = dynamic_cast<lumoplus::door*>(d.get())) {
            EXPECT_TRUE(lumoplus->allows_vertical_segments()) << "the default profile colour permits them";
        }
    }
    for (zel::object* grip : {static_cast<zel::object*>(new lumo_grip_v3(&catalogue_translations)),
                              static_cast<zel::object*>(new lumo_grip_onlaying_open(&catalogue_translations))}) {
        // The grips stand alone, without a door, so the test owns them and destroys each at the
        // end of its turn.
        std::unique_ptr<zel::object> owned(grip);
        EXPECT_EQ(grip->get_error_state(), 0) << grip->class_id();
    }
}

TEST_F(seed_lumo_teskel, the_parts_are_named_from_the_seed_in_every_language)
{
    for (const char* language : {"Dutch", "English", "German", "French", "Spanish"}) {
        SCOPED_TRACE(language);
        // The language is set before the doors are built and the mark is read, so the names and
        // the mark they are searched for are in the same one.
        catalogue_translations.set_language(language);
        const std::unique_ptr<door> lumo(lumo_b::d_factory::instance().build_door());
        const std::unique_ptr<door> lumoplus(lumoplus_b::d_factory::instance().build_door());
        const std::unique_ptr<door> teskel(teskel_b::d_factory::instance().build_door());
        const std::string mark = catalogue_translations.get_string("GT_ENDOFLIFE");
        for (const std::string& name :
             {lumo->get_side_profile(false)->get_display_name(), lumoplus->get_side_profile(true)->get_display_name(),
              teskel->get_side_profile(false)->get_display_name(), lumo->get_bottom_profile()->get_display_name(),
              teskel->get_display_name()}) {
            // The prefix is looked for anywhere in the name, not just at its start, so a raw key
            // inside the brackets is found as well.
            EXPECT_EQ(name.find("ODN_"), std::string::npos) << name;
            EXPECT_EQ(name.find("GT_"), std::string::npos) << name;
        }
        EXPECT_NE(lumo->get_side_profile(false)->get_display_name().find("(" + mark + ")"), std::string::npos);
        // Searched without the brackets, which is stricter: the mark may not appear in the
        // Lumoplus name in any form.
        EXPECT_EQ(lumoplus->get_side_profile(false)->get_display_name().find(mark), std::string::npos);
    }
    // The loop ends in Spanish, so English is set again before a whole name is compared; the
    // checks above only look for pieces of names.
    catalogue_translations.set_language("English");
    const std::unique_ptr<door> teskel(teskel_b::d_factory::instance().build_door());
    EXPECT_EQ(teskel->get_side_profile(false)->get_display_name(), "Teskel profile");
}

} // namespace catalogue_doors_lumo_teskel_seed_test
