// The second step of the measuring wizard on the real system builder, the
// real line descriptors and a door factory double of each line: the member
// table against the descriptors, what the reset and the loading leave in the
// builder and the factory, the floor-rail and profile choices, the blende
// over uneven heights, the Tarvel double-sided names, and the Dornik and
// Rundvik steps beside neighbouring systems (door-system doubles). The
// frames of the Vantor and Rundvik steps are kept as pictures under
// <build>/test-artifacts/measure_step2/.
#include "../doubles/doubles.h"
#include "../widget_application.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/assembly/measure_step2.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/frames/step2_frame.h"
#include "catalogue/part_base/deviation.h"
#include "line_parts_doubles.h"
#include "modelbase/translation_repository.h"
#include "support/text_patterns.h"
#include "test_door_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace catalogue_doors_measure_step2_test {

using namespace zel::doors;

// A door style of the named line; its profile kind starts as given.
class line_factory : public test_door_style::factory
{
public:
    // The base class is built before m_info, so "test_" + info reads the string before std::move
    // empties it. The style's own name carries the prefix; the line name does not.
    explicit line_factory(std::string info, int kind = 0) : factory("test_" + info), m_info(std::move(info))
    {
        set_profile_kind(kind);
    }
    // Gives the plain line name, without the prefix handed to the base. The wizard passes a
    // descriptor name such as "qrv_ostrel_rolling" and expects the builder to find that line's
    // info through it.
    std::string get_info_name() const override { return m_info; }

private:
    std::string m_info;
};

// The wizard around one step: it asks for the frame, takes the validity
// reports and attaches the builder (the reset); enter() shows the page.
struct wizard
{
    // Runs the opening of the wizard in a fixed order: track count, factory, info, step, frame,
    // validity callback, and last the attach that performs the reset. A test that needs a value to
    // survive the reset must set it after this constructor. An early return leaves step null, and
    // enter(), frame() and control() must not be used then.
    explicit wizard(const std::string& descriptor, int kind = 0, int tracks = 2) : factory(descriptor, kind)
    {
        builder.set_parameter(0, tracks);
        builder.set_factory(&factory);
        info = builder.get_doors_info();
        // A constructor cannot use the ASSERT macros, so a line without info or steps is signalled
        // by a null step. The check also has to come before front(), which is undefined on an
        // empty vector.
        if (!info || info->get_measure_steps().empty()) {
            return;
        }
        // The cast gives null when the first step is of another class, and the wizard then stops
        // in the same state as for a line without steps.
        step = dynamic_cast<measure_step2*>(info->get_measure_steps().front());
        if (!step) {
            return;
        }
        // The frame must exist before the attach, because a step without a frame reports itself
        // invalid.
        step->get_frame();
        // Registered before the attach so that reports made during the reset are recorded too. The
        // lambda holds this, so a wizard has to stay at the address where it was built.
        step->set_on_validity_changed([this](system_measure_step&, bool valid) { reports.push_back(valid); });
        step->attach(&builder);
    }
    ~wizard()
    {
        // The step comes from the descriptor's info and is not owned here, so just its frame is
        // given back. This body runs before the members are destroyed, so builder and factory
        // still exist while the frame goes.
        if (step) {
            step->free_frame();
        }
    }
    // Loads the page from the current builder and factory. It may be called again on the same
    // wizard, which stands for leaving the page and coming back with changed ends.
    void enter() { step->attach_and_load(&builder); }
    // Needs an existing frame: the pointer is dereferenced unchecked, and a frame of another class
    // makes the reference cast throw std::bad_cast.
    step2_frame& frame() { return dynamic_cast<step2_frame&>(*step->frame()); }
    template <class T = QAbstractButton> T* control(const char* name)
    {
        // findChild gives null for a name that the frame does not have. Most callers dereference
        // the result at once, while the Ostrel test uses the null to show that a control was not
        // made.
        return frame().findChild<T*>(name);
    }
    // Heights are in tenths of a millimetre: 23000 is 2300 mm. The edits of the page take whole
    // millimetres, so a typed "50" compares with 500 here.
    void set_heights(int left, int centre, int right)
    {
        builder.set_parameter(4, left);
        builder.set_parameter(5, centre);
        builder.set_parameter(6, right);
    }

    // Declared before the builder, which keeps a pointer to it. Members are destroyed in reverse
    // order, so the factory outlives the builder.
    line_factory factory;
    system_builder2 builder;
    doors_info* info = nullptr;
    measure_step2* step = nullptr;
    // Validity reports in the order they came. Tests look at the last one, which is the state the
    // Next button is left in.
    std::vector<bool> reports;
};

class measure_step2_test : public testing::Test
{
protected:
    // Qt needs an application object before the first widget is made, so this runs once ahead of
    // all tests of the fixture.
    static void SetUpTestSuite() { qrvtest::ensure_widget_application(); }
    void SetUp() override
    {
        // The descriptors live strictly inside the time the step frames are installed: built after
        // them here and freed before them in TearDown. Building them anew for each test also keeps
        // a step's lasting state, such as the invalid mark of the Rundvik step, from reaching the
        // next test.
        install_step2_frames();
        build_door_descriptors();
    }
    void TearDown() override
    {
        free_door_descriptors();
        release_step2_frames();
    }
};

// A door system beside the wall space: its floor rail of the given name and
// a first door with the given left side profile (none: no doors at all).
struct neighbour
{
    // Builds the system without doors or rail and adds what the arguments ask for. A null profile
    // leaves the door group empty, so the neighbour can offer a rail but no profile kind;
    // with_rail false leaves the frame without a floor rail.
    neighbour(const std::string& rail, zel::doors::base_profile* profile, bool with_rail = true)
        : parts(catalogue_doubles::make_door_system({}))
    {
        if (with_rail) {
            auto* r = new catalogue_doubles::floor_rail_double;
            r->set_rail_type(rail);
            parts.frame->set_floor_rail(r);
        }
        if (profile) {
            auto* d = new catalogue_doubles::door_double;
            d->set_size(vector3<int>(8000, 24000, 350));
            parts.group->take_door(d);
            d->set_side_profile(profile);
        }
    }
    // Rail, door and profile were handed into the system's parts, so the system is the one object
    // deleted here.
    ~neighbour() { delete parts.system; }
    // The end carries a plain pointer to the system. Tests therefore declare the neighbour before
    // the wizard, so that the wizard, destroyed first, does not hold an end to a deleted system.
    wall_space_end end() const
    {
        wall_space_end e;
        e.kind = 1;
        e.door_system = parts.system;
        return e;
    }
    catalogue_doubles::door_system_fixture parts;
};

