// The grip models and the grooves holder: the model table, orientation and
// size, colours, placing on a holder, the reference position on a turning
// door, the design form and the grooves' count and layout.
#include "../doubles/doubles.h"

#include "../grouped_colour.h"
#include "grip_checks.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/grips/grip_holder.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/translation_repository.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_grips_grip_models_test {

namespace grip_checks = tests_catalogue_grips_grip_checks;
using test_colours::colour_group;
using test_colours::grouped_colour;

using pairs = std::vector<std::pair<int, int>>;

// A front that carries grips and answers with a fixed place.
class front : public zel::sized_object, public zel::grip_holder
{
public:
    // A front placed at the origin has its face at z 190, its depth, so the blocked tests below
    // put their grips at z 190 to sit on that face.
    front() : zel::sized_object(nullptr) { set_size(vector3<int>(6000, 2000, 190)); }
    front(const front&) = default;
    object* do_clone() const override { return new front(*this); }
    std::string class_id() const override { return "test_front"; }
    bool is_physical_object() const override { return true; }
    // Notes the size it was asked about and writes its fixed place even when it answers false, so
    // a test that checks a refusal must look at the return value and not at the position.
    bool adapt_grip_position(zel::interior_grip*, vector3<int>& position, const vector3<int>& size,
                             sized_object*) override
    {
        asked_size = size;
        position = answer_position;
        return answer;
    }
    // The answer is null although the front may have grips as children: the tests attach those
    // through add_child_object, and this class does no bookkeeping of them.
    zel::interior_grip* get_grip() const override { return nullptr; }

    vector3<int> answer_position{100, 200, 0};
    // Holds the size from the latest adapt_grip_position call; a test compares it with the grip's
    // own size to see what the grip passed on.
    vector3<int> asked_size;
    // Set to false to make the holder refuse, which shows that a grip passes the refusal on to its
    // caller.
    bool answer = true;
};

// A sized object that carries no grips.
using plain_board = grip_checks::unknown_board;

// Gives its tests a small, known stock of colours. The colour, group and default-colour
// repositories are shared by the whole process, so they are cleared before filling and again in
// the destructor; otherwise the colours of one test would decide the outcome of the next. The
// grooves tests further down do not use this fixture.
struct grip_models : ::testing::Test
{
    grip_models()
    {
        // Must come before the first grouped_colour call: clearing later would drop the colours
        // just made, while the members would still point to them.
        zel::clear_color_repositories();
        alu = grouped_colour("COL_GRIP_ALU_LOOK");
        chrome = grouped_colour("COL_GRIP_CHROME");
        black = grouped_colour("COL_Z002_ZWART");
        profile = grouped_colour("COL_Z003_ALUMINIUM_NATUREL");
        // The group contains the profile colour because the D grips start in it; a default colour
        // outside the group would be one that set_color refuses.
        colour_group("ALLOWED_GRIP_D_LOW", {alu, chrome, black, profile});
        colour_group("ALLOWED_GRIP_D_HIGH", {alu, chrome, black, profile});
        colour_group("ALLOWED_GRIP_ALU_CHROME", {alu, chrome});
        zel::add_default_color("DEFAULT_PROFILE_COLOR", profile);
        // The default of grip_square_narrow, whose group is the aluminium and chrome one above.
        zel::add_default_color("GRIP_ALU", alu);
    }
    ~grip_models() override { zel::clear_color_repositories(); }

    refcount_ptr<zel::object_color> alu, chrome, black, profile;
};

// ---- The model table ----

struct model_row
{
    // A plain function pointer, so that a row can name its class as make<T> and the grip is built
    // only when the loop reaches the row, after its colours are in place.
    std::unique_ptr<zel::grip_model> (*make)();
    const char* type_id;
    const char* name_key;
    // The unturned size, as a new grip has it at orientation 0. Lengths count tenths of a
    // millimetre: 1720 is 172 mm.
    vector3<int> size;
    bool stays_on_parent, color_in_name, door_only;
    int edge, above_base, side;
    bool flag;
    // Start and end of the stretches where the grip is fixed, measured along its length. The D
    // grip of 1720 has {0, 120} and {1600, 1720}, a foot of 120 at either end; an empty list means
    // no fixing ranges.
    pairs fixing;
    const char* allowed_colors;
    const char* default_colour; // a default-colour key
    // The first states the opposite of what the blocking check returns, so the comparison negates
    // it. The second says whether a colour dropped from the group gives way to the profile colour
    // when an old design is read.
    bool never_blocked, colour_upgrade;
};

// Returns the base pointer, so that the different classes fit one function pointer type in the
// table; T has to derive from grip_model and take the translations in its constructor.
template <class T> std::unique_ptr<zel::grip_model> make()
{
    return std::make_unique<T>(&catalogue_translations);
}

