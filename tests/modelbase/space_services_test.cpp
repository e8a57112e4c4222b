// Services of the object space: guides and the selected guide, remarks with
// their shapes and indices, symbols, the measured objects, lights and their
// attenuation, colour extensions and the texture look-up.
#include "space_fixtures.h"

#include "modelbase/colors/color_repository.h"

#include "graphics/bitmap.h"
#include "graphics/texture_manager.h"

#include <cmath>

namespace modelbase_space_services_test {

using zeltest::make_color;
using zeltest::test_part;

// Exercises the services an object space offers beside its geometry, one service per test, mostly
// by adding, looking up and removing entries and checking what comes back. The fixture adds
// nothing to the base, so tests begin with a space without walls; the light test applies the room
// template itself. Two kinds of state lie outside the space: the global texture manager, which the
// remark shape test swaps and puts back, and texture parameters registered by name without a
// space. Repeated, null or unknown input is expected to be ignored or answered with false, -1 or
// null.
class SpaceServices : public zeltest::space_test
{
};

// Keeps the last bitmap it was given.
struct recording_texture_manager : graphics::counting_texture_manager
{
    // Copies the bitmap before handing it on, so a test can look at the pixels afterwards. The
    // base call must stay: it supplies the texture id and the count behind created().
    unsigned create_texture(const graphics::bitmap& image) override
    {
        last = image;
        return counting_texture_manager::create_texture(image);
    }
    graphics::bitmap last;
};

// Dark pixels in rows [from, to) of the bitmap (row 0 is the bottom).
int dark_pixels(const graphics::bitmap& b, int from, int to)
{
    int dark = 0;
    for (int y = from; y < to; ++y) {
        // Rows are packed without padding at four bytes a pixel, so row y begins at y * width * 4.
        const unsigned char* p = b.begin() + std::size_t(y) * b.width() * 4;
        for (int x = 0; x < b.width(); ++x, p += 4) {
            // A pixel counts when its first three bytes are all below 100; the fourth is not
            // looked at.
            dark += p[0] < 100 && p[1] < 100 && p[2] < 100 ? 1 : 0;
        }
    }
    return dark;
}

TEST(RemarkShape, CarriesATextureOfItsTextLineUnderLine)
{
    // The manager is global and the replacement below is a local. The old one is put back before
    // the assertions, because a failing ASSERT returns at once and would leave a pointer to a
    // destroyed object.
    graphics::texture_manager* before = graphics::get_global_texture_manager();
    recording_texture_manager textures;
    graphics::set_global_texture_manager(&textures);
    zel::remark r;
    r.set_text("A1\nsecond line");
    r.build_shape();
    graphics::set_global_texture_manager(before);

    EXPECT_NE(r.get_shape().get_texture_id(), 0u);
    // 2750 x 1500 at 0.128 pixels a unit; lines of 64 pixels under a margin of 32.
    ASSERT_EQ(textures.last.width(), 352);
    // Two lines of 64 and two margins of 32 give 192. The width follows from the 11 characters of
    // "second line" at 250 units each: 2750 * 0.128 = 352.
    ASSERT_EQ(textures.last.height(), 192);
    // Rows count from the bottom, so the first line fills the rows below the top margin: 192 - 32
    // = 160 down to 96.
    EXPECT_GT(dark_pixels(textures.last, 96, 160), 20) << "the first line at the top";
    EXPECT_GT(dark_pixels(textures.last, 32, 96), 20) << "the second line under it";
    EXPECT_EQ(dark_pixels(textures.last, 0, 32), 0) << "the bottom margin";
    EXPECT_EQ(dark_pixels(textures.last, 160, 192), 0) << "the top margin";

    // One texture per text: copies and a remark of the same text share it.
    graphics::set_global_texture_manager(&textures);
    zel::remark same = r;
    same.build_shape();
    zel::remark other;
    other.set_text("B");
    other.build_shape();
    graphics::set_global_texture_manager(before);
    EXPECT_EQ(same.get_shape().get_texture_id(), r.get_shape().get_texture_id());
    EXPECT_NE(other.get_shape().get_texture_id(), r.get_shape().get_texture_id());
    // Three shapes were built here after the manager first went in, counting the first one, yet
    // two textures were made, one for each distinct text.
    EXPECT_EQ(textures.created(), 2u);

    // Without a texture manager (tools without graphics) the shape has none.
    graphics::set_global_texture_manager(nullptr);
    zel::remark plain;
    plain.set_text("C");
    plain.build_shape();
    graphics::set_global_texture_manager(before);
    EXPECT_EQ(plain.get_shape().get_texture_id(), 0u);
}

TEST_F(SpaceServices, GuidesAddRemoveAndSelect)
{
    space->add_guide(1, 500);
    space->add_guide(1, 500); // once only
    space->add_guide(3, 700);
    space->add_guide(2, 900);
    space->add_guide(4, 1); // no such axis
    EXPECT_EQ(space->get_guides(1), std::vector<zel::guide>{zel::guide(1, 500)});
    // Three remain of five calls: the repeated guide and the one on axis 4 are dropped without an
    // error.
    EXPECT_EQ(space->get_all_guides().size(), 3u);

    zel::guide g;
    EXPECT_FALSE(space->get_selected_guide(g));
    space->set_selected_guide(zel::guide(3, 700));
    EXPECT_TRUE(space->get_selected_guide(g));
    EXPECT_EQ(g, zel::guide(3, 700));
    EXPECT_TRUE(space->is_selected(zel::guide(3, 700)));
    // Removing the selected guide also ends the selection, so no caller is handed a guide that is
    // gone.
    space->remove_guide(3, 700);
    EXPECT_FALSE(space->get_selected_guide(g));
    EXPECT_TRUE(space->get_guides(3).empty());
    space->set_selected_guide(zel::guide(1, 500));
    space->deselect_guide();
    EXPECT_FALSE(space->is_selected(zel::guide(1, 500)));
}

TEST_F(SpaceServices, GuidesComeBackAfterRemovalAndClearing)
{
    space->add_guide(2, 100);
    space->add_guide(1, 100);
    space->remove_guide(2, 100);
    // A removed guide can be added again, and still only once. Guides are told apart by axis and
    // position together, so position 100 on axis 1 does not stand in the way.
    space->add_guide(2, 100);
    space->add_guide(2, 100);
    EXPECT_EQ(space->get_all_guides(), (std::vector<zel::guide>{zel::guide(1, 100), zel::guide(2, 100)}));
    space->clear();
    EXPECT_TRUE(space->get_all_guides().empty());
    // The check for duplicates must not remember guides from before clear(), or this one would be
    // refused.
    space->add_guide(1, 100);
    EXPECT_EQ(space->get_all_guides(), std::vector<zel::guide>{zel::guide(1, 100)});
}

TEST_F(SpaceServices, RemarksKeepCopiesAndFindTheirShapes)
{
    zel::remark r;
    r.set_text("first line\nsecond, longer line");
    r.set_position({100, 200, 300});
    r.build_shape();
    // The width is 250 units for each character of the longest line; "second, longer line" has 19,
    // giving 4750.
    EXPECT_EQ(r.get_shape().get_width(), 250.0 * 19);
    EXPECT_EQ(r.get_shape().get_height(), 1500.0);
    EXPECT_EQ(space->add_remark(r), 0);
    zel::remark second;
    second.set_text("b");
    EXPECT_EQ(space->add_remark(second), 1);
    zel::remark third;
    third.set_text("c");
    EXPECT_EQ(space->add_remark(third), 2);

    // The stored remark has a shape owner id even though the test never called build_shape on it.
    // This id leads from a drawn shape back to the remark's index.
    const std::string owner = space->get_remark(1).get_shape().get_owner_id();
    EXPECT_FALSE(owner.empty());
    EXPECT_EQ(space->get_remark_idx_by_prim_owner_id(owner), 1);
    EXPECT_EQ(space->get_remark_idx_by_prim_owner_id("nothing"), -1);
    // An empty id matches no remark, so a shape without an owner cannot be taken for one.
    EXPECT_EQ(space->get_remark_idx_by_prim_owner_id(""), -1);

    // Editing keeps the remark's shape id; a bad index changes nothing.
    zel::remark edited = space->get_remark(1);
    edited.set_count(4);
    EXPECT_TRUE(space->set_remark(1, edited));
    EXPECT_EQ(space->get_remark(1).get_count(), 4);
    EXPECT_EQ(space->get_remark_idx_by_prim_owner_id(owner), 1);
    EXPECT_FALSE(space->set_remark(9, edited));
    // Reading past the end yields an empty remark instead of failing.
    EXPECT_EQ(space->get_remark(9).get_text(), "");

    // Deleting moves the hovered index along.
    space->hover_remark = 2;
    // Deleting index 0 moves the later remarks down by one: the hovered index goes from 2 to 1 and
    // the remark known by its owner id from 1 to 0.
    EXPECT_TRUE(space->del_remark(0));
    EXPECT_EQ(space->hover_remark, 1);
    EXPECT_EQ(space->get_remark_idx_by_prim_owner_id(owner), 0);
    // This deletes the hovered remark itself, so the index becomes -1 and does not pass to a
    // neighbour.
    EXPECT_TRUE(space->del_remark(1));
    EXPECT_EQ(space->hover_remark, -1);
    EXPECT_FALSE(space->del_remark(5));
    EXPECT_EQ(space->number_of_remarks(), 1);
}

TEST_F(SpaceServices, ValidatingRemarksDropsLinksToVanishedObjects)
{
    auto* o = new test_part();
    space->add_object(o);
    zel::remark linked;
    linked.set_linked_object_id(o->get_id());
    space->add_remark(linked);
    // The first pass shows that a link to an object still in the space is kept; after the delete
    // the same call empties it, while the remark stays.
    space->validate_remarks();
    EXPECT_EQ(space->get_remark(0).get_linked_object_id(), o->get_id());
    delete o;
    space->validate_remarks();
    EXPECT_EQ(space->get_remark(0).get_linked_object_id(), "");
}

TEST_F(SpaceServices, SymbolsAndMeasuredObjects)
{
    primitives::basic_object arrow;
    space->add_symbol(&arrow);
    // The space holds a symbol once however often it is added, so a single removal is enough, and
    // null is skipped.
    space->add_symbol(&arrow);
    space->add_symbol(nullptr);
    EXPECT_EQ(space->get_symbols().size(), 1u);
    space->remove_symbol(&arrow);
    EXPECT_TRUE(space->get_symbols().empty());

    auto* measured = new test_part();
    auto* reference = new test_part();
    reference->set_size({6000, 20000, 5000});
    space->add_object(measured);
    space->add_object(reference);
    space->set_measured_objects(measured, reference);
    vector3<double> position, size;
    // The box's size is that of the reference, not of the measured object.
    space->get_parent_box(position, size);
    EXPECT_EQ(size, vector3<double>(6000, 20000, 5000));
    // Something that is not a sized object measures nothing.
    space->set_measured_objects(nullptr, reference, {1, 1, 1}, {2, 2, 2});
    zel::sized_object* m = nullptr;
    zel::object* r = nullptr;
    space->get_measured_objects(m, r);
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(r, nullptr);
    // The explicit box {1, 1, 1}, {2, 2, 2} was dropped together with the reference. The size
    // still holds 6000, 20000, 5000 from the earlier call, so zeros prove that it is written anew.
    space->get_parent_box(position, size);
    EXPECT_EQ(size, vector3<double>());
}

TEST_F(SpaceServices, LightsAndAttenuation)
{
    zel::light l;
    l.set_linear_attenuation(0.5f);
    l.set_quadratic_attenuation(0.25f);
    const struct
    {
        double distance, factor;
    } cases[] = {{0.0, 1.0}, {-3.0, 1.0}, {1.0, 1.0 / 1.75}, {2.0, 1.0 / 3.0}, {10.0, 1.0 / 31.0}};
    // The factor is 1 / (1 + 0.5 d + 0.25 d²): distance 2 gives 1 / (1 + 1 + 1). Distances of zero
    // or less give 1; put into the formula, -3 would give 1 / 1.75. Both coefficients are exact as
    // floats, so the comparison with doubles holds.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(l.get_attentuation_factor(c.distance), c.factor) << c.distance;
    }
    EXPECT_EQ(zel::light::build_4fv({0.1f, 0.2f, 0.3f}), (std::array<float, 4>{0.1f, 0.2f, 0.3f, 1.0f}));

    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    ASSERT_EQ(space->number_of_lights(), 1);
    // The default light hangs at the middle of the 40000 by 30000 floor, 1000 under the ceiling of
    // 25000.
    EXPECT_EQ(space->get_light(0)->get_position(), vector3<int>(20000, 24000, 15000));
    EXPECT_EQ(space->add_light(space->create_default_light()), 1);
    // add_light returns the new light's index, or -1 for an empty pointer, which is not stored.
    EXPECT_EQ(space->add_light(refcount_ptr<zel::light>()), -1);
    EXPECT_FALSE(space->get_light(5));
    EXPECT_TRUE(space->delete_light(0));
    EXPECT_FALSE(space->delete_light(3));
    EXPECT_EQ(space->number_of_lights(), 1);
    // Lighting set by hand survives room changes; default lighting follows them.
    space->set_lighting_set_by_hand(true);
    space->recalc_floor();
    EXPECT_EQ(space->number_of_lights(), 1);
    space->set_lighting_set_by_hand(false);
    // Switched off as a marker: when light 0 is on again after recalc_floor, the default lighting
    // has been restored. This needs the flag for lighting by hand to be false first.
    space->get_light(0)->set_on(false);
    space->recalc_floor();
    EXPECT_TRUE(space->get_light(0)->is_on());
}