wall_space_end wall_end()
{
    wall_space_end e;
    // Kind 0 marks a wall and kind 1 a door system. An end that a test leaves alone has kind 6, as
    // the wall sub-frame test checks.
    e.kind = 0;
    return e;
}

// ---- The member table ----

TEST_F(measure_step2_test, every_line_with_a_wizard_step_holds_its_row_and_offers_its_own_rail_records)
{
    // Pins the size of the table. A new member needs this number changed and a row added to the
    // reset and loading cases below, which are compared with the table's size.
    ASSERT_EQ(step2_members().size(), 21u);
    std::vector<std::string> seen;
    for (const step2_member& m : step2_members()) {
        SCOPED_TRACE(m.frame_name);
        const doors_info* info = find_doors_info(m.descriptor);
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->get_measure_steps().size(), 1u);
        const auto* step = dynamic_cast<const measure_step2*>(info->get_measure_steps().front());
        ASSERT_NE(step, nullptr);
        // Compares addresses, not contents: the step must refer to the row in the table itself, so
        // the table may not be returned by value or copied into the step.
        EXPECT_EQ(&step->member(), &m);
        EXPECT_EQ(step->get_doors_info(), info);
        // Counted before the name is added, so a duplicate frame name fails at its second row.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), m.frame_name), 0);
        seen.push_back(m.frame_name);
        // Every name given to the builder is a floor-rail record of the line
        // (or, for the Vantor, Ostrel and Lumoplus top-hung lines, of Quellin).
        for (const char* rail : {m.std_rail, m.inlaid_rail, m.carpet_rail, m.std_double_rail, m.inlaid_double_rail,
                                 m.fixed_rail, m.fixed_double_rail, m.single_track_rail}) {
            // A null name means that the member does not offer that rail, so there is no record to
            // look for.
            if (rail) {
                EXPECT_NE(find_floorrail_info(rail, info), nullptr) << rail;
            }
        }
        EXPECT_FALSE(m.rolling && m.fixed_rail && !m.std_rail) << "a rolling frame has its standard pair";
    }
    EXPECT_EQ(step2_member_of("TfrRundvikBSystemStep2").descriptor, std::string("qrv_rundvik_rolling"));
    // An unknown frame name throws instead of giving a null or default row, so callers need not
    // test the result.
    EXPECT_THROW(step2_member_of("TfrGandorHSystemStep2"), std::out_of_range) << "the Gandor line has no step";
}

// What the wizard leaves in the builder and the factory for each member:
// after the reset (the factory starts at kind 7, which no line has), and
// after entering the page on the builder as its line configured it.
TEST_F(measure_step2_test, each_member_resets_and_loads_its_rail_and_profile_kind_and_is_valid)
{
    // Starting at 7 shows which resets write the kind. The Tarvel and Dornik rows still hold 7
    // after the reset and get a real kind on loading: 3 for the frameless Tarvel lines, 1 for the
    // others. The Rundvik rows go to 5 at the reset and stay there.
    const struct
    {
        const char* descriptor;
        const char* reset_rail; // in the builder after the reset (null: the line's own)
        int reset_kind;
        const char* loaded_rail;
        int loaded_kind;
    } cases[] = {
        {"qrv_arlen_rolling", "arlen_b_std", 1, "arlen_b_std", 1},
        {"qrv_teskel_rolling", "teskel_b_std", 1, "teskel_b_std", 1},
        {"qrv_ostrel_rolling", "ostrel_b_std", 1, "ostrel_b_std", 1},
        {"qrv_ostrel_hanging", nullptr, 1, "quellin_h_std", 1},
        {"qrv_lumo_rolling", "lumo_b_std", 1, "lumo_b_std", 1},
        {"qrv_lumoplus_rolling", "lumoplus_b_std", 1, "lumoplus_b_std", 1},
        {"qrv_lumoplus_hanging", nullptr, 1, "quellin_h_std", 1},
        {"qrv_tarvel_frameless_rolling", "tarvel_b_std", 7, "tarvel_b_std", 3},
        {"qrv_tarvel_rolling", "tarvel_b_std", 7, "tarvel_b_std", 1},
        {"qrv_tarvel_frameless_hanging", nullptr, 7, "tarvel_h_std", 3},
        {"qrv_tarvel_hanging", nullptr, 7, "tarvel_h_std", 1},
        {"qrv_vantor_rolling", "quellin_b_std", 1, "quellin_b_std", 1},
        {"qrv_vantor_hanging", nullptr, 1, "quellin_h_std", 1},
        {"qrv_selvi_rolling", "selvi_b_std", 1, "selvi_b_std", 1},
        {"qrv_caravo_rolling", "caravo_b_std", 1, "caravo_b_std", 1},
        {"qrv_quellin_rolling", "quellin_b_std", 1, "quellin_b_std", 1},
        {"qrv_quellin_hanging", nullptr, 1, "quellin_h_std", 1},
        {"qrv_dalentstd_rolling", "dalentstd_b_std", 1, "dalentstd_b_std", 1},
        {"qrv_dornik_rolling", "dornik_b_std", 7, "dornik_b_std", 1},
        {"qrv_rundvik_rolling", "rundvik_b_std", 5, "rundvik_b_std", 5},
        {"qrv_rundvik_hanging", nullptr, 5, "rundvik_h_std", 5},
    };
    // Keeps the cases complete: a member added to the table without a row here fails before the
    // loop starts.
    ASSERT_EQ(std::size(cases), step2_members().size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.descriptor);
        wizard w(c.descriptor, 7);
        ASSERT_NE(w.step, nullptr);
        const std::string configured = w.builder.get_floor_rail_type();
        EXPECT_EQ(w.builder.get_floor_rail_type(), c.reset_rail ? c.reset_rail : configured);
        EXPECT_EQ(w.factory.get_profile_kind(), c.reset_kind);
        EXPECT_TRUE(w.step->validate());

        // Cleared so that a set flag after entering can only come from the loading.
        w.builder.set_flag(0, false);
        // Drops the reports of the reset. What is read below was then sent while the page was
        // entered, and an empty list means the loading reported nothing.
        w.reports.clear();
        w.enter();
        EXPECT_EQ(w.builder.get_floor_rail_type(), c.loaded_rail);
        EXPECT_EQ(w.factory.get_profile_kind(), c.loaded_kind);
        EXPECT_TRUE(w.builder.get_flag(0)) << "every step builds a room divider (D-86)";
        EXPECT_TRUE(w.step->validate());
        ASSERT_FALSE(w.reports.empty());
        EXPECT_TRUE(w.reports.back()) << "Next is enabled";
        // The page has to fit a screen of 1366 by 768 pixels.
        EXPECT_LE(w.frame().width(), 1366);
        EXPECT_LE(w.frame().height(), 768);
    }
}

