// The door segment with its decor strips and the divider profiles: colours
// and finishes, the material direction, the centre zone, texts, the saved
// form, the plate's geometry, the decor lists (faces, spreading, moving,
// deleting, placing), the strips' width rule and status text, and the
// dividers' edge offsets, adaptive height and linked partner.
#include "../rule_leaf_cases.h"
#include "catalogue/data/glass_texture_variants.h"
#include "catalogue/doors/assembly/door_drag_handler.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "door_frame_fixture.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "support/text_patterns.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_segment_test {

using catalogue_doubles::decor_profile_double;
using catalogue_doubles::segment_double;
using zel::doors::segment;
using colour = refcount_ptr<zel::object_color>;

// A line with a segment limit, its decor colours and the thickness of every material.
class segment_line : public catalogue_doubles::doors_info_double
{
public:
    segment_line()
    {
        // A segment wider than 11500 counts as beyond the line's limit in the tests on direction
        // and texture; exactly 11500 does not.
        m_max_segment_height = 11500;
        // The group a strip's colour must be in, and below it the key of the default colour a
        // strip without one falls back to. Tests fill both with colours of their own.
        m_allowed_decostrip_colors_key = "DECOR_T";
        m_default_decostrip_color_key = "DEFAULT_DECOR_T";
    }
    int get_material_thickness(const colour&) const override { return thickness; }
    int get_segment_height_offset(const zel::object*) const override { return glass_inset; }
    bool allows_door_drag() const override { return door_drag; }
    colour get_default_segment_color(const zel::object* o) const override
    {
        // While allowed is empty the base decides. Once it is set every segment gets it, which
        // shows when a segment asks the line for its colour again.
        return allowed ? allowed : doors_info_double::get_default_segment_color(o);
    }
    int thickness = 40;
    int glass_inset = 0;
    bool door_drag = true;
    // The colour the line allows every segment; none: the descriptor's own rule.
    colour allowed;
    bool allows_decor_profile(const segment*, const zel::doors::segment_profile*) const override { return true; }
};

// A segment of the size in a line, outside any door.
struct in_line
{
    // The segment is sized only after it has joined a system that knows its line, so the size is
    // already taken under the line's rules.
    in_line(int width, int height)
    {
        system.info = &line;
        s = new segment_double;
        system.add_child_object(s);
        s->set_size(vector3<int>(width, height, 40));
    }
    segment_line line;
    // Declared after line and so destroyed before it: the system holds the line's address. The
    // system also holds the segment, and s is only a way to reach it.
    catalogue_doubles::system_double system;
    segment* s = nullptr;
};

// height is the measure across the strip, which is the width of an upright one; the length is 1000
// either way. The default z of 40 is the front face of a plate 40 thick, and a negative z names
// the back.
decor_profile_double* strip(int y, int height, bool vertical = false, int z = 40)
{
    auto* p = new decor_profile_double;
    p->set_vertical(vertical);
    p->set_size(vertical ? vector3<int>(height, 1000, 20) : vector3<int>(1000, height, 20));
    p->set_position(vector3<int>(0, y, z));
    return p;
}

TEST(segment, a_new_colour_object_clears_the_finishes_of_its_face_only)
{
    rule_leaf_cases::registered_colours colours;
    const colour glass = colours.add("COL_T_GLASS", {});
    const colour other = colours.add("COL_T_OTHER", {});
    segment_double s;
    s.set_color(glass);
    s.set_back_color(glass);
    // The finishes are set after both colours, because a new colour clears them.
    for (int face : {0, 1}) {
        s.set_sanded(face, true);
        s.set_striped(face, true);
        s.set_baroque(face, true);
    }
    // It is the colour object that is compared. Setting the one the face already has is no change
    // and leaves the finishes alone.
    s.set_color(glass);
    EXPECT_TRUE(s.is_sanded(0) && s.is_striped(0) && s.is_baroque(0)) << "the same colour object keeps them";
    s.set_color(other);
    EXPECT_FALSE(s.is_sanded(0) || s.is_striped(0) || s.is_baroque(0));
    EXPECT_TRUE(s.is_sanded(1) && s.is_striped(1) && s.is_baroque(1)) << "the back keeps its own";
    s.set_back_color(glass);
    EXPECT_TRUE(s.is_sanded(1)) << "the same back colour again";
    s.set_back_color(other);
    EXPECT_FALSE(s.is_sanded(1) || s.is_striped(1) || s.is_baroque(1));
}

TEST(segment, a_plate_beyond_the_lines_limit_turns_its_material_across)
{
    rule_leaf_cases::registered_colours colours;
    const colour board = colours.add("COL_T_BOARD", {});
    const struct
    {
        int width, height;
        // Turning helps only if the width is over the line's 11500 and the height is not: 12000 x
        // 9000 turns. At 12000 x 12000 the plate is too large both ways and stays upright, and
        // 11500 itself is still within the limit.
        bool horizontal;
    } cases[] = {{12000, 9000, true}, {12000, 12000, false}, {9000, 12000, false}, {11500, 9000, false}};
    for (const auto& c : cases) {
        in_line at(c.width, c.height);
        at.s->set_color(board);
        EXPECT_EQ(at.s->is_horizontal_front(), c.horizontal) << c.width << " x " << c.height;
    }
}

TEST(segment, the_centre_zone_keeps_clear_of_the_edges_and_of_every_front_strip)
{
    in_line at(10000, 10000);
    // The zone starts exactly 1490 from an edge, the limit included, so on a width of 10000 it
    // runs from 1490 to 8510.
    EXPECT_TRUE(at.s->is_in_centre_zone(1490, 3000));
    EXPECT_FALSE(at.s->is_in_centre_zone(1489, 3000));
    EXPECT_TRUE(at.s->is_in_centre_zone(10000 - 1490, 3000));
    EXPECT_FALSE(at.s->is_in_centre_zone(10000 - 1489, 3000));
    at.s->add_profile(0, strip(4900, 200)); // centre line at 5000
    // The strip's lower edge at 4900 and its height of 200 put the centre line at 5000. Heights
    // from 5000 - 790 = 4210 to 5790 are outside the zone, both limits included.
    EXPECT_FALSE(at.s->is_in_centre_zone(5000, 5790)) << "790 above the strip's centre";
    EXPECT_TRUE(at.s->is_in_centre_zone(5000, 5791));
    EXPECT_FALSE(at.s->is_in_centre_zone(5000, 4210));
    at.s->add_profile(1, strip(2900, 200, false, -5));
    EXPECT_TRUE(at.s->is_in_centre_zone(5000, 3000)) << "a back strip does not count";
}

TEST(segment, the_sunken_border_flag_brings_and_takes_the_centre_colour)
{
    rule_leaf_cases::registered_colours colours;
    const colour oak = colours.add("COL_T_OAK", {});
    segment_double s;
    s.set_color(oak);
    // The centre colour is taken from the segment at the moment the flag is set, so the segment
    // needs its colour first.
    s.set_flag(zel::doors::FLAG_SEGPAT_SUNKEN_BORDERS);
    EXPECT_EQ(s.get_center_color(), oak);
    s.remove_flag(zel::doors::FLAG_SEGPAT_SUNKEN_BORDERS);
    EXPECT_FALSE(s.get_center_color());
}

TEST(segment, the_article_colour_is_the_current_faces_and_swaps_for_a_supplementary_panel)
{
    rule_leaf_cases::registered_colours colours;
    const colour panel = colours.add("COL_T_PANEL", {"SUPPLEMENTARY_PANELS"});
    const colour allowing = colours.add("COL_T_ALLOWING", {"ALLOW_SUPPLEMENTARY_PANEL"});
    const colour plain = colours.add("COL_T_PLAIN", {});
    segment_double s;
    EXPECT_FALSE(s.get_article_color()) << "no colour";
    s.set_color(plain);
    s.set_back_color(allowing);
    // The back colour allows a supplementary panel, but the front colour is not one, so nothing is
    // swapped and each face answers with its own colour.
    EXPECT_EQ(s.get_article_color(), plain);
    s.set_current_side(1);
    EXPECT_EQ(s.get_article_color(), allowing);
    // Now both conditions hold: the front colour is a panel and the back colour allows one. From
    // here each side gives the colour of the other, the back COL_T_PANEL and the front
    // COL_T_ALLOWING.
    s.set_color(panel);
    EXPECT_EQ(s.get_article_color(), panel) << "the back face orders the front colour";
    s.set_current_side(0);
    EXPECT_EQ(s.get_article_color(), allowing);
}

TEST(segment, a_horizontally_divided_filling_numbers_its_segments_from_the_top)
{
    auto f = std::make_unique<zel::doors::segmented_filling>(nullptr);
    f->set_size(vector3<int>(8000, 18000, 80));
    for (int i = 0; i < 3; ++i) {
        auto* s = new segment_double;
        s->set_position(vector3<int>(0, 6000 * i, 0));
        // Segments of 5000 with dividers of 200 above them leave gaps. They do no harm here,
        // because only the order of the heights matters for the numbers.
        s->set_size(vector3<int>(8000, 5000, 40));
        f->add_segment(s);
        if (i < 2) {
            auto* d = new catalogue_doubles::div_profile_double;
            d->set_size(vector3<int>(8000, 200, 40));
            d->set_position(vector3<int>(0, 6000 * i + 5000, 0));
            f->add_div_profile(d);
        }
    }
    // Rebuilds the lists of segments and dividers, after which index 0 is the lowest segment.
    f->rebuild_part_lists();
    // The index counts from the bottom and the number from the top: with three segments index 0 is
    // number 3 and index 2 is number 1.
    EXPECT_EQ(f->get_segment(0)->get_number(), 3);
    EXPECT_EQ(f->get_segment(0)->get_display_name(), "ODN_SEGMENT 3");
    EXPECT_EQ(f->get_segment(2)->get_number(), 1);
}

