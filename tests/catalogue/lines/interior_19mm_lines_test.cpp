// The Vardun 19 mm, Dalent 18 mm and Ostrel interior lines: the values their
// constructors give, what their interiors, modules and corner modules take,
// the back-panel and fold-out-bed rules, the corner resize, the corner join
// of two runs (once per pair), and designs read back through the class
// registry, older Dalent type ids and unknown lines included.
#include "../doubles/doubles.h"
#include "../interiors/interior_support.h"
#include "../model/model_stubs.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_block.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/dalent/dalent_drawer.h"
#include "catalogue/lines/dalent/dalent_racks.h"
#include "catalogue/lines/interior_19mm/drawers_19mm.h"
#include "catalogue/lines/interior_19mm/interior19mm_info.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/dalent_door.h"
#include "modelbase/objects/factories.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using zel::object;

// A part of a class that the accept tables tell apart.
template <class Base> class part_of : public model_stubs::interior_object_stub<Base>
{
public:
    // The part is built with a null repository, as the other parts in these tests are, since the
    // accept rules are asked about a part that is never placed in a design.
    part_of() : model_stubs::interior_object_stub<Base>(nullptr) {}
    // The answer is the same text for whatever Base is given, so two parts made from this template
    // differ in their C++ base class and not in their id. An accept rule that tells them apart has
    // to look at the type.
    std::string class_id() const override { return "test_part"; }
};

// The three lines, each with a maker for its interior, module and corner.
struct line_case
{
    const char* name;
    // The makers return a new object on each call and leave it to the caller, who either wraps it
    // in a unique_ptr or hands it to the design with add(). Both kinds of use occur below, so a
    // maker must not keep the object.
    std::function<zel::walled_interior*()> interior;
    std::function<zel::walled_module*()> module;
    std::function<zel::corner_module*()> corner;
    const char* policy;
    // The x value expected from get_inner_origin(0), which is the thickness of the side: 190 for
    // the 19 mm line and 180 for the 18 mm line. Lengths here are therefore in tenths of a
    // millimetre.
    int inner_origin;
    // In the order interior, module, corner module. The tests index it by position, such as
    // type_ids[1] for a module, so a new line must keep this order.
    std::string type_ids[3];
};

// The order Vardun, Dalent, Ostrel is also the column order of the accept table further down,
// which is indexed by position in this vector. Reordering or inserting a line means changing the
// columns there too.
const std::vector<line_case>& line_cases()
{
    // There is one static vector, returned by reference, so an entry has the same address in every
    // call. The test that compares &own with &other depends on that.
    static const std::vector<line_case> cases = {
        {"Vardun 19 mm", [] { return new zel::interior_19mm(nullptr); },
         [] { return new zel::interior_19mm_module(nullptr); },
         [] { return new zel::interior_19mm_corner_module(nullptr); }, "qrvvardun19", 190,
         {zel::qrv_interior_19mm, zel::qrv_interior_19mm_module, zel::qrv_interior_19mm_corner_module}},
        {"Dalent 18 mm", [] { return new zel::interior_dalent_18mm(nullptr); },
         [] { return new zel::module_dalent_18mm(nullptr); },
         [] { return new zel::corner_module_dalent_18mm(nullptr); }, "dalent18", 180,
         {zel::qrv_interior_dalent_18mm, zel::qrv_module_dalent_18mm, zel::qrv_corner_module_dalent_18mm}},
        {"Ostrel", [] { return new zel::Ostrel_interior(nullptr); }, [] { return new zel::Ostrel_module(nullptr); },
         [] { return new zel::Ostrel_corner_module(nullptr); }, "ostrel", 190,
         {zel::qrv_ostrel_interior, zel::qrv_ostrel_module, zel::qrv_ostrel_corner_module}},
    };
    return cases;
}

class Lines19mm : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        // The policies for the three lines are looked up by name in the tests, so they have to be
        // built before a test makes a run. A line whose policy is left out of this list fails the
        // first ASSERT_NE of the defaults test.
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>,
                                 make_interior_policy<interior19mm_info>,
                                 make_interior_policy<interiordalent18mm_info>, make_interior_policy<ostrel_info>});
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
        zel::add_default_color("DEFAULT_OSTREL_INTERIOR", oak);
        // Dalent gets a colour made for this fixture rather than the shared white, so a Dalent
        // part that took another line's default colour would show up in the colour comparison.
        dalent_white = interior_test_support::make_color("DALENT_WHITE");
        zel::get_color_repos().insert(dalent_white);
        zel::add_default_color("DEFAULT_DALENT_INTERIOR", dalent_white);
    }
    void TearDown() override
    {
        // The base fixture is torn down while the policies still exist, so whatever it releases
        // can still reach its policy. Freeing the policies first would leave such objects with
        // dangling pointers.
        interior_test::TearDown();
        free_interior_policies();
    }

    // A run of the line in the design with n appended modules.
    template <class Interior> Interior* run_of(int n)
    {
        // The run goes into the design through add(), so callers get a plain pointer and must not
        // delete it. It is gone after space->clear().
        auto* run = add(new Interior(nullptr));
        // The width starts at 0 and grows with the modules appended below. Height 23490 and depth
        // 6000 are fixed here, and the depth differs from the 4740 a new module has by itself.
        run->set_size({0, 23490, 6000});
        for (int i = 0; i < n; ++i) {
            run->add_module();
        }
        // One layout pass after the last module is enough, but it has to come before anyone reads
        // the width: corner_pair uses it to place the second run.
        run->relayout_modules();
        return run;
    }

    // Two runs of two (or n) modules each, the second turned by -90 degrees at the
    // first one's right end.
    template <class A, class B> std::pair<A*, B*> corner_pair(int modules = 2)
    {
        A* a = run_of<A>(modules);
        B* b = run_of<B>(modules);
        b->set_rotation(-90.0);
        // The first run is still unturned at the origin, so its width can serve directly as a
        // world x position. Nothing is joined on purpose here: a test starts the join by calling
        // on_modules_changed on one or both runs.
        b->set_position(vector3<int>(a->get_width(), 0, 0));
        return {a, b};
    }

    // This goes through the objects of the design and not through the runs, so a corner module
    // that no run points to any more is counted as well. That is how the tests notice a duplicate
    // or a leftover corner.
    std::size_t corner_modules_in_design() const
    {
        std::size_t n = 0;
        for (const auto& [id, o] : space->get_objects()) {
            // The cast matches the common base class, so corner modules of all three lines count.
            n += dynamic_cast<zel::corner_module*>(o) ? 1 : 0;
        }
        return n;
    }

    refcount_ptr<zel::object_color> dalent_white;
};

