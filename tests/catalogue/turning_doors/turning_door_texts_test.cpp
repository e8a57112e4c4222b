// The turning door's texts in the catalogue's languages: the display name
// (line, hinge side, overlaps, frame, hinges), the overlaps in whole
// millimetres or with their half millimetre, the slope cuts, and the order
// text with its grip (its height in whole centimetres, the place of a
// recessed grip, an error), the grip flags of older designs, grooves,
// stripes and sections (style 5 counts 2).
#include "../frames/catalogue_texts.h"
#include "turning_door_support.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/feedback.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"
#include "modelbase/objects/placebox.h"

#include <memory>

namespace tests_catalogue_turning_doors_turning_door_texts_test {

using turning_door_support::cut_door;
using turning_door_support::turning_door_world;

// A line whose horizontal boards are g thick.
class board_rules : public turning_door_info
{
public:
    explicit board_rules(int g) { m_grip_distance = g; }
};

using turning_door_support::snapping_rules;

// A door whose panel style is stored as a design holds it.
class styled_door : public zel::turning_door
{
public:
    using turning_door::turning_door;
    using turning_door::store_door_style;
};

class TurningDoorTexts : public turning_door_world
{
public:
    void SetUp() override
    {
        turning_door_world::SetUp();
        EXPECT_EQ(frametest::read_catalogue_translations(catalogue_translations), std::vector<std::string>{});
        ASSERT_TRUE(catalogue_translations.set_language("English"));
    }
    void TearDown() override
    {
        catalogue_translations.clear();
        turning_door_world::TearDown();
    }
    static std::string tr(const char* key) { return catalogue_translations.get_string(key); }