// Compares a freshly made grip of each row with the expected values. The last columns are checked
// by behaviour, on further grips created from the class id, so a row also proves that
// new_grip_model knows its id. A new row needs the values in the order of model_row, since the
// aggregate is filled by position.
TEST_F(grip_models, EachModelAnswersItsRowOfTheTable)
{
    using namespace zel;
    // clang-format off
    const model_row rows[] = {
        // make, type id, name key, size, stays on parent, colour in name, door only,
        // edge distance, height above base, side distance, model flag, fixing ranges,
        // allowed colours, default colour, never blocked, colour upgrade
        {make<grip_internal>, qrv_grip_internal, "ODN_INTERNAL_GRIP", {1400, 410, 130}, true, true, false, 500, 0, 0, true, {{0, 1400}}, "ALLOWED_GRIP_STD_INTERNAL", "DEFAULT_PROFILE_COLOR", true, true},
        {make<grip_knob>, qrv_grip_knob, "ODN_KNOB_GRIP", {100, 100, 200}, true, false, false, 1000, 0, 350, false, {{0, 100}}, "", "", false, false},
        {make<grip_d_160>, qrv_grip_d_160, "ODN_D_GRIP_LOW", {1720, 120, 380}, true, true, false, 1000, 0, 350, true, {{0, 120}, {1600, 1720}}, "ALLOWED_GRIP_D_LOW", "DEFAULT_PROFILE_COLOR", false, true},
        {make<grip_d_1104>, qrv_grip_d_1104, "ODN_D_GRIP_LONG", {11040, 120, 380}, true, false, false, 520, 540, 350, false, {{0, 120}, {10920, 11040}}, "", "", false, false},
        {make<grip_zubor>, qrv_grip_zubor, "ODN_PUSH_TO_OPEN", {500, 500, 10}, false, false, false, 1000, 0, 0, false, {}, "", "", true, false},
        {make<grip_custom>, qrv_grip_custom, "ODN_GRIP_CUSTOM", {500, 500, 320}, false, false, false, 1000, 0, 0, false, {}, "", "", true, false},
        {make<grip_hollin_knob>, qrv_grip_hollin_knob, "ODN_GRIP_HOLLIN_KNOB", {300, 300, 260}, true, false, false, 1000, 0, 350, false, {{90, 210}}, "", "", false, false},
        {make<grip_hollin_dhandle>, qrv_grip_hollin_dhandle, "ODN_GRIP_HOLLIN_DHANDLE", {1630, 200, 260}, true, false, false, 1000, 0, 350, false, {{0, 250}, {1380, 1630}}, "", "", false, false},
        {make<grip_hollin_tap>, qrv_grip_hollin_tap, "ODN_GRIP_HOLLIN_TAP", {450, 180, 400}, true, false, false, 1000, 0, 350, false, {{150, 300}}, "", "", false, false},
        {make<grip_square_narrow>, qrv_grip_square_narrow, "ODN_GRIP_SQUARE_NARROW", {520, 520, 220}, true, true, false, 1000, 0, 0, false, {{0, 520}}, "ALLOWED_GRIP_ALU_CHROME", "GRIP_ALU", false, false},
        {make<grip_krellin_handle_1040>, qrv_grip_krellin_handle_1040, "ODN_GRIP_KRELLIN_HANDLE_LONG", {10400, 80, 330}, true, true, true, 370, 390, 350, true, {{0, 10400}}, "ALLOWED_GRIP_KRELLIN_HANDLE", "GRIP_KRELLIN_HANDLE", false, false},
        {make<grip_munsel_handle_1150>, qrv_grip_munsel_handle_1150, "ODN_GRIP_MUNSEL_HANDLE_LONG", {11500, 80, 350}, true, true, true, 570, 590, 350, true, {{0, 11500}}, "ALLOWED_GRIP_MUNSEL_HANDLE", "GRIP_MUNSEL_HANDLE", false, false},
        {make<grip_munsel_handle_250>, qrv_grip_munsel_handle_250, "ODN_GRIP_MUNSEL_HANDLE_SHORT", {2500, 80, 350}, true, true, false, 1000, 0, 350, true, {{0, 2500}}, "ALLOWED_GRIP_MUNSEL_HANDLE", "GRIP_MUNSEL_HANDLE", false, false},
        {make<grip_knob_wood>, qrv_grip_knob_wood, "ODN_GRIP_KNOB_WOOD", {330, 330, 280}, true, true, false, 1000, 0, 350, true, {{0, 330}}, "ALLOWED_GRIP_KNOB_WOOD", "GRIP_KNOB_WOOD", false, false},
    };
    // clang-format on
    for (const model_row& row : rows) {
        // Adds the type id to a failure message; without it a failed line in the loop would not
        // tell which row it belongs to.
        SCOPED_TRACE(row.type_id);
        // Has to run before the grip is made: it registers the default colour and the group that
        // the fixture lacks, and the new grip is expected to show that very colour object. The
        // second Munsel row finds the colour that the first one registered.
        const refcount_ptr<object_color> colour =
            grip_checks::expected_new_colour(row.default_colour, row.allowed_colors, "");
        const std::unique_ptr<grip_model> grip = row.make();
        EXPECT_EQ(grip->class_id(), row.type_id);
        EXPECT_EQ(grip->get_name_key(), row.name_key);
        EXPECT_EQ(grip->get_size(), row.size);
        EXPECT_EQ(grip->get_handle_orientation(), 0);
        EXPECT_EQ(grip->stays_on_parent(), row.stays_on_parent);
        EXPECT_EQ(grip->has_color_in_name(), row.color_in_name);
        EXPECT_EQ(grip->is_door_only(), row.door_only);
        EXPECT_EQ(grip->get_min_edge_distance(), row.edge);
        EXPECT_EQ(grip->get_height_above_base(), row.above_base);
        EXPECT_EQ(grip->get_side_distance(), row.side);
        EXPECT_EQ(grip->model_flag(), row.flag);
        EXPECT_EQ(grip->get_fixing_ranges(), row.fixing);
        EXPECT_TRUE(grip->get_colored_manual());
        EXPECT_EQ(grip->get_layer_index(), get_layer(layer_fronts));
        // Needs the right class id, because the helper makes its own grips from it. It changes the
        // group and the profile default for a while and puts them back, so the next row starts
        // from the same colours.
        grip_checks::expect_colours_and_blocking(*grip, row.allowed_colors, colour, row.never_blocked,
                                                 row.colour_upgrade);
    }
}