TEST(segment, the_finish_texts_name_the_finish_and_a_textured_boards_direction)
{
    rule_leaf_cases::registered_colours colours;
    const colour oak = colours.add("COL_T_OAK", {});
    zel::object_color::texture_params textured;
    textured.texture_id = 7;
    oak->set_texture_params(textured);
    oak->set_structure_rotated(true);
    segment_double s;
    s.set_color(oak);
    // The segment itself stands upright, and the turned structure of the colour reverses that. The
    // direction is named because the colour has a texture; the plain colour further down gets no
    // such text.
    EXPECT_EQ(s.get_finish_text(0), "PRN_MATERIAL_ORIENTATION: GT_HORIZONTAL") << "vertical, but the structure turned";
    s.set_sanded(0, true);
    s.set_striped(0, true);
    EXPECT_EQ(s.get_finish_text(0), "UICM_GLASS_SANDED & UICM_SANDED_STRIPED") << "a sanded face names no direction";
    s.set_sanded(1, false);
    s.set_baroque(1, true);
    EXPECT_EQ(s.get_finish_text(1), "UICM_GLASS_BAROK");
    // Outside a filling the segment has the number 0, and without a size its height prints as 0.
    // The two faces are listed front first, with a slash between them.
    EXPECT_EQ(s.get_print_text(), "ODN_SEGMENT 0, PRN_SEGMENT_HEIGHT: 0. UIGEN_FRONTSIDE:UICM_GLASS_SANDED & "
                                  "UICM_SANDED_STRIPED / UIGEN_BACKSIDE:UICM_GLASS_BAROK");
    s.set_sanded(0, false);
    s.set_striped(0, false);
    s.set_color(colours.add("COL_T_PLAIN", {}));
    // With every finish off on both faces and an untextured colour there is nothing left to say,
    // and the text ends after the height.
    s.set_baroque(1, false);
    s.set_size(vector3<int>(9000, 24000, 40));
    EXPECT_EQ(s.get_print_text(), "ODN_SEGMENT 0, PRN_SEGMENT_HEIGHT: 2400.") << "millimetres, no finish";
}

// The order text gives the segment's height in whole millimetres: the
// length in tenths rounded half away from zero, then divided by ten.
TEST(segment, the_print_text_gives_the_height_in_whole_millimetres)
{
    struct size_case
    {
        int height;
        const char* text;
    };
    // The first step goes to the nearest ten: 23404 becomes 23400 and prints 2340, 23405 becomes
    // 23410 and prints 2341, and 9 becomes 10 and prints 1 rather than 0.
    for (const size_case& c : {size_case{24500, "ODN_SEGMENT 0, PRN_SEGMENT_HEIGHT: 2450."},
                               size_case{23400, "ODN_SEGMENT 0, PRN_SEGMENT_HEIGHT: 2340."},
                               size_case{23404, "ODN_SEGMENT 0, PRN_SEGMENT_HEIGHT: 2340."},
                               size_case{23405, "ODN_SEGMENT 0, PRN_SEGMENT_HEIGHT: 2341."},
                               size_case{5820, "ODN_SEGMENT 0, PRN_SEGMENT_HEIGHT: 582."},
                               size_case{9, "ODN_SEGMENT 0, PRN_SEGMENT_HEIGHT: 1."}}) {
        segment_double s;
        s.set_size(vector3<int>(9000, c.height, 40));
        EXPECT_EQ(s.get_print_text(), c.text) << c.height;
    }
}