    // A door over the whole opening of a module of the line (hinges left),
    // standing 400 mm up, so that nothing limits its bottom overlap.
    template <class Door = zel::turning_door> Door* placed(int opening = 5000)
    {
        auto* m = module_of(opening);
        auto* door = new Door(&catalogue_translations);
        door->set_has_alu_frame(false);
        click(door, *m, try_place(*door, *m, {0, 4000, 0}, {4000, 16000, 0}));
        return door;
    }
    // The door's grip replaced by a new one of the kind with its centre at that height.
    template <class Grip> Grip* grip_at(zel::turning_door& door, int centre_y)
    {
        auto* grip = new Grip(&catalogue_translations);
        door.add_child_object(grip);
        for (zel::interior_grip* g : zel::find_descendants<zel::interior_grip>(&door)) {
            if (g != grip) {
                door.delete_child(g);
            }
        }
        grip->set_position(vector3<int>(1000, centre_y - grip->get_height() / 2, 220));
        return grip;
    }
};

TEST_F(TurningDoorTexts, TheOverlapsShowWholeMillimetresOrAllWithTheirTenth)
{
    const struct
    {
        int side_thickness;
        int board_thickness;
        const char* text;
    } rows[] = {
        // 7 mm over the sides plus half a side, over the boards plus half a board.
        {50, 80, "(9.5 9.5 - 11 11)"},
        {240, 260, "(19 19 - 20 20)"},
        {220, 220, "(18 18 - 18 18)"},
        {50, 260, "(9.5 9.5 - 20 20)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        restart();
        catalogue_translations.set_language("English");
        const board_rules boards(r.board_thickness);
        line.door_rules = &boards;
        line.side_thickness = r.side_thickness;
        // The door stands above the line's base, so its bottom overlap counts.
        line.base_height = 0;
        zel::turning_door* door = placed();
        EXPECT_EQ(door->get_overlap_text(), r.text);
        EXPECT_EQ(door->get_left_overlap(), door->get_reference_position().x - door->get_position().x +
                                                r.side_thickness / 2);
    }
}

TEST_F(TurningDoorTexts, TheDisplayNameInEachLanguage)
{
    line.base_height = 0;
    zel::turning_door* pvc = placed();
    EXPECT_EQ(pvc->get_display_name(), "Halvo hinged door left (18 18 - 18 18) - PVC edge");
    pvc->set_has_alu_frame(true);
    EXPECT_EQ(pvc->get_display_name(), "Halvo hinged door left (18 18 - 18 18) - aluminium frame");
    pvc->set_has_alu_frame(false);
    pvc->set_door_variant(1);
    EXPECT_EQ(pvc->get_display_name(), "Halvo hinged door left (18 18 - 18 18) - high-gloss foil");
    pvc->set_door_variant(0);
    grip_at<zel::grip_zubor>(*pvc, 10000);
    EXPECT_EQ(pvc->get_display_name(), "Halvo hinged door left (18 18 - 18 18) - PVC edge - hinges without spring");
    grip_at<zel::grip_none>(*pvc, 10000);
    EXPECT_EQ(pvc->get_display_name(), "Halvo hinged door left (18 18 - 18 18) - PVC edge - hinges with spring");
    pvc->set_155_degree_hinges(true);
    EXPECT_EQ(pvc->get_display_name(), "Halvo hinged door left (18 18 - 18 18) - PVC edge - 155° hinges with spring");
    grip_at<zel::grip_zubor>(*pvc, 10000);
    EXPECT_EQ(pvc->get_display_name(),
              "Halvo hinged door left (18 18 - 18 18) - PVC edge - 155° hinges without spring");
    pvc->set_hinge_side(1);
    EXPECT_NE(pvc->get_display_name().find("Halvo hinged door right ("), std::string::npos);

    for (const char* language : frametest::catalogue_languages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(catalogue_translations.set_language(language));
        EXPECT_EQ(pvc->get_display_name(), tr("ODN_TURNING_DOOR_HALVO") + " " + tr("UIGEN_RIGHT") + " " +
                                               pvc->get_overlap_text() + " - " + tr("ODN_TURNING_DOOR_PVC") +
                                               " - " + tr("ODN_155DEGREE_HINGE_WITHOUT_SPRING"));
        EXPECT_FALSE(frametest::looks_like_key(QString::fromStdString(pvc->get_display_name())));
    }
}

// The name's words are joined by single blanks: a door on no line has no
// overlaps, and its name goes on from the side to " - " without a blank
// left over; the side word follows the hinges, left (0) or right (1).
TEST_F(TurningDoorTexts, TheDisplayNameLeavesNoBlankForOverlapsItHasNot)
{
    line.base_height = 0;
    const struct
    {
        const char* name;
        bool on_line;
        bool deluxe;
        int side;
        const char* text;
    } rows[] = {
        {"plain door on the line, hinges left", true, false, 0, "Halvo hinged door left (18 18 - 18 18) - PVC edge"},
        {"plain door on the line, hinges right", true, false, 1,
         "Halvo hinged door right (18 18 - 18 18) - PVC edge"},
        {"plain door on no line, hinges left", false, false, 0, "Halvo hinged door left - PVC edge"},
        {"plain door on no line, hinges right", false, false, 1, "Halvo hinged door right - PVC edge"},
        {"Halvo Deluxe door on no line, hinges left", false, true, 0,
         "Halvo Deluxe hinged door left - hinges with spring"},
        {"Halvo Deluxe door on no line, hinges right", false, true, 1,
         "Halvo Deluxe hinged door right - hinges with spring"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::unique_ptr<zel::turning_door> loose;
        zel::turning_door* door = nullptr;
        if (r.on_line) {
            door = placed();
        } else {
            if (r.deluxe) {
                loose = std::make_unique<zel::turning_door_halvo_deluxe>(&catalogue_translations);
            } else {
                loose = std::make_unique<zel::turning_door>(&catalogue_translations);
                loose->set_has_alu_frame(false);
            }
            door = loose.get();
            EXPECT_EQ(door->get_overlap_text(), "");
        }
        door->set_hinge_side(r.side);
        EXPECT_EQ(door->get_display_name(), r.text);
    }
}

// A Halvo Deluxe door refused while it is placed with one click (its top
// would not lie at the module's door top) is named with the side it would
// hang on (one door fits up to 586 mm, wider openings take a pair): the
// left side of the opening clicked, it hangs on the left and
// opens to the right; the right side clicked, on the right; an opening
// that takes a pair has a door on each side, and the name gives none.
// Before it is placed the door stands on no line: no overlaps in the name.
TEST_F(TurningDoorTexts, ARefusedHalvoDeluxeDoorIsNamedWithTheSideItWouldHangOn)
{
    const snapping_rules snapping;
    const struct
    {
        const char* name;
        int opening;
        bool right_of_middle;
        const char* door_name;
    } rows[] = {
        {"one door, left side clicked", 5000, false, "Halvo Deluxe hinged door left - hinges with spring"},
        {"one door, right side clicked", 5000, true, "Halvo Deluxe hinged door right - hinges with spring"},
        {"a pair", 11000, true, "Halvo Deluxe hinged door - hinges with spring"},
    };
    const std::string refusal = " reaches from the module's base to its top, and this module's top is not at a "
                                "Halvo Deluxe door's height";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        restart();
        catalogue_translations.set_language("English");
        feedback.set_message(0, std::string(), std::string());
        line.door_rules = &snapping;
        auto* m = module_of(r.opening);
        zel::turning_door_halvo_deluxe door(&catalogue_translations);
        zel::placebox box(nullptr);
        door.set_placement_step(0);
        box.set_placement_step(0);
        vector3<int> position(r.right_of_middle ? r.opening - 500 : 500, 0, 0);
        ASSERT_TRUE(door.adapt_placing_position(&box, position, m));
        box.set_position(position);
        vector3<int> size(0, 20000, 0);
        EXPECT_FALSE(door.adapt_placing_size(&box, size, m));
        EXPECT_EQ(door.is_double_door(), r.opening == 11000);
        EXPECT_EQ(feedback.get_kind(), 2);
        EXPECT_EQ(feedback.get_text().rfind(r.door_name + refusal, 0), 0u) << feedback.get_text();
    }
}

TEST_F(TurningDoorTexts, TheSlopeCutsWithTheirAngleSizesAndSmallestHeight)
{
    cut_door door(&catalogue_translations);
    door.set_size(vector3<int>(5000, 20000, 220));
    EXPECT_EQ(door.get_slope_text(), "");
    // 300 mm up over 200 mm: atan(1.5) = 56.3 degrees, plus 90.
    door.cut(0, 3000, 2000);
    EXPECT_EQ(door.get_slope_text(), "left slope: 146.3 degrees(H: 300, W: 200), Smallest height: 1700");
    door.cut(1, 1000, 4000);
    EXPECT_EQ(door.get_slope_text(), "left slope: 146.3 degrees(H: 300, W: 200), Smallest height: 1700 / "
                                     "right slope: 104 degrees(H: 100, W: 400), Smallest height: 1900");
    for (const char* language : frametest::catalogue_languages) {
        ASSERT_TRUE(catalogue_translations.set_language(language));
        EXPECT_FALSE(frametest::looks_like_key(QString::fromStdString(door.get_slope_text()))) << language;
    }
}

TEST_F(TurningDoorTexts, TheOrderTextNamesTheGripWithItsHeightInWholeCentimetres)
{
    zel::turning_door* door = placed();
    // A knob whose centre stands 1050 mm up the door.
    auto* knob = grip_at<zel::grip_knob>(*door, 10500);
    EXPECT_EQ(door->get_extra_text(), "Grip: Knob H:105");
    grip_at<zel::grip_knob>(*door, 10549);
    EXPECT_EQ(door->get_extra_text(), "Grip: Knob H:105");
    knob = grip_at<zel::grip_knob>(*door, 9960);
    EXPECT_EQ(door->get_extra_text(), "Grip: Knob H:99") << "rounded to the millimetre, then whole centimetres";
    knob->set_flag(zel::flag_place_horizontal);
    EXPECT_EQ(door->get_extra_text(), "Grip: Knob (horizontal) H:99");
    knob->set_error_state(1);
    knob->set_error_msg_id("ERR_GRIP_BLOCKED");
    EXPECT_EQ(door->get_extra_text(), "Grip: Knob (horizontal) H:99 * The grip touches another part. *");
    // Push-to-open and the long handle carry no height.
    auto* zubor = grip_at<zel::grip_zubor>(*door, 10000);
    EXPECT_EQ(door->get_extra_text(), "Grip: " + zubor->get_display_name());
    auto* long_handle = grip_at<zel::grip_d_1104>(*door, 10000);
    EXPECT_EQ(door->get_extra_text(), "Grip: " + long_handle->get_display_name());
}

TEST_F(TurningDoorTexts, ARecessedGripLyingNamesItsPlace)
{
    zel::turning_door* door = placed();
    const int w = door->get_width();
    const int h = door->get_height();
    const struct
    {
        int x, y;
        const char* place;
    } rows[] = {{w / 2, h - 600, "Top - Centre"},
                {w - 1200, h - 600, "Top - left"},
                {w / 2, 600, "Bottom - Centre"},
                {w - 1200, 600, "Bottom - left"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.place);
        auto* grip = grip_at<zel::grip_internal>(*door, r.y);
        grip->set_handle_orientation(0);
        grip->set_position(vector3<int>(r.x - grip->get_width() / 2, r.y - grip->get_height() / 2, 220));
        // (The grip's own error about its colour may follow.)
        const std::string wanted = "Grip: " + grip->get_display_name() + " " + r.place;
        EXPECT_EQ(door->get_extra_text().substr(0, wanted.size()), wanted);
    }
}

TEST_F(TurningDoorTexts, WithoutAGripTheOlderFlagsSpeakAndGroovesStripesAndSectionsFollow)
{
    const struct
    {
        const char* keys;
        const char* text;
    } rows[] = {
        {"", "Grip: Knob"},
        {"bugle_grip", "Grip: Bugle grip"},
        {"d_grip_160", "Grip: D-handle 160 mm"},
        {"d_grip_320", "Grip: D-handle 320 mm"},
        {"internal_grip", "Grip: Recessed grip"},
        {"bugle_grip d_grip_320", "Grip: Bugle gripD-handle 320 mm"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.keys);
        xml::tag element("qrv_turning_door");
        zel::turning_door plain(&catalogue_translations);
        plain.do_write_to_xml(element);
        std::istringstream keys(r.keys);
        for (std::string key; keys >> key;) {
            element.get_subtag(key)->set_value(true);
        }
        zel::turning_door door(&catalogue_translations);
        door.do_read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
        ASSERT_EQ(door.get_grip(), nullptr);
        EXPECT_EQ(door.get_extra_text(), r.text);
    }

    styled_door* door = placed<styled_door>();
    grip_at<zel::grip_knob>(*door, 10500);
    auto* holder = new zel::grooves_holder(&catalogue_translations);
    door->add_child_object(holder);
    holder->set_size(vector3<int>(4000, 20000, 220));
    holder->set_groove_count(3);
    ASSERT_EQ(holder->count_grooves(), 3);
    EXPECT_EQ(door->get_extra_text(), "Grip: Knob H:105 / number of grooves: 4");
    door->set_flag(zel::FLAG_FRONT_STRIPES);
    EXPECT_EQ(door->get_extra_text(), "Grip: Knob H:105 / number of grooves: 4 / Sandblasted stripes");
    door->delete_child(holder);
    door->remove_flag(zel::FLAG_FRONT_STRIPES);
    const std::pair<int, int> styles[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 2}};
    for (const auto& [style, sections] : styles) {
        SCOPED_TRACE(style);
        door->store_door_style(style);
        EXPECT_EQ(door->get_extra_text(), "Grip: Knob H:105 / with " + std::to_string(sections) + " sections");
        EXPECT_EQ(zel::style_section_count(style), sections);
    }
    EXPECT_EQ(zel::style_section_count(7), 7);
    EXPECT_EQ(zel::style_section_count(0), 0);
}

} // namespace tests_catalogue_turning_doors_turning_door_texts_test