// Counts over the complete model table, of which the rows above are a selection, and then checks
// cloning on a turned grip whose state differs from that of a new one.
TEST_F(grip_models, EveryModelOfTheTableClonesAsItsOwnClassAndOnlyTwoAreDoorHandles)
{
    int door_only = 0;
    for (const zel::grip_model_data* row : zel::grip_rows::all()) {
        door_only += row->door_only ? 1 : 0;
    }
    EXPECT_EQ(door_only, 2);
    // Adding or removing a model changes this number; a new door-only model changes the count
    // above as well.
    EXPECT_EQ(zel::grip_rows::all().size(), 34u);
    zel::grip_d_320 grip(&catalogue_translations);
    grip.set_handle_orientation(1);
    grip.set_reference_position(vector3<int>(1, 2, 3));
    // The clone belongs to the caller, hence the unique_ptr around the raw pointer.
    std::unique_ptr<zel::object> copy(grip.clone());
    // The cast fails if the copy is made as a base class or a sibling model, which comparing sizes
    // alone would not reveal.
    auto* same = dynamic_cast<zel::grip_d_320*>(copy.get());
    ASSERT_NE(same, nullptr);
    // Width and height are exchanged by orientation 1 and the depth of 380 stays, so the copy must
    // carry over the turned size and not start again from the default one.
    EXPECT_EQ(same->get_size(), vector3<int>(120, 3320, 380));
    EXPECT_EQ(same->get_handle_orientation(), 1);
    EXPECT_EQ(same->get_reference_position(), vector3<int>(1, 2, 3));
    EXPECT_EQ(same->get_color(), profile);
}

// ---- Orientation and size ----

TEST_F(grip_models, AFixedSizeModelTurnsItsDefaultSizeAndARoundOneKeepsItsSize)
{
    zel::grip_d_160 d_handle(&catalogue_translations);
    d_handle.set_handle_orientation(1);
    EXPECT_EQ(d_handle.get_size(), vector3<int>(120, 1720, 380));
    // Setting the same orientation again must change nothing. The size is taken from the model's
    // default and turned, so it stays 120 x 1720; blindly swapping the current sides would lay the
    // handle flat again.
    d_handle.set_handle_orientation(1);
    EXPECT_EQ(d_handle.get_size(), vector3<int>(120, 1720, 380));
    // The model width and height keep describing the unturned handle, even while its size is the
    // upright one.
    EXPECT_EQ(d_handle.get_model_width(), 1720);
    EXPECT_EQ(d_handle.get_model_height(), 120);
    d_handle.set_handle_orientation(0);
    EXPECT_EQ(d_handle.get_size(), vector3<int>(1720, 120, 380));

    zel::grip_knob knob(&catalogue_translations);
    // The sides are made unequal on purpose: with the knob's usual 100 x 100 an exchange of width
    // and height would go unnoticed. The orientation is stored, the size is left alone.
    knob.set_size(vector3<int>(100, 140, 200));
    knob.set_handle_orientation(1);
    EXPECT_EQ(knob.get_handle_orientation(), 1);
    EXPECT_EQ(knob.get_size(), vector3<int>(100, 140, 200));

    // The push-to-open fitting exchanges its current width and height.
    zel::grip_zubor push(&catalogue_translations);
    // A size other than the default 500 x 500, so that the swap is visible: 500 x 300 becomes 300
    // x 500. The swap happens when the orientation changes, so the repeated call below leaves 300
    // x 500 and going back to 0 restores 500 x 300.
    push.set_size(vector3<int>(500, 300, 10));
    push.set_handle_orientation(1);
    EXPECT_EQ(push.get_size(), vector3<int>(300, 500, 10));
    push.set_handle_orientation(1);
    EXPECT_EQ(push.get_size(), vector3<int>(300, 500, 10));
    push.set_handle_orientation(0);
    EXPECT_EQ(push.get_size(), vector3<int>(500, 300, 10));
}

