// The Vantor, Rundvik, Dornik and Quellin parts on the seed catalogue, the plug-in started on
// it: every part starts in its default colour, which its own colour rule
// takes; the Rundvik bumper takes the colour of every profile that carries
// it; the parts' names are translated, the covers', the standard dust
// brush's, the T-grip's and the guider's among them.
#include "../catalogue_fixture.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/styles/dornik/dornik_style.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/gandor/gandor_door.h"
#include "catalogue/doors/styles/ostrel/ostrel_styles.h"
#include "catalogue/doors/styles/quellin/quellin_styles.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/hardware/guiders.h"
#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"
#include "catalogue/doors/hardware/side_objects.h"
#include "catalogue/doors/styles/vantor/vantor_profiles.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace catalogue_doors_line_parts_seed_test {

using namespace zel::doors;

struct seed_line_parts : qrvtest::catalogue
{
    void SetUp() override
    {
        provide_data();
        start();
    }
};

TEST_F(seed_line_parts, every_part_starts_in_its_default_colour_which_its_colour_rule_takes)
{
    const struct
    {
        const char* part;
        std::function<zel::object*()> make;
        const char* default_key;
        const char* name;
    } rows[] = {
        {"vantor", [] { return new vantor::vantor_profile(&catalogue_translations); }, "DEFAULT_PROFILE_COLOR",
         "Ostrel profile"},
        {"vantor bottom", [] { return new vantor::vantor_bottom_profile(&catalogue_translations); },
         "DEFAULT_PROFILE_COLOR", "Bottom profile"},
        {"rv25l", [] { return new rundvik::rv25l_profile(&catalogue_translations); }, "DEFAULT_PROFILE_COLOR",
         "RV25L profile"},
        {"rv25u", [] { return new rundvik::rv25u_profile(&catalogue_translations); }, "DEFAULT_PROFILE_COLOR",
         "RV25U profile"},
        {"rv35", [] { return new rundvik::rv35_profile(&catalogue_translations); }, "DEFAULT_PROFILE_COLOR_RV35",
         "RV35 profile (end of life)"},
        {"rv45", [] { return new rundvik::rv45_profile(&catalogue_translations); }, "DEFAULT_PROFILE_COLOR",
         "RV45 profile (end of life)"},
        {"rv55", [] { return new rundvik::rv55_profile(&catalogue_translations); }, "DEFAULT_PROFILE_COLOR_RV55",
         "RV55 profile"},
        {"rundvik bottom", [] { return new rundvik::rundvik_bottom_profile(&catalogue_translations); },
         "DEFAULT_PROFILE_COLOR", "Bottom profile"},
        {"ostrel", [] { return new ostrel::ostrel_profile(&catalogue_translations); }, "DEFAULT_PROFILE_COLOR",
         "Ostrel profile"},
        {"ostrel bottom", [] { return new ostrel::ostrel_bottom_profile(&catalogue_translations); },
         "DEFAULT_PROFILE_COLOR", "Bottom profile"},
        {"gandor", [] { return new gandor::gandor_profile(&catalogue_translations); }, "DEFAULT_PROFILE_COLOR",
         "Gandor profile"},
        {"gandor without visible profile", [] { return new gandor::gandor_profile_none(&catalogue_translations); },
         "DEFAULT_PROFILE_COLOR", "Gandor profile"},
        {"dornik", [] { return new dornik::dornik_profile(&catalogue_translations); }, "DEFAULT_PROFILE_COLOR",
         "Dornik profile"},
        {"dornik reduced", [] { return new dornik::dornik_reduced_profile(&catalogue_translations); },
         "DEFAULT_PROFILE_COLOR", "Dornik profile"},
        {"dornik bottom", [] { return new dornik::dornik_bottom_profile(&catalogue_translations); },
         "DEFAULT_PROFILE_COLOR", "Bottom profile"},
        {"quellin", [] { return new quellin::quellin_profile(&catalogue_translations); }, "DEFAULT_PROFILE_COLOR",
         "Quellin profile (end of life)"},
        {"quellin bottom", [] { return new quellin::quellin_bottom_profile(&catalogue_translations); },
         "DEFAULT_PROFILE_COLOR", "Bottom profile"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.part);
        std::unique_ptr<zel::object> part(r.make());
        const refcount_ptr<zel::object_color> expected = zel::get_default_color(r.default_key);
        ASSERT_TRUE(expected) << r.default_key << " is in the seed";
        EXPECT_EQ(part->get_color(), expected);
        refcount_ptr<zel::object_color> asked = expected;
        EXPECT_TRUE(part->adapt_color(asked)) << expected->get_id();
        EXPECT_EQ(part->get_display_name(), r.name);

        // A Rundvik bumper on the profile takes the profile's colour.
        if (dynamic_cast<base_profile*>(part.get())) {
            rundvik::rundvik_bumper bumper(&catalogue_translations, 1);
            refcount_ptr<zel::object_color> profile_colour = part->get_color();
            EXPECT_TRUE(bumper.adapt_color(profile_colour)) << "the bumper's group holds " << expected->get_id();
        }
    }
    EXPECT_EQ(rundvik::rundvik_bumper(&catalogue_translations, 0).get_display_name(), "Bumper");
}