TEST_F(measure_step2_test, a_step_without_frame_is_invalid_and_a_freed_frame_is_made_anew)
{
    wizard w("qrv_ostrel_rolling");
    // peek_frame returns the frame or null without making one, while get_frame makes it when it is
    // missing. The checks for null use peek_frame, since get_frame would hide the absence.
    QWidget* first = w.step->peek_frame();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(w.step->get_frame(), first) << "made once";
    w.step->free_frame();
    EXPECT_EQ(w.step->peek_frame(), nullptr);
    EXPECT_FALSE(w.step->validate());
    w.step->get_frame();
    EXPECT_NE(w.step->peek_frame(), nullptr);
    // A page that deletes the frame leaves the step without one, not with a dangling one.
    {
        QWidget page;
        // Qt deletes children with their parent, so the frame dies when page leaves this block,
        // without the step being asked. The wizard's destructor later calls free_frame on a step
        // that has no frame left, which must be harmless.
        w.step->get_frame()->setParent(&page);
    }
    EXPECT_EQ(w.step->peek_frame(), nullptr);
    EXPECT_FALSE(w.step->validate());
}

// ---- Floor rail and profile ----

TEST_F(measure_step2_test, the_ostrel_rolling_step_shows_the_standard_rail_and_follows_each_click)
{
    // Starts at kind 3, so the expected 1 cannot be a leftover of the start value.
    wizard w("qrv_ostrel_rolling", 3);
    EXPECT_TRUE(w.control("sbStdFloorrail")->isChecked());
    EXPECT_TRUE(w.control("rbStdFloorrail")->isChecked());
    EXPECT_EQ(w.builder.get_floor_rail_type(), "ostrel_b_std");
    EXPECT_EQ(w.factory.get_profile_kind(), 1) << "a plain member sets kind 1 whatever it was";
    EXPECT_TRUE(w.step->validate());

    // Each rail choice has two controls, one named sb and one named rb, which must stay in step.
    // The test clicks the sb control for the inlaid rail and the rb control for the way back, and
    // checks the partner both times.
    w.control("sbInlaidFloorrail")->click();
    EXPECT_EQ(w.builder.get_floor_rail_type(), "ostrel_b_inlaid");
    EXPECT_TRUE(w.control("rbInlaidFloorrail")->isChecked());
    EXPECT_FALSE(w.control("sbStdFloorrail")->isChecked()) << "the group releases the other button";
    w.control("rbStdFloorrail")->click();
    EXPECT_EQ(w.builder.get_floor_rail_type(), "ostrel_b_std");
    EXPECT_TRUE(w.control("sbStdFloorrail")->isChecked());
    EXPECT_EQ(w.control("sbCarpetFloorrail"), nullptr) << "the carpet rail is never offered";
}