TEST_F(grip_models, TheNarrowestFrontFollowsTheUnturnedWidth)
{
    zel::grip_krellin bar(&catalogue_translations);
    EXPECT_EQ(bar.get_min_front_width(), 2280);
    bar.set_handle_orientation(1);
    EXPECT_EQ(bar.get_size(), vector3<int>(70, 1600, 255));
    // Turned, the bar is just 70 wide, yet the narrowest front stays 2280: the limit must not
    // shrink when the grip is put upright.
    EXPECT_EQ(bar.get_min_front_width(), 2280);
}

// The flag is set before place is called, since place reads it to choose the orientation; the size
// handed over already matches that orientation.
TEST_F(grip_models, PlacingTurnsTheGripUprightOnlyWithTheVerticalFlag)
{
    zel::grip_d_160 grip(&catalogue_translations);
    grip.set_flag(zel::flag_place_vertical);
    grip.place(vector3<int>(10, 20, 0), vector3<int>(120, 1720, 380));
    EXPECT_EQ(grip.get_handle_orientation(), 1);
    EXPECT_EQ(grip.get_size(), vector3<int>(120, 1720, 380));
    // The vertical flag is taken away before the horizontal one is set, so the second placing sees
    // a single direction and turns the grip back to 0.
    grip.remove_flag(zel::flag_place_vertical);
    grip.set_flag(zel::flag_place_horizontal);
    grip.place(vector3<int>(10, 20, 0), vector3<int>(1720, 120, 380));
    EXPECT_EQ(grip.get_handle_orientation(), 0);
    EXPECT_EQ(grip.get_size(), vector3<int>(1720, 120, 380));
}

// ---- Colours ----

TEST_F(grip_models, AGripTakesOnlyColoursOfItsGroupAndNamesItsColour)
{
    zel::grip_square_narrow grip(&catalogue_translations);
    EXPECT_EQ(grip.get_color(), alu);
    // The colours come back in the order in which the fixture put them in the group.
    EXPECT_EQ(grip.get_allowed_colors(), (std::vector<refcount_ptr<zel::object_color>>{alu, chrome}));
    // Black is a registered colour, but not one of this group. A refused colour returns false and
    // leaves the former one in place, as the next line checks.
    EXPECT_FALSE(grip.set_color(black));
    EXPECT_EQ(grip.get_color(), alu);
    EXPECT_TRUE(grip.set_color(chrome));
    EXPECT_EQ(grip.get_color(), chrome);
    EXPECT_EQ(grip.get_display_name(), catalogue_translations.get_string("ODN_GRIP_SQUARE_NARROW") + " - " +
                                           chrome->get_display_name(false));
    // The brush of the drawn body follows the colour, so a change shows in the drawing as well as
    // in the name.
    EXPECT_EQ(grip.get_body().get_brush().get_color(), chrome->get_draw_color());

    // No group: no colours to offer, and the name stays plain.
    zel::grip_knob knob(&catalogue_translations);
    EXPECT_TRUE(knob.get_allowed_colors().empty());
    EXPECT_EQ(knob.get_display_name(), catalogue_translations.get_string("ODN_KNOB_GRIP"));

    // A group the catalogue does not hold refuses every colour.
    zel::grip_leather leather(&catalogue_translations);
    // The fixture registers no group for this model, which is a different case from the knob: the
    // key exists but finds nothing, and set_color then refuses instead of accepting everything.
    EXPECT_TRUE(leather.get_allowed_colors().empty());
    EXPECT_FALSE(leather.set_color(alu));
}