// The doors the Ostrel, Gandor, Dornik and Quellin factories build take their
// default colours, which the doors' own groups hold; every Ostrel, Dornik and
// Quellin profile colour fits its Rundvik bumper, and the seed's default
// profile colour suits a 3200 frame.
TEST_F(seed_line_parts, the_ostrel_and_gandor_doors_start_in_colours_their_groups_hold)
{
    for (door_factory* factory : std::initializer_list<door_factory*>{
             &ostrel_b::d_factory::instance(), &ostrel_h::d_factory::instance(), &gandor_h::d_factory::instance(),
             &dornik_b::d_factory::instance(), &quellin_b::d_factory::instance(), &quellin_h::d_factory::instance()}) {
        SCOPED_TRACE(factory->get_name());
        std::unique_ptr<door> d(factory->build_door());
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->get_segments().size(), 1u);
        const segment* s = d->get_segments().front();
        const refcount_ptr<zel::object_color> front = zel::get_default_color(factory->get_default_door_colors());
        ASSERT_TRUE(front) << factory->get_default_door_colors();
        EXPECT_EQ(s->get_color(), front);
        EXPECT_EQ(s->get_error_state(), 0);
        const refcount_ptr<zel::color_group> allowed = d->get_allowed_color_group(s);
        ASSERT_TRUE(allowed) << "the door's group is in the seed";
        EXPECT_TRUE(allowed->contains_color(front));
        EXPECT_TRUE(zel::get_default_color(factory->get_default_backside_colors()));
        for (bool right : {false, true}) {
            const base_profile* p = d->get_side_profile(right);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->get_color(), zel::get_default_color("DEFAULT_PROFILE_COLOR"));
            refcount_ptr<zel::object_color> asked = p->get_color();
            EXPECT_TRUE(const_cast<base_profile*>(p)->adapt_color(asked));
            if (dynamic_cast<const ostrel::profile*>(p)) {
                EXPECT_EQ(p->allow_color(p->get_color()), 1) << "suits a 3200 frame";
            }
        }
    }
    rundvik::rundvik_bumper bumper(&catalogue_translations, 1);
    for (const char* group : {"ALLOWED_PROFILE_COLORS_OSTREL", "ALLOWED_PROFILE_COLORS_DORNIK",
                              "ALLOWED_PROFILE_COLORS_QUELLIN", "ALLOWED_PROFILE_COLORS_QUELLIN_OTHER"}) {
        const refcount_ptr<zel::color_group> profile_colours = zel::find_color_group(group);
        ASSERT_TRUE(profile_colours) << group;
        const zel::color_group::color_map all = profile_colours->get_all_colors();
        EXPECT_FALSE(all.empty()) << group;
        for (const auto& c : all) {
            refcount_ptr<zel::object_color> colour = c.second;
            EXPECT_TRUE(bumper.adapt_color(colour)) << colour->get_id() << " of " << group << " on the bumper";
        }
    }
}

TEST_F(seed_line_parts, the_covers_the_tgrip_and_the_guider_are_named_from_the_seed)
{
    const struct
    {
        std::function<zel::object*()> make;
        const char* name;
    } rows[] = {
        {[] { return new cover_closed(&catalogue_translations); }, "Closed cover"},
        {[] { return new cover_short_tube(&catalogue_translations); }, "Cover with short tube"},
        {[] { return new cover_long_tube(&catalogue_translations); }, "Cover with long tube"},
        {[] { return new cover_cup_grips(&catalogue_translations); }, "Cover with cup grips"},
        {[] { return new cover_bugle_grip(&catalogue_translations); }, "Cover with bugle grip"},
        {[] { return new cover_dust_brush(&catalogue_translations); }, "Cover with dust brush"},
        {[] { return new cover_lock(&catalogue_translations); }, "Cover with lock"},
        {[] { return new cover_lock_new(&catalogue_translations); }, "Cover with lock"},
        {[] { return new cover_dust_brush_lock(&catalogue_translations); }, "Cover with dust brush and lock"},
        {[] { return new std_dust_brush(&catalogue_translations); }, "Dust brush"},
        {[] { return new horizontal_cover_cup_grips(&catalogue_translations); }, "Cover with cup grips"},
        {[] { return new rundvik_tgrip(&catalogue_translations); }, "T-grip"},
        {[] { return new guider_profile(&catalogue_translations); }, "Guider profile"},
    };
    for (const auto& r : rows) {
        std::unique_ptr<zel::object> part(r.make());
        EXPECT_EQ(part->get_display_name(), r.name);
    }
    // On its profile the T-grip names the side.
    auto* profile = new rundvik::rv35_profile(&catalogue_translations);
    profile->set_side(2);
    std::unique_ptr<zel::object> owner(profile);
    auto* grip = new rundvik_tgrip(&catalogue_translations);
    ASSERT_TRUE(profile->add_object(grip));
    EXPECT_EQ(grip->get_display_name(), "T-grip right");
}

} // namespace catalogue_doors_line_parts_seed_test