TEST_F(Lines19mm, NewPartsTakeTheLinesPolicyColourAndDefaults)
{
    for (const line_case& c : line_cases()) {
        const interior_info* policy = find_interior_info(c.policy);
        ASSERT_NE(policy, nullptr) << c.name;
        // Without this check a policy with no colour would let the comparison below pass with null
        // on both sides.
        ASSERT_TRUE(policy->get_default_color()) << c.name;
        std::unique_ptr<zel::walled_interior> run(c.interior());
        std::unique_ptr<zel::walled_module> module(c.module());
        std::unique_ptr<zel::corner_module> corner(c.corner());
        // Same order as type_ids, because the loop below uses one index for both.
        const object* made[] = {run.get(), module.get(), corner.get()};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(made[i]->class_id(), c.type_ids[i]) << c.name;
            EXPECT_EQ(made[i]->get_color(), policy->get_default_color()) << c.name << " " << c.type_ids[i];
        }
        EXPECT_EQ(run->get_interior_info(), policy) << c.name;
        EXPECT_EQ(module->get_interior_info(), policy) << c.name;
        EXPECT_EQ(corner->get_interior_info(), policy) << c.name;
        // Width, height and depth, in that order. The three lines share these defaults and differ
        // in the inner origin, checked next.
        EXPECT_EQ(module->get_size(), vector3<int>(4620, 23490, 4740)) << c.name;
        EXPECT_EQ(module->get_inner_origin(0), vector3<int>(c.inner_origin, 0, 0)) << c.name;
        EXPECT_EQ(corner->get_height(), 27800) << c.name;
        // The conversion to std::string makes this a comparison of text. Comparing the two const
        // char pointers would compare addresses instead. Dalent modules start with slope variant
        // 2, the other two lines with 0.
        EXPECT_EQ(module->get_slope_variant(), std::string(c.policy) == "dalent18" ? 2 : 0) << c.name;
    }
}

TEST_F(Lines19mm, CreateModuleTakesTheRunsDepthAndColourAndTheFullHeightOnAFloorPanel)
{
    for (const line_case& c : line_cases()) {
        std::unique_ptr<zel::walled_interior> run(c.interior());
        // Height and depth are chosen to differ from a new module's own 23490 and 4740, so a
        // module that kept its defaults would fail the checks below.
        run->set_size({20000, 25000, 5800});
        const int allowance = run->get_interior_info()->get_height_allowance(run.get());
        // If the allowance were 0, the modules with and without a floor panel would have the same
        // height of 25000, and the test could not tell the two cases apart.
        ASSERT_GT(allowance, 0) << c.name;
        // The same kind of guard for the depth: with a run depth of 4740 the depth check would
        // pass even if create_module copied nothing.
        ASSERT_NE(run->get_depth(), 4740) << c.name;
        std::unique_ptr<zel::module> m(run->create_module(0));
        EXPECT_EQ(m->class_id(), c.type_ids[1]) << c.name;
        EXPECT_EQ(m->get_depth(), run->get_depth()) << c.name;
        EXPECT_EQ(m->get_color(), run->get_color()) << c.name;
        EXPECT_EQ(m->get_height(), run->get_height() - allowance) << c.name;
        // create_module makes the module without putting it into the run. The caller owns the
        // result, which is why a unique_ptr may delete it here while the run lives on.
        EXPECT_EQ(m->get_parent(), nullptr) << c.name;
        // The flag is set on the same run after the first module was made, so it is the one thing
        // that differs between the two calls. With it the allowance is no longer taken off and the
        // module is as high as the run.
        run->set_flag("FLAG_PLACED_ON_FLOOR_PANEL");
        std::unique_ptr<zel::module> on_panel(run->create_module(0));
        EXPECT_EQ(on_panel->get_height(), run->get_height()) << c.name;
    }
}

TEST_F(Lines19mm, TheVardunRunAndCornerCarryTheOldCollectionWarning)
{
    zel::interior_19mm run(nullptr);
    zel::interior_19mm_corner_module corner(nullptr);
    zel::interior_19mm_module module(nullptr);
    // The run and the corner module are expected to return this key as their extra text, while the
    // module must not, so the warning is not something the three classes share.
    EXPECT_EQ(run.get_extra_text(), "WARNING_OLD_COLLECTION_19MM");
    EXPECT_EQ(corner.get_extra_text(), "WARNING_OLD_COLLECTION_19MM");
    EXPECT_NE(module.get_extra_text(), "WARNING_OLD_COLLECTION_19MM") << "the module keeps its own text";
}