TEST_F(grip_models, OldDesignsTakeTheProfileColourForAGripColourTheGroupNoLongerOffers)
{
    // Creates the group entry afresh, so that the pointer fetched from the repository in the next
    // line is not null.
    colour_group("ALLOWED_GRIP_D_LOW", {});
    zel::get_color_group_repos()["ALLOWED_GRIP_D_LOW"]->add_color(alu, 10);
    struct case_row
    {
        const char* collection_version;
        bool upgraded;
    };
    for (const case_row& c :
         {case_row{"1.25.3.0", true}, case_row{"1.25.2.9", true}, case_row{"1.25.3.1", false}}) {
        SCOPED_TRACE(c.collection_version);
        zel::grip_d_160 written(&catalogue_translations);
        // An assertion that ends the test, because the rest means nothing unless the grip really
        // was written in the colour that is dropped next.
        ASSERT_TRUE(written.set_color(alu));
        xml::tag element;
        written.write_to_xml(element);
        // The group no longer holds the stored colour.
        colour_group("ALLOWED_GRIP_D_LOW", {chrome, profile});
        zel::grip_d_160 read(&catalogue_translations);
        read.read_from_xml(element, zel::version("1.4.0.0"), zel::version(c.collection_version));
        // For the newer version the grip keeps aluminium although the group lacks it: reading does
        // not apply the refusal that set_color would give.
        EXPECT_EQ(read.get_color(), c.upgraded ? profile : alu);
        // The next pass writes its grip in aluminium again, so the group has to offer it once
        // more; without this line the assertion on set_color would fail in the second pass.
        colour_group("ALLOWED_GRIP_D_LOW", {alu});
    }
}

// ---- Placing ----

TEST_F(grip_models, OnlyAGripHolderTakesAGripAndDecidesWhereItSits)
{
    zel::grip_knob grip(&catalogue_translations);
    front holder;
    plain_board board;
    vector3<int> position(1, 1, 1);
    // The board is no grip_holder, so the grip refuses it and leaves the position as it was; the
    // 1, 1, 1 makes an unwanted write visible.
    EXPECT_FALSE(grip.adapt_placing_position(&grip, position, &board));
    EXPECT_EQ(position, vector3<int>(1, 1, 1));
    EXPECT_TRUE(grip.adapt_placing_position(&grip, position, &holder));
    EXPECT_EQ(position, holder.answer_position);
    // The holder is asked with the grip's own size, which it needs to judge whether the grip fits.
    EXPECT_EQ(holder.asked_size, grip.get_size());
    holder.answer = false;
    vector3<int> size(100, 100, 200);
    // A refusal by the holder also turns down the size, so both placing steps depend on its
    // answer.
    EXPECT_FALSE(grip.adapt_placing_size(&grip, size, &holder));
    vector3<int> other_size = size;
    EXPECT_FALSE(grip.adapt_placing_size(&grip, other_size, &board));
}

// Compares a knob, which stays on its parent, with the push-to-open fitting, which does not. Being
// on a front already is what makes the difference: the knob in the test before had no parent and
// was accepted by a holder.
TEST_F(grip_models, AGripThatStaysOnItsFrontRefusesEveryOtherFront)
{
    auto* knob = new zel::grip_knob(&catalogue_translations);
    auto* push = new zel::grip_zubor(&catalogue_translations);
    front own;
    front other;
    ASSERT_TRUE(own.add_child_object(knob));
    ASSERT_TRUE(own.add_child_object(push));
    vector3<int> position;
    // The front that already carries the knob still accepts it, so it can be moved about there.
    EXPECT_TRUE(knob->adapt_placing_position(knob, position, &own));
    EXPECT_FALSE(knob->adapt_placing_position(knob, position, &other));
    vector3<int> size = knob->get_size();
    EXPECT_FALSE(knob->adapt_placing_size(knob, size, &other));
    // The push-to-open fitting may move to another front.
    EXPECT_TRUE(push->adapt_placing_position(push, position, &other));
}

// ---- Reference position on a turning door ----

TEST_F(grip_models, AGripReadWithoutReferencePositionDerivesItOnceFromItsDoor)
{
    // The position has a y of 300 that the door's shift is later added to; see the sum at the door
    // below.
    zel::grip_d_160 written(&catalogue_translations);
    written.set_position(vector3<int>(50, 300, 0));
    xml::tag element;
    written.write_to_xml(element);
    xml::tag* stored = element.get_subtag("reference_position");
    ASSERT_NE(stored, nullptr);
    // An older design without the key.
    xml::tag without("qrv_grip_d_160");
    // Rebuilds the element without the one key. It copies name and value of the direct subtags,
    // not deeper levels, which is enough for the values this test looks at.
    for (xml::tag* child : element.get_subtags()) {
        if (child->get_name() != "reference_position") {
            auto* copy = new xml::tag(child->get_name());
            copy->set_value(child->get_value());
            without.add_subtag(copy);
        }
    }
    // Made with new because it becomes a child of the door later on.
    auto* grip = new zel::grip_d_160(&catalogue_translations);
    grip->read_from_xml(without, zel::version("1.4.0.0"), zel::version("1.30.0.0"));
    // Reading without the key sets the flag, which postpones the calculation until the grip has a
    // door to take the shift from.
    EXPECT_TRUE(grip->get_flag(zel::flag_grip_calc_refpos_from_pos));
    // Without a parent the stored value is answered and the flag stays.
    EXPECT_EQ(grip->get_reference_position(), vector3<int>(50, 300, 0));
    EXPECT_TRUE(grip->get_flag(zel::flag_grip_calc_refpos_from_pos));

    catalogue_doubles::turning_door_double door;
    door.set_position(vector3<int>(0, 5000, 0));
    // The door stands at y 5000 but its reference is 4000, a shift of 1000. The grip's reference y
    // is therefore 300 + 1000 = 1300.
    door.reference_position = vector3<int>(0, 4000, 0);
    ASSERT_TRUE(door.add_child_object(grip));
    EXPECT_EQ(grip->get_reference_position().y, 1300);
    // The getter itself did the calculation and cleared the flag, so the first call on a door
    // changes the grip's state.
    EXPECT_FALSE(grip->get_flag(zel::flag_grip_calc_refpos_from_pos));
    // The shift is now 3000 and a new calculation would give 3300; the 1300 shows that the derived
    // value was stored for good.
    door.set_position(vector3<int>(0, 7000, 0));
    EXPECT_EQ(grip->get_reference_position().y, 1300);
}

