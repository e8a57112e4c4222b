// The part kinds the line policies tell parts apart by (line_policy_part): each
// class is of its own kind and of its bases' kinds, and of no other, so a
// policy's rule reaches the classes (and the line classes built on them) that
// its cast to the class reached; a turning door hands itself out.
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/policies/line_policy_part.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/object.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tests_catalogue_policies_line_policy_part_test {

using kind = line_part_kind;

// One part class with the full set of kinds it must answer to. Kinds left out of the set are
// expected to be denied, so the set has to be complete.
struct row
{
    const char* name;
    // Builds a new part on each call and passes ownership to the caller as a plain pointer; the
    // table itself holds no parts.
    std::function<zel::object*()> make;
    // May be empty: glass_shelf and pull_shelf are line parts that belong to none of the kinds.
    std::set<kind> kinds;
};

// The kinds each part is asked about, listed by hand because C++ cannot walk an enum. A kind added
// to line_part_kind but not here goes untested, for the parts as well as for null.
const std::vector<kind>& every_kind()
{
    static const std::vector<kind> kinds = {
        kind::turning_door,       kind::drawer_box,      kind::variable_drawer_box, kind::drawer_sub_module,
        kind::drawer_sub_module_v2, kind::variable_drawer, kind::double_drawer_set, kind::pull_shelf,
        kind::rod,                kind::lift,            kind::vintra_variable,     kind::side_light_profile,
        kind::glass_shelf_top,    kind::glass_inset,     kind::section_box,         kind::shoe_rack,
        kind::shoe_shelf,         kind::module_side,     kind::internal_side,       kind::plinth,
        kind::shelf,              kind::sloped_shelf,    kind::steel_shelf,         kind::module,
        kind::walled_module,      kind::interior,        kind::walled_interior};
    return kinds;
}

// The expected kinds of each class, written out and not derived from the class hierarchy. Names
// can mislead: sloped_shelf is also a shelf, but steel_shelf is not, and drawer_sub_module_v2 is
// not a drawer_sub_module. A class may also have no kind of its own, as rod_lacquered, which is
// just a rod. A new part class needs a row here to be covered.
const std::vector<row>& rows()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<row> table = {
        {"turning_door", [] { return new zel::turning_door(nullptr); }, {kind::turning_door}},
        {"drawer_box", [] { return new zel::drawer_box(nullptr); }, {kind::drawer_box}},
        {"drawer_box_variable", [] { return new zel::drawer_box_variable(nullptr); }, {kind::variable_drawer_box}},
        {"drawer_sub_module", [] { return new zel::drawer_sub_module(nullptr); }, {kind::drawer_sub_module}},
        {"drawer_sub_module_v2", [] { return new zel::drawer_sub_module_v2(nullptr); },
         {kind::drawer_sub_module_v2}},
        {"variable_size_drawer", [] { return new zel::variable_size_drawer(nullptr); }, {kind::variable_drawer}},
        {"double_vardrawer_set", [] { return new zel::double_vardrawer_set(nullptr); },
         {kind::variable_drawer, kind::double_drawer_set}},
        {"variable_size_pullshelf", [] { return new zel::variable_size_pullshelf(nullptr); },
         {kind::variable_drawer, kind::pull_shelf}},
        {"rod_basic", [] { return new zel::rod_basic(nullptr); }, {kind::rod}},
        {"rod_lacquered", [] { return new zel::rod_lacquered(nullptr); }, {kind::rod}},
        {"lift", [] { return new zel::lift(nullptr); }, {kind::lift}},
        {"Vintra_variable", [] { return new zel::Vintra_variable(nullptr); }, {kind::vintra_variable}},
        {"side_light_profile", [] { return new zel::side_light_profile(nullptr); }, {kind::side_light_profile}},
        {"glass_shelf_top", [] { return new zel::glass_shelf_top(nullptr); }, {kind::glass_shelf_top}},
        {"glass_inset", [] { return new zel::glass_inset(nullptr); }, {kind::glass_inset}},
        {"section_box", [] { return new zel::section_box(nullptr); }, {kind::section_box}},
        {"shoe_rack", [] { return new zel::shoe_rack(nullptr); }, {kind::shoe_rack}},
        {"shoe_shelf", [] { return new zel::shoe_shelf(nullptr); }, {kind::shoe_shelf}},
        {"module_side", [] { return new zel::module_side(nullptr); }, {kind::module_side}},
        {"module_internal_side", [] { return new zel::module_internal_side(nullptr); }, {kind::internal_side}},
        {"plinth", [] { return new zel::plinth(nullptr); }, {kind::plinth}},
        {"shelf", [] { return new zel::shelf(nullptr); }, {kind::shelf}},
        {"sloped_shelf", [] { return new zel::sloped_shelf(nullptr); }, {kind::shelf, kind::sloped_shelf}},
        {"steel_shelf", [] { return new zel::steel_shelf(nullptr); }, {kind::steel_shelf}},
        // Neither a shelf nor a variable-size drawer's pull shelf.
        {"glass_shelf", [] { return new zel::glass_shelf(nullptr); }, {}},
        {"pull_shelf", [] { return new zel::pull_shelf(nullptr); }, {}},
        // The line classes are of the kinds of the classes they are built on.
        {"Rundvik_module", [] { return new zel::Rundvik_module(nullptr); }, {kind::module, kind::walled_module}},
        {"Rundvik_corner_module", [] { return new zel::Rundvik_corner_module(nullptr); }, {kind::module, kind::walled_module}},
        {"Rundvik_interior", [] { return new zel::Rundvik_interior(nullptr); },
         {kind::interior, kind::walled_interior}},
    };
    return table;
}