TEST(segment, back_and_centre_colours_come_back_from_the_file_and_an_unknown_id_is_none)
{
    rule_leaf_cases::registered_colours colours;
    const colour front = colours.add("COL_T_FRONT", {});
    const colour back = colours.add("COL_T_BACK", {});
    const colour centre = colours.add("COL_T_CENTRE", {});
    segment_double s;
    s.set_size(vector3<int>(9000, 20000, 40));
    s.set_color(front);
    s.set_back_color(back);
    // The own back colour is switched on apart from the colour itself. The file holds both, and
    // the damaged text below loses both.
    s.set_has_back_color(true);
    s.set_flag(zel::doors::FLAG_SEGPAT_SUNKEN_BORDERS);
    s.set_center_color(centre);
    s.set_horizontal_front(true);
    s.set_hidden(true);
    const std::string text = test_door_style::xml_text_of(s);
    // Reads into a new segment outside any line. The saved colours must be put back directly
    // there, not checked against what a line allows.
    auto read = [](const std::string& t) {
        xml::tag element;
        element.parse(t, xml::ignore_whitespace_between_elements);
        auto r = std::make_unique<segment_double>();
        r->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        return r;
    };
    const auto again = read(text);
    EXPECT_EQ(again->get_color(), front) << "the colour is restored, not refused";
    EXPECT_EQ(again->get_back_color(), back);
    EXPECT_TRUE(again->has_back_color());
    EXPECT_EQ(again->get_center_color(), centre);
    EXPECT_TRUE(again->is_horizontal_front());
    EXPECT_TRUE(again->is_hidden());
    // Comparing the texts covers the values that have no check of their own here, the id among
    // them.
    EXPECT_EQ(test_door_style::xml_text_of(*again), text) << "written again, the same text";

    zeltest::log_capture log;
    std::string unknown = text;
    // Both ids are ten characters long, so only the name changes. The first place found has to be
    // the back colour's entry.
    unknown.replace(unknown.find("COL_T_BACK"), 10, "COL_T_GONE");
    const auto damaged = read(unknown);
    EXPECT_FALSE(damaged->get_back_color());
    // The text still says that the segment has its own back colour, but without a known colour the
    // flag is dropped as well.
    EXPECT_FALSE(damaged->has_back_color());
    EXPECT_NE(log.text().find("back_color"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("COL_T_GONE"), std::string::npos) << "names the id";
}

TEST(segment, the_plate_its_back_half_and_its_selection_box)
{
    in_line at(9000, 20000);
    segment& s = *at.s;
    s.recalc_primitives();
    EXPECT_EQ(s.get_selection_box().get_size().z, 400);
    // The box is at least 400 deep and centred on the plate: (40 - 400) / 2 = -180. A plate of 400
    // fills the box exactly, which gives the 0 further down.
    EXPECT_EQ(s.get_selection_box().get_position().z, -180) << "a box 40 mm deep about a 4 mm plate";
    at.line.thickness = 400;
    s.set_depth(400);
    s.recalc_primitives();
    EXPECT_EQ(s.get_selection_box().get_position().z, 0);
    // The line's thickness and the segment's depth are changed together, so the plate is as deep
    // as its material.
    at.line.thickness = 60;
    s.set_depth(60);
    s.set_has_back_color(true);
    // With its own back colour the plate is drawn as two halves of 60 / 2 = 30, the back one from
    // 0 to 30 and the front one on top of it. The halves are already right here without a call of
    // recalc_primitives.
    EXPECT_EQ(s.get_back_glass().get_extrusion().z, 30);
    EXPECT_EQ(s.get_front_glass().get_extrusion().z, 30);
    EXPECT_EQ(s.get_front_glass().get_position().z, 30) << "the front half from 30 to 60";
    EXPECT_EQ(s.get_back_glass().get_position().z, 0);
}

TEST(segment, sanded_glass_shows_its_finish_texture_and_a_lighter_colour)
{
    rule_leaf_cases::registered_colours colours;
    const colour glass = colours.add("COL_T_GLASS_FINISH", {});
    zel::object_color::texture_params textured;
    textured.texture_id = 3;
    glass->set_texture_params(textured);
    zel::doors::glass_texture_variants finishes;
    finishes.plain.texture_id = 11;
    finishes.sanded.texture_id = 12;
    finishes.sanded_striped.texture_id = 13;
    finishes.baroque.texture_id = 14;
    // The variants are filed under the colour's id in a global map, which is why the entry is
    // erased at the end of the test.
    zel::doors::glass_variants_by_colour["COL_T_GLASS_FINISH"] = finishes;
    segment_double s;
    s.set_size(vector3<int>(9000, 20000, 40));
    s.set_color(glass);
    const struct
    {
        // The later finishes win over the earlier ones: stripes change the texture of a sanded
        // face, and baroque replaces both, as the last row shows with all three set.
        bool sanded, striped, baroque;
        unsigned texture;
    } cases[] = {{false, false, false, 11}, {true, false, false, 12}, {true, true, false, 13}, {true, true, true, 14}};
    for (const auto& c : cases) {
        // Each row sets all three finishes, so nothing is carried over from the row before. The
        // texture is chosen when the primitives are calculated, hence the call that follows.
        s.set_sanded(0, c.sanded);
        s.set_striped(0, c.striped);
        s.set_baroque(0, c.baroque);
        s.recalc_primitives();
        EXPECT_EQ(s.get_front_glass().get_texture_id(), c.texture) << c.sanded << c.striped << c.baroque;
    }
    s.set_baroque(0, false);
    s.recalc_primitives();
    // A tenth of the way to white, in whole numbers: a red of 1 becomes 1 + 254 / 10 = 26.
    EXPECT_EQ(s.get_front_glass().get_brush().get_color().get_red_component(), 1 + (255 - 1) / 10)
        << "lighter when sanded";
    zel::doors::glass_variants_by_colour.erase("COL_T_GLASS_FINISH");
}

// ---- Decor strips on the segment ----

TEST(segment_decor, a_strip_goes_on_the_face_its_depth_names)
{
    in_line at(9000, 20000);
    decor_profile_double* back = strip(3000, 100, false, -5);
    // A depth of 0 already counts as the front; only a negative one names the back.
    decor_profile_double* front = strip(3000, 100, false, 0);
    bool handled = false;
    EXPECT_TRUE(at.s->do_add_object(back, handled));
    EXPECT_TRUE(at.s->do_add_object(front, handled));
    EXPECT_TRUE(handled);
    EXPECT_EQ(at.s->get_profile(1, 0), back);
    // The strip is 20 deep, so at -20 it ends at the back face. The -5 it came with only chose the
    // face. The front strip is likewise moved from 0 to 40, the depth of the plate.
    EXPECT_EQ(back->get_position().z, -20) << "its own depth behind the back face";
    EXPECT_EQ(at.s->get_profile(0, 0), front);
    EXPECT_EQ(front->get_position().z, 40) << "on the front face";
    // An index past the end of the list gives null, not an error.
    EXPECT_EQ(at.s->get_profile(0, 1), nullptr);
    EXPECT_EQ(at.s->count_profiles(1, false), 1);
    // The strip lies across. It is counted with false, and asking with true does not find it.
    EXPECT_EQ(at.s->count_profiles(1, true), 0);
}

TEST(segment_decor, the_face_iterators_walk_each_faces_list_bottom_first)
{
    in_line at(9000, 20000);
    segment& s = *at.s;
    decor_profile_double* front_high = strip(7000, 100);
    decor_profile_double* back = strip(2000, 100, false, -5);
    decor_profile_double* front_low = strip(3000, 100);
    // Adding a plain child does not file the strip with a face, so the lists have to be rebuilt
    // afterwards. The strips are added out of order to show that the rebuilding sorts them.
    for (auto* p : {front_high, back, front_low}) {
        s.add_child_object(p);
    }
    s.rebuild_profile_lists();
    const std::vector<zel::object*> front(s.front_profiles_begin(), s.front_profiles_end());
    const std::vector<zel::object*> behind(s.back_profiles_begin(), s.back_profiles_end());
    EXPECT_EQ(front, (std::vector<zel::object*>{front_low, front_high}));
    EXPECT_EQ(behind, (std::vector<zel::object*>{back}));
    EXPECT_NE(s.front_profiles_end(), s.back_profiles_end()) << "the ends of two faces are not one position";
    // Takes the child away without telling the strip lists. The segment no longer owns it, so the
    // next line takes it over and frees it at the end.
    s.remove_child_object(front_low);
    const std::unique_ptr<zel::object> gone(front_low);
    ASSERT_EQ(s.get_profile_count(0), 2u) << "taken out behind the list's back";
    // The list keeps ids and looks the child up on each access. A strip that has gone leaves a
    // null in its place, and whoever walks a face has to expect that.
    EXPECT_EQ(*s.front_profiles_begin(), nullptr) << "an id whose child is gone";
    EXPECT_EQ(*std::next(s.front_profiles_begin()), front_high);
    in_line empty(9000, 20000);
    EXPECT_EQ(empty.s->front_profiles_begin(), empty.s->front_profiles_end());
    EXPECT_EQ(empty.s->back_profiles_begin(), empty.s->back_profiles_end());
}

TEST(segment_decor, strips_are_spread_evenly_and_one_at_the_bottom_stays)
{
    segment_double s;
    s.set_size(vector3<int>(9000, 10000, 40));
    decor_profile_double* strips[3] = {strip(100, 100), strip(200, 100), strip(300, 100)};
    for (auto* p : strips) {
        s.add_profile(0, p);
    }
    s.redistribute_profiles();
    // The step is the free height over one more than the number of strips, (10000 - 100) / 4 =
    // 2475, and strip k stands at k steps: 2475, 4950 and 7425.
    EXPECT_EQ(strips[0]->get_position().y, 2475);
    EXPECT_EQ(strips[1]->get_position().y, 4950);
    EXPECT_EQ(strips[2]->get_position().y, 7425);

    segment_double upright;
    upright.set_size(vector3<int>(9000, 10000, 40));
    decor_profile_double* verticals[2] = {strip(0, 40, true), strip(0, 40, true)};
    for (auto* p : verticals) {
        upright.add_profile(0, p);
    }
    upright.redistribute_profiles();
    // Upright strips are placed by their centre lines instead: 9000 / 3 = 3000 less half the width
    // of 40 gives 2980, and 6000 - 20 gives 5980.
    EXPECT_EQ(verticals[0]->get_position().x, 2980);
    EXPECT_EQ(verticals[1]->get_position().x, 5980);

    segment_double kept;
    kept.set_size(vector3<int>(9000, 9100, 40));
    decor_profile_double* bottom = strip(0, 100);
    decor_profile_double* other = strip(500, 100);
    kept.add_profile(0, bottom);
    kept.add_profile(0, other);
    kept.redistribute_profiles();
    EXPECT_EQ(bottom->get_position().y, 0);
    // Both strips count, so the step is (9100 - 100) / 3 = 3000, and the movable one takes the
    // first step. Had the strip at the bottom not counted, it would stand at 9000 / 2 = 4500.
    EXPECT_EQ(other->get_position().y, 3000) << "the strip at the bottom still counts";
}

TEST(segment_decor, the_lists_are_rebuilt_bottom_first_and_follow_a_moving_segment)
{
    segment_double s;
    s.set_size(vector3<int>(9000, 10000, 40));
    for (int y : {5000, 1000, 3000}) {
        s.add_child_object(strip(y, 100));
    }
    s.rebuild_profile_lists();
    ASSERT_EQ(s.get_profile_count(0), 3u);
    EXPECT_EQ(s.get_profile(0, 0)->get_position().y, 1000);
    EXPECT_EQ(s.get_profile(0, 2)->get_position().y, 5000);
    s.set_position(vector3<int>(0, 400, 0));
    // Strip positions are relative to the segment. When the segment goes up by 400 each strip goes
    // down by 400 inside it, so 1000 becomes 600 and 5000 becomes 4600.
    EXPECT_EQ(s.get_profile(0, 0)->get_position().y, 600) << "the strips keep their height in the door";
    EXPECT_EQ(s.get_profile(0, 2)->get_position().y, 4600);
}

TEST(segment_decor, deleting_a_strip_spreads_the_others_again)
{
    segment_double s;
    s.set_size(vector3<int>(9000, 10000, 40));
    decor_profile_double* a = strip(100, 100);
    decor_profile_double* b = strip(200, 100);
    s.add_profile(0, a);
    s.add_profile(0, b);
    // Frees the strip and takes it off its list, so a must not be used after this. The one left is
    // put at (10000 - 100) / 2 = 4950.
    EXPECT_TRUE(s.delete_child(a));
    ASSERT_EQ(s.get_profile_count(0), 1u);
    EXPECT_EQ(b->get_position().y, 4950) << "alone in the middle";
}

TEST(segment_decor, removing_a_strip_that_is_not_listed_is_logged_and_changes_nothing)
{
    segment_double s;
    s.add_profile(0, strip(100, 100));
    zeltest::log_capture log;
    // The id is that of a front strip, but the back is asked. A strip is looked for on the given
    // face only, and the log names the segment.
    EXPECT_FALSE(s.remove_profile(1, s.get_profile(0, 0)->get_id()));
    EXPECT_EQ(s.get_profile_count(0), 1u);
    EXPECT_NE(log.text().find(s.get_id()), std::string::npos) << log.text();
}

TEST(segment_decor, a_sloped_glass_of_two_combined_colours_gets_the_default_once)
{
    rule_leaf_cases::registered_colours colours;
    const colour standard = colours.add("COL_T_STANDARD", {"GLASS_COMBINE_COLORS"});
    const colour clear = colours.add("COL_T_CLEAR", {"GLASS_COMBINE_COLORS"});
    zel::add_default_color("qrv_segment", standard);
    segment_double s;
    s.set_size(vector3<int>(9000, 20000, 40));
    // The default replaces the colour only when everything comes together here: a slope, and
    // colours of the combining group on both the front and the back.
    s.set_slope(0, zel::slope(2000, 3000));
    s.set_color(clear);
    s.set_back_color(clear);
    s.fit_profiles();
    EXPECT_EQ(s.get_color(), standard);
    s.set_back_color(standard);
    s.fit_profiles(); // the default itself in the group: no repaint without end
    EXPECT_EQ(s.get_color(), standard);
    // Default colours are global, so this one is taken out again before the next test.
    zel::remove_default_color("qrv_segment");
}

// ---- Decor strips on a door ----

struct on_door : ::testing::Test
{
    // The order matters: the system knows its line before the door joins it, and the door has its
    // size before the filling is laid out, so the segment fetched last has its final size.
    on_door()
    {
        system.info = &line;
        door = style.build_door();
        system.add_child_object(door);
        door->set_size(vector3<int>(9000, 24000, 350));
        door->get_filling()->update_layout();
        s = door->get_segments().front();
    }
    // A door of the test style in the same system, read from the text.
    zel::doors::door* read_door(const std::string& text)
    {
        xml::tag element;
        element.parse(text, xml::ignore_whitespace_between_elements);
        auto* read = new test_door_style::door;
        // The door joins the system before it is read, so the reading already finds the line. The
        // system holds the door, and the caller gets only a pointer to look at it.
        system.add_child_object(read);
        read->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        return read;
    }
    door_frame_fixture::test_style_files files;
    segment_line line;
    test_door_style::factory style;
    // Destroyed before line and style, which stand above it, because the system and its doors
    // still refer to them.
    catalogue_doubles::system_double system;
    zel::doors::door* door = nullptr;
    segment* s = nullptr;
};

TEST_F(on_door, a_strip_is_placed_on_the_front_and_on_the_back_only_of_a_room_divider)
{
    zel::doors::decor_profile placed(nullptr);
    vector3<int> at(500, 3000, s->get_depth());
    EXPECT_TRUE(placed.adapt_placing_position(&placed, at, s));
    EXPECT_EQ(at.z, s->get_depth());
    // The position is passed by reference and corrected: whatever x was pointed at, the strip
    // starts at the span limit, and z is put on the face. That is why each further try fills the
    // position anew.
    EXPECT_EQ(at.x, zel::doors::get_decor_span_limit(*s, true));
    at = vector3<int>(500, 3000, 0);
    EXPECT_FALSE(placed.adapt_placing_position(&placed, at, s)) << "the back half outside a room divider";
    // The options are a copy. The change takes effect only when they are handed back with
    // set_options.
    zel::doors::system_options options = system.get_options();
    options.set_room_divider(true);
    system.set_options(options);
    at = vector3<int>(500, 3000, 0);
    EXPECT_TRUE(placed.adapt_placing_position(&placed, at, s));
    // As for any back strip, the depth is minus the strip's own 20.
    EXPECT_EQ(at.z, -20);
}

TEST_F(on_door, a_face_takes_six_strips_and_refuses_a_seventh)
{
    zel::doors::decor_profile placed(nullptr);
    // The face is read from the depth of the placed strip: 40 is the front, and the -20 below is
    // the back.
    placed.set_position(vector3<int>(0, 100, 40));
    vector3<int> size = placed.get_size();
    for (int i = 0; i < 6; ++i) {
        // Asks before each strip is added, so the last yes comes with five strips on the face and
        // the no after the loop with six.
        EXPECT_TRUE(placed.adapt_placing_size(&placed, size, s)) << i;
        s->add_profile(0, strip(1000 * (i + 1), 100));
    }
    EXPECT_FALSE(placed.adapt_placing_size(&placed, size, s)) << "a seventh on the front";
    placed.set_position(vector3<int>(0, 100, -20));
    EXPECT_TRUE(placed.adapt_placing_size(&placed, size, s)) << "the back face still takes one";
}

TEST_F(on_door, a_horizontal_strip_over_no_segment_is_refused_without_harm)
{
    zel::doors::decor_profile placed(nullptr);
    // The door is 24000 high, so a height of 30000 is above every segment. Both questions must
    // cope with finding none.
    vector3<int> above(500, 30000, 200);
    EXPECT_FALSE(placed.adapt_placing_position(&placed, above, door)) << "no segment at that height";
    vector3<int> size = placed.get_size();
    EXPECT_FALSE(placed.adapt_placing_size(&placed, size, door));
}

TEST(decor_strips, two_lumo_strips_on_a_door_differ_by_5_mm_or_not_at_all)
{
    const struct
    {
        int other;
        bool error;
    } cases[] = {{10030, true}, {10005, false}, {10050, false}, {10000, false}, {9970, true}};
    // Lengths are in tenths of a millimetre. A difference of 30 is 3 mm and too small to be meant,
    // 50 is 5 mm and enough, and 5 is half a millimetre and passes as equal. The sign does not
    // matter, as 9970 shows.
    for (const auto& c : cases) {
        catalogue_doubles::door_double d;
        auto* s = new segment_double;
        d.add_child_object(s);
        auto* a = new zel::doors::decor_profile_lumo_vert_segmented(nullptr);
        auto* b = new zel::doors::decor_profile_lumo_vert_segmented(nullptr);
        s->add_child_object(a);
        s->add_child_object(b);
        a->set_size(vector3<int>(10000, 140, 20));
        b->set_size(vector3<int>(c.other, 140, 20));
        // Both strips have their size before either one checks, since each compares itself with
        // the other. The error is reported on both.
        a->calc_env_dependencies();
        b->calc_env_dependencies();
        EXPECT_EQ(a->get_error_state() != 0, c.error) << c.other;
        EXPECT_EQ(b->get_error_msg_id(), c.error ? "ERR_DECOSTRIP_NOT_ENOUGH_DIFFERENCE" : "") << c.other;
    }
}

// In whole millimetres, as every size on the status line: 1000 mm wide, its
// centre line 486 + 14 = 500 mm up; an upright strip 20 mm wide centred at
// 490 + 10 = 500 mm.
TEST(decor_strips, the_status_text_gives_width_and_centre_in_millimetres)
{
    zel::doors::decor_profile p(nullptr);
    p.set_size(vector3<int>(10000, 280, 20));
    p.set_position(vector3<int>(0, 4860, 0));
    EXPECT_EQ(p.get_status_msg(), "GT_WIDTH:1000, GT_POSITION (GT_HEIGHT): 500, ");
    zel::doors::decor_profile upright(nullptr, true);
    // No size is given, so the upright strip has its default width of 200, and 4900 + 100 puts the
    // centre line at 5000 tenths.
    upright.set_position(vector3<int>(4900, 0, 0));
    EXPECT_EQ(upright.get_status_msg(), "GT_WIDTH:20, GT_POSITION (GT_WIDTH): 500, ");
}

TEST(decor_strips, a_strip_without_colour_takes_the_lines_default_and_keeps_one_it_has)
{
    rule_leaf_cases::registered_colours colours;
    const colour alu = colours.add("COL_T_ALU", {"DECOR_T"});
    const colour brass = colours.add("COL_T_BRASS", {});
    zel::add_default_color("DEFAULT_DECOR_T", alu);
    in_line at(9000, 20000);
    auto* p = new zel::doors::decor_profile(nullptr);
    at.s->add_child_object(p);
    EXPECT_FALSE(p->get_color()) << "refused outside a line when made";
    // Brass is outside the line's group. A strip that has no colour yet takes the default in its
    // place, and once it has one a refused colour changes nothing. The result is the same here,
    // but the way to it differs.
    p->set_color(brass);
    EXPECT_EQ(p->get_color(), alu) << "the line's default instead";
    p->set_color(brass);
    EXPECT_EQ(p->get_color(), alu) << "a strip with a colour refuses one outside the group";

    // Read outside any line, where it would refuse every colour it is given.
    xml::tag element;
    element.parse(test_door_style::xml_text_of(*p), xml::ignore_whitespace_between_elements);
    zel::doors::decor_profile read(nullptr);
    // Reading has to go round the check that set_color makes, or a strip read before it joins a
    // line would lose its saved colour.
    read.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    EXPECT_EQ(read.get_color(), alu) << "the saved colour is restored";
    zel::remove_default_color("DEFAULT_DECOR_T");
}

// ---- Dividers ----

TEST(dividers, edge_offsets_by_kind_and_material)
{
    rule_leaf_cases::registered_colours colours;
    const colour thin = colours.add("COL_T_THIN", {"MATERIAL_4+5MM"});
    const colour thick = colours.add("COL_T_THICK", {"MATERIAL_6MM"});
    const colour other = colours.add("COL_T_OTHER", {});
    zel::doors::div_profile_std standard(nullptr);
    zel::doors::div_profile_dalent dalent(nullptr);
    zel::doors::div_profile_lumo_vertical lumo(nullptr);
    const struct
    {
        const zel::doors::div_profile* divider;
        // No colour is a case of its own and not the same as a colour without a material group:
        // the lumo divider gives 80 for none but 60 for another colour. The other two kinds treat
        // both alike.
        int none, thin, thick, other;
    } cases[] = {{&standard, 130, 120, 110, 130}, {&dalent, 90, 75, 75, 90}, {&lumo, 80, 50, 65, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.divider->class_id());
        EXPECT_EQ(c.divider->get_segment_edge_offset({}), c.none);
        EXPECT_EQ(c.divider->get_segment_edge_offset(thin), c.thin);
        EXPECT_EQ(c.divider->get_segment_edge_offset(thick), c.thick);
        EXPECT_EQ(c.divider->get_segment_edge_offset(other), c.other);
    }
    EXPECT_TRUE(lumo.is_vertical());
    EXPECT_EQ(standard.get_kind_value(), 20);
    EXPECT_EQ(dalent.get_kind_value(), 15);
}

// Takes every colour, as a line with the colours in its profile group does.
class any_colour_adaptive : public zel::doors::div_profile_adaptive
{
public:
    any_colour_adaptive() : div_profile_adaptive(nullptr) {}
    // Returns true and leaves the colour as it is. The real check would refuse colours here, since
    // the divider stands in no line, and the height would never change.
    bool adapt_color(colour&) override { return true; }
};

TEST(dividers, an_adaptive_divider_grows_and_shrinks_about_its_centre_line)
{
    rule_leaf_cases::registered_colours colours;
    const colour high = colours.add("COL_T_HIGH", {"DIV_PROFILE_ADAPTIVE_HIGH"});
    const colour low = colours.add("COL_T_LOW", {});
    any_colour_adaptive d;
    // Starts from the low colour so that the divider is 140 high before it is positioned.
    d.set_color(low);
    d.set_position(vector3<int>(0, 5000, 0));
    d.set_color(high);
    EXPECT_EQ(d.get_height(), 280);
    // The centre line is at 5000 + 70 = 5070. At a height of 280 the lower edge has to go to 5070
    // - 140 = 4930, and back at 140 it returns to 5000, so repeated changes do not make the
    // divider wander.
    EXPECT_EQ(d.get_position().y, 4930);
    d.set_color(low);
    EXPECT_EQ(d.get_height(), 140);
    EXPECT_EQ(d.get_position().y, 5000);
}

TEST(dividers, a_linked_dividers_partner_is_mirrored_and_a_copy_has_none)
{
    auto pair = std::make_unique<catalogue_doubles::double_filling_double>();
    pair->set_size(vector3<int>(9000, 20000, 200));
    zel::doors::double_filling_linked_div_profile* own[2] = {};
    for (bool back : {false, true}) {
        auto* f = new catalogue_doubles::segmented_filling_double;
        f->set_size(vector3<int>(9000, 20000, 80));
        pair->set_filling(back, f);
        f->add_segment(new segment_double);
        own[back] = new zel::doors::double_filling_linked_div_profile(nullptr);
        own[back]->set_vertical(false);
        own[back]->set_size(vector3<int>(9000, 280, 140));
        // The front divider covers 8100 to 8380 and the back one 8000 to 8280. Overlapping is
        // enough to make them partners; the heights need not be equal.
        own[back]->set_position(vector3<int>(0, back ? 8000 : 8100, 0));
        f->add_div_profile(own[back]);
        f->add_segment(new segment_double);
    }
    EXPECT_EQ(own[0]->get_linked(), own[1]) << "overlapping opposite";
    auto* upright = new zel::doors::double_filling_linked_div_profile(nullptr);
    upright->set_size(vector3<int>(140, 20000, 140));
    pair->get_filling(false)->add_child_object(upright);
    // Seen from the other side, the distance from the left becomes the distance from the right:
    // 9000 - 2000 - 140 = 6860, with the divider's own width taken off. Height and depth stay.
    EXPECT_EQ(upright->mirror_position(vector3<int>(2000, 0, 5)), vector3<int>(6860, 0, 5));

    const std::unique_ptr<zel::object> copy(own[0]->clone());
    // A copy stands in no filling, so nothing is opposite it. Had it taken the original's partner
    // along, two dividers would believe they were linked to the same one.
    EXPECT_EQ(static_cast<zel::doors::double_filling_linked_div_profile*>(copy.get())->get_linked(), nullptr)
        << "the original's partner is not the copy's";
}

TEST(dividers, a_partner_taken_out_of_the_other_face_is_dropped_and_logged)
{
    auto pair = std::make_unique<catalogue_doubles::double_filling_double>();
    pair->set_size(vector3<int>(9000, 20000, 200));
    catalogue_doubles::segmented_filling_double* faces[2] = {};
    zel::doors::double_filling_linked_div_profile* own[2] = {};
    for (bool back : {false, true}) {
        faces[back] = new catalogue_doubles::segmented_filling_double;
        faces[back]->set_size(vector3<int>(9000, 20000, 80));
        pair->set_filling(back, faces[back]);
        faces[back]->add_segment(new segment_double);
        own[back] = new zel::doors::double_filling_linked_div_profile(nullptr);
        own[back]->set_size(vector3<int>(9000, 280, 140));
        own[back]->set_position(vector3<int>(0, 8000, 0));
        faces[back]->add_div_profile(own[back]);
        faces[back]->add_segment(new segment_double);
    }
    // Also has the front divider find its partner before that partner is removed.
    ASSERT_EQ(own[0]->get_linked(), own[1]);
    // A copy of the text, taken while the divider lives: the next line frees it, and a reference
    // to its id would go with it.
    const std::string gone = own[1]->get_id();
    faces[1]->remove_div_profile(gone); // frees the partner behind the front divider's back

    zeltest::log_capture log;
    // The divider finds out only when it is asked. It must recognise that the partner has gone
    // without touching the freed object.
    EXPECT_EQ(own[0]->get_linked(), nullptr) << "no divider opposite any more";
    EXPECT_NE(log.text().find(own[0]->get_id()), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("linked"), std::string::npos) << log.text();

    auto* again = new zel::doors::double_filling_linked_div_profile(nullptr);
    again->set_size(vector3<int>(9000, 280, 140));
    // At 8100 the new divider is not at the old partner's height but still overlaps the front one.
    // The link is looked for again on the next question and needs no call of its own.
    again->set_position(vector3<int>(0, 8100, 0));
    faces[1]->add_div_profile(again);
    EXPECT_EQ(own[0]->get_linked(), again) << "a new divider opposite is found";
}

} // namespace catalogue_doors_segment_test