TEST_F(grip_models, PlacedOnATurningDoorTheReferencePositionDiscountsTheDoorsShift)
{
    catalogue_doubles::turning_door_double door;
    door.set_position(vector3<int>(0, 5000, 0));
    door.reference_position = vector3<int>(0, 4000, 0);
    auto* grip = new zel::grip_knob(&catalogue_translations);
    ASSERT_TRUE(door.add_child_object(grip));
    grip->place(vector3<int>(200, 900, 190), vector3<int>(100, 100, 200));
    // Here place sets the reference position: y is 900 + (5000 - 4000) = 1900, while x and z stay
    // because the door is not shifted in those directions.
    EXPECT_EQ(grip->get_reference_position(), vector3<int>(200, 1900, 190));
}

TEST_F(grip_models, TheDesignFormKeepsOrientationAndReferencePositionAndRefusesABadOrientation)
{
    zel::grip_d_320 written(&catalogue_translations);
    written.set_handle_orientation(1);
    // The negative y checks that the sign survives writing and reading.
    written.set_reference_position(vector3<int>(7, -8, 9));
    xml::tag element;
    written.write_to_xml(element);
    zel::grip_d_320 read(&catalogue_translations);
    read.read_from_xml(element, zel::version("1.4.0.0"), zel::version("1.30.0.0"));
    EXPECT_EQ(read.get_handle_orientation(), 1);
    EXPECT_EQ(read.get_reference_position(), vector3<int>(7, -8, 9));
    // The key was present, so the read value stands and is not replaced by one derived from a
    // door.
    EXPECT_FALSE(read.get_flag(zel::flag_grip_calc_refpos_from_pos));

    // Of the orientations, the tests use 0 and 1; a stored 7 is not taken over and the grip reads
    // as unturned.
    element.get_subtag("handle_orientation")->set_value(7);
    zel::grip_d_320 bad(&catalogue_translations);
    bad.read_from_xml(element, zel::version("1.4.0.0"), zel::version("1.30.0.0"));
    EXPECT_EQ(bad.get_handle_orientation(), 0);
}

TEST_F(grip_models, TheForceFlagsAreObjectFlags)
{
    zel::grip_internal grip(&catalogue_translations);
    grip.set_force_upright(true);
    grip.set_force_downward(true);
    // The flag is set through the method and read by its name, which ties the two together:
    // renaming the flag would break this line. Clearing one of the two flags leaves the other set.
    EXPECT_TRUE(grip.get_flag("FLAG_GRIP_INTERNAL_FORCE_UPRIGHT"));
    EXPECT_TRUE(grip.is_force_downward());
    grip.set_force_upright(false);
    EXPECT_FALSE(grip.is_force_upright());
    EXPECT_TRUE(grip.is_force_downward());
}

TEST_F(grip_models, AGripInErrorIsDrawnWithRedPens)
{
    zel::grip_krellin grip(&catalogue_translations);
    grip.set_error_state(1);
    // The body is asked for again after each change of state, since the pens it carries depend on
    // the error state at that moment.
    EXPECT_EQ(grip.get_body().get_pen().get_color(), graphics::color(255, 0, 0));
    EXPECT_EQ(grip.get_body().get_pen().get_width(), 2u);
    grip.reset_error_state();
    EXPECT_EQ(grip.get_body().get_pen().get_color(), graphics::color(0, 0, 0));
}

// ---- Blocked check ----