TEST_F(measure_step2_test, loading_keeps_a_rail_of_the_line_and_replaces_any_other)
{
    // The same held rail can end differently: quellin_b_inlaid stays on the Quellin rolling step,
    // but the Vantor rolling step, which also works with Quellin rails, turns it into
    // quellin_b_std. An empty name is treated like a foreign rail and replaced by the standard
    // one.
    const struct
    {
        const char* descriptor;
        const char* held;
        const char* loaded;
    } cases[] = {
        {"qrv_ostrel_rolling", "ostrel_b_inlaid", "ostrel_b_inlaid"},
        {"qrv_selvi_rolling", "arlen_b_inlaid", "selvi_b_std"},
        {"qrv_caravo_rolling", "", "caravo_b_std"},
        {"qrv_quellin_rolling", "quellin_b_inlaid", "quellin_b_inlaid"},
        {"qrv_vantor_rolling", "vantor_b_std", "quellin_b_std"},
        {"qrv_vantor_rolling", "quellin_b_inlaid", "quellin_b_std"},
        {"qrv_vantor_hanging", "vantor_h_std", "quellin_h_std"},
        {"qrv_ostrel_hanging", "ostrel_h_std", "quellin_h_std"},
        {"qrv_dalentstd_rolling", "dalentstd_b_inlaid", "dalentstd_b_inlaid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.descriptor) + " holding " + c.held);
        wizard w(c.descriptor);
        // Set after the constructor, because the reset there writes the line's standard rail and
        // would wipe out the held one.
        w.builder.set_floor_rail_type(c.held);
        w.enter();
        EXPECT_EQ(w.builder.get_floor_rail_type(), c.loaded);
        EXPECT_TRUE(w.step->validate());
    }
}

TEST_F(measure_step2_test, the_dalent_step_gives_the_single_track_rail_for_one_track)
{
    // One track is the special case; 2 and 3 both give the double-track standard rail, which shows
    // that the choice is not tied to exactly two.
    for (int tracks : {1, 2, 3}) {
        SCOPED_TRACE(tracks);
        wizard w("qrv_dalentstd_rolling", 0, tracks);
        w.builder.set_parameter(0, tracks);
        // A second attach repeats the reset with the track count just set, so the rail is tested
        // against that count whatever set_factory did to parameter 0.
        w.step->attach(&w.builder);
        const char* expected = tracks == 1 ? "dalentstd_b_std_single" : "dalentstd_b_std";
        EXPECT_EQ(w.builder.get_floor_rail_type(), expected);
        w.enter();
        EXPECT_EQ(w.builder.get_floor_rail_type(), expected);
        EXPECT_TRUE(w.control("sbStdFloorrail")->isChecked());
        // The inlaid button exists here but is hidden, unlike the carpet button of the Ostrel
        // step, which is not made at all.
        EXPECT_TRUE(w.control("sbInlaidFloorrail")->isHidden());
    }
}

TEST_F(measure_step2_test, the_caravo_step_keeps_the_front_filling_and_sets_any_other_kind_to_the_back)
{
    for (const auto& [held, shown, kind] : std::vector<std::tuple<int, const char*, int>>{
             {2, "rbProfileFillingFront", 2}, {0, "rbProfileFillingBack", 1}, {3, "rbProfileFillingBack", 1}}) {
        SCOPED_TRACE(held);
        wizard w("qrv_caravo_rolling");
        // The Caravo reset sets kind 1, so the held kind has to be given after the constructor for
        // the loading to see it.
        w.factory.set_profile_kind(held);
        w.enter();
        EXPECT_TRUE(w.control(shown)->isChecked());
        EXPECT_EQ(w.factory.get_profile_kind(), kind);
    }
}

// The wall sub-frames lie over the profile group and show nothing: a click
// on a profile button under them reaches the button.
TEST_F(measure_step2_test, a_click_on_a_profile_button_under_the_wall_sub_frames_chooses_that_profile)
{
    wizard w("qrv_caravo_rolling");
    w.enter();
    // Front comes first because the page opens on the back filling, kind 1. In this order both
    // clicks change the kind, 1 to 2 and 2 to 1.
    for (const auto& [button, kind] : std::vector<std::pair<const char*, int>>{
             {"sbProfileFillingFront", 2}, {"sbProfileFillingBack", 1}}) {
        SCOPED_TRACE(button);
        QAbstractButton* target = w.control(button);
        ASSERT_NE(target, nullptr);
        // childAt takes coordinates of the frame, so the button's centre is mapped into them
        // first.
        const QPoint centre = target->mapTo(&w.frame(), target->rect().center());
        QWidget* hit = w.frame().childAt(centre);
        // This is the real proof: click() calls the button directly and would succeed even under a
        // covering widget, while childAt finds what a mouse press at that point would meet.
        ASSERT_EQ(hit, target) << (hit ? hit->objectName().toStdString() : "nothing");
        target->click();
        EXPECT_EQ(w.factory.get_profile_kind(), kind);
    }
}

// The double-sided box is hidden: only the factory's kind sets it, and its
// change runs its handler as a click would, so the rail follows.
TEST_F(measure_step2_test, the_tarvel_rolling_rail_follows_the_double_sided_kind)
{
    // Kind 2 selects the double-sided name of whichever rail is clicked: inlaid gives
    // tarvel_b_inlaid_double_sided, and with kind 1 tarvel_b_inlaid. Kind 4 belongs to the
    // frameless steps, so this framed step falls back to 1 and the single-sided rail.
    const struct
    {
        int kind;
        const char* rail_button;
        const char* rail;
        int final_kind;
    } cases[] = {
        {2, "sbInlaidFloorrail", "tarvel_b_inlaid_double_sided", 2},
        {1, "sbInlaidFloorrail", "tarvel_b_inlaid", 1},
        {2, "sbStdFloorrail", "tarvel_b_double_sided", 2},
        {1, "sbStdFloorrail", "tarvel_b_std", 1},
        {4, "sbStdFloorrail", "tarvel_b_std", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        wizard w("qrv_tarvel_rolling", c.kind);
        EXPECT_EQ(w.factory.get_profile_kind(), c.kind) << "the reset leaves the kind";
        // Gives the left side a wall, so that an inactive left attachment below is due to the
        // double-sided kind and not to a missing wall.
        w.builder.set_side(0, wall_end());
        w.enter();
        w.control(c.rail_button)->click();
        EXPECT_EQ(w.builder.get_floor_rail_type(), c.rail);
        EXPECT_EQ(w.factory.get_profile_kind(), c.final_kind);
        EXPECT_EQ(w.control("cbDoubleSided")->isChecked(), c.final_kind == 2);
        EXPECT_EQ(w.frame().wall_attachment(0).is_active(), c.final_kind == 1)
            << "the double-sided profile takes no wall attachment";
        EXPECT_FALSE(w.frame().wall_attachment(1).is_active()) << "the right end is open";
    }
}

TEST_F(measure_step2_test, the_other_tarvel_steps_keep_their_double_sided_kind)
{
    // Frameless steps accept kinds 3 and 4, framed ones 1 and 2. A kind from the other pair
    // becomes the first of the step's own: 1 turns into 3 on the frameless rolling step, 3 into 1
    // on the framed hanging one. Only the framed double-sided kind 2 changes the rail name; the
    // frameless kind 4 keeps the standard one.
    const struct
    {
        const char* descriptor;
        int kind;
        int final_kind;
        const char* rail;
    } cases[] = {
        {"qrv_tarvel_frameless_rolling", 4, 4, "tarvel_b_std"},
        {"qrv_tarvel_frameless_rolling", 1, 3, "tarvel_b_std"},
        {"qrv_tarvel_frameless_hanging", 4, 4, "tarvel_h_std"},
        {"qrv_tarvel_hanging", 2, 2, "tarvel_h_double_sided"},
        {"qrv_tarvel_hanging", 1, 1, "tarvel_h_std"},
        {"qrv_tarvel_hanging", 3, 1, "tarvel_h_std"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.descriptor) + " " + std::to_string(c.kind));
        wizard w(c.descriptor, c.kind);
        w.enter();
        EXPECT_EQ(w.factory.get_profile_kind(), c.final_kind);
        EXPECT_EQ(w.builder.get_floor_rail_type(), c.rail);
    }
}

// D-1030: a rail that the builder took over from a neighbouring system
// stays; without a neighbour the frame's choice goes into the builder.
TEST_F(measure_step2_test, the_tarvel_rolling_step_keeps_the_rail_of_a_neighbouring_system)
{
    {
        wizard w("qrv_tarvel_rolling", 1);
        // Unlike the Ostrel step, which keeps an inlaid rail found on loading, this step
        // overwrites it with its standard choice when no neighbour stands beside it.
        w.builder.set_floor_rail_type("tarvel_b_inlaid");
        w.enter();
        EXPECT_EQ(w.builder.get_floor_rail_type(), "tarvel_b_std");
        EXPECT_TRUE(w.control("sbStdFloorrail")->isChecked());
    }
    // The neighbour has no doors, so its rail alone is enough to make the step keep the builder's
    // rail.
    neighbour next("tarvel_b_inlaid", nullptr);
    wizard w("qrv_tarvel_rolling", 1);
    w.builder.set_side(0, next.end());
    w.builder.set_floor_rail_type("tarvel_b_inlaid");
    w.enter();
    EXPECT_EQ(w.builder.get_floor_rail_type(), "tarvel_b_inlaid");
    EXPECT_TRUE(w.control("sbInlaidFloorrail")->isChecked());
}

// ---- Blende ----

TEST_F(measure_step2_test, uneven_heights_open_with_a_blende_and_build_the_frame_at_the_height_shown)
{
    // The limit is a spread of 200, still allowed. Heights 23000 to 23200 need no blende and the
    // frame takes the right height, 23200. With 23201 on the right the spread is 201, so the
    // blende becomes 201 and the frame 23201 - 201 = 23000, the lowest side.
    const struct
    {
        int left, centre, right;
        int blende;
        int parameter3;
    } cases[] = {
        {23000, 23150, 23300, 300, 23000},
        {23000, 23100, 23200, 0, 23200},
        {23000, 23100, 23201, 201, 23000},
        {24000, 24000, 24000, 0, 24000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        wizard w("qrv_ostrel_rolling");
        w.set_heights(c.left, c.centre, c.right);
        w.enter();
        EXPECT_EQ(w.frame().blende().get_blende_height(), c.blende);
        EXPECT_EQ(w.frame().blende().get_frame_height(), c.right - c.blende);
        // Parameter 3 is the height the builder gives the frame, so it must equal the height shown
        // on the page.
        EXPECT_EQ(w.builder.get_parameter(3), c.parameter3);
    }
}

// The user types a height into one of the sub-frame's edits.
void type_height(wizard& w, const char* edit_name, const char* millimetres)
{
    auto* edit = w.frame().findChild<QLineEdit*>(edit_name);
    // ASSERT returns from this helper alone; the calling test goes on after the failure.
    ASSERT_NE(edit, nullptr);
    edit->setText(millimetres);
    // setText clears the modified mark that real typing would leave, so the mark must be set after
    // the text, not before.
    edit->setModified(true);
    // No key press or loss of focus happens in the test, so the signal that ends an edit is sent
    // by hand.
    emit edit->editingFinished();
}

void type_blende(wizard& w, const char* millimetres)
{
    type_height(w, "leBlendeHeight", millimetres);
}

TEST_F(measure_step2_test, a_blende_below_the_one_needed_is_raised_and_the_frame_keeps_the_lower_height)
{
    wizard w("qrv_ostrel_rolling");
    // The spread is 300, so a blende of at least 300 is needed. The typed 10 mm is 100 and gets
    // raised to 300, leaving 23300 - 300 = 23000 for the frame.
    w.set_heights(23000, 23150, 23300);
    w.enter();
    type_blende(w, "10");
    EXPECT_EQ(w.frame().blende().get_blende_height(), 300);
    EXPECT_EQ(w.frame().blende().get_frame_height(), 23000);
    EXPECT_EQ(w.builder.get_parameter(3), 23000) << "the doors fit the low side";
    type_blende(w, "50");
    EXPECT_EQ(w.builder.get_parameter(3), 22800) << "a larger blende is taken";
    // Text, negative numbers and decimals are all refused the same way: blende, builder and the
    // text in the edit go back to the last accepted value, 50 mm.
    for (const char* refused : {"no number", "-5", "12,5"}) {
        type_blende(w, refused);
        EXPECT_EQ(w.frame().blende().get_blende_height(), 500) << refused << ": the value stays";
        EXPECT_EQ(w.frame().findChild<QLineEdit*>("leBlendeHeight")->text(), "50") << refused;
        EXPECT_EQ(w.builder.get_parameter(3), 22800) << refused;
    }
    // Either edit drives the other. A frame of 2250 mm is 22500, so the blende becomes 23300 -
    // 22500 = 800.
    type_height(w, "leFrameHeight", "2250");
    EXPECT_EQ(w.frame().blende().get_blende_height(), 800);
    EXPECT_EQ(w.builder.get_parameter(3), 22500);

    // A spread of 200 forces nothing: a blende of 0 is accepted.
    wizard even("qrv_ostrel_rolling");
    // This second wizard has its own builder and factory. The first one is still alive but is not
    // used from here on.
    even.set_heights(23000, 23000, 23200);
    even.enter();
    type_blende(even, "0");
    EXPECT_EQ(even.builder.get_parameter(3), 23200);
}

TEST_F(measure_step2_test, a_lower_neighbouring_frame_on_the_left_raises_the_needed_blende)
{
    neighbour left("ostrel_b_std", nullptr);
    // The wall heights alone spread by 100 and would need no blende. The neighbour's frame, 22800
    // high, becomes the low side, so the needed blende is 23100 - 22800 = 300, and the typed 100
    // is raised to it.
    left.parts.frame->set_size(vector3<int>(8000, 22800, 600));
    wizard w("qrv_ostrel_rolling");
    w.builder.set_side(0, left.end());
    w.set_heights(23000, 23050, 23100);
    w.enter();
    type_blende(w, "10");
    EXPECT_EQ(w.frame().blende().get_blende_height(), 300);
    EXPECT_EQ(w.builder.get_parameter(3), 22800);

    const step2_heights on_right = fit_step2_blende(23100, 23000, 0, 100, 23000);
    EXPECT_FALSE(on_right.raised) << "a spread of 100 needs no blende";
}

// ---- Walls ----

TEST_F(measure_step2_test, the_wall_sub_frames_follow_the_ends_and_write_back_only_to_a_wall_end)
{
    wizard w("qrv_ostrel_rolling");
    wall_space_end left = wall_end();
    // A value other than the 0 written later, so the test can see it arrive in the sub-frame.
    left.wall.m_attachment = 2;
    w.builder.set_side(0, left);
    w.enter();
    EXPECT_TRUE(w.frame().wall_attachment(0).is_active());
    EXPECT_EQ(w.frame().wall_attachment(0).get_wall_space_point().m_attachment, 2);
    EXPECT_FALSE(w.frame().wall_attachment(1).is_active()) << "a new end";

    zel::doors::wall_snap_params changed;
    changed.m_attachment = 0;
    changed.m_baseboard = true;
    changed.m_baseboard_depth = 30;
    // Calls the change handler directly, as the sub-frame would after an input. The record goes
    // into the wall of side 0, while the kind of that end stays a wall.
    w.frame().wall_attachment(0).on_change(changed);
    EXPECT_EQ(w.builder.get_side(0).kind, 0);
    EXPECT_TRUE(w.builder.get_side(0).wall.m_baseboard);
    EXPECT_EQ(w.builder.get_side(0).wall.m_baseboard_depth, 30);
    // The same call for the open right end must leave it untouched; taking the record would turn
    // an undecided end into a wall.
    w.frame().wall_attachment(1).on_change(changed);
    EXPECT_EQ(w.builder.get_side(1).kind, 6) << "only a wall end takes the record";
}

// ---- Neighbours ----

TEST(step2_neighbours, the_ends_decide_the_kind_and_the_rail)
{
    // Kind 0 stands for a neighbour that has a rail but no doors: has_kind stays false, so it
    // takes no part in the comparison of kinds.
    const auto n = [](const char* rail, int kind) {
        step2_neighbour x;
        x.present = true;
        x.rail = rail;
        x.has_kind = kind > 0;
        x.kind = kind;
        return x;
    };
    const step2_neighbour none;
    const struct
    {
        const char* name;
        step2_neighbour left, right;
        bool valid;
        int kind;
        const char* rail;
        bool locked;
    } cases[] = {
        {"no neighbour", none, none, true, 5, "rundvik_b_std", false},
        {"left only", n("rundvik_b_carpet", 2), none, true, 2, "rundvik_b_carpet", true},
        {"right only", none, n("rundvik_b_inlaid", 4), true, 4, "rundvik_b_inlaid", true},
        {"both agree", n("rundvik_b_std", 3), n("rundvik_b_std", 3), true, 3, "rundvik_b_std", true},
        {"kinds differ", n("rundvik_b_std", 3), n("rundvik_b_std", 5), false, 0, "rundvik_b_std", true},
        {"rails differ", n("rundvik_b_std", 5), n("rundvik_b_inlaid", 5), false, 5, nullptr, true},
        {"no doors keeps the factory's kind", n("rundvik_b_std", 0), n("rundvik_b_std", 5), true, 5,
         "rundvik_b_std", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 5 and the standard rail are the values in force when no neighbour decides. In the
        // table, kind 0 and a null rail mean that the adoption leaves that value unset. A conflict
        // blocks just the value in dispute: differing kinds still pass on the common rail, and
        // differing rails still pass on the common kind. The lock holds in both cases.
        const step2_adoption a = adopt_step2_neighbours(c.left, c.right, 5, "rundvik_b_std");
        EXPECT_EQ(a.valid, c.valid);
        EXPECT_EQ(a.locked, c.locked);
        EXPECT_EQ(a.sets_kind, c.kind != 0);
        if (c.kind) {
            EXPECT_EQ(a.kind, c.kind);
        }
        EXPECT_EQ(a.sets_rail, c.rail != nullptr);
        if (c.rail) {
            EXPECT_EQ(a.rail, c.rail);
        }
    }
}

TEST_F(measure_step2_test, the_rundvik_step_takes_a_left_neighbours_profile_and_rail_and_locks_the_choice)
{
    // The neighbour differs from the reset state in both respects, profile and rail, so neither
    // result below can be left over from the reset.
    neighbour left("rundvik_b_carpet", new line_parts::rv25l);
    wizard w("qrv_rundvik_rolling");
    EXPECT_TRUE(w.control("rbRV55")->isChecked()) << "RV55 after the reset";
    w.builder.set_side(0, left.end());
    w.enter();
    EXPECT_TRUE(w.control("rbRV25L")->isChecked());
    EXPECT_TRUE(w.control("rbCarpetFloorrail")->isChecked());
    EXPECT_EQ(w.factory.get_profile_kind(), 2);
    EXPECT_EQ(w.builder.get_floor_rail_type(), "rundvik_b_carpet");
    // The count guards the loop: without it, renamed controls would match neither pattern and the
    // test would pass without checking anything.
    int disabled = 0;
    for (QAbstractButton* b : w.frame().findChildren<QAbstractButton*>()) {
        const std::string name = b->objectName().toStdString();
        if ((name.find("RV") != std::string::npos || name.find("Floorrail") != std::string::npos)) {
            EXPECT_FALSE(b->isEnabled()) << name;
            ++disabled;
        }
    }
    EXPECT_EQ(disabled, 16) << "ten profile and six floor-rail controls";
    EXPECT_TRUE(w.step->validate());

    // Without neighbours the next visit enables them again.
    w.builder.set_side(0, wall_end());
    // The lock is worked out anew at every loading, so a second visit without a neighbour has to
    // enable the controls again.
    w.enter();
    EXPECT_TRUE(w.control("sbRV55")->isEnabled());
    EXPECT_TRUE(w.control("sbStdFloorrail")->isEnabled());
}

TEST_F(measure_step2_test, neighbours_with_rv35_and_rv55_doors_make_the_rundvik_step_invalid_for_the_rest_of_the_wizard)
{
    neighbour left("rundvik_b_std", new line_parts::rv35);
    neighbour right("rundvik_b_std", new line_parts::rv55);
    wizard w("qrv_rundvik_rolling");
    // Both rails agree, so the differing door profiles alone make the step invalid.
    w.builder.set_side(0, left.end());
    w.builder.set_side(1, right.end());
    w.enter();
    EXPECT_FALSE(w.step->validate());
    ASSERT_FALSE(w.reports.empty());
    EXPECT_FALSE(w.reports.back()) << "Next stays disabled";

    // Taking away the right neighbour removes the conflict but does not restore validity on this
    // visit. The invalid mark lasts until the frame is freed and the step attached again, as the
    // lines below do.
    w.builder.set_side(1, wall_end());
    w.enter();
    EXPECT_FALSE(w.step->validate()) << "until the wizard closes";
    w.step->free_frame();
    w.step->get_frame();
    w.step->attach(&w.builder);
    EXPECT_TRUE(w.step->validate()) << "a new wizard starts valid";
}

TEST_F(measure_step2_test, the_rundvik_hanging_step_always_gives_its_one_rail)
{
    // The neighbours carry a rolling rail that a hanging step cannot use. It is ignored without
    // making the step invalid, while their common profile is still adopted and locked.
    neighbour left("rundvik_b_std", new line_parts::rv55);
    neighbour right("rundvik_b_std", new line_parts::rv55);
    wizard w("qrv_rundvik_hanging");
    w.builder.set_side(0, left.end());
    w.builder.set_side(1, right.end());
    w.enter();
    EXPECT_EQ(w.builder.get_floor_rail_type(), "rundvik_h_std");
    EXPECT_TRUE(w.step->validate());
    EXPECT_FALSE(w.control("sbRV55")->isEnabled());
    EXPECT_FALSE(w.frame().findChild<QGroupBox*>("gbDesiredWidth")->isHidden());
}

// A neighbour without frame or floor rail counts as none; a door of another
// line changes no kind (an end-of-life RV35 is never chosen for it).
TEST_F(measure_step2_test, an_incomplete_neighbour_or_one_of_another_line_brings_no_kind)
{
    neighbour without_rail("rundvik_b_inlaid", new line_parts::rv25l, false);
    // The door has a profile, yet without a floor rail the whole neighbour counts as absent; half
    // of its data is not used.
    EXPECT_FALSE(find_step2_neighbour(without_rail.end(), find_doors_info("qrv_rundvik_rolling")).present);
    catalogue_doubles::system_double without_inner;
    catalogue_doubles::system_double without_frame;
    without_frame.set_inner_system(new catalogue_doubles::inner_system_double);
    wall_space_end bare_end;
    bare_end.kind = 1;
    // The same end serves two cases: first a system with an inner system but no frame, then one
    // with no inner system at all. It keeps the latter and is used as the right end of the wizard
    // below.
    bare_end.door_system = &without_frame;
    EXPECT_FALSE(find_step2_neighbour(bare_end, find_doors_info("qrv_rundvik_rolling")).present);
    bare_end.door_system = &without_inner;
    EXPECT_FALSE(find_step2_neighbour(bare_end, find_doors_info("qrv_rundvik_rolling")).present);
    wall_space_end empty;
    // Says door system but names none, so the kind alone must not lead to the pointer being
    // followed.
    empty.kind = 1;
    EXPECT_FALSE(find_step2_neighbour(empty, find_doors_info("qrv_rundvik_rolling")).present);

    {
        wizard w("qrv_rundvik_rolling");
        // The rail-less neighbour has an RV25L door. RV55 staying checked shows that this profile
        // was not taken over.
        w.builder.set_side(0, without_rail.end());
        w.builder.set_side(1, bare_end);
        w.enter();
        EXPECT_TRUE(w.step->validate());
        EXPECT_TRUE(w.control("rbRV55")->isChecked());
        EXPECT_TRUE(w.control("sbRV55")->isEnabled()) << "no neighbour, nothing locked";
    }

    // This neighbour is complete, but its door is a Dornik one. Its rail is taken while the
    // factory keeps kind 5 from the reset.
    neighbour other_line("rundvik_b_inlaid", new line_parts::dornik_full);
    wizard w("qrv_rundvik_rolling");
    w.builder.set_side(0, other_line.end());
    w.enter();
    EXPECT_EQ(w.factory.get_profile_kind(), 5) << "not RV35";
    EXPECT_TRUE(w.control("rbRV55")->isChecked());
    EXPECT_EQ(w.builder.get_floor_rail_type(), "rundvik_b_inlaid");
    EXPECT_TRUE(w.step->validate());
}

TEST_F(measure_step2_test, the_dornik_step_takes_its_neighbours_reduced_profile_but_never_the_hidden_inlaid_rail)
{
    neighbour left("dornik_b_inlaid", new line_parts::dornik_reduced);
    // Starts at kind 1, so the expected 2 must come from the neighbour's reduced profile.
    wizard w("qrv_dornik_rolling", 1);
    w.builder.set_side(0, left.end());
    w.enter();
    EXPECT_TRUE(w.control("rbDornikReducedProfile")->isChecked());
    EXPECT_EQ(w.factory.get_profile_kind(), 2);
    // The neighbour's inlaid rail is not offered on this page, and the builder gets the standard
    // rail that the visible button shows.
    EXPECT_EQ(w.builder.get_floor_rail_type(), "dornik_b_std") << "what the buttons stand for";
    EXPECT_FALSE(w.control("sbDornikReducedProfile")->isEnabled());
    EXPECT_TRUE(w.control("sbStdFloorrail")->isEnabled()) << "the Dornik rail stays free";
}

// ---- Pictures ----

// The plug-in's texts, English.
void load_texts()
{
    std::ifstream file(std::filesystem::path(ZEL_SOURCE_DATA_DIR) / "translations" / "quorvane.tsv");
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream row(line);
        std::string cell;
        while (std::getline(row, cell, '\t')) {
            cells.push_back(cell);
        }
        // Splitting at tabs gives no cell for an empty one at the end of a row. Padding to six
        // keeps cells[5] valid for short rows, and further cells are dropped.
        cells.resize(6);
        // The entries go into a repository shared by the whole program, so a test that loads them
        // has to clear it at its end. Otherwise later tests would run with English texts.
        catalogue_translations.add_dict_entry(
            new zel::dict_entry(cells[0], cells[1], cells[2], cells[3], cells[4], "", cells[5]));
    }
    catalogue_translations.set_language("English");
}

// Collects titles, button texts, tool tips and labels, one to a line. The line breaks keep
// neighbouring texts from running together into something that looks like a key.
std::string shown_texts(const QWidget& frame)
{
    std::string texts;
    for (const QGroupBox* g : frame.findChildren<QGroupBox*>()) {
        // The frame is never shown, so isVisible would be false for every child. isVisibleTo asks
        // whether the child would be seen if the frame were, which leaves out the controls hidden
        // on purpose.
        if (g->isVisibleTo(&frame)) {
            texts += g->title().toStdString() + "\n";
        }
    }
    for (const QAbstractButton* b : frame.findChildren<QAbstractButton*>()) {
        if (b->isVisibleTo(&frame)) {
            texts += b->text().toStdString() + "\n" + b->toolTip().toStdString() + "\n";
        }
    }
    for (const QLabel* l : frame.findChildren<QLabel*>()) {
        if (l->isVisibleTo(&frame)) {
            texts += l->text().toStdString() + "\n";
        }
    }
    return texts;
}

TEST_F(measure_step2_test, the_vantor_and_rundvik_frames_show_texts_and_fit_the_screen)
{
    load_texts();
    const std::filesystem::path folder = std::filesystem::path(ZEL_BINARY_DIR) / "test-artifacts" / "measure_step2";
    std::filesystem::create_directories(folder);
    // Finds untranslated keys: capitals and digits joined by an underscore. "FLOOR_RAIL" would
    // match, while "RV55 profile" does not, having no underscore.
    const std::string key("\\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\\b");
    for (const char* descriptor : {"qrv_vantor_rolling", "qrv_vantor_hanging", "qrv_rundvik_rolling",
                                   "qrv_rundvik_hanging", "qrv_tarvel_rolling", "qrv_dornik_rolling"}) {
        SCOPED_TRACE(descriptor);
        wizard w(descriptor);
        // A spread of 300 makes the pictures show a page with a blende in use.
        w.set_heights(23000, 23150, 23300);
        w.enter();
        QWidget& frame = w.frame();
        EXPECT_LE(frame.width(), 1366);
        EXPECT_LE(frame.height(), 768);
        const std::string texts = shown_texts(frame);
        EXPECT_FALSE(zel_test::contains_match(texts, key)) << texts;
        EXPECT_NE(texts.find("Floor rail"), std::string::npos) << texts;
        EXPECT_NE(texts.find("Blende height"), std::string::npos) << texts;
        // grab draws the widget into a pixmap without opening a window.
        const QPixmap picture = frame.grab();
        // save reports failure by its result and does not create folders, so the target folder is
        // made before the loop.
        EXPECT_TRUE(picture.save(QString::fromStdString((folder / (std::string(descriptor) + ".png")).string()), "PNG"));
    }
    catalogue_translations.clear();
}

} // namespace catalogue_doors_measure_step2_test

namespace catalogue_doors_measure_step2_test {

TEST_F(measure_step2_test, the_rundvik_hints_mark_the_end_of_life_profiles_of_each_frame)
{
    // Loaded before a wizard is made, because the hints are read right after the reset, without
    // entering the page.
    load_texts();
    // The end-of-life mark depends on the frame and on the control: RV45 carries it on the rolling
    // frame but not on the hanging one, and there on the sb control but not on its rb partner. An
    // empty hint means that the control must have no tool tip.
    const struct
    {
        const char* descriptor;
        const char* button;
        const char* hint;
    } cases[] = {
        {"qrv_rundvik_rolling", "sbRV35", "RV35 profile (end of life)"},
        {"qrv_rundvik_rolling", "sbRV45", "RV45 profile (end of life)"},
        {"qrv_rundvik_rolling", "rbRV45", "RV45 profile"},
        {"qrv_rundvik_rolling", "sbRV55", "RV55 profile"},
        {"qrv_rundvik_rolling", "rbCarpetFloorrail", "Floor rail for carpet"},
        {"qrv_rundvik_hanging", "sbRV35", "RV35 profile (end of life)"},
        {"qrv_rundvik_hanging", "sbRV45", "RV45 profile"},
        {"qrv_ostrel_rolling", "sbInlaidFloorrail", "Inlaid floor rail"},
        {"qrv_vantor_rolling", "sbStdFloorrail", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.descriptor) + " " + c.button);
        wizard w(c.descriptor);
        ASSERT_NE(w.control(c.button), nullptr);
        EXPECT_EQ(w.control(c.button)->toolTip().toStdString(), c.hint);
    }
    catalogue_translations.clear();
}

} // namespace catalogue_doors_measure_step2_test