namespace catalogue_doors_segment_test {

// A door of three segments: the lowest in its own front and back colours,
// the middle one sanded glass, the top one with two decor strips; written,
// read back into a fresh door and written again, it is the same.
TEST_F(on_door, a_door_of_three_segments_with_colours_glass_and_strips_comes_back_the_same)
{
    // Reading a door looks its style up by name, so the test style must be known first. It is
    // taken out again at the end.
    test_door_style::register_test_door_style();
    rule_leaf_cases::registered_colours colours;
    const colour front = colours.add("COL_T_FRONT", {});
    const colour back = colours.add("COL_T_BACK", {});
    const colour glass = colours.add("COL_T_GLASS", {"GLASS_ALL"});
    for (int y : {8000, 16000}) {
        zel::doors::div_profile_std divider(nullptr);
        divider.set_position(vector3<int>(0, y, 0));
        // The divider is a local that ends with this pass, so the door has to put in one of its
        // own and can't keep this address.
        door->add_div_profile(&divider);
    }
    // Fetched after the dividers are in, because each of them adds a segment. The order is from
    // the bottom up.
    const std::vector<segment*> parts = door->get_segments();
    ASSERT_EQ(parts.size(), 3u);
    parts[0]->set_color(front);
    parts[0]->set_back_color(back);
    parts[0]->set_has_back_color(true);
    parts[1]->set_color(glass);
    parts[1]->set_sanded(0, true);
    test_door_style::add_front_strips(*parts[2], 2);
    ASSERT_EQ(parts[2]->get_profile_count(0), 2u);
    const std::string text = test_door_style::xml_text_of(*door);

    zeltest::log_capture log;
    zel::doors::door* read = read_door(text);
    // Every part of the text has to be understood: a colour or a strip that could not be restored
    // would leave a line in the log.
    EXPECT_TRUE(log.lines().empty()) << log.text();
    EXPECT_EQ(test_door_style::xml_text_of(*read), text);
    const std::vector<segment*> again = read->get_segments();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0]->get_back_color(), back);
    EXPECT_TRUE(again[1]->is_sanded(0));
    // The file holds the strips as children only, and the lists per face are made from them after
    // reading.
    EXPECT_EQ(again[2]->get_profile_count(0), 2u) << "the strips listed again from the children";
    test_door_style::unregister_test_door_style();
}