// ---- What the interiors, modules and corner modules take ----

struct accept_row
{
    // Used as the label in failure messages, where it is joined with the line's name and the word
    // module or corner.
    const char* name;
    // Called again for each of the three lines, so an object never carries state from one line's
    // check to the next.
    std::function<object*()> make;
    // Vardun, Dalent, Ostrel; -1 where the framework's rule decides.
    int module[3];
    // Same columns and same meaning as module, but for the line's corner module. The two differ
    // often: a glass shelf is settled by the Vardun module itself, while the Vardun corner leaves
    // it to the framework.
    int corner[3];
};

// The frame and the variant are the two properties the Vardun rule looks at: a door without
// aluminium frame and with variant 0 is taken, and changing either one gets it refused. The caller
// owns the door.
catalogue_doubles::turning_door_double* door(bool alu, int variant)
{
    auto* d = new catalogue_doubles::turning_door_double;
    d->set_has_alu_frame(alu);
    d->set_door_variant(variant);
    return d;
}

// A Dalent door as the Dalent frame makes it: without aluminium frame.
class dalent_door : public zel::turning_door_dalent
{
public:
    explicit dalent_door(zel::translation_repository* repository) : turning_door_dalent(repository)
    {
        set_has_alu_frame(false);
    }
};

// Being onlaying decides for the Vardun module: it takes the drawer with true and refuses it with
// false. The Vardun corner refuses both. The caller owns the drawer.
zel::variable_size_drawer* vardun_drawer(bool onlaying)
{
    auto* d = new zel::interior_19mm_variable_size_drawer(nullptr);
    d->set_onlaying(onlaying);
    return d;
}

TEST_F(Lines19mm, ModulesAndCornersTakeTheirLinesParts)
{
    // Reading one row: the Dalent drawer has {0, 1, -1} and {0, -1, -1}. The Vardun module refuses
    // it, the Dalent module takes it, and the Ostrel module must answer as the framework does. The
    // Vardun corner refuses it, and the other two corners follow the framework. A third column of
    // -1 throughout the corner tables means Ostrel corners add no rule for these parts.
    const accept_row rows[] = {
        {"plain turning door", [] { return door(false, 0); }, {1, -1, -1}, {1, -1, -1}},
        {"aluminium-framed door", [] { return door(true, 0); }, {0, -1, -1}, {0, -1, -1}},
        {"door variant 1", [] { return door(false, 1); }, {0, -1, -1}, {0, -1, -1}},
        {"Dalent turning door", [] { return new dalent_door(nullptr); }, {1, 1, -1}, {1, 1, -1}},
        {"glass shelf", [] { return new zel::glass_shelf(nullptr); }, {1, 1, -1}, {-1, -1, -1}},
        {"steel shelf", [] { return new zel::steel_shelf(nullptr); }, {0, -1, -1}, {-1, -1, -1}},
        {"plinth", [] { return new zel::plinth(nullptr); }, {1, -1, -1}, {-1, -1, -1}},
        {"glass inset", [] { return new zel::glass_inset(nullptr); }, {1, -1, -1}, {-1, -1, -1}},
        {"onlaying Vardun drawer", [] { return vardun_drawer(true); }, {1, 0, -1}, {0, -1, -1}},
        {"inlaying Vardun drawer", [] { return vardun_drawer(false); }, {0, 0, -1}, {0, -1, -1}},
        {"plain variable drawer", [] { return new zel::variable_size_drawer(nullptr); }, {0, 0, -1}, {0, -1, -1}},
        {"Dalent drawer", [] { return new zel::dalent_variable_size_drawer(nullptr); }, {0, 1, -1}, {0, -1, -1}},
        {"drawer block", [] { return new zel::variable_size_drawer_block(nullptr); }, {1, -1, -1}, {-1, -1, -1}},
        {"drawer blende", [] { return new zel::variable_size_drawer_blende(nullptr); }, {1, 1, -1}, {-1, -1, -1}},
        {"drawer sub-module", [] { return new zel::drawer_sub_module(nullptr); }, {1, -1, -1}, {-1, -1, -1}},
        {"drawer sub-module v2", [] { return new zel::drawer_sub_module_v2(nullptr); }, {0, 0, -1}, {-1, -1, -1}},
        {"Vintra drawer box", [] { return new zel::vintra_drawer_box(nullptr); }, {0, -1, -1}, {-1, -1, -1}},
        {"side light set", [] { return new zel::side_light_set(nullptr); }, {0, -1, -1}, {0, -1, -1}},
        {"section box", [] { return new zel::section_box(nullptr); }, {1, 1, 1}, {-1, -1, -1}},
        {"newer shoe rack", [] { return new zel::shoe_rack_new(nullptr); }, {0, -1, 1}, {-1, -1, -1}},
        {"shelf pants rack", [] { return new zel::shelf_pants_rack(nullptr); }, {1, -1, -1}, {-1, -1, -1}},
        {"shoe shelf", [] { return new zel::shoe_shelf(nullptr); }, {1, -1, -1}, {-1, -1, -1}},
        {"pull-out shelf", [] { return new zel::pull_shelf(nullptr); }, {-1, -1, 0}, {-1, -1, -1}},
        {"Dalent pull-out wardrobe", [] { return new part_of<zel::pullout_wardrobe_deluxe_dalent>; }, {-1, 1, -1},
         {-1, -1, -1}},
        {"wide pants rack 8450", [] { return new part_of<zel::shelf_pants_rack_wide_8450>; }, {-1, 1, -1},
         {-1, -1, -1}},
        {"small pants rack 8451", [] { return new part_of<zel::shelf_pants_rack_small_8451>; }, {-1, 1, -1},
         {-1, -1, -1}},
        {"Servetto shoe rack 8403", [] { return new part_of<zel::shoe_rack_servetto_TAC_8403>; }, {-1, 1, -1},
         {-1, 1, -1}},
        {"Servetto pants rack 8411", [] { return new part_of<zel::pants_rack_servetto_8411>; }, {-1, 1, -1},
         {-1, -1, -1}},
        {"Servetto tie rack 8405", [] { return new part_of<zel::tie_rack_servetto_8405>; }, {-1, 1, -1},
         {-1, -1, -1}},
    };
    // The framework's own answers, from a module and a corner of no line.
    catalogue_doubles::walled_module_double framework_module;
    // A corner module needs a concrete class to be created, so one of another line stands in. Its
    // own accept rule is bypassed below by naming the base class in the call.
    zel::Quellin_corner_module framework_corner(nullptr);
    for (const accept_row& r : rows) {
        for (std::size_t line = 0; line < line_cases().size(); ++line) {
            const line_case& c = line_cases()[line];
            // Module, corner and part are made fresh for each combination. Nothing is added to
            // anything: accept_object is asked a question, and the part stays with its unique_ptr.
            std::unique_ptr<zel::walled_module> module(c.module());
            std::unique_ptr<zel::corner_module> corner(c.corner());
            std::unique_ptr<object> o(r.make());
            const bool module_expected =
                r.module[line] < 0 ? framework_module.walled_module::accept_object(o.get()) : r.module[line] == 1;
            // The qualified name switches off virtual dispatch, so this is the answer of
            // corner_module itself. The expected value is computed and not written down, so a -1
            // entry keeps holding when the framework's rule changes.
            const bool corner_expected = r.corner[line] < 0
                                             ? framework_corner.zel::corner_module::accept_object(o.get())
                                             : r.corner[line] == 1;
            EXPECT_EQ(module->accept_object(o.get()), module_expected) << r.name << " in a " << c.name << " module";
            EXPECT_EQ(corner->accept_object(o.get()), corner_expected) << r.name << " in a " << c.name << " corner";
        }
    }
}

