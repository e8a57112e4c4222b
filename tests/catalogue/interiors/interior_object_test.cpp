// The interior part base: the policy it takes over from its parent, the
// colour rules of that policy with the second colour, the article code, the
// framed error texts, the drag handler and placing again in the parent.
#include "interior_support.h"

#include "catalogue/extras/eo_interior_object.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/rules/rule_leaves.h"


namespace catalogue_interiors_interior_object_test {

using interior_test_support::interior_info_double;
using interior_test_support::make_color;
using interior_test_support::part;
using interior_test_support::test_module;
using interior_test_support::two_colour_part;

class InteriorObject : public interior_test_support::interior_test
{
};

// Counts the policy hook.
class watched_part : public part
{
public:
    // Counts the calls and nothing else, so a test can tell a real change of policy from a
    // repeated one.
    void on_interior_info_changed() override { ++policy_changes; }
    int policy_changes = 0;
};

// Setting the same line twice counts once, while taking the line away is a change of its own.
// Without a line the name is an empty string, so callers can ask for it without checking for a
// line first.
TEST_F(InteriorObject, TheHookRunsOnlyWhenThePolicyChanges)
{
    watched_part p;
    p.set_interior_info(&line);
    p.set_interior_info(&line);
    EXPECT_EQ(p.policy_changes, 1);
    p.set_interior_info(nullptr);
    EXPECT_EQ(p.policy_changes, 2);
    EXPECT_EQ(p.get_interior_info_name(), "");
    p.set_interior_info(&line);
    EXPECT_EQ(p.get_interior_info_name(), "Test line");
}

// Attaching is the moment at which a part takes over line and colour, so each child gets its own
// state before add_child_object and is checked after it.
TEST_F(InteriorObject, AnAttachedPartTakesThePolicyAndTheAllowedColourOfItsParent)
{
    line.replaced_colors[{0, "OAK"}] = white; // this line makes oak parts white
    auto* cabinet = add(new part);
    cabinet->set_interior_info(&line);
    ASSERT_TRUE(cabinet->set_color(alu));

    // The shelf has neither line nor colour of its own, so whatever it shows afterwards came from
    // the cabinet. The line has no rule for ALU, which is why the colour arrives unchanged.
    auto* shelf = new part;
    EXPECT_FALSE(shelf->is_placed());
    ASSERT_TRUE(cabinet->add_child_object(shelf));
    EXPECT_TRUE(shelf->is_placed());
    EXPECT_EQ(shelf->get_interior_info(), &line);
    EXPECT_EQ(shelf->get_color(), alu) << "the parent's colour, allowed as it is";

    // A part coloured by hand keeps its own colour, through the policy.
    auto* door = new part;
    // Oak is accepted here because the door has no line yet. On attaching it gets the cabinet's
    // line, whose rule for oak turns the colour into white; it does not become the cabinet's alu,
    // because it is marked as coloured by hand.
    ASSERT_TRUE(door->set_color(oak));
    door->set_colored_manual(true);
    ASSERT_TRUE(cabinet->add_child_object(door));
    EXPECT_EQ(door->get_color(), white);

    // A module keeps its own line.
    interior_info_double other("other_line");
    auto* m = new test_module;
    m->set_interior_info(&other);
    ASSERT_TRUE(cabinet->add_child_object(m));
    EXPECT_EQ(m->get_interior_info(), &other);
    EXPECT_TRUE(m->is_placed());
}

// Having a parent is not enough to count as placed: the door double is no interior part. The
// shelf's own line survives, since this parent has none to give.
TEST_F(InteriorObject, APartUnderAnObjectOfTheModelIsNotPlaced)
{
    auto* box = add(new catalogue_doubles::door_double);
    auto* shelf = new part;
    shelf->set_interior_info(&line);
    ASSERT_TRUE(box->add_child_object(shelf));
    EXPECT_FALSE(shelf->is_placed());
    EXPECT_EQ(shelf->get_interior_info(), &line);
}

// What allow_color answers for a colour on the part or on one of its
// primitives, with and without a line and its rules.
TEST_F(InteriorObject, AllowedColoursFollowTheLine)
{
    const auto grey = make_color("GREY");
    // The answer of allow_color is 1 for a colour that may be used as it is and 2 for one the line
    // replaces. No colour at all gives 0 on the body but 2 on the profile. The adapt and second
    // columns are not read in the rows without a colour.
    struct row
    {
        const char* name;
        bool with_line;
        const char* colour; // an id, "" for none
        bool on_profile; // asked for the primitive in the second colour
        int allow;
        bool adapt; // adapt_color (main colour)
        bool second; // is_color_allowed (second colour)
    };
    const row rows[] = {
        {"no colour", true, "", false, 0, true, true},
        {"no colour on the profile", true, "", true,
         2, true, true},
        {"without a line anything goes", false, "OAK", false, 1, true, true},
        {"without a line on the profile", false, "OAK", true, 1, true, true},
        {"allowed as main colour", true, "WHITE", false, 1, true, true},
        {"replaced as main colour", true, "OAK", false, 2, false, true},
        {"main rule does not judge the profile", true, "OAK", true, 1, false,
         true},
        {"replaced as second colour", true, "ALU", true, 2, true, false},
        {"second rule does not judge the body", true, "ALU", false, 1, true,
         false},
    };
    // The first part of the key is the role of the colour, 0 for main and 1 for second. Both rules
    // are active in every row with a line, so OAK on the profile and ALU on the body show that a
    // rule does not reach into the other role.
    line.replaced_colors[{0, "OAK"}] = white;
    line.replaced_colors[{1, "ALU"}] = grey;
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        two_colour_part p;
        if (r.with_line) {
            p.set_interior_info(&line);
        }
        // An empty id gives a null colour, which allow_color has to accept; the checks under the
        // if are skipped for it.
        const refcount_ptr<zel::object_color> c = zel::find_color(r.colour);
        const primitives::basic_object* primitive = r.on_profile ? &p.profile : &p.body;
        EXPECT_EQ(p.allow_color(c, vector3<double>(), primitive), r.allow);
        if (c) {
            // A second handle on the same colour: if adapt_color swapped the colour it was given,
            // asked would differ from c.
            refcount_ptr<zel::object_color> asked = c;
            EXPECT_EQ(p.adapt_color(asked), r.adapt);
            EXPECT_EQ(asked, c) << "adapt_color leaves the colour as it was";
            EXPECT_EQ(p.is_color_allowed(c), r.second);
        }
    }
}

