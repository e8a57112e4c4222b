// The Caravo door's two faces: which segments show their panel after a
// synchronisation, flipping the door, which panel may be hidden, and the door
// menus' flip and hide entries with their one undo step.
#include "../widget_application.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/editing/door_context_menu.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/editing/system_cm_dispatcher.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/space/object_space.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_caravo_door_test {

using namespace zel::doors;
using namespace zel::doors::caravo;
using flags = std::vector<bool>;

// Builds small doors in an object space, changes them directly or through their context menus, and
// compares the hidden flag of each segment with an expected list. The fixture owns the space, the
// current menu and the counters that the space's snapshot and revert hooks and the refusal beep
// raise. A test usually calls add_door first, then sync_segment_structure where divider variants
// must be settled, and then reads the faces through front, back, hidden and variants. Menu tests
// call menu_of before item, because item searches the menu built last.
class test_caravo_door : public caravo_door
{
public:
    test_caravo_door() : caravo_door(nullptr) {}
    zel::object* do_clone() const override { return nullptr; }
    std::string class_id() const override { return "test_caravo_door"; }
    // Does nothing, so this hook cannot alter the hidden flags that the tests set up and read
    // back.
    void update_segment_flags() override {}
    std::string get_type_key() const override { return "test_caravo"; }
    std::string get_line_key() const override { return "test_caravo"; }
    refcount_ptr<zel::color_group> get_allowed_color_group(const zel::object*) const override { return {}; }
    refcount_ptr<zel::color_group> get_allowed_color_group_b(const zel::object*) const override { return {}; }
};

// A plain door of no line: not a Caravo door.
class plain_door : public door
{
public:
    plain_door() : door(nullptr) {}
    zel::object* do_clone() const override { return nullptr; }
    std::string class_id() const override { return "test_plain_door"; }
    std::string get_type_key() const override { return "plain"; }
    std::string get_line_key() const override { return "plain"; }
    refcount_ptr<zel::color_group> get_allowed_color_group(const zel::object*) const override { return {}; }
    refcount_ptr<zel::color_group> get_allowed_color_group_b(const zel::object*) const override { return {}; }
};