TEST_F(Lines19mm, EachRunTakesItsOwnModulesAndAnySide)
{
    zel::module_side side(nullptr);
    zel::pull_shelf pull(nullptr);
    for (const line_case& own : line_cases()) {
        std::unique_ptr<zel::walled_interior> run(own.interior());
        EXPECT_TRUE(run->accept_object(&side)) << own.name;
        // All nine combinations of run and module are tried: the three on the diagonal must be
        // accepted and the six others refused.
        for (const line_case& other : line_cases()) {
            std::unique_ptr<zel::walled_module> module(other.module());
            // Comparing addresses works because both loops walk the same static vector.
            EXPECT_EQ(run->accept_object(module.get()), &own == &other) << other.name << " in " << own.name;
        }
    }
    // The Dalent and Ostrel runs refuse the pull-out shelf when it is offered to the run directly.
    // Temporaries are enough here, as accept_object is the one call made on them.
    EXPECT_FALSE(zel::interior_dalent_18mm(nullptr).accept_object(&pull));
    EXPECT_FALSE(zel::Ostrel_interior(nullptr).accept_object(&pull));
}

TEST_F(Lines19mm, ADalentModuleWithRasterVariant1NeverDistributesEqually)
{
    zel::module_dalent_18mm module(nullptr);
    // The module has no children, so nothing but the raster variant set next can turn the answer
    // to false.
    ASSERT_TRUE(module.check_children()) << "an empty module may be distributed";
    module.set_raster_variant(1);
    EXPECT_FALSE(module.check_children());
}

// ---- Back panels and fold-out beds ----

TEST_F(Lines19mm, OnlyTheVardunModuleMarksSidesAndGivesWayToAFoldOutBed)
{
    struct bed_case
    {
        const char* name;
        std::function<zel::walled_module*()> module_of_run;
        // One flag for two behaviours that go together: a back panel marks the neighbouring sides,
        // and a fold-out bed clears the module's back panels and plinths. It is true for Vardun
        // alone.
        bool marks_and_clears;
    };
    const bed_case cases[] = {
        {"Vardun", [this] { return dynamic_cast<zel::walled_module*>(run_of<zel::interior_19mm>(1)->get_module(0)); },
         true},
        {"Dalent",
         [this] { return dynamic_cast<zel::walled_module*>(run_of<zel::interior_dalent_18mm>(1)->get_module(0)); },
         false},
        {"Ostrel", [this] { return dynamic_cast<zel::walled_module*>(run_of<zel::Ostrel_interior>(1)->get_module(0)); },
         false},
    };
    for (const bed_case& c : cases) {
        zel::walled_module* m = c.module_of_run();
        ASSERT_NE(m, nullptr) << c.name;
        auto* panel = new zel::backpanel(nullptr);
        ASSERT_TRUE(m->add_object(panel)) << c.name;
        // The panel has to be a child of the module before it is named as its back panel. The
        // marks on the sides are read after this second step.
        m->set_back_panel(panel);
        // The marks sit on the faces that look into this module: the right face of its left side
        // and the left face of its right side.
        EXPECT_EQ(m->get_left_side()->get_backpanel_right(), c.marks_and_clears) << c.name;
        EXPECT_EQ(m->get_right_side()->get_backpanel_left(), c.marks_and_clears) << c.name;
        // A plinth and a panel are both in place before the bed arrives, so there is something to
        // clear when it does. In the other order the checks below would say nothing about the bed.
        m->add_object(new zel::plinth(nullptr));
        m->add_object(new zel::foldout_bed(nullptr));
        EXPECT_EQ(m->collect_backpanels().empty(), c.marks_and_clears) << c.name;
        EXPECT_EQ(zel::collect_plinths(m).empty(), c.marks_and_clears) << c.name;
        // Expected for all three lines, for different reasons: Vardun set the mark and lost it
        // again with the panel, while Dalent and Ostrel never set it.
        EXPECT_FALSE(m->get_left_side()->get_backpanel_right()) << c.name;
        // Each case builds its run at the same place, so the design is emptied before the next
        // one.
        space->clear();
    }
}