// The primitive passed to set_color decides which colour is meant. The steps build on each other:
// the second colour set first must survive the refused oak, and the list of changes grows over the
// whole test.
TEST_F(InteriorObject, ColouringTheProfileSetsTheSecondColourOnly)
{
    line.replaced_colors[{1, "OAK"}] = white;
    two_colour_part rack;
    rack.set_interior_info(&line);
    ASSERT_TRUE(rack.set_color(white));

    EXPECT_TRUE(rack.set_color(alu, vector3<double>(), &rack.profile));
    EXPECT_EQ(rack.get_secondary_color(), alu);
    EXPECT_EQ(rack.get_color(), white) << "the body keeps its colour";
    EXPECT_EQ(rack.changes, std::vector<std::string>{"->ALU"});

    // A colour the line refuses as second colour colours the whole part.
    EXPECT_TRUE(rack.set_color(oak, vector3<double>(), &rack.profile));
    // Oak is replaced as second colour but has no rule as main colour, so it lands on the body and
    // the second colour stays alu.
    EXPECT_EQ(rack.get_color(), oak);
    EXPECT_EQ(rack.get_secondary_color(), alu);

    // Clearing the second colour calls no hook.
    rack.set_secondary_color(refcount_ptr<zel::object_color>());
    // The list still holds the two sets and no entry for the clearing. Nothing stands before
    // either arrow, as there was no second colour before each of them.
    EXPECT_FALSE(rack.get_secondary_color());
    rack.set_secondary_color(white);
    EXPECT_EQ(rack.changes, (std::vector<std::string>{"->ALU", "->WHITE"}));
}

// The second colour is looked up again when it is asked for. Once the repository is empty the id
// finds nothing, and the getter answers with no colour instead of the one set earlier.
TEST_F(InteriorObject, AnUnknownSecondColourIdGivesNoColour)
{
    two_colour_part rack;
    rack.set_secondary_color(alu);
    zel::get_color_repos().clear();
    EXPECT_FALSE(rack.get_secondary_color());
}