struct caravo_door_faces : ::testing::Test
{
    static void SetUpTestSuite()
    {
        // Qt picks its platform plugin when the application object is created, so the variable has
        // to be set before the call below. A platform already chosen in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        qrvtest::ensure_widget_application();
    }
    void SetUp() override
    {
        space.on_snapshot = [this](zel::object*) { ++snapshots; };
        space.on_revert = [this](zel::object*) { ++reverts; };
        // The call hands back the handler it replaces. TearDown must put that one back, because
        // this lambda captures the fixture and would dangle once the test is over.
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });
    }
    void TearDown() override
    {
        // The menu was built for objects of the space, so it goes before they do.
        menu.reset();
        space.clear();
        zel::set_refusal_beep(previous_beep);
    }

    // A door 10000 x 20000 whose front and back segmented fillings hold
    // `fields` Caravo segments each, divided by Caravo mains in the front and
    // their secondaries in the back: one above the other, or side by side.
    test_caravo_door* add_door(int fields, bool side_by_side = false)
    {
        auto* d = new test_caravo_door;
        space.add_object(d);
        d->set_size(vector3<int>(10000, 20000, 400));
        auto* pair = new double_filling(nullptr);
        d->set_filling(pair);
        auto* front = new segmented_filling(nullptr);
        auto* back = new segmented_filling(nullptr);
        pair->set_filling(false, front);
        pair->set_filling(true, back);
        // The fields share the width or the height equally, by integer division: 4 fields one
        // above the other give 20000 / 4 = 5000, so segments start at y 0, 5000, 10000 and 15000.
        // The count must not be zero.
        const int step = (side_by_side ? 10000 : 20000) / fields;
        for (segmented_filling* f : {front, back}) {
            // The vertical secondaries are not built: a side-by-side back is one field.
            const int count = side_by_side && f == back ? 1 : fields;
            for (int i = 0; i < count; ++i) {
                auto* s = new caravo_segment(nullptr);
                s->set_position(side_by_side ? vector3<int>(i * step, 0, 0) : vector3<int>(0, i * step, 0));
                f->add_segment(s);
            }
        }
        // Starts at 1 because a divider stands only where two fields meet: n fields get n - 1
        // dividers, each at the start of field i. One field gets none.
        for (int i = 1; i < fields; ++i) {
            const vector3<int> at = side_by_side ? vector3<int>(i * step, 0, 0) : vector3<int>(0, i * step, 0);
            if (side_by_side) {
                auto* main = new caravo_straight_v_div_profile_main(nullptr);
                main->set_vertical(true);
                main->set_position(at);
                front->add_div_profile(main);
            } else {
                auto* main = new caravo_straight_h_div_profile_main(nullptr);
                main->set_position(at);
                front->add_div_profile(main);
                auto* secondary = new caravo_straight_h_div_profile_secondary(nullptr);
                secondary->set_position(at);
                back->add_div_profile(secondary);
                // The link is set in both directions, so each profile of the pair can reach its
                // partner on the other face.
                main->set_linked(secondary);
                secondary->set_linked(main);
            }
        }
        return d;
    }
    static segmented_filling& front(const door* d) { return *get_front_segmented_filling(d); }
    static segmented_filling& back(const door* d) { return *get_back_segmented_filling(d); }
    // Lists one flag per segment in filling order, true for a hidden panel. For stacked fields the
    // first entry is the lowest.
    static flags hidden(const segmented_filling& f)
    {
        flags result;
        for (unsigned i = 0; i < f.get_segment_count(); ++i) {
            result.push_back(f.get_segment(i)->is_hidden());
        }
        return result;
    }
    // Tries both kinds of main divider, since their template arguments make them unrelated types
    // to the cast. A divider of neither kind is skipped, so the list can be shorter than the
    // divider count.
    static std::vector<int> variants(const segmented_filling& f)
    {
        std::vector<int> result;
        for (unsigned i = 0; i < f.get_div_profile_count(); ++i) {
            if (auto* h = dynamic_cast<caravo_main_div_profile<1>*>(f.get_div_profile(i))) {
                result.push_back(h->get_variant());
            } else if (auto* v = dynamic_cast<caravo_main_div_profile<3>*>(f.get_div_profile(i))) {
                result.push_back(v->get_variant());
            }
        }
        return result;
    }
    std::vector<std::string> menu_of(zel::object& clicked, zel::object& owner)
    {
        // Replaces the menu of an earlier call, which destroys its entries: a pointer obtained
        // from item before this line must not be used after it.
        menu = std::make_unique<QMenu>();
        build_door_context_menu(menu.get(), &clicked, {}, {[](QObject*, zel::object*) {}, {}});
        // The entries wanted sit in a submenu named after the owner's class id, for example
        // "menu_test_caravo_door". If there is no such submenu the list comes back empty, which is
        // why callers assert on that before taking front or back.
        auto* sub = menu->findChild<QMenu*>(QString::fromStdString("menu_" + owner.class_id()));
        std::vector<std::string> names;
        for (QAction* a : sub ? sub->actions() : QList<QAction*>{}) {
            // An action that opens a submenu is listed under that submenu's object name, other
            // actions under their own.
            names.push_back(a->menu() ? a->menu()->objectName().toStdString() : a->objectName().toStdString());
        }
        return names;
    }
    // Searches the whole menu tree by object name, so no submenu has to be given. Returns null
    // when no menu has been built or no entry has that name and type.
    quorvane::TMenuItemEx* item(const char* name) const
    {
        return menu ? menu->findChild<quorvane::TMenuItemEx*>(name) : nullptr;
    }

    zel::object_space space{nullptr};
    std::unique_ptr<QMenu> menu;
    std::function<void()> previous_beep;
    int beeps = 0;
    int snapshots = 0;
    int reverts = 0;
};