TEST_F(Lines19mm, RemovingTheVardunBackPanelClearsBothSidesMarks)
{
    // The middle one of three modules is used, so both of its sides are shared with a neighbour
    // and not the ends of the run.
    auto* m = dynamic_cast<zel::walled_module*>(run_of<zel::interior_19mm>(3)->get_module(1));
    ASSERT_NE(m, nullptr);
    auto* panel = new zel::backpanel(nullptr);
    m->add_object(panel);
    m->set_back_panel(panel);
    ASSERT_TRUE(m->get_left_side()->get_backpanel_right());
    // The panel pointer is not used again after this call, since the module may have destroyed it.
    ASSERT_TRUE(m->delete_child(panel));
    EXPECT_FALSE(m->get_left_side()->get_backpanel_right());
    EXPECT_FALSE(m->get_right_side()->get_backpanel_left());
}

// ---- Corner resize ----

TEST_F(Lines19mm, TheCornerRodStaysWhileBothNewLegsAreAtLeast3050)
{
    struct leg_case
    {
        int left, right;
        bool kept;
    };
    for (const line_case& line : line_cases()) {
        // The limit is inclusive and holds for each leg by itself: 3050 and 3050 keep the rod,
        // while 3049 on one side removes it even with 6000 on the other.
        for (const leg_case c : {leg_case{3050, 3050, true}, leg_case{3049, 6000, false},
                                 leg_case{6000, 3049, false}}) {
            zel::corner_module* corner = add(line.corner());
            corner->set_size({12000, 27800, 12000});
            auto* rod = new zel::corner_rod(nullptr);
            corner->add_object(rod);
            // The id is kept because the pass may delete the rod. Looking the child up by id
            // afterwards avoids touching a dangling pointer.
            const std::string rod_id = rod->get_id();
            // The first two arguments are 6000 in all the cases, so the outcome depends on the
            // last two, the new legs.
            corner->prepare_resize_visitor(6000, 6000, c.left, c.right);
            EXPECT_EQ(corner->get_child_object(rod_id) != nullptr, c.kept)
                << line.name << " " << c.left << " " << c.right;
            space->clear();
        }
    }
}

TEST_F(Lines19mm, ACornerBackPanelIs20NarrowerAndShallowerAfterAResize)
{
    for (const line_case& line : line_cases()) {
        zel::corner_module* corner = add(line.corner());
        corner->set_size({10000, 27800, 10000});
        auto* panel = new zel::corner_backpanel(nullptr);
        corner->add_object(panel);
        // Width and depth each lose 20: 12000 gives 11980 and 4520 gives 4500. The resize is
        // unequal, so a swap of width and depth would be seen. The expected height is read from
        // the panel and so is not tested.
        corner->set_size({12000, 27800, 4520});
        EXPECT_EQ(panel->get_size(), vector3<int>(11980, panel->get_height(), 4500)) << line.name;
        space->clear();
    }
}

// The corner module's pass deletes a rod and a corner shelf in one walk:
// both go, and every other child is still visited.
TEST_F(Lines19mm, OneResizePassRemovesARodAndACornerShelfTogether)
{
    zel::corner_module* corner = add(new zel::interior_19mm_corner_module(nullptr));
    corner->set_size({12000, 27800, 12000});
    auto* rod = new zel::corner_rod(nullptr);
    corner->add_object(rod);
    auto* shelf = new zel::corner_shelf(nullptr);
    corner->add_object(shelf);
    // At 26000 the shelf lies inside the present height of 27800 but above the 20000 the corner is
    // cut down to below.
    shelf->set_position({0, 26000, 0});
    // The ids before the panel comes: its refit may take the shelf already.
    const std::string rod_id = rod->get_id();
    const std::string shelf_id = shelf->get_id();
    auto* panel = new zel::corner_backpanel(nullptr);
    corner->add_object(panel);
    corner->set_size({12000, 20000, 12000});
    // New legs of 3000 are under the limit of 3050, so the rod has to go in this pass.
    corner->prepare_resize_visitor(6000, 6000, 3000, 3000);
    EXPECT_EQ(corner->get_child_object(rod_id), nullptr);
    EXPECT_EQ(corner->get_child_object(shelf_id), nullptr);
    EXPECT_EQ(panel->get_width(), 11980) << "the panel after them was still refitted";

    // A rod deleted in the middle of a pass: the panel after it in child
    // order is still visited and refitted.
    rod = new zel::corner_rod(nullptr);
    corner->add_object(rod);
    auto* later_panel = new zel::corner_backpanel(nullptr);
    corner->add_object(later_panel);
    // The panel is given a wrong size on purpose. Only a refit can then bring it to 12000 less 20,
    // which is 11980.
    later_panel->set_size({5000, later_panel->get_height(), 5000});
    // The panel must come after the rod in child order, or the case of a deletion earlier in the
    // same walk would not be covered.
    ASSERT_EQ(corner->get_child_objects().back(), later_panel);
    const std::string again_rod = rod->get_id();
    corner->prepare_resize_visitor(6000, 6000, 3000, 3000);
    EXPECT_EQ(corner->get_child_object(again_rod), nullptr);
    EXPECT_EQ(later_panel->get_width(), 11980);
    EXPECT_EQ(later_panel->get_depth(), 11980);
}