// A child that colours its parent again when its own colour changes.
class echoing_part : public part
{
public:
    // The parent is coloured with force on, so having the same colour already cannot be what ends
    // the loop; the parent itself has to ignore a call that arrives while it is colouring. A part
    // without a parent skips the echo, since the cast of a null pointer gives null.
    void on_set_color(const refcount_ptr<zel::object_color>& old_color,
                      const refcount_ptr<zel::object_color>& new_color) override
    {
        part::on_set_color(old_color, new_color);
        if (auto* p = dynamic_cast<zel::interior_object*>(get_parent())) {
            ++echoes;
            p->set_color_with_children(new_color, false, true);
        }
    }
    int echoes = 0;
};

// The children are reached when the cabinet's own colour changes or when force is set. In the
// third row the cabinet is already oak, so both children stay white; the fourth row differs from
// it by force alone. With linked_only a child also needs FLAG_LINK_COLOR_TO_PARENT.
TEST_F(InteriorObject, ColouringWithChildren)
{
    struct row
    {
        const char* name;
        bool start_white; // the cabinet's colour before
        bool linked_only;
        bool force;
        bool cabinet_oak, linked_oak, free_oak;
    };
    const row rows[] = {
        {"a new colour reaches every child", true, false, false, true, true, true},
        {"only the linked children", true, true, false, true, true, false},
        {"the same colour changes nothing", false, false, false, true, false, false},
        {"unless forced", false, false, true, true, true, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        part cabinet;
        ASSERT_TRUE(cabinet.set_color(r.start_white ? white : oak));
        auto* linked = new part;
        linked->set_flag(zel::FLAG_LINK_COLOR_TO_PARENT);
        auto* free_part = new part;
        ASSERT_TRUE(cabinet.add_child_object(linked));
        ASSERT_TRUE(cabinet.add_child_object(free_part));
        // Both children are made white after they are attached, because attaching can pass on the
        // cabinet's colour. An oak child further down can then only be the work of
        // set_color_with_children.
        ASSERT_TRUE(linked->set_color(white));
        ASSERT_TRUE(free_part->set_color(white));

        cabinet.set_color_with_children(oak, r.linked_only, r.force);
        EXPECT_EQ(cabinet.get_color() == oak, r.cabinet_oak);
        EXPECT_EQ(linked->get_color() == oak, r.linked_oak);
        EXPECT_EQ(free_part->get_color() == oak, r.free_oak);
        // The flag marks a colouring in progress and has to be down again after every call, also
        // when the call had nothing to do.
        EXPECT_FALSE(cabinet.get_flag(zel::FLAG_COLORING_ALL));
    }

    part cabinet;
    // Having no colour is a separate way through the call, and it must leave the flag down too.
    cabinet.set_color_with_children(refcount_ptr<zel::object_color>(), false, true);
    EXPECT_FALSE(cabinet.get_flag(zel::FLAG_COLORING_ALL));

    // A child colouring the parent back does not start the colouring again.
    auto* echo = new echoing_part;
    ASSERT_TRUE(cabinet.add_child_object(echo));
    cabinet.set_color_with_children(oak, false, true);
    // One echo means the child was coloured once: its call back to the cabinet did not come down
    // to the child a second time.
    EXPECT_EQ(echo->echoes, 1);
    EXPECT_EQ(echo->get_color(), oak);
}

// The group code steps in just when the line lists codes but has none for this part. A line that
// lists no codes, or no line at all, gives an empty code even though the part has the group code
// I003.
TEST_F(InteriorObject, TheArticleCodeComesFromTheLineWithTheGroupCodeAsFallback)
{
    struct row
    {
        const char* name;
        bool with_line;
        bool lists_codes;
        const char* line_code; // "" for none
        const char* group_code;
        const char* expected;
    };
    const row rows[] = {
        {"the line's code", true, true, "I003-800", "I003", "I003-800"},
        {"the group code when the line has none", true, true, "", "I003", "I003"},
        {"a line without codes", true, false, "I003-800", "I003", ""},
        {"no line", false, true, "I003-800", "I003", ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        line.lists_article_codes = r.lists_codes;
        line.article_codes.clear();
        // An empty line_code leaves the map without an entry, so the second row tests a missing
        // code and not an empty one.
        if (*r.line_code) {
            line.article_codes["test_part"] = r.line_code;
        }
        part shelf;
        shelf.group_code = r.group_code;
        if (r.with_line) {
            shelf.set_interior_info(&line);
        }
        EXPECT_EQ(shelf.get_qtx_article_code(), r.expected);
        // The same question asked through the interface has to reach the same answer, or an order
        // would carry another code than the part shows.
        const zel::has_qtx_article_code& order_view = shelf;
        EXPECT_EQ(order_view.get_qtx_article_code(), r.expected) << "the order export's view";
    }
}

// "PT_INTERIOR_COLLECTION" compares the id word of the line of a part and of
// a loose interior part; either without a line answers false.
TEST_F(InteriorObject, TheLineRuleComparesTheLineOfAPartAndOfALooseInteriorPart)
{
    // The value compared is the line's id, test_line, and not its display name, which is Test
    // line.
    zel::article::eval_interior_collection rule;
    rule.set_compare_value("test_line");
    part shelf;
    zel::eo_interior_object loose(nullptr);
    EXPECT_FALSE(rule.evaluate(shelf)) << "a part without a line";
    EXPECT_FALSE(rule.evaluate(loose)) << "a loose part without a line";
    shelf.set_interior_info(&line);
    // A loose part holds its line in a property object, so the rule has to find the line by
    // another way than for the shelf.
    loose.get_interior_info_property()->set_interior_info(&line);
    EXPECT_TRUE(rule.evaluate(shelf));
    EXPECT_TRUE(rule.evaluate(loose));
    rule.set_compare_value("other_line");
    EXPECT_FALSE(rule.evaluate(shelf));
    EXPECT_FALSE(rule.evaluate(loose));
}

// With a line the text is the key as the line words it, here with T: in front, set between
// asterisks; without one the bare key comes back. get_error_msg() prefers the current key and
// falls back on the first listed one, while get_error_msg(0) goes by the list alone. An empty key
// or an empty list ends in the plain word ERROR, so index 0 may be asked for when nothing is
// listed.
TEST_F(InteriorObject, ErrorTextsAreFramedAndWordedByTheLine)
{
    struct row
    {
        const char* name;
        bool with_line;
        const char* key;
        std::vector<std::string> listed;
        const char* text;
        const char* first_listed; // get_error_msg(0)
    };
    const row rows[] = {
        {"the current key", true, "ERR_OBJECT_BLOCKED", {"ERR_OTHER"}, "*** T:ERR_OBJECT_BLOCKED ***",
         "*** T:ERR_OTHER ***"},
        {"no key, the first listed", true, "", {"ERR_MODULE_UNSTABLE", "ERR_X"}, "*** T:ERR_MODULE_UNSTABLE ***",
         "*** T:ERR_MODULE_UNSTABLE ***"},
        {"no key, an empty first entry", true, "", {""}, "*** ERROR ***", "*** ERROR ***"},
        {"no key, nothing listed", true, "", {}, "*** ERROR ***", "*** ERROR ***"},
        {"without a line the model's text", false, "ERR_OBJECT_BLOCKED", {"ERR_OTHER"}, "ERR_OBJECT_BLOCKED",
         "ERR_OTHER"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        part p;
        if (r.with_line) {
            p.set_interior_info(&line);
        }
        p.set_error_state(1);
        p.set_error_msg_id(r.key);
        for (const std::string& id : r.listed) {
            p.add_error_msg_id_to_list(id);
        }
        EXPECT_EQ(p.get_error_msg(), r.text);
        EXPECT_EQ(p.get_error_msg(0), r.first_listed);
    }
}

// Looking straight down gives no handler. The view need not be of length 1, as the row with -7
// shows, and a sideways part of 1e-7 still counts as straight down, whereas the perspective row
// with y at -0.5 does not. Deleting stays allowed in every row, also for a part flagged not to
// drag.
TEST_F(InteriorObject, TheDragHandlerDependsOnTheViewAndThePart)
{
    struct row
    {
        const char* name;
        vector3<double> view;
        bool hanging;
        bool no_drag;
        drag_handler* expected;
    };
    const row rows[] = {
        {"front view", {0.0, 0.0, -1.0}, false, false, get_interior_std_drag()},
        {"perspective", {0.3, -0.5, -0.8}, false, false, get_interior_std_drag()},
        {"a part hung under a shelf", {0.0, 0.0, -1.0}, true, false, get_interior_width_pos_drag()},
        {"plan view", {0.0, -1.0, 0.0}, false, false, nullptr},
        {"plan view, long direction", {0.0, -7.0, 0.0}, false, false, nullptr},
        {"nearly plan", {1e-7, -1.0, 0.0}, false, false, nullptr},
        {"flagged not to drag", {0.0, 0.0, -1.0}, false, true, nullptr},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        part p;
        p.hanging = r.hanging;
        if (r.no_drag) {
            p.set_flag(zel::FLAG_NO_DRAG);
        }
        EXPECT_EQ(p.get_drag_handler(r.view), r.expected);
        EXPECT_TRUE(p.allow_delete(r.view));
    }
}

// The position is adapted first and the size only if the position was accepted. The adapted values
// are stored even when refused: 100 + 10 gives x 110, and 5000 + 100 gives z 5100. So a false
// answer does not mean that the part is unchanged. Without a parent or a line there is nothing to
// adapt to, and the answer is true.
TEST_F(InteriorObject, PlacingAgainInTheParentStoresWhatTheAdaptationsAnswer)
{
    struct row
    {
        const char* name;
        bool with_parent, with_line, accepts_position, accepts_size;
        bool answer;
        vector3<int> position, size;
        int size_adaptations;
    };
    const vector3<int> start_position(100, 200, 300), start_size(4000, 2000, 5000);
    const vector3<int> shifted(110, 200, 300), grown(4000, 2000, 5100);
    const row rows[] = {
        {"both accepted", true, true, true, true, true, shifted, grown, 1},
        {"the position refused: its answer is kept, the size is not asked", true, true, false, true, false, shifted,
         start_size, 0},
        {"the size refused: its answer is kept", true, true, true, false, false, shifted, grown, 1},
        {"no parent", false, true, true, true, true, start_position, start_size, 0},
        {"no line", true, false, true, true, true, start_position, start_size, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        part cabinet;
        auto* p = new part;
        p->set_position(start_position);
        p->set_size(start_size);
        if (r.with_parent) {
            ASSERT_TRUE(cabinet.add_child_object(p));
        }
        // Set after attaching, since that can bring in the parent's line; the row then has the
        // last word on whether there is one.
        p->set_interior_info(r.with_line ? &line : nullptr);
        p->accepts_position = r.accepts_position;
        p->accepts_size = r.accepts_size;
        // The changes are prepared in every row, so an adaptation that should not run would show
        // up in the position or the size.
        p->position_shift = vector3<int>(10, 0, 0);
        p->size_change = vector3<int>(0, 0, 100);
        EXPECT_EQ(p->readapt_in_parent(), r.answer);
        EXPECT_EQ(p->get_position(), r.position);
        EXPECT_EQ(p->get_size(), r.size);
        EXPECT_EQ(p->size_adaptations, r.size_adaptations);
        if (!r.with_parent) {
            // A part with a parent is left to the cabinet; one that was never attached has to be
            // deleted here.
            delete p;
        }
    }
}

// The children are attached before the door gets its size, because the resize is what places them
// again. The mirror's count of exactly 1 also shows that attaching does not add to it, and the
// grip shows that ordinary children are left alone.
TEST_F(InteriorObject, AResizedPartPlacesItsBackMirrorsAgain)
{
    part door;
    door.set_interior_info(&line);
    auto* mirror = new part;
    mirror->back_mirror = true;
    auto* grip = new part;
    ASSERT_TRUE(door.add_child_object(mirror));
    ASSERT_TRUE(door.add_child_object(grip));
    door.set_size(vector3<int>(4000, 20000, 190));
    EXPECT_EQ(mirror->readapted, 1);
    EXPECT_EQ(grip->readapted, 0);
}

// The line is compared by address: original and copy point to the same policy object, so a line
// has to outlive every part that uses it. The second colour and the error box are carried over as
// values of the copy.
TEST_F(InteriorObject, ACopySharesThePolicyAndKeepsTheSecondColour)
{
    two_colour_part rack;
    rack.set_interior_info(&line);
    rack.set_secondary_color(alu);
    rack.set_error_box_geometry(vector3<int>(0, 0, 500), vector3<int>(4000, 2000, 3000));
    std::unique_ptr<zel::object> copy(rack.clone());
    auto* twin = dynamic_cast<two_colour_part*>(copy.get());
    // Stops the test if the clone lost its type, before the null pointer would be used below.
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->get_interior_info(), &line);
    EXPECT_EQ(twin->get_secondary_color(), alu);
    EXPECT_EQ(twin->get_error_box().get_size(), vector3<double>(4000, 2000, 3000));
}

} // namespace catalogue_interiors_interior_object_test