// A strip saved beyond the top of its segment is read back inside it, with
// the segment, the strip and the key in the log; the others stay put.
TEST_F(on_door, a_strip_read_outside_its_segment_is_moved_inside_and_logged)
{
    test_door_style::register_test_door_style();
    const std::vector<zel::doors::decor_profile*> strips = test_door_style::add_front_strips(*s, 2);
    zel::doors::decor_profile* kept = strips[0];
    zel::doors::decor_profile* astray = strips[1];
    // Taken before the door is written, so it can be compared with the strip read back.
    const int kept_y = kept->get_position().y;
    astray->set_position(vector3<int>(astray->get_position().x, 90000, 40));
    const std::string text = test_door_style::xml_text_of(*door);

    zeltest::log_capture log;
    zel::doors::door* read = read_door(text);
    segment* again = read->get_segments().front();
    ASSERT_EQ(again->get_profile_count(0), 2u);
    // Ids are saved and read back, so the strips of the new door can be found by those of the old
    // one.
    const zel::object* moved = again->get_child_object(astray->get_id());
    ASSERT_TRUE(moved);
    // The strip goes to the nearest place inside, with its upper edge at the segment's top, and
    // not back to a default or an even spread.
    EXPECT_EQ(moved->get_position().y, again->get_height() - astray->get_height()) << "at the top, inside";
    EXPECT_EQ(again->get_child_object(kept->get_id())->get_position().y, kept_y);
    for (const std::string& word : {s->get_id(), astray->get_id(), std::string("\"position\"")}) {
        EXPECT_NE(log.text().find(word), std::string::npos) << word << ": " << log.text();
    }
    // All three words stand in one line of the log: a strip is told once and not again in a later
    // step of the reading.
    EXPECT_EQ(log.lines().size(), 1u) << log.text();
    test_door_style::unregister_test_door_style();
}

} // namespace catalogue_doors_segment_test