// The Dalent corner's resize turns a Dalent door as the framework turns
// any turning door when the corner type changed.
TEST_F(Lines19mm, TheDalentCornerResizeTurnsItsDalentDoorOnATypeChange)
{
    // A corner whose opening takes the door either way.
    zel::corner_module* corner = add(new zel::corner_module_dalent_18mm(nullptr));
    corner->set_size({10000, 27800, 10000});
    auto* d = new dalent_door(nullptr);
    ASSERT_TRUE(corner->add_object(d));
    d->set_reference_size({5000, 20000, 180});
    // A known starting angle, so that the turn to 90 below can be put down to the resize pass.
    d->set_rotation(0.0);
    corner->set_flag("FLAG_CORNER_MODULE_TYPE_CHANGED");
    corner->prepare_resize_visitor(6000, 6000, 6000, 6000);
    // Rounded to whole degrees, since the rotation is a floating-point value and need not be
    // exactly 90.
    EXPECT_EQ(std::lround(d->get_rotation()), 90);
    // The flag is not set again in between, and the second pass turns the door back from 90 to 0.
    // The pass toggles the door and does not turn it to a fixed angle, so running it twice undoes
    // the change.
    corner->prepare_resize_visitor(6000, 6000, 6000, 6000);
    EXPECT_EQ(std::lround(d->get_rotation()), 0);
}

TEST_F(Lines19mm, EachLineServesItsResizeFromItsOwnVisitor)
{
    zel::interior_19mm_corner_module vardun(nullptr);
    zel::corner_module_dalent_18mm dalent(nullptr);
    zel::Ostrel_corner_module ostrel(nullptr);
    EXPECT_NE(dynamic_cast<zel::interior_19mm_corner_resize_visitor*>(vardun.get_resize_visitor()), nullptr);
    EXPECT_NE(dynamic_cast<zel::corner_module_dalent_18mm_resize_visitor*>(dalent.get_resize_visitor()), nullptr);
    EXPECT_NE(dynamic_cast<zel::Ostrel_corner_resize_visitor*>(ostrel.get_resize_visitor()), nullptr);
    // The visitor must point back at the corner module that served it, because that is the module
    // whose children it works on.
    EXPECT_EQ(vardun.get_resize_visitor()->get_module(), &vardun);
    EXPECT_EQ(vardun.get_corner_side_width(), 190);
    EXPECT_EQ(dalent.get_corner_side_width(), 180);
    EXPECT_FALSE(dalent.allows_corner_shelf());
    EXPECT_TRUE(ostrel.allows_corner_shelf());
}

// ---- Corner joins ----

TEST_F(Lines19mm, TwoOstrelRunsAtARightAngleGetOneOstrelCorner)
{
    auto [a, b] = corner_pair<zel::Ostrel_interior, zel::Ostrel_interior>();
    // A change reported by one run is enough: the second run gets the same corner as its left one
    // without being called.
    a->on_modules_changed();
    auto* corner = dynamic_cast<zel::Ostrel_corner_module*>(a->get_right_corner());
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(b->get_left_corner(), corner);
    EXPECT_EQ(corner_modules_in_design(), 1u);
}

TEST_F(Lines19mm, RunsOfTwoLinesAreNotJoined)
{
    auto [a, b] = corner_pair<zel::Ostrel_interior, zel::interior_19mm>();
    a->on_modules_changed();
    // Both runs are asked, since a join can start from either end of the pair and has to be
    // refused both ways.
    b->on_modules_changed();
    EXPECT_EQ(a->get_right_corner(), nullptr);
    EXPECT_EQ(b->get_left_corner(), nullptr);
    // Null corners on the runs alone would not rule out a corner module made and then left lying
    // in the design.
    EXPECT_EQ(corner_modules_in_design(), 0u);
}

// Every later change of either run of a joined pair runs the join again.
TEST_F(Lines19mm, AJoinedPairJoinedAgainKeepsItsOneCornerModule)
{
    auto [a, b] = corner_pair<zel::interior_19mm, zel::interior_19mm>(5);
    a->on_modules_changed();
    zel::corner_module* corner = a->get_right_corner();
    ASSERT_NE(corner, nullptr);
    a->on_modules_changed();
    b->on_modules_changed();
    EXPECT_EQ(corner_modules_in_design(), 1u);
    // The same object is expected, not just one of the same type: a repeated join must keep the
    // corner and whatever it holds.
    EXPECT_EQ(a->get_right_corner(), corner);
    EXPECT_EQ(b->get_left_corner(), corner);
}