// Asks each part about each kind, so a surplus kind fails just as a missing one does.
// double_vardrawer_set, for example, must say yes to variable_drawer and double_drawer_set and no
// to the other 25.
TEST(line_policy_part, each_class_is_of_its_own_and_its_bases_kinds_only)
{
    for (const row& r : rows()) {
        // Takes over the pointer from make, so the part is deleted at the end of its row, even
        // when the assertion below leaves the test early.
        const std::unique_ptr<zel::object> part(r.make());
        // Matters most for the rows with an empty set: there each kind is expected to be false,
        // and only this check shows that the object is a line part at all. Being fatal, it also
        // skips the rows that follow.
        ASSERT_NE(as_line_part(part.get()), nullptr) << r.name;
        for (const kind k : every_kind()) {
            // count gives 0 or 1 for a set; comparing it with 1 makes a bool to hold against the
            // answer of is_line_part.
            EXPECT_EQ(is_line_part(part.get(), k), r.kinds.count(k) == 1)
                << r.name << " kind " << static_cast<int>(k);
        }
    }
}

// A policy may pass on an absent part without testing it first: null is denied each kind and has
// no line part view.
TEST(line_policy_part, no_object_is_of_any_kind)
{
    for (const kind k : every_kind()) {
        EXPECT_FALSE(is_line_part(nullptr, k));
    }
    EXPECT_EQ(as_line_part(nullptr), nullptr);
}

// as_hinged_door gives a policy the door without a cast of its own; for another part the null
// result is the answer "not a door", so callers have to test it.
TEST(line_policy_part, a_turning_door_hands_itself_out_and_no_other_part_does)
{
    zel::turning_door door(nullptr);
    // Compares addresses: the door returned must be this very object, not a copy or a stand-alone
    // view of it.
    EXPECT_EQ(as_line_part(&door)->as_hinged_door(), &door);
    // A shelf represents the parts that are no doors; its view is not null, as its row in the
    // table requires, so as_hinged_door can be called on it directly.
    zel::shelf shelf(nullptr);
    EXPECT_EQ(as_line_part(&shelf)->as_hinged_door(), nullptr);
}

} // namespace tests_catalogue_policies_line_policy_part_test