namespace catalogue_doors_segment_test {

TEST_F(on_door, a_divider_is_refused_where_the_line_allows_no_more_segments)
{
    zel::doors::div_profile_std divider(nullptr);
    const struct
    {
        // The door has one segment and the divider would make it two, so a limit of 1 refuses it
        // and 2 accepts it. Zero and negative values mean no limit.
        int most;
        bool accepted;
    } cases[] = {{1, false}, {2, true}, {0, true}, {-1, true}};
    for (const auto& c : cases) {
        line.max_segment_count = c.most;
        vector3<int> at(0, 8000, 100);
        EXPECT_EQ(divider.adapt_placing_position(&divider, at, door), c.accepted) << c.most;
        // The depth is set even when the place is refused, so a caller must go by the result and
        // not by a changed position.
        EXPECT_EQ(at.z, -1);
    }
    door->add_div_profile(&divider);
    // The door now has two segments. The same limit of 2 that accepted the first divider refuses
    // the next.
    line.max_segment_count = 2;
    vector3<int> at(0, 16000, 100);
    EXPECT_FALSE(divider.adapt_placing_position(&divider, at, door)) << "a third segment";
    vector3<int> size;
    EXPECT_TRUE(divider.adapt_placing_size(&divider, size, door));
    // The width is worked out from the door and both side profiles and not from the size passed
    // in, which holds nothing of use here.
    EXPECT_EQ(size.x, door->get_width() - door->get_side_profile(false)->get_width() -
                          door->get_side_profile(true)->get_width())
        << "between the side profiles";
}

TEST_F(on_door, a_vertical_divider_on_a_sloped_filling_stays_beyond_the_slope)
{
    zel::doors::div_profile_lumo_vertical divider(nullptr);
    // The slope is 300 wide and 2000 high, so it covers the left 300 of the filling. A divider at
    // exactly 300 still touches it and is refused; 301 is the first place allowed.
    door->get_filling()->set_slope(0, zel::slope(300, 2000));
    vector3<int> at(300, 0, 100);
    EXPECT_FALSE(divider.adapt_placing_position(&divider, at, door));
    at = vector3<int>(301, 0, 100);
    EXPECT_TRUE(divider.adapt_placing_position(&divider, at, door));
}

TEST(dividers, a_divider_dropped_on_a_double_filling_goes_to_the_face_of_its_depth)
{
    door_frame_fixture::test_style_files files;
    segment_line line;
    test_door_style::factory style;
    style.double_filling = true;
    catalogue_doubles::system_double system;
    system.info = &line;
    zel::doors::door* door = style.build_door();
    system.add_child_object(door);
    door->set_size(vector3<int>(9000, 24000, 350));
    zel::doors::div_profile_std divider(nullptr);
    // The door is 350 deep, half of which is 175. A depth above that means the front, while 175
    // itself belongs to the back.
    vector3<int> front(0, 8000, 176);
    EXPECT_TRUE(divider.adapt_placing_position(&divider, front, door));
    EXPECT_FALSE(divider.get_flag("FLAG_DOUBLE_FILLING_BACK"));
    vector3<int> back(0, 8000, 175);
    EXPECT_TRUE(divider.adapt_placing_position(&divider, back, door));
    // The choice is kept as a flag on the divider itself. The same divider is asked twice, so the
    // flag has to follow each answer.
    EXPECT_TRUE(divider.get_flag("FLAG_DOUBLE_FILLING_BACK")) << "at half the depth: the back";
}

TEST_F(on_door, a_strip_drags_its_door_only_in_a_view_from_above)
{
    auto* p = new zel::doors::decor_profile(nullptr);
    s->add_profile(0, p);
    // The view runs mostly along the height, with only a little depth in it. In the second view
    // the depth prevails and the strip gives no handler.
    EXPECT_EQ(p->get_drag_handler(vector3<double>(0, -1, 0.2)), &zel::doors::door_drag_handler::instance());
    EXPECT_EQ(zel::doors::door_drag_handler::instance().get_object(), door);
    EXPECT_EQ(p->get_drag_handler(vector3<double>(0, -0.5, 1)), nullptr);
    // The handler is a single shared object that outlives the test. Left alone it would point to a
    // door that is destroyed with the fixture.
    zel::doors::door_drag_handler::instance().set_object(nullptr);
}

} // namespace catalogue_doors_segment_test

namespace catalogue_doors_segment_test {

TEST_F(on_door, the_status_text_gives_the_doors_size_in_millimetres_and_the_segments_colour)
{
    rule_leaf_cases::registered_colours colours;
    s->set_color(colours.add("COL_T_OAK", {}));
    // The sizes are whole millimetres, 9000 and 24000 tenths giving 900 and 2400. The line's key
    // and the colour's name are asked for and not written out, so the test checks only how the
    // text is put together.
    EXPECT_EQ(s->get_status_msg(), door->get_line_key() +
                                       " ODN_DOOR, GT_WIDTH_ABBR:900, GT_HEIGHT_ABBR:2400; ODN_SEGMENT: " +
                                       s->get_color()->get_display_name(true));
    catalogue_doubles::segment_double loose;
    EXPECT_EQ(loose.get_status_msg(), "") << "no door";
}

TEST_F(on_door, the_nominal_size_runs_between_the_centres_of_the_dividers)
{
    for (int y : {8000, 16000}) {
        zel::doors::div_profile_std divider(nullptr);
        divider.set_position(vector3<int>(0, y, 0));
        door->add_div_profile(&divider);
    }
    const auto* f = static_cast<const zel::doors::segmented_filling*>(door->get_filling());
    ASSERT_EQ(f->get_segment_count(), 3u);
    const zel::doors::div_profile* lower = f->get_div_profile(0);
    const zel::doors::div_profile* upper = f->get_div_profile(1);
    // A divider's position is relative to its filling, which does not start at the door's edge.
    // The centre is therefore carried over into the door's coordinates before it is compared.
    const int lower_centre = zel::transform_coords(vector3<int>(0, lower->get_height() / 2, 0), lower, door).y;
    const int upper_centre = zel::transform_coords(vector3<int>(0, upper->get_height() / 2, 0), upper, door).y;
    EXPECT_EQ(f->get_segment(0)->get_nominal_size(), lower_centre) << "from the door's bottom edge";
    EXPECT_EQ(f->get_segment(1)->get_nominal_size(), upper_centre - lower_centre);
    // The three sizes meet at the centres, so nothing is lost between them: lower centre, plus the
    // distance to the upper one, plus the rest, is exactly the door's height.
    EXPECT_EQ(f->get_segment(2)->get_nominal_size(), door->get_height() - upper_centre) << "to the door's top";
}

} // namespace catalogue_doors_segment_test

namespace catalogue_doors_segment_test {

// The faces of the mesh drawn in the style of the index.
int faces_in_style(const primitives::custom& mesh, unsigned style)
{
    int count = 0;
    for (const graphics::custom_mesh_face& f : mesh.get_own_mesh().m_faces) {
        count += f.m_style == style ? 1 : 0;
    }
    return count;
}

TEST(segment, sunken_borders_make_one_panel_per_strip_and_one_more_with_a_magenta_bottom_until_coloured)
{
    rule_leaf_cases::registered_colours colours;
    const colour oak = colours.add("COL_T_OAK", {});
    segment_double s;
    s.set_size(vector3<int>(9000, 20000, 40));
    s.set_flag(zel::doors::FLAG_SEGPAT_SUNKEN_BORDERS); // no colour yet: no centre colour either
    // The reference is kept for the whole test. The mesh is rebuilt in place when flag, colour or
    // strips change, so later checks through it see the new state.
    const primitives::custom& mesh = s.get_sunken_mesh();
    // A panel's bottom is made of two faces, so the count is twice the number of panels: 2 without
    // a strip, and 4 once a strip divides the plate.
    EXPECT_EQ(faces_in_style(mesh, 1), 2) << "one panel bottom";
    ASSERT_EQ(mesh.get_styles().size(), 2u);
    EXPECT_EQ(mesh.get_styles()[1].brush.get_color().get_red_component(), 255u);
    EXPECT_EQ(mesh.get_styles()[1].brush.get_color().get_green_component(), 0u) << "magenta";
    double bottom_left = 1e9;
    for (const vector3<double>& p : mesh.get_own_mesh().m_vertices) {
        // The flat bottom lies 145 behind the front, at 40 - 145 = -105. The leftmost corner at
        // that depth is where the bottom begins; the sloping edge lies outside it.
        if (p.z == s.get_depth() - 145) {
            bottom_left = std::min(bottom_left, p.x);
        }
    }
    EXPECT_EQ(bottom_left, 1350 + 140) << "the flat bottom starts 1490 from the edge";

    // The centre colour is taken when the flag is set, so the flag is removed and set again after
    // the segment has its colour.
    s.remove_flag(zel::doors::FLAG_SEGPAT_SUNKEN_BORDERS);
    s.set_color(oak);
    s.add_profile(0, strip(9900, 200));
    s.set_flag(zel::doors::FLAG_SEGPAT_SUNKEN_BORDERS);
    EXPECT_EQ(s.get_center_color(), oak) << "the segment's colour as centre";
    EXPECT_EQ(faces_in_style(mesh, 1), 4) << "two panels about the strip";
    EXPECT_EQ(mesh.get_styles()[1].brush.get_color(), oak->get_draw_color());
}

} // namespace catalogue_doors_segment_test