TEST_F(caravo_door_faces, aDoorWithoutDividersShowsItsBackPanelAndAFlipExchangesTheTwo)
{
    test_caravo_door* d = add_door(1);
    // With no divider to act as reference, null is passed.
    d->sync_segment_structure(nullptr);
    EXPECT_EQ(hidden(front(d)), (flags{true}));
    EXPECT_EQ(hidden(back(d)), (flags{false}));
    d->flip_filling();
    EXPECT_EQ(hidden(front(d)), (flags{false}));
    EXPECT_EQ(hidden(back(d)), (flags{true}));
}

TEST_F(caravo_door_faces, theDividersAlternateFromTheReferenceAndEveryFieldShowsOnePanel)
{
    test_caravo_door* d = add_door(4);
    // The middle divider is the reference: its neighbours take the other variant.
    auto* middle = front(d).get_div_profile(1);
    d->sync_segment_structure(middle);
    // Each inner field lies between two dividers, which have to agree about it. Field 1 is above
    // divider 0 (variant 2) and below divider 1 (variant 1), so both keep its front panel. Field 2
    // is below divider 2 and above divider 1, and neither keeps it.
    EXPECT_EQ(variants(front(d)), (std::vector<int>{2, 1, 2}));
    // Variant 1 keeps the panel below, 2 above.
    EXPECT_EQ(hidden(front(d)), (flags{true, false, true, false}));
    EXPECT_EQ(hidden(back(d)), (flags{false, true, false, true}));

    // A flip turns the first divider and the others follow it.
    d->flip_filling();
    EXPECT_EQ(variants(front(d)), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(hidden(front(d)), (flags{false, true, false, true}));
    EXPECT_EQ(hidden(back(d)), (flags{true, false, true, false}));
}

// The answers read here are 1 for a panel that is kept, 2 for one that is left out and 0 for no
// answer. The profiles stand alone, without a door, so the results come from the variant and the
// link only.
TEST_F(caravo_door_faces, aMainsTwoSidesFollowItsVariantAndAFlipSwapsThem)
{
    caravo_straight_v_div_profile_main main(nullptr);
    EXPECT_EQ(main.get_segment_visibility(0), 1) << "variant 3: the left segment keeps its panel";
    EXPECT_EQ(main.get_segment_visibility(1), 2);
    main.flip();
    EXPECT_EQ(main.get_variant(), 4);
    EXPECT_EQ(main.get_segment_visibility(0), 2);
    EXPECT_EQ(main.get_segment_visibility(1), 1);
    caravo_straight_h_div_profile_secondary orphan(nullptr);
    EXPECT_EQ(orphan.get_segment_visibility(2), 0) << "a secondary without its main gives no answer";
}

TEST_F(caravo_door_faces, whichPanelMayBeHidden)
{
    // Left without a synchronisation on purpose: both of its panels are still shown, which the
    // first two rows rely on.
    test_caravo_door* bare = add_door(1);
    test_caravo_door* across = add_door(2);
    across->sync_segment_structure(front(across).get_div_profile(0));
    test_caravo_door* beside = add_door(2, true);
    beside->sync_segment_structure(front(beside).get_div_profile(0));
    // Variant 3 of the side-by-side divider: the left front segment is shown.
    ASSERT_EQ(hidden(front(beside)), (flags{false, true}));
    const struct
    {
        const char* what;
        caravo_door* door;
        const segment* s;
        bool expected;
    } rows[] = {
        {"no dividers, both shown: the front", bare, front(bare).get_segment(0), true},
        {"no dividers, both shown: the back", bare, back(bare).get_segment(0), true},
        {"divided one above the other: never", across, front(across).get_segment(0), false},
        {"divided one above the other, the hidden one: never", across, front(across).get_segment(1), false},
        {"side by side, shown by its divider", beside, front(beside).get_segment(0), false},
        {"side by side, hidden by its divider, at the door edge", beside, front(beside).get_segment(1), true},
        {"no segment", bare, nullptr, false},
    };
    // These rows have to run before the front panel of the bare door is hidden below, since that
    // changes the answer for both of its panels.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.door->can_delete_segment(r.s), r.expected);
    }
    // Once one of the two single panels is hidden the other must stay.
    front(bare).get_segment(0)->set_hidden(true);
    EXPECT_FALSE(bare->can_delete_segment(back(bare).get_segment(0)));
    // The panel that is already hidden is refused as well.
    EXPECT_FALSE(bare->can_delete_segment(front(bare).get_segment(0)));
}