// A run moved away takes the corner module with it, so the pair no longer
// meets there: the next join of either run takes that corner out, and the
// pair put together again gets exactly one corner.
TEST_F(Lines19mm, ACornerWhoseRunsWereMovedApartGoesAtTheNextJoin)
{
    // Either run of the pair can be the one dragged away, and the corner has to disappear in both
    // cases.
    for (const bool move_first : {true, false}) {
        auto [a, b] = corner_pair<zel::Ostrel_interior, zel::Ostrel_interior>(5);
        a->on_modules_changed();
        zel::corner_module* corner = a->get_right_corner();
        ASSERT_NE(corner, nullptr) << move_first;
        // Taken while the corner is alive: after the deletion further down the pointer is no
        // longer valid, and the design is asked by id instead.
        const std::string corner_id = corner->get_id();
        zel::walled_interior* moved = move_first ? a : b;
        moved->set_position(moved->get_position() + vector3<int>(0, 0, 30000));
        ASSERT_EQ(space->find_object(corner_id), corner) << "the corner moved with the run";
        moved->on_modules_changed();
        // A removal may be no more than a mark until this call, so the design is searched
        // afterwards.
        space->delete_marked_objects();
        EXPECT_EQ(space->find_object(corner_id), nullptr) << move_first;
        EXPECT_EQ(corner_modules_in_design(), 0u) << move_first;
        EXPECT_EQ(a->get_right_corner(), nullptr) << move_first;
        EXPECT_EQ(b->get_left_corner(), nullptr) << move_first;
        // The end modules were linked to the corner as their neighbour. A link left behind would
        // point at a deleted object.
        EXPECT_EQ(a->get_modules().back()->get_right_module(), nullptr) << move_first;
        EXPECT_EQ(b->get_modules().front()->get_left_module(), nullptr) << move_first;

        // Placed at the first run's right end again.
        b->set_position(a->local_to_world(vector3<int>(a->get_width(), 0, 0)));
        b->on_modules_changed();
        space->delete_marked_objects();
        EXPECT_EQ(corner_modules_in_design(), 1u) << move_first;
        ASSERT_NE(a->get_right_corner(), nullptr) << move_first;
        EXPECT_EQ(a->get_right_corner(), b->get_left_corner()) << move_first;
        space->clear();
    }
}

// The second run put back with its origin at the first run's right end, as
// the placing snaps it there, meets the first at a right angle again: the
// pair keeps the corner module it has.
TEST_F(Lines19mm, AJoinedPairPlacedAgainAtItsCornerKeepsItsOneCornerModule)
{
    auto [a, b] = corner_pair<zel::Ostrel_interior, zel::Ostrel_interior>(5);
    a->on_modules_changed();
    zel::corner_module* corner = a->get_right_corner();
    ASSERT_NE(corner, nullptr);
    b->set_position(a->local_to_world(vector3<int>(a->get_width(), 0, 0)));
    zel::walled_interior* first = nullptr;
    zel::walled_interior* second = nullptr;
    // The pair has to be recognised as meeting before the joins below run. Otherwise the corner
    // kept at the end would not prove what the test is about.
    ASSERT_TRUE(zel::walled_interior::find_corner_pair(a, b, first, second)) << "the pair meets again";
    b->on_modules_changed();
    a->on_modules_changed();
    space->delete_marked_objects();
    EXPECT_EQ(corner_modules_in_design(), 1u);
    EXPECT_EQ(a->get_right_corner(), corner);
    EXPECT_EQ(b->get_left_corner(), corner);
}

TEST_F(Lines19mm, TheDalentCornerTypeFollowsWhichRunOfThePairIsPlaced)
{
    // One run per round reports a change: the first gives corner type 0, the second gives type 1.
    // Both rounds must still end with one corner shared by the two runs.
    for (const bool placing_first : {true, false}) {
        auto [a, b] = corner_pair<zel::interior_dalent_18mm, zel::interior_dalent_18mm>();
        (placing_first ? a : b)->on_modules_changed();
        auto* corner = dynamic_cast<zel::corner_module_dalent_18mm*>(a->get_right_corner());
        ASSERT_NE(corner, nullptr) << placing_first;
        EXPECT_EQ(corner->get_corner_type(), placing_first ? 0 : 1);
        EXPECT_EQ(b->get_left_corner(), corner);
        space->clear();
    }
}

// ---- Reading and writing ----

class Lines19mmDesign : public Lines19mm
{
public:
    void SetUp() override
    {
        Lines19mm::SetUp();
        // Reading a design creates its objects by type id through this factory, so the classes are
        // registered before a test reads. TearDown undoes the two steps in reverse order.
        register_all_classes(zel::get_object_factory());
    }
    void TearDown() override
    {
        unregister_all_classes();
        Lines19mm::TearDown();
    }
};

TEST_F(Lines19mmDesign, EveryTypeIdCreatesItsClass)
{
    struct id_case
    {
        const char* id;
        // The id the created object reports. It differs from the requested one for the three older
        // ids: qrv_interior_18mm creates an object that answers qrv_interior_dalent_18mm.
        const char* answers;
    };
    const id_case cases[] = {
        {zel::qrv_interior_19mm, zel::qrv_interior_19mm},
        {zel::qrv_interior_19mm_module, zel::qrv_interior_19mm_module},
        {zel::qrv_interior_19mm_corner_module, zel::qrv_interior_19mm_corner_module},
        {zel::qrv_interior_dalent_18mm, zel::qrv_interior_dalent_18mm},
        {zel::qrv_module_dalent_18mm, zel::qrv_module_dalent_18mm},
        {zel::qrv_corner_module_dalent_18mm, zel::qrv_corner_module_dalent_18mm},
        {zel::qrv_interior_18mm, zel::qrv_interior_dalent_18mm},
        {zel::qrv_module_18mm, zel::qrv_module_dalent_18mm},
        {zel::qrv_corner_module_18mm, zel::qrv_corner_module_dalent_18mm},
        {zel::qrv_ostrel_interior, zel::qrv_ostrel_interior},
        {zel::qrv_ostrel_module, zel::qrv_ostrel_module},
        {zel::qrv_ostrel_corner_module, zel::qrv_ostrel_corner_module},
    };
    for (const id_case& c : cases) {
        std::unique_ptr<object> o(zel::create_object(c.id));
        ASSERT_NE(o, nullptr) << c.id;
        EXPECT_EQ(o->class_id(), c.answers) << c.id;
    }
}