TEST_F(SpaceServices, ColourExtensionsAreSharedByIdAndRefreshed)
{
    auto ral = make_color("RAL_CUSTOM");
    zel::color_extension e(ral, "sky blue", "like the sky", 10.0, 1, true);
    space->add_color_extension(e);
    // An extension with an empty id is not taken in, since the id is the key for finding,
    // replacing and removing.
    space->add_color_extension(zel::color_extension(ral, "", "no id", 0.0, 0, false));
    EXPECT_EQ(space->get_color_extensions().size(), 1u);
    auto* a = new test_part();
    auto* b = new test_part();
    space->add_object(a);
    space->add_object(b);
    a->set_color_extension(e);
    b->set_color_extension(e);
    // The same id replaces the description; evaluating passes it on.
    e.set_price(12.0);
    // Replaces the entry of the same id in the space only. The parts keep the price of 10 they
    // were given until evaluate_color_extensions brings them up to the stored 12.
    space->add_color_extension(e);
    EXPECT_EQ(space->find_color_extension("sky blue")->get_price(), 12.0);
    EXPECT_EQ(a->get_color_extension().get_price(), 10.0);
    space->evaluate_color_extensions();
    EXPECT_EQ(a->get_color_extension().get_price(), 12.0);
    EXPECT_EQ(b->get_color_extension(), *space->find_color_extension("sky blue"));
    EXPECT_EQ(space->find_color_extension("nothing"), nullptr);
    EXPECT_TRUE(space->remove_color_extension("sky blue"));
    EXPECT_EQ(space->find_color_extension("sky blue"), nullptr);
    EXPECT_FALSE(space->remove_color_extension("sky blue"));
}

TEST_F(SpaceServices, TextureParametersByName)
{
    zel::object_color::texture_params p;
    p.texture_id = 7;
    auto& map = space->get_texture_params_map();
    // insert keeps an existing key, so the second call with texture id 8 has no effect and the
    // look-up finds 7.
    map.insert({"TEX_OAK", p});
    p.texture_id = 8;
    map.insert({"TEX_OAK", p}); // the first entry stays
    zel::object_color::texture_params found;
    EXPECT_TRUE(zel::find_texture_params_by_name(space.get(), "TEX_OAK", found));
    EXPECT_EQ(found.texture_id, 7u);
    // Registered without a space, this entry is found even when the look-up gets a null space. It
    // carries p as last changed, with texture id 8.
    zel::add_texture_params("TEX_GLOBAL", zel::texture_specs{"", p});
    EXPECT_TRUE(zel::find_texture_params_by_name(nullptr, "TEX_GLOBAL", found));
    EXPECT_EQ(found.texture_id, 8u);
    EXPECT_FALSE(zel::find_texture_params_by_name(space.get(), "TEX_NONE", found));
}

} // namespace modelbase_space_services_test