TEST_F(caravo_door_faces, theFlipEntryFlipsTheDoorInOneUndoStep)
{
    test_caravo_door* d = add_door(1);
    // Hides the front panel first, so the flip has a visible effect: its flag goes from true to
    // false.
    d->sync_segment_structure(nullptr);
    const auto entries = menu_of(*d, *d);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back(), "UICM_FLIP") << "after the door entries";
    item("UICM_FLIP")->Click();
    EXPECT_EQ(hidden(front(d)), (flags{false}));
    EXPECT_EQ(snapshots, 1);
    EXPECT_EQ(reverts, 0);

    plain_door other;
    space.add_object(&other);
    const auto plain = menu_of(other, other);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), "UICM_FLIP"), 0) << "only a Caravo door flips";
    // The door lives on the stack while the space outlives this function, so it has to be taken
    // out before TearDown clears the space. The checks above are EXPECTs, which do not return
    // early and skip this.
    space.remove_object(&other);
}

TEST_F(caravo_door_faces, theHideEntryIsEnabledWhereTheDoorAllowsItAndHidesInOneUndoStep)
{
    // Not synchronised, so both panels are shown and either one could be hidden.
    test_caravo_door* d = add_door(1);
    segment* shown = front(d).get_segment(0);
    auto entries = menu_of(*shown, *shown);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), "UIGEN_DELETE");
    ASSERT_TRUE(item("UIGEN_DELETE")->isEnabled());
    // Despite the entry's name the segment is only hidden, not removed, so the pointer can still
    // be read afterwards.
    item("UIGEN_DELETE")->Click();
    EXPECT_TRUE(shown->is_hidden());
    EXPECT_EQ(snapshots, 1);

    // The back panel is now the only one: it may not go.
    segment* last = back(d).get_segment(0);
    // Called for the menu it builds; the returned names are not needed. The entry is still present
    // for the last panel, only disabled.
    menu_of(*last, *last);
    ASSERT_NE(item("UIGEN_DELETE"), nullptr);
    EXPECT_FALSE(item("UIGEN_DELETE")->isEnabled());
}

TEST_F(caravo_door_faces, flipAndHideOnAnObjectOfAnotherClassBeepAndChangeNothing)
{
    plain_door other;
    space.add_object(&other);
    segment plain_segment(nullptr);
    space.add_object(&plain_segment);
    using command = void (system_cm_dispatcher::*)(QObject*, zel::object*);
    // Calls the commands directly through member pointers, so their own check of the target is
    // tested without a menu entry in between. Null is one of the targets.
    const struct
    {
        const char* what;
        command run;
        zel::object* target;
    } rows[] = {
        {"flip on a plain door", &system_cm_dispatcher::flip_caravo_door, &other},
        {"flip on nothing", &system_cm_dispatcher::flip_caravo_door, nullptr},
        {"hide a plain segment", &system_cm_dispatcher::hide_caravo_segment, &plain_segment},
        {"hide a door", &system_cm_dispatcher::hide_caravo_segment, &other},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Reset for every row, so that each command must account for exactly one beep by itself.
        beeps = snapshots = 0;
        (get_system_cm_dispatcher().*r.run)(nullptr, r.target);
        EXPECT_EQ(beeps, 1);
        EXPECT_EQ(snapshots, 0);
    }
    EXPECT_FALSE(plain_segment.is_hidden());
    // Both objects are on the stack and have to leave the space before they are destroyed.
    space.remove_object(&plain_segment);
    space.remove_object(&other);
}

} // namespace catalogue_doors_caravo_door_test