// Replaces every occurrence of from by to.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so the loop ends even when to contains from.
    // The text from must not be empty, as an empty text is found at every position and the loop
    // would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

TEST_F(Lines19mmDesign, ADalentRunSavedUnderTheOlderIdsIsWrittenBackUnderTheNewOnes)
{
    // Long enough runs to keep modules beside the corner's legs.
    auto [a, b] = corner_pair<zel::interior_dalent_18mm, zel::interior_dalent_18mm>(5);
    // The join puts a corner module into the saved text, so all three kinds of id are present to
    // be renamed.
    a->on_modules_changed();
    ASSERT_NE(a->get_right_corner(), nullptr);
    const std::string current = text_of(*space);
    ASSERT_NE(current.find(zel::qrv_module_dalent_18mm), std::string::npos);
    std::string older = current;
    // The order of the three pairs does not matter: qrv_module_dalent_18mm is not part of
    // qrv_corner_module_dalent_18mm, because the prefix qrv_ is followed by corner there.
    for (auto [now, before] : {std::pair<std::string, std::string>{"qrv_interior_dalent_18mm", "qrv_interior_18mm"},
                               {"qrv_module_dalent_18mm", "qrv_module_18mm"},
                               {"qrv_corner_module_dalent_18mm", "qrv_corner_module_18mm"}}) {
        older = replaced(older, now, before);
    }
    ASSERT_EQ(older.find("dalent_18mm"), std::string::npos) << "the fixture names only the older ids";
    std::unique_ptr<zel::object_space> loaded = read_text(older);
    auto* run = dynamic_cast<zel::interior_dalent_18mm*>(loaded->find_object(a->get_id()));
    ASSERT_NE(run, nullptr);
    EXPECT_NE(dynamic_cast<zel::corner_module_dalent_18mm*>(run->get_right_corner()), nullptr);
    // Both sides have been read once and written again. Comparing with current directly could fail
    // for reasons unrelated to the ids, since reading itself can change what is saved next.
    EXPECT_EQ(text_of(*loaded), text_of(*read_text(current))) << "written back under the current ids";
}

TEST_F(Lines19mmDesign, RunsOfTheThreeLinesLoadAndSaveEqual)
{
    auto [vardun_a, vardun_b] = corner_pair<zel::interior_19mm, zel::interior_19mm>();
    vardun_a->on_modules_changed();
    auto* dalent = run_of<zel::interior_dalent_18mm>(3);
    // The single runs are set 30000 and 60000 away in depth, so that they neither overlap the
    // Vardun pair nor meet each other at a corner.
    dalent->set_position({0, 0, 30000});
    auto* ostrel = run_of<zel::Ostrel_interior>(1);
    ostrel->set_position({0, 0, 60000});
    const std::string saved = text_of(*space);
    std::unique_ptr<zel::object_space> loaded = read_text(saved);
    // Reading marks parts for the layout after loading: the second save is the stable one.
    const std::string resaved = text_of(*loaded);
    EXPECT_EQ(text_of(*read_text(resaved)), resaved);
    auto* copy = dynamic_cast<zel::interior_19mm*>(loaded->find_object(vardun_a->get_id()));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(dynamic_cast<zel::interior_19mm_corner_module*>(copy->get_right_corner()), nullptr);
    // The policy is compared by pointer with the registered one, so the loaded run must have found
    // it again and not made its own.
    EXPECT_EQ(copy->get_interior_info(), find_interior_info("qrvvardun19"));
    auto* ostrel_copy = dynamic_cast<zel::Ostrel_interior*>(loaded->find_object(ostrel->get_id()));
    ASSERT_NE(ostrel_copy, nullptr);
    EXPECT_EQ(ostrel_copy->get_interior_info(), find_interior_info("ostrel"));
}

TEST_F(Lines19mmDesign, ARunOfAnUnknownLineIsLoggedAndKeepsItsLinesPolicy)
{
    auto* run = run_of<zel::Ostrel_interior>(2);
    // The angle brackets limit the change to a value that is exactly ostrel. Longer names that
    // contain the word, such as the type ids, stay as they are and still create the Ostrel
    // classes.
    const std::string text = replaced(text_of(*space), ">ostrel<", ">nowhere<");
    // Guards against a save format in which nothing matched, where the test would read an ordinary
    // design.
    ASSERT_NE(text.find(">nowhere<"), std::string::npos);
    // The capture has to exist before the text is read, because the message is written during the
    // reading.
    zeltest::log_capture log;
    std::unique_ptr<zel::object_space> loaded = read_text(text);
    auto* copy = dynamic_cast<zel::Ostrel_interior*>(loaded->find_object(run->get_id()));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.contains("nowhere"));
    EXPECT_TRUE(log.contains(run->get_id())) << "the log names the run\n" << log.text();
    EXPECT_EQ(copy->get_interior_info(), find_interior_info("ostrel"));
    // The modules must survive the unknown name too, and each one is checked below for the Ostrel
    // policy, not just the run.
    ASSERT_EQ(copy->get_module_count(), 2);
    for (zel::module* m : copy->get_modules()) {
        EXPECT_EQ(m->get_interior_info(), find_interior_info("ostrel"));
    }
}

} // namespace