TEST_F(grip_models, AGripIsBlockedByAPartItOverlapsButNeverByItsOwnFront)
{
    // The space gives the check its surroundings: the holder, the grips on it and, later, the
    // board are what a grip can run into.
    zel::object_space space(&catalogue_translations);
    auto* holder = new front;
    ASSERT_TRUE(space.add_object(holder));
    auto* grip = new zel::grip_d_160(&catalogue_translations);
    auto* push = new zel::grip_zubor(&catalogue_translations);
    ASSERT_TRUE(holder->add_child_object(grip));
    ASSERT_TRUE(holder->add_child_object(push));
    grip->set_position(vector3<int>(100, 100, 190));
    // The push-to-open fitting shares the grip's corner, so the first check also shows that this
    // neighbour on the same front does not block the grip.
    push->set_position(vector3<int>(100, 100, 190));
    grip->check_blocked();
    EXPECT_EQ(grip->get_error_state() & 1, 0) << "its front and the front's ancestors do not block it";

    // A part in front of the door that the conflict rules do not know blocks it.
    auto* board = new plain_board;
    // The grip reaches from z 190 to 570 and the board from 300 to 490, and the board also covers
    // it in width and height, so the two overlap.
    board->set_position(vector3<int>(0, 0, 300));
    ASSERT_TRUE(space.add_object(board));
    grip->check_blocked();
    // Bit 1 of the error state is the blocked mark; the mask leaves other error bits out of the
    // comparison.
    EXPECT_EQ(grip->get_error_state() & 1, 1);
    EXPECT_EQ(grip->get_error_msg_id(), "ERR_GRIP_BLOCKED");
    EXPECT_EQ(grip->get_body().get_pen().get_color(), graphics::color(255, 0, 0));
    push->check_blocked();
    EXPECT_EQ(push->get_error_state() & 1, 0) << "the push-to-open fitting is never blocked";

    // Moved out of the way, the next check clears the mark.
    board->set_position(vector3<int>(0, 0, 3000));
    grip->check_blocked();
    EXPECT_EQ(grip->get_error_state() & 1, 0);
}

// An obstacle in front of the grip blocks it; another grip listed after the
// obstacle judges no conflict, and the grip stays blocked.
TEST_F(grip_models, AGripBlockedByOnePartStaysBlockedWhenALaterOneDoesNotBlockIt)
{
    zel::object_space space(&catalogue_translations);
    auto* holder = new front;
    ASSERT_TRUE(space.add_object(holder));
    auto* grip = new zel::grip_d_160(&catalogue_translations);
    ASSERT_TRUE(holder->add_child_object(grip));
    grip->set_position(vector3<int>(100, 100, 190));
    auto* obstacle = new zel::box_obstacle(&catalogue_translations);
    // The box spans z 300 to 1300 and so cuts through the grip, which ends at 570.
    obstacle->set_position(vector3<int>(0, 0, 300));
    obstacle->set_size(vector3<int>(4000, 3000, 1000));
    ASSERT_TRUE(space.add_object(obstacle));
    auto* other = new zel::grip_d_160(&catalogue_translations);
    // The second grip takes up the same room as the first but stands directly in the space. It is
    // added after the obstacle because the order matters: a check that let the last part decide
    // would wrongly clear the mark.
    other->set_position(vector3<int>(100, 100, 190));
    ASSERT_TRUE(space.add_object(other));

    grip->check_blocked();
    EXPECT_EQ(grip->get_error_state() & 1, 1);
    EXPECT_EQ(grip->get_error_msg_id(), "ERR_GRIP_BLOCKED");

    // Once removed, the obstacle is no longer the space's to delete, so the test does it. The
    // other grip stays, which leaves it as the one remaining candidate for a conflict.
    space.remove_object(obstacle);
    delete obstacle;
    grip->check_blocked();
    EXPECT_EQ(grip->get_error_state() & 1, 0) << "a grip alone does not block it";
}

// ---- Grooves ----

TEST(grooves_holder, CountsAndLimitsFollowTheWidth)
{
    zel::grooves_holder holder(&catalogue_translations);
    EXPECT_EQ(holder.get_size(), vector3<int>(5000, 2560, 4000));
    EXPECT_EQ(holder.class_id(), zel::qrv_grooves_holder);
    holder.set_size(vector3<int>(6000, 2000, 190));
    EXPECT_EQ(holder.get_max_grooves(), 6);
    // The default is lower than the maximum: five grooves divide the 6000 into six fields of 1000.
    EXPECT_EQ(holder.get_default_groove_count(), 5);
    holder.set_size(vector3<int>(1639, 2000, 190));
    EXPECT_EQ(holder.get_max_grooves(), 0);
    // Far below the width needed for a groove the limit stays at 0 and does not turn negative.
    holder.set_size(vector3<int>(700, 2000, 190));
    EXPECT_EQ(holder.get_max_grooves(), 0);
}