namespace catalogue_doors_segment_test {

// Hears one channel and keeps each message's id, with the colours of a colour change.
class channel_ear : public model_stubs::object_stub<zel::object>
{
public:
    channel_ear() : object_stub(nullptr) {}
    void on_message(const refcount_ptr<zel::object_message>& message, const std::string& channel) override
    {
        std::string heard = channel + ":" + message->get_msg_id();
        // Other messages give null here and are kept with their id alone. A dash stands for no
        // colour, so a first colouring can be told from a change.
        if (const auto* change = dynamic_cast<const zel::color_change_message*>(message.get())) {
            heard += " " + (change->get_old_value() ? change->get_old_value()->get_id() : std::string("-")) + ">" +
                     (change->get_new_value() ? change->get_new_value()->get_id() : std::string("-"));
        }
        // Senders and messages grow together, one entry each per message, so the same index in
        // both lists means the same message.
        senders.push_back(message->get_sender());
        messages.push_back(heard);
    }
    std::vector<std::string> messages;
    std::vector<zel::object*> senders;
};

TEST(segment, colouring_is_told_on_the_segment_colour_channel_and_only_in_a_design)
{
    rule_leaf_cases::registered_colours colours;
    const colour first = colours.add("COL_T_FIRST", {});
    const colour second = colours.add("COL_T_SECOND", {});
    segment_line line;
    zel::object_space space{nullptr};
    auto* ear = new channel_ear;
    space.add_object(ear);
    // The ear hears only the channel it is registered for, and must be registered before the
    // colouring that is to be tested.
    space.get_messenger()->register_object(ear, zel::doors::MSG_CHANNEL_SEGMENT_COLORED);
    auto* system = new catalogue_doubles::system_double;
    system->info = &line;
    space.add_object(system);
    auto* s = new segment_double;
    system->add_child_object(s);
    s->set_size(vector3<int>(9000, 20000, 40));
    s->set_color(first);
    // The first colour also sends messages. They are dropped, so that the lists hold only what the
    // change from first to second sends.
    ear->messages.clear();
    ear->senders.clear();

    s->set_color(second);
    const std::string ch = "MSG_CHANNEL_SEGMENT_COLORED:";
    // One new front colour sends three messages in this order: the bare colour id, the change with
    // old and new colour, and the general notice. Listeners may depend on each of them and on the
    // order.
    EXPECT_EQ(ear->messages, (std::vector<std::string>{ch + "COL_T_SECOND",
                                                       ch + "MSG_ID_COLOR_CHANGED COL_T_FIRST>COL_T_SECOND",
                                                       ch + "MSG_ID_SEGMENT_COLORING_CHANGED"}));
    EXPECT_EQ(ear->senders, (std::vector<zel::object*>{s, s, s}));

    const struct
    {
        const char* what;
        std::function<void()> change;
    } back_changes[] = {
        {"own back colour on", [&] { s->set_has_back_color(true); }},
        {"back colour", [&] { s->set_back_color(first); }},
        {"own back colour off", [&] { s->set_has_back_color(false); }},
    };
    for (const auto& c : back_changes) {
        ear->messages.clear();
        c.change();
        // Changes to the back send only the general notice, without a colour id and without old
        // and new values.
        EXPECT_EQ(ear->messages, (std::vector<std::string>{ch + "MSG_ID_SEGMENT_COLORING_CHANGED"})) << c.what;
    }

    segment_double loose;
    loose.set_color(first);
    loose.set_back_color(second);
    loose.set_has_back_color(true);
    EXPECT_EQ(loose.get_color(), first) << "outside a design nothing is told and nothing fails";
}

// Keeps the finish registries as they were.
struct finish_registries
{
    // Copies both registries before the test writes to them. The destructor puts them back, also
    // when an assertion leaves the test early.
    finish_registries() : sets(zel::doors::normal_map_sets), standard(zel::doors::default_normal_map_set) {}
    ~finish_registries()
    {
        zel::doors::normal_map_sets = sets;
        zel::doors::default_normal_map_set = standard;
        zel::doors::glass_variants_by_colour.erase("COL_T_TRIPLE");
        zel::doors::glass_variants_by_colour.erase("COL_T_MAP_ONLY");
    }
    std::map<std::string, zel::doors::glass_texture_variants> sets;
    zel::doors::glass_texture_variants standard;
};

TEST(segment, the_front_takes_the_normal_map_its_colour_names_and_the_back_always_the_default)
{
    finish_registries keep;
    rule_leaf_cases::registered_colours colours;
    const colour triple = colours.add("COL_T_TRIPLE", {});
    zel::object_color::texture_params textured;
    textured.texture_id = 3;
    textured.scale_u = 2.0;
    textured.scale_v = 4.0;
    triple->set_texture_params(textured);
    zel::doors::glass_texture_variants record;
    record.plain_striped.texture_id = 21;
    record.normal_map_set = "NORMMAP_TRIPLE_SCALE";
    zel::doors::glass_variants_by_colour["COL_T_TRIPLE"] = record;
    zel::doors::glass_texture_variants triple_maps;
    // The texture id of the map and its scale. The face's texture scale is worked out from this
    // scale together with that of the colour.
    triple_maps.plain_striped = {31, 5.0};
    zel::doors::normal_map_sets["NORMMAP_TRIPLE_SCALE"] = triple_maps;
    zel::doors::default_normal_map_set = zel::doors::glass_texture_variants{};
    zel::doors::default_normal_map_set.plain_striped = {41, 0.5};

    segment_double s;
    s.set_size(vector3<int>(9000, 20000, 60));
    s.set_color(triple);
    s.set_back_color(triple);
    s.set_has_back_color(true);
    // Stripes without sanding select the plain_striped entry, in the colour's record as well as in
    // the set of normal maps.
    s.set_striped(0, true);
    s.set_striped(1, true);
    s.recalc_primitives();
    const primitives::extruded_polygon& front = s.get_front_glass();
    const primitives::extruded_polygon& back = s.get_back_glass();
    EXPECT_EQ(front.get_texture_id(), 21u);
    EXPECT_EQ(front.get_norm_map_id(), 31u) << "the set the colour's record names";
    // The scale is the reciprocal of the map's scale times the colour's: 1 / (5 x 2) = 0.1 across
    // and 1 / (5 x 4) = 0.05 up. The back uses the default map's 0.5 and gets 1 / (0.5 x 2) = 1.
    EXPECT_DOUBLE_EQ(front.get_texture_scale().first, 1.0 / (5.0 * 2.0));
    EXPECT_DOUBLE_EQ(front.get_texture_scale().second, 1.0 / (5.0 * 4.0));
    EXPECT_EQ(back.get_texture_id(), 21u);
    EXPECT_EQ(back.get_norm_map_id(), 41u) << "the back face: the default set whatever the record names";
    EXPECT_DOUBLE_EQ(back.get_texture_scale().first, 1.0 / (0.5 * 2.0));

    zel::doors::glass_variants_by_colour["COL_T_TRIPLE"].normal_map_set = "NO_SUCH_SET";
    // The registry doesn't tell the segment of a change, so the primitives are calculated again
    // before they are read.
    s.recalc_primitives();
    EXPECT_EQ(s.get_front_glass().get_norm_map_id(), 41u) << "a set that is not filed: the default";

    const colour map_only = colours.add("COL_T_MAP_ONLY", {});
    zel::object_color::texture_params bumps;
    bumps.normal_map_id = 7;
    map_only->set_texture_params(bumps);
    segment_double plain;
    plain.set_size(vector3<int>(9000, 20000, 60));
    plain.set_color(map_only);
    plain.set_back_color(map_only);
    plain.set_has_back_color(true);
    plain.recalc_primitives();
    EXPECT_TRUE(plain.get_front_glass().texturing_enabled()) << "a normal map alone textures the front";
    EXPECT_EQ(plain.get_front_glass().get_norm_map_id(), 7u);
    EXPECT_FALSE(plain.get_back_glass().texturing_enabled()) << "but not the back";
    // The back takes a normal map only from the default set and only where it has a texture. This
    // colour has none, so its own map of 7 is not used there.
    EXPECT_EQ(plain.get_back_glass().get_norm_map_id(), 0u);
}

TEST(segment, the_texture_turns_for_a_horizontal_material_or_a_plate_beyond_the_lines_limit)
{
    rule_leaf_cases::registered_colours colours;
    const colour wood = colours.add("COL_T_WOOD_GRAIN", {});
    zel::object_color::texture_params textured;
    textured.texture_id = 3;
    wood->set_texture_params(textured);
    const struct
    {
        int width;
        // In a line, either reason is enough: the material lies across, or the width is over
        // 11500. Outside a line neither counts, so even 12000 with a material lying across is not
        // turned.
        bool horizontal, in_line, turned;
    } cases[] = {
        {9000, false, true, false}, {9000, true, true, true},    {11500, false, true, false},
        {11501, false, true, true}, {12000, true, false, false}, {9000, true, false, false},
    };
    for (const auto& c : cases) {
        in_line at(c.width, 9000);
        if (!c.in_line) {
            at.system.remove_child_object(at.s);
        }
        // Once removed, the segment belongs to nobody and is freed here. In a line the system
        // still holds it, and a second owner would free it twice.
        std::unique_ptr<segment> loose(c.in_line ? nullptr : at.s);
        at.s->set_color(wood);
        // Set after the colour, so that the row's direction is the one that counts whatever the
        // colouring chose.
        at.s->set_horizontal_front(c.horizontal);
        EXPECT_EQ(at.s->get_front_glass().texture_rotated(), c.turned)
            << c.width << (c.horizontal ? " horizontal" : " vertical") << (c.in_line ? " in a line" : " alone");
    }
}

TEST(segment, the_glass_outline_keeps_the_lines_inset_from_both_sides_and_under_the_slopes)
{
    in_line at(9000, 20000);
    at.line.glass_inset = 20;
    segment& s = *at.s;
    s.recalc_primitives();
    using pts = std::vector<vector3<double>>;
    // The inset of 20 is taken from the left and right only; the outline still reaches from 0 to
    // the full 20000 in height.
    EXPECT_EQ(s.get_front_glass().get_points(),
              (pts{{20, 0, 0}, {20, 20000, 0}, {8980, 20000, 0}, {8980, 0, 0}}));
    s.set_slope(0, zel::slope(2000, 1000));
    s.set_slope(1, zel::slope(1000, 2000));
    const pts& sloped = s.get_front_glass().get_points();
    // 20 across the cut is 20 / sin(angle) along the top edge.
    const double left_top = 2000 + 20 / (1000 / std::sqrt(5e6));
    const double right_top = 9000 - 1000 - 20 / (2000 / std::sqrt(5e6));
    // The lower ends of the cuts stay at the slopes' own heights, 20000 - 1000 = 19000 on the left
    // and 20000 - 2000 = 18000 on the right; only their x has the inset.
    const pts expected{{20, 0, 0},          {20, 19000, 0},   {left_top, 20000, 0},
                       {right_top, 20000, 0}, {8980, 18000, 0}, {8980, 0, 0}};
    // Has to stop the test, since the loop reads as many points as are expected.
    ASSERT_EQ(sloped.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(sloped[i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(sloped[i].y, expected[i].y, 1e-6) << i;
    }
    at.line.glass_inset = 0;
    s.recalc_primitives();
    EXPECT_EQ(s.get_front_glass().get_points().front(), (vector3<double>{0, 0, 0}));
}

TEST(segment, what_the_segment_publishes_by_hidden_flag_back_colour_and_sunken_panels)
{
    const struct
    {
        const char* name;
        bool hidden, back, sunken;
        // The parts in the order they are published, each with its category. Hidden prevails over
        // the rest and leaves only the selection box, so a hidden segment can still be picked.
        // Sunken panels replace both glasses by the one mesh.
        std::vector<std::string> parts;
    } cases[] = {
        {"plain", false, false, false, {"front 2", "box 65554"}},
        {"own back colour", false, true, false, {"front 2", "back 2", "box 65554"}},
        {"sunken panels", false, true, true, {"mesh 2", "box 65554"}},
        {"hidden", true, true, false, {"box 65554"}},
        {"hidden with sunken panels", true, false, true, {"box 65554"}},
    };
    for (const auto& c : cases) {
        segment_double s;
        s.set_size(vector3<int>(9000, 20000, 40));
        s.set_has_back_color(c.back);
        s.set_hidden(c.hidden);
        if (c.sunken) {
            s.set_flag(zel::doors::FLAG_SEGPAT_SUNKEN_BORDERS);
        }
        s.set_publish_flags(5);
        // Asks for a rebuild, so that the list reflects the flags set just above.
        s.set_need_prim_update();
        std::vector<std::string> parts;
        for (const zel::object::published_primitive& p : s.get_published_primitives()) {
            // The primitives are recognised by their address: they are members of the segment, and
            // the list only points to them.
            const std::string what = p.primitive == &s.get_front_glass()     ? "front"
                                     : p.primitive == &s.get_back_glass()    ? "back"
                                     : p.primitive == &s.get_sunken_mesh()   ? "mesh"
                                     : p.primitive == &s.get_selection_box() ? "box"
                                                                             : "other";
            parts.push_back(what + " " + std::to_string(p.category));
            EXPECT_EQ(p.flags, 5u) << c.name;
        }
        EXPECT_EQ(parts, c.parts) << c.name;
    }
}

TEST_F(on_door, a_new_width_or_height_repaints_the_segment_in_the_colour_the_line_allows_a_new_depth_not)
{
    rule_leaf_cases::registered_colours colours;
    const colour own = colours.add("COL_T_OWN", {});
    const colour allowed = colours.add("COL_T_ALLOWED", {});
    s->set_color(own);
    // Set after the segment has its own colour. From now on any step that asks the line for a
    // colour repaints the segment, which makes that step visible.
    line.allowed = allowed;
    line.thickness = 60;
    s->set_depth(60);
    ASSERT_EQ(s->get_depth(), 60);
    EXPECT_EQ(s->get_color(), own) << "a new depth only";
    const struct
    {
        const char* what;
        vector3<int> size_change;
    } cases[] = {{"width", {-500, 0, 0}}, {"height", {0, -500, 0}}};
    for (const auto& c : cases) {
        // The row before has repainted the segment, so it gets its own colour back first. That
        // also shows that set_color itself does not apply the line's default.
        s->set_color(own);
        ASSERT_EQ(s->get_color(), own);
        s->set_size(s->get_size() + c.size_change);
        EXPECT_EQ(s->get_color(), allowed) << c.what;
    }
    // line belongs to the fixture and outlives the registered colours of this test, so it lets go
    // of the colour here.
    line.allowed = {};
}

TEST_F(on_door, the_segment_drags_its_door_in_a_view_along_the_height_where_the_line_lets_doors_move)
{
    zel::doors::door_drag_handler& handler = zel::doors::door_drag_handler::instance();
    const struct
    {
        vector3<double> view;
        // Looking up or down along the height both count, with some slant: a depth part of 0.4
        // still drags, while 0.5 beside a height part of 1 does not. The last row shows that the
        // line can forbid it in the best view.
        bool door_drag, drags;
    } cases[] = {
        {{0, -1, 0}, true, true},   {{0, 1, 0.4}, true, true},  {{0.3, -1, 0.3}, true, true},
        {{0, -1, 0.5}, true, false}, {{0, 0, -1}, true, false}, {{0, -1, 0}, false, false},
    };
    for (const auto& c : cases) {
        line.door_drag = c.door_drag;
        // Cleared before each row, so that a door left from the row before can't pass for an
        // answer of this one.
        handler.set_object(nullptr);
        drag_handler* got = s->get_drag_handler(c.view);
        EXPECT_EQ(got, c.drags ? &handler : nullptr) << c.view.x << " " << c.view.y << " " << c.view.z;
        // A refusal must not leave the door in the shared handler, or a later drag would move it.
        EXPECT_EQ(handler.get_object(), c.drags ? door : nullptr);
    }
    line.door_drag = true;
    catalogue_doubles::segment_double loose;
    EXPECT_EQ(loose.get_drag_handler(vector3<double>(0, -1, 0)), nullptr) << "no door";
    handler.set_object(nullptr);
}

} // namespace catalogue_doors_segment_test

namespace catalogue_doors_segment_test {

// A segment priced by a fixed share keeps it in the file and in a copy; a
// share the file lacks, or one outside 0 to 1, is told with the file's key
// and read so that the order can put the segment on request (a missing one
// as no number, one out of range as it stands); without the flag the file
// holds no share.
TEST(segment, a_fixed_share_is_saved_copied_and_a_missing_or_wrong_one_is_told)
{
    segment_double flagged;
    flagged.set_flag(zel::doors::FLAG_USE_PRECALCULATED_PRICEFACTORS);
    // 0.25 can be held exactly as a double, so the comparisons below need no tolerance and the
    // text is exactly 0.25.
    flagged.set_price_factor(0.25);
    const std::string text = test_door_style::xml_text_of(flagged);
    // The rows below are made by replacing this very element. If it were written differently they
    // would change nothing, so the test stops here.
    ASSERT_NE(text.find("<price_factor>0.25</price_factor>"), std::string::npos) << text;
    std::unique_ptr<zel::object> copy(flagged.clone());
    EXPECT_EQ(dynamic_cast<zel::doors::segment&>(*copy).get_price_factor(), 0.25);
    // A segment without the flag does not write the element at all, and so a file without it is no
    // fault by itself.
    EXPECT_EQ(test_door_style::xml_text_of(segment_double()).find("price_factor"), std::string::npos);

    const struct
    {
        const char* name;
        std::string text;
        double share; // NaN: none
        const char* told;
    } cases[] = {
        {"as saved", text, 0.25, nullptr},
        {"missing", zel_test::replace_matches(text, "<price_factor>.*</price_factor>", ""),
         std::numeric_limits<double>::quiet_NaN(), "price_factor: missing for a fixed share"},
        {"above 1", zel_test::replace_matches(text, ">0.25<", ">1.5<"), 1.5,
         "price_factor: the share 1.5 is outside 0 to 1"},
        {"below 0", zel_test::replace_matches(text, ">0.25<", ">-0.5<"), -0.5,
         "price_factor: the share -0.5 is outside 0 to 1"},
    };
    for (const auto& c : cases) {
        zeltest::log_capture log;
        xml::tag element;
        element.parse(c.text, xml::ignore_whitespace_between_elements);
        segment_double read;
        read.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        // NaN is not equal to itself, so an ordinary comparison would fail even where the result
        // is right.
        if (std::isnan(c.share)) {
            EXPECT_TRUE(std::isnan(read.get_price_factor())) << c.name;
        } else {
            EXPECT_EQ(read.get_price_factor(), c.share) << c.name;
        }
        // A row without an expected text demands an empty log. The valid share must be read
        // without any remark.
        EXPECT_EQ(c.told ? log.contains(c.told) : log.text().empty(), true) << c.name << "\n" << log.text();
    }
}

} // namespace catalogue_doors_segment_test