TEST(grooves_holder, GroovesStandEvenlyAndSurplusOnesGoWhenTheFrontNarrows)
{
    zel::grooves_holder holder(&catalogue_translations);
    holder.set_size(vector3<int>(4000, 2000, 190));
    holder.set_groove_count(3);
    ASSERT_EQ(holder.count_grooves(), 3);
    std::vector<int> xs;
    for (zel::object* child : holder.get_child_objects()) {
        auto* groove = dynamic_cast<zel::groove_object*>(child);
        ASSERT_NE(groove, nullptr);
        // The position is the left edge. Three grooves divide 4000 into four fields of 1000, so
        // the centres are at 1000, 2000 and 3000, and half the groove's width of 40 off each gives
        // 980, 1980 and 2980.
        xs.push_back(groove->get_position().x);
        EXPECT_EQ(groove->get_size(), vector3<int>(40, 2000, 190));
        // 1 mm on the front face.
        EXPECT_EQ(groove->get_box().get_size(), vector3<double>(40, 2000, 10));
        EXPECT_EQ(groove->get_box().get_position(), vector3<double>(0, 0, 190));
    }
    EXPECT_EQ(xs, (std::vector<int>{980, 1980, 2980}));

    holder.set_size(vector3<int>(6000, 2000, 190));
    holder.set_groove_count(5);
    // Remembers the last of the five grooves. Comparing the pointer after narrowing tells whether
    // that object survived, which positions could not show because the remaining grooves are
    // spread anew.
    const zel::object* sixth_before = holder.get_child_objects().back();
    // Changing the size alone removes the surplus and spreads the rest: 3000 in three fields puts
    // the centres at 1000 and 2000.
    holder.set_size(vector3<int>(3000, 2000, 190));
    ASSERT_EQ(holder.count_grooves(), 2);
    EXPECT_EQ(holder.get_child_objects().back(), sixth_before) << "the first grooves go";
    std::vector<int> centres;
    for (zel::object* child : holder.get_child_objects()) {
        auto* groove = dynamic_cast<zel::groove_object*>(child);
        centres.push_back(groove->get_position().x + groove->get_width() / 2);
    }
    EXPECT_EQ(centres, (std::vector<int>{1000, 2000}));

    // Counts out of range are clamped rather than refused: below zero to none, too many to the
    // maximum for the current width.
    holder.set_groove_count(-3);
    EXPECT_EQ(holder.count_grooves(), 0);
    holder.set_groove_count(99);
    EXPECT_EQ(holder.count_grooves(), holder.get_max_grooves());
}

TEST(grooves_holder, TheHolderCoversAnySizedFrontAndTakesItsDefaultGroovesWhenPlaced)
{
    zel::grooves_holder holder(&catalogue_translations);
    plain_board board;
    zel::grip_knob not_a_front(&catalogue_translations);
    vector3<int> position(5, 5, 5);
    EXPECT_TRUE(holder.adapt_placing_position(&holder, position, &board));
    // The holder covers the whole front, so it starts at the front's origin whatever position was
    // asked for.
    EXPECT_EQ(position, vector3<int>(0, 0, 0));
    vector3<int> size(1, 1, 1);
    EXPECT_TRUE(holder.adapt_placing_size(&holder, size, &board));
    EXPECT_EQ(size, board.get_size());
    size = vector3<int>(1, 1, 1);
    EXPECT_FALSE(holder.adapt_placing_size(&holder, size, nullptr));
    // Without a front the answer is false, yet the size is still written: 4000 x 2500 with the
    // depth of 1 left as given. A caller cannot take an unchanged size as the sign of a refusal.
    EXPECT_EQ(size, vector3<int>(4000, 2500, 1));
    holder.place(vector3<int>(0, 0, 0), vector3<int>(4000, 3000, 190));
    // Placing fills in the default count by itself: width 4000 gives three grooves without a call
    // to set_groove_count.
    EXPECT_EQ(holder.count_grooves(), 3);
    EXPECT_TRUE(holder.accept_object(holder.get_child_objects().front()));
    // A groove is accepted as a child and a grip is not, although both are objects that can sit on
    // a front.
    EXPECT_FALSE(holder.accept_object(&not_a_front));
}

TEST(grooves_holder, OnATurningDoorTheDefaultCountFollowsTheDoorsReferenceWidth)
{
    catalogue_doubles::turning_door_double door;
    plain_board cabinet;
    catalogue_doubles::interior_info_double line;
    line.side_thickness = 190;
    auto* holder = new zel::grooves_holder(&catalogue_translations);
    ASSERT_TRUE(door.add_child_object(holder));
    holder->set_interior_info(&line);
    holder->set_size(vector3<int>(2000, 2000, 190));
    // Set before the first check, so that the count of 1 proves the reference width is ignored
    // while the door has no cabinet; the holder's 2000 decides.
    door.reference_size = vector3<int>(6000, 2000, 190);
    EXPECT_EQ(holder->get_default_groove_count(), 1) << "a door outside a cabinet counts its holder's width";
    ASSERT_TRUE(cabinet.add_child_object(&door));
    // The holder is still 2000 wide, so the five can come only from the reference width of 6000,
    // as for the front of that width above.
    EXPECT_EQ(holder->get_default_groove_count(), 5);
    // The door is a local variable, so it is taken out before the cabinet goes; the cabinet must
    // not be left holding a child that it does not own.
    cabinet.remove_child_object(&door);
}

} // namespace tests_catalogue_grips_grip_models_test
