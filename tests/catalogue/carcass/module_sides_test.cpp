// The module sides of a run (the sides the run makes for itself), its back
// panels and the internal and distancing sides of a module: the sides' links
// and back-panel fittings, their checks, their order texts and features; the
// panels' flags on the sides and their glass edges; the internal side's
// compartment snapping and the distancing side's push.
#include "carcass_run_fixture.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"

#include "catalogue/base/qtx_feature.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/article/repositories.h"
#include "modelbase/article/subcode.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "../model/model_stubs.h"
#include "support/log_capture.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace catalogue_module_sides_test {

using carcass_run_support::CarcassScenario;
using carcass_run_support::run_interior;
using zel::module_side;
using zel::object;

// The tests start from a run of three modules with the four sides it made for itself and a back
// panel in each module. The panels have already set flags on the sides, so a test that needs plain
// sides clears the flags first.
class ModuleSides : public CarcassScenario
{
public:
    void SetUp() override
    {
        // The base fixture comes first: the lines below already work with its texts, line and
        // filed.
        CarcassScenario::SetUp();
        // The run's modules make their back panels with their filling.
        zel::get_object_factory()["qrv_backpanel"] = [this] { return new zel::backpanel(&texts); };
        filed.push_back("qrv_backpanel");
        // The line is set up before the run is placed. Tests that want the standard filling switch
        // it on, take this run away and place a new one.
        line.standard_filling = false;
        // Each key gets itself in brackets as its text, in all six strings of the entry. An
        // expected "[ODN_MODULE_SIDE]" therefore proves which key was looked up, whichever of the
        // strings was read.
        for (const char* key : {"ODN_MODULE_SIDE", "PRN_BACKPANEL_PROFILE", "PRN_SIDE_GROOVED", "UICM_EDGE_BANDING",
                                "UICM_EDGE_BANDING_ALU", "UIGEN_LEFT", "UIGEN_RIGHT", "UIGEN_BOTH", "ODN_BACKPANEL",
                                "ODN_MODULE_SIDE_UNDER_SHELF", "ODN_DISTANCING_SIDE"}) {
            const std::string shown = std::string("[") + key + "]";
            texts.add_dict_entry(new zel::dict_entry(key, shown, shown, shown, shown, shown, shown));
        }
        run = place_run(true);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the run
        // and its sides 0 to 3 without checking again.
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->get_sides().size(), 4u);
    }
    void TearDown() override
    {
        // The master code repository is global. A code left in it would give the next test a
        // fitting id where it expects an empty one.
        zel::article::get_master_code_repos().erase("qrv_fake_backpanel_profile");
        zel::article::get_master_code_repos().erase("qrv_fake_backpanel_side_groove");
        CarcassScenario::TearDown();
    }
    // Files the code under the name and replaces an entry that is already there. The refcount_ptr
    // in the repository holds the new object, so nobody deletes it by hand and erasing the entry
    // lets it go.
    static void add_master_code(const char* name, const char* code)
    {
        auto* atomic = new zel::article::subcode_type_atomic();
        atomic->set_code_string(code);
        zel::article::get_master_code_repos()[name] = refcount_ptr<zel::article::subcode>(atomic);
    }
    // Sides and modules are counted from the left: side i stands left of module i and right of
    // module i - 1. With three modules i runs from 0 to 3, and the index is not checked.
    module_side* side(std::size_t i) const { return run->get_sides()[i]; }
    // The cast gives null for a module that is not walled. The tests mostly use the result
    // directly, so i has to name one of the run's own modules, 0 to 2.
    zel::walled_module* module_at(std::size_t i) const
    {
        return dynamic_cast<zel::walled_module*>(run->get_modules()[i]);
    }
    // Takes back the flags that the panels set on the sides. The panels themselves stay in their
    // modules, so flags and panels no longer agree afterwards; a test sets the flags it needs by
    // hand.
    void clear_flags()
    {
        for (module_side* s : run->get_sides()) {
            s->set_backpanel_left(false);
            s->set_backpanel_right(false);
        }
    }

    // A module of the line 10000 wide standing alone, as the carcass parts'
    // own tests have it.
    carcass_test_support::carcass_module* lone_module()
    {
        auto* m = new carcass_test_support::carcass_module(&texts);
        m->set_interior_info(&line);
        m->set_size({10000, 20000, 4740});
        // The internal width equals the full width because no module side stands beside this
        // module to take anything from it.
        m->set_internal_width(10000);
        space->add_object(m);
        return m;
    }

    // The run stands in the space as well. A test that replaces it first takes it out of the
    // space, then deletes it and sets this pointer anew, since side() and module_at() go through
    // it.
    run_interior* run = nullptr;
};

// ---- Links and fittings ----

TEST_F(ModuleSides, TheRunLinksEachSideToTheModulesBesideIt)
{
    // The outer faces of the two end sides have no module, so these links are null and callers
    // must check them.
    EXPECT_EQ(side(0)->get_left_module(), nullptr);
    EXPECT_EQ(side(0)->get_right_module(), module_at(0));
    EXPECT_EQ(side(1)->get_left_module(), module_at(0));
    EXPECT_EQ(side(1)->get_right_module(), module_at(1));
    EXPECT_EQ(side(3)->get_right_module(), nullptr);
    EXPECT_EQ(side(1)->get_width(), 190) << "the line's board thickness";
    EXPECT_EQ(module_at(1)->get_left_side(), side(1));
    EXPECT_EQ(module_at(1)->get_right_side(), side(2));
    std::unique_ptr<object> copy(side(1)->clone());
    auto* copied = dynamic_cast<module_side*>(copy.get());
    ASSERT_NE(copied, nullptr);
    // The links are kept as module ids, and an empty id means no link. Without this the copy would
    // still name the modules of the side it was taken from.
    EXPECT_EQ(copied->get_left_module_id(), "") << "a copy is linked to no module";
    EXPECT_EQ(copied->get_right_module_id(), "");
}

// Without a flag there is no fitting. With one, an end side whose own end of the run is grooved
// takes the groove, and any other side takes a profile. So side 3 with the right groove set is
// grooved, while with the left groove alone it carries a profile. In no case do groove and profile
// come together.
TEST_F(ModuleSides, TheFittingFollowsTheFlagsTheGrooveAndTheNeighbours)
{
    struct fitting_case
    {
        const char* name;
        std::size_t side;
        // The groove flags belong to the two ends of the run, not to this side. The last field
        // tells whether master codes are filed, without which the fitting keeps its text but has
        // an empty id.
        bool left_flag, right_flag, groove_left, groove_right, codes;
        bool grooved, profile;
        // The fitting text is the bare dictionary key, not yet looked up; the display name is
        // where it turns up in brackets.
        const char* text;
        const char* id;
    };
    const fitting_case cases[] = {
        {"no flag, no fitting", 1, false, false, true, true, true, false, false, "", ""},
        {"no flag at a grooved end", 0, false, false, true, false, true, false, false, "", ""},
        {"a panel beside a middle side: profile", 1, true, true, true, true, true, false, true,
         "PRN_BACKPANEL_PROFILE", "PROFILE"},
        {"a panel at the grooved left end", 0, false, true, true, false, true, true, false,
         "PRN_BACKPANEL_SIDE_GROOVE", "GROOVE"},
        {"a panel at an ungrooved left end", 0, false, true, false, true, true, false, true,
         "PRN_BACKPANEL_PROFILE", "PROFILE"},
        {"a panel at the grooved right end", 3, true, false, false, true, true, true, false,
         "PRN_BACKPANEL_SIDE_GROOVE", "GROOVE"},
        {"the left groove does not reach the right end", 3, true, false, true, false, true, false, true,
         "PRN_BACKPANEL_PROFILE", "PROFILE"},
        {"no master code: the text without an id", 1, true, false, false, false, false, false, true,
         "PRN_BACKPANEL_PROFILE", ""},
        {"no master code for the groove", 0, false, true, true, false, false, true, false,
         "PRN_BACKPANEL_SIDE_GROOVE", ""},
    };
    for (const fitting_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both codes go before each case, as the case before may have filed them and the cases
        // without codes rely on finding none.
        zel::article::get_master_code_repos().erase("qrv_fake_backpanel_profile");
        zel::article::get_master_code_repos().erase("qrv_fake_backpanel_side_groove");
        if (c.codes) {
            add_master_code("qrv_fake_backpanel_profile", "PROFILE");
            add_master_code("qrv_fake_backpanel_side_groove", "GROOVE");
        }
        // This clears the flags of the panels and of the case before, on all four sides; after it
        // only the flags of the case count.
        clear_flags();
        module_side* s = side(c.side);
        s->set_backpanel_left(c.left_flag);
        s->set_backpanel_right(c.right_flag);
        // Index 0 is the left end of the run and 1 the right end. Both are set in each case, so no
        // groove is carried over from the one before.
        run->set_grooved_side(0, c.groove_left);
        run->set_grooved_side(1, c.groove_right);
        EXPECT_EQ(s->is_grooved(), c.grooved);
        EXPECT_EQ(s->carries_backpanel_profile(), c.profile);
        EXPECT_EQ(s->get_backpanel_fitting_text(), c.text);
        EXPECT_EQ(s->get_backpanel_fitting_id(), c.id);
        // PVC on the back edge only where no profile stands behind it.
        EXPECT_EQ(s->get_edge_band(zel::edge_band::side_back).is_type_allowed(zel::edge_band::type_pvc), !c.profile);
    }
}

TEST_F(ModuleSides, AProfileBehindTheSideTakesThePvcOffItsBackEdge)
{
    clear_flags();
    module_side* s = side(1);
    // Without a profile the back edge takes PVC. The band has to be there first, or its removal
    // below would prove nothing.
    ASSERT_TRUE(s->set_edge_band_type(zel::edge_band::side_back, zel::edge_band::type_pvc));
    s->set_backpanel_left(true);
    // The band already on the edge is brought into line in this call, so its type is read after
    // it. From then on set_edge_band_type refuses PVC for the back edge by itself.
    s->calc_env_dependencies();
    EXPECT_EQ(s->get_edge_band_type(zel::edge_band::side_back), zel::edge_band::type_none);
    EXPECT_FALSE(s->set_edge_band_type(zel::edge_band::side_back, zel::edge_band::type_pvc));
    // The slope flag has the same effect on the top band as the profile has on the back one, but
    // it can be undone: with the flag removed, PVC is accepted again.
    s->set_flag(zel::FLAG_SIDE_SLOPED);
    EXPECT_FALSE(s->set_edge_band_type(zel::edge_band::side_top, zel::edge_band::type_pvc)) << "sloped: no top band";
    s->remove_flag(zel::FLAG_SIDE_SLOPED);
    EXPECT_TRUE(s->set_edge_band_type(zel::edge_band::side_top, zel::edge_band::type_pvc));
    // An unknown band number gives -1, which differs from type_none for a known edge without a
    // band.
    EXPECT_EQ(s->get_edge_band_type(999), -1);
}

// ---- Back panels ----

TEST_F(ModuleSides, APanelFlagsItsModulesSidesAndTakesTheFlagsAlongWhenItGoes)
{
    // The code is filed so that the fitting id shows whether a profile would be ordered; without
    // it the id would be empty in any case.
    add_master_code("qrv_fake_backpanel_profile", "PROFILE");
    zel::walled_module* m = module_at(1);
    // The filling's panels: every side stands beside one.
    zel::backpanel_base* filled = m->get_back_panel();
    ASSERT_NE(filled, nullptr);
    EXPECT_TRUE(side(1)->get_backpanel_left() && side(1)->get_backpanel_right());
    EXPECT_TRUE(side(0)->get_backpanel_right());
    EXPECT_EQ(side(1)->get_backpanel_fitting_id(), "PROFILE");

    // Deleting the panel clears the two flags that face its module: the right one of side 1 and
    // the left one of side 2. The flags facing the neighbouring modules stay.
    m->delete_child(filled);
    EXPECT_EQ(m->get_back_panel(), nullptr);
    EXPECT_FALSE(side(1)->get_backpanel_right());
    EXPECT_FALSE(side(2)->get_backpanel_left());
    EXPECT_TRUE(side(1)->get_backpanel_left()) << "the module on its left keeps its panel";
    // These two flags belong to the panel of module 0. They are cleared by hand, so that side 2
    // alone still has a panel beside it, the one of module 2.
    side(0)->set_backpanel_right(false);
    side(1)->set_backpanel_left(false);
    EXPECT_EQ(side(2)->get_backpanel_fitting_id(), "PROFILE") << "the right module's panel";
    // With the last flag gone the id becomes empty, although a panel still stands in module 2: the
    // fitting goes by the flags, not by the panels.
    side(2)->set_backpanel_right(false);
    EXPECT_EQ(side(2)->get_backpanel_fitting_id(), "") << "no profile is ordered for a panel that went";
    EXPECT_FALSE(side(2)->carries_backpanel_profile());

    auto* panel = new zel::backpanel(&texts);
    panel->set_interior_info(&line);
    ASSERT_TRUE(m->add_child_object(panel));
    // The panel stands behind the module's back plane, from z -80 to 0.
    panel->place({0, 0, -80}, {6000, 22000, 80});
    EXPECT_EQ(m->get_back_panel(), panel);
    EXPECT_TRUE(side(1)->get_backpanel_right());
    EXPECT_TRUE(side(2)->get_backpanel_left());

    vector3<int> at{3000, 5000, 0};
    zel::backpanel second(&texts);
    second.set_interior_info(&line);
    EXPECT_FALSE(second.adapt_placing_position(&second, at, m)) << "the module has its panel";
    // The position is both input and output, so it is set again after the refused call, which may
    // have changed it.
    at = {3000, 5000, 0};
    EXPECT_TRUE(panel->adapt_placing_position(panel, at, m)) << "the panel itself is no second one";

    // Taken out of the module (as a move does), the panel takes its flags along.
    ASSERT_TRUE(m->remove_child_object(panel));
    EXPECT_FALSE(side(1)->get_backpanel_right());
    EXPECT_FALSE(side(2)->get_backpanel_left());
    // remove_child_object takes the panel out without deleting it, so it belongs to the test
    // again.
    delete panel;
}

TEST_F(ModuleSides, OnlyABackWallGlassPanelHasPolishedEdges)
{
    // What makes a panel back wall glass is its colour being in the group that the line names.
    // Lacquer is put in here and oak is not.
    refcount_ptr<zel::color_group> glass(new zel::color_group("BACKWALL_GLASS"));
    glass->add_color(colors["LACQUER"], 10);
    zel::get_color_group_repos()["BACKWALL_GLASS"] = glass;
    line.backwall_glass_group = "BACKWALL_GLASS";
    zel::backpanel panel(&texts);
    panel.set_interior_info(&line);
    panel.set_size({5000, 23490, 80});
    panel.set_color(colors["OAK"]);
    // The refusal leaves no edges behind: the length stays 0.
    EXPECT_FALSE(panel.set_poli_edges(true));
    EXPECT_EQ(panel.get_poli_edge_length(), 0);
    panel.set_color(colors["LACQUER"]);
    EXPECT_TRUE(panel.set_poli_edges(true));
    // The length is the whole way round the panel: 2 x (5000 + 23490) = 56980. The thickness of 80
    // does not count.
    EXPECT_EQ(panel.get_poli_edge_length(), 56980);
    // The group repository is global, so the entry is removed before the next test looks for the
    // same key.
    zel::get_color_group_repos().erase("BACKWALL_GLASS");
}

// ---- Checks ----

TEST_F(ModuleSides, NeighboursThatMeetTheSideRaiseNoBitAtAnyTurnOfTheRun)
{
    // Positions are whole units. At 33 degrees the edges of sides and modules fall between them,
    // so the check must bear the rounding without reporting a gap.
    for (const double turn : {0.0, 90.0, 33.0}) {
        SCOPED_TRACE(turn);
        run->set_rotation(turn);
        for (module_side* s : run->get_sides()) {
            s->calc_env_dependencies();
            // Bit 4 is looked at by itself, as the error state may hold other bits that do not
            // concern the neighbours.
            EXPECT_EQ(s->get_error_state() & 4, 0) << s->get_id();
        }
    }
    // The run is turned back first, so that 10 more in x shifts the module along the run and into
    // side 2.
    run->set_rotation(0.0);
    zel::walled_module* m = module_at(1);
    const vector3<int> p = m->get_position();
    m->set_position({p.x + 10, p.y, p.z});
    side(2)->calc_env_dependencies();
    EXPECT_EQ(side(2)->get_error_state() & 4, 4) << "the left module ends 1 mm inside the side";
    EXPECT_EQ(side(2)->get_error_msg_id(), zel::ERR_MODULE_NOT_CONNECTED);
}

// ---- Texts and features ----

TEST_F(ModuleSides, TheOrderTextsNameTheThicknessTheFittingAndTheNotch)
{
    clear_flags();
    module_side* s = side(1);
    // The number in the first key is the board thickness in millimetres: a width of 190 gives 19.
    EXPECT_EQ(s->get_display_name(), "[ODN_19_MM] [ODN_MODULE_SIDE]");
    s->set_backpanel_left(true);
    EXPECT_EQ(s->get_display_name(), "[ODN_19_MM] [ODN_MODULE_SIDE] ([PRN_BACKPANEL_PROFILE])");
    clear_flags();
    side(0)->set_backpanel_right(true);
    run->set_grooved_side(0, true);
    // For a grooved side the name uses a key of its own, PRN_SIDE_GROOVED, and not the fitting
    // text PRN_BACKPANEL_SIDE_GROOVE.
    EXPECT_EQ(side(0)->get_display_name(), "[ODN_19_MM] [ODN_MODULE_SIDE] ([PRN_SIDE_GROOVED])");
    for (const auto& [type, word] : std::vector<std::pair<unsigned, std::string>>{
             {0, " [UIGEN_LEFT]"}, {1, " [UIGEN_RIGHT]"}, {2, " [UIGEN_BOTH]"}, {7, " "}}) {
        // The setter does not check its value. Type 7 is taken, and the message then ends in the
        // blank before the word that is not there. Reading a file is stricter and rejects the same
        // 7.
        s->set_notch_type(type);
        const std::string msg = s->get_status_msg();
        // Both sizes are unsigned. A message shorter than the word would make the difference wrap
        // to a huge offset and substr would throw, so the length is checked first.
        ASSERT_GE(msg.size(), word.size());
        EXPECT_EQ(msg.substr(msg.size() - word.size()), word) << type;
        EXPECT_NE(msg.find("[UICM_NOTCHED]"), std::string::npos) << type;
    }
}

// The 20 features of a side as a list of "number|name|value|text" lines.
std::string feature_lines(const module_side& s)
{
    std::ostringstream out;
    for (const auto& f : s.get_qtx_features({})) {
        // The lines keep the order of the list, so comparing the text also checks the order, and a
        // feature moved to another place fails.
        out << f->number << "|" << f->description << "|" << f->value << "|" << f->value_description << "\n";
    }
    return out.str();
}

TEST_F(ModuleSides, TheFeaturesOfAGroovedEndSideAreThoseOfItsFile)
{
    // The expected lines hold for exactly this state: a panel beside the side, the left end
    // grooved and the colour oak. A change to any of the three calls for another file.
    ASSERT_TRUE(side(0)->get_backpanel_right()) << "the filling's panel";
    run->set_grooved_side(0, true);
    side(0)->set_color(colors["OAK"]);
    const std::filesystem::path path =
        std::filesystem::path(ZEL_TEST_FIXTURES_DIR) / "catalogue" / "module_side_features.txt";
    std::ifstream file(path);
    // A file that cannot be opened stops the test here and names its path, instead of showing up
    // as a difference from an empty text.
    ASSERT_TRUE(file) << path.string();
    std::stringstream expected;
    expected << file.rdbuf();
    // The comparison is exact, down to the line break after the last feature, so the file has to
    // end in one as well.
    EXPECT_EQ(feature_lines(*side(0)), expected.str()) << "compare with " << path.string();
}

TEST_F(ModuleSides, ASideWithoutALineListsShelfThickness0)
{
    // This side stands in no run and has no line, so the features have to do without both.
    module_side loose(&texts);
    const std::vector<refcount_ptr<zel::qtx_feature>> features = loose.get_qtx_features({});
    // The size is made sure of first, because the lines below read the entries 7 and 11 by index.
    ASSERT_EQ(features.size(), 20u);
    EXPECT_EQ(features[7]->number, 709);
    EXPECT_EQ(features[7]->value, 0);
    EXPECT_EQ(features[7]->value_description, "mm");
    EXPECT_EQ(features[11]->value, 100) << "no right module";
    EXPECT_EQ(features[11]->value_description, "None");
}

// ---- Internal and distancing sides ----

TEST_F(ModuleSides, AnInternalSideSnapsToTheCompartmentWidthsTheModuleAllows)
{
    // With 10000 inside, a side 190 thick and compartments of at least 3000, the side can stand at
    // 3000 or at 10000 - 190 - 3000 = 6810. The nearer one wins: 6000 is 810 from 6810 and 3000
    // from the other, 4000 is only 1000 from 3000.
    line.min_width = 3000;
    line.side_thickness = 190;
    module = lone_module();
    zel::module_internal_side side_proto(&texts);
    struct drop_case
    {
        int x, expected;
    };
    for (const drop_case& c : {drop_case{6000, 6810}, drop_case{4000, 3000}, drop_case{9000, 6810}}) {
        vector3<int> at{c.x, 5000, 0};
        ASSERT_TRUE(side_proto.adapt_placing_position(&side_proto, at, module)) << c.x;
        EXPECT_EQ(at.x, c.expected) << c.x;
        EXPECT_EQ(at.y, 0) << "on the module's floor";
    }
    // A standard width offers further places: 4000 leaves a compartment of that width on the left,
    // and 10000 - 190 - 4000 = 5810 one on the right. From 4500 the left one is nearer.
    line.standard_widths = {4000};
    vector3<int> at{4500, 5000, 0};
    ASSERT_TRUE(side_proto.adapt_placing_position(&side_proto, at, module));
    EXPECT_EQ(at.x, 4000) << "a standard width on the left";
    // Two compartments of the minimum width and the side between them need 3000 + 190 + 3000 =
    // 6190, one more than there is.
    module->set_internal_width(6189);
    EXPECT_FALSE(side_proto.adapt_placing_position(&side_proto, at, module)) << "two compartments do not fit";
}

// A drawer that stands where it is put.
using plain_drawer = model_stubs::drawer_stub<zel::drawer>;

TEST_F(ModuleSides, ADistancingSidePushesEachDrawerItMeetsAwayFromItself)
{
    // Drawers from 0 to 4000 and from 5000 to 9000; a spacer 190 wide at
    // 4500 meets neither, at 3900 the left one, at 3950 wide 1200 both.
    struct push_case
    {
        const char* name;
        int x, width;
        // What push_aside_drawers returns: false when a drawer it meets cannot go where it has to.
        bool placed;
        int left_x, right_x, upright_x;
    };
    // A drawer moves by the spacer's full width, not by the overlap: at 4900 the spacer covers 90
    // of the right drawer, yet the drawer goes from 5000 to 5190. The left drawer starts at 0 and
    // has no room to its left. In the case over both, the right drawer stays too, because the left
    // one cannot move.
    const push_case cases[] = {
        {"between them: nothing moves", 4500, 190, true, 0, 5000, 9000},
        {"over the left drawer's right half: it goes left, and cannot", 3900, 190, false, 0, 5000, 9000},
        {"over both: each goes its own way", 3950, 1200, false, 0, 5000, 9000},
        {"left of the right drawer's middle: it and the side at its right edge go right", 4900, 190, true, 0,
         5190, 9190},
    };
    for (const push_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new module, since a push leaves its parts in other places.
        module = lone_module();
        auto* left = child(module, new plain_drawer(&texts), {0, 0, 0}, {4000, 2000, 4000});
        auto* right = child(module, new plain_drawer(&texts), {5000, 0, 0}, {4000, 2000, 4000});
        // This side stands at the right drawer's edge, 5000 + 4000 = 9000, so it has to move along
        // when that drawer is pushed right, or the drawer would run into it.
        auto* upright = child(module, new zel::module_internal_side(&texts), {9000, 0, 0}, {190, 2000, 4000});
        auto* spacer = child(module, new zel::distancing_side(&texts), {c.x, 0, 0}, {c.width, 2000, 4000});
        EXPECT_EQ(spacer->push_aside_drawers(spacer->get_position(), spacer->get_size()), c.placed);
        EXPECT_EQ(left->get_position().x, c.left_x);
        EXPECT_EQ(right->get_position().x, c.right_x);
        EXPECT_EQ(upright->get_position().x, c.upright_x);
    }
}

TEST_F(ModuleSides, DrawersOnBothSidesOfASpacerGoEachTheirOwnWay)
{
    // The middles of the drawers lie at 2500 and 5600, and the spacer starts at 3900, between
    // them. Each drawer moves by 300, which leaves 700 to 3700 and 4400 to 7400, both clear of the
    // spacer's 3900 to 4200.
    module = lone_module();
    auto* left = child(module, new plain_drawer(&texts), {1000, 0, 0}, {3000, 2000, 4000});
    auto* right = child(module, new plain_drawer(&texts), {4100, 0, 0}, {3000, 2000, 4000});
    auto* spacer = child(module, new zel::distancing_side(&texts), {3900, 0, 0}, {300, 2000, 4000});
    ASSERT_TRUE(spacer->push_aside_drawers(spacer->get_position(), spacer->get_size()));
    EXPECT_EQ(left->get_position().x, 700) << "the spacer starts right of its middle: left";
    EXPECT_EQ(right->get_position().x, 4400) << "left of its middle: right";
}

TEST_F(ModuleSides, ASlopedFirstSideOfAGroovedRunTurnsTheGrooveOffOnce)
{
    // The groove's profile moves the run's parts forward: dropping the groove
    // moves them back, the side too, while it lays its height.
    line.backpanel_profile_size = 300;
    // The groove needs a panel beside the side. Without the flag the side would not be grooved,
    // and there would be nothing for the slope to turn off.
    ASSERT_TRUE(side(0)->get_backpanel_right());
    run->set_grooved_side(0, true);
    ASSERT_TRUE(side(0)->is_grooved());
    module_at(0)->set_slope_variant(1);
    // The module's new slope is worked through the space first; the side then takes its height
    // from the result. The groove is dropped in the course of these two calls, and the height must
    // still come out right.
    space->calc_env_dependencies();
    side(0)->update_height();
    EXPECT_TRUE(side(0)->get_flag(zel::FLAG_SIDE_SLOPED));
    EXPECT_FALSE(run->is_grooved_side(0)) << "a sloped end side takes no groove";
    EXPECT_FALSE(side(0)->is_grooved());
    EXPECT_TRUE(side(0)->carries_backpanel_profile()) << "the panel is held by a profile instead";
    EXPECT_LT(side(0)->get_height(), module_at(0)->get_height()) << "cut under the slope";
    // A sloped side can have no top band, so the band goes together with the straight top.
    EXPECT_EQ(side(0)->get_edge_band_type(zel::edge_band::side_top), zel::edge_band::type_none);
    EXPECT_TRUE(side(0)->has_width_slope());
    // rfind with position 0 asks whether the text begins with this. The measures that follow are
    // left open.
    EXPECT_EQ(side(0)->get_shape_text().rfind("[GT_LEFTSLOPE]: ", 0), 0u) << side(0)->get_shape_text();
    EXPECT_EQ(side(1)->get_shape_text(), "") << "no slope cuts the next side";
    EXPECT_FALSE(side(1)->get_flag(zel::FLAG_SIDE_SLOPED)) << "the slope ends over the first module";
    EXPECT_EQ(side(0)->get_position().z, side(1)->get_position().z) << "the side moved with the run";
}

// ---- The run in its design ----

void replace_once(std::string& text, const std::string& from, const std::string& to)
{
    // The first match is replaced, so the caller hands over a text that begins at the record it
    // means. The assertion below ends this helper but not the calling test, which goes on with the
    // text unchanged.
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// A filled run of three modules with real sides and back panels: an internal
// side and a distancing side placed as the placing tool places them, the
// left module's back panel deleted; the design read back and saved again is
// the same text, and every side orders itself by the same text.
TEST_F(ModuleSides, AFilledRunWithItsSidesComesBackFromItsFileUnchanged)
{
    // The run leaves the space before it is deleted, or the space would keep a pointer to a
    // deleted object.
    space->remove_object(run);
    delete run;
    line.standard_filling = true;
    run = place_run(true);
    ASSERT_NE(run, nullptr);
    zel::walled_module* middle = module_at(1);
    zel::walled_module* right = module_at(2);
    const vector3<int> m0 = middle->get_position();

    zel::module_internal_side upright_proto(&texts);
    // The point is given in the room, hence the module's own position is added. The object
    // standing in the design is the one returned, not the prototype; its position counts from the
    // module.
    auto* upright = place_at(upright_proto, *middle, m0 + vector3<int>(3000, 3000, 3000));
    ASSERT_NE(upright, nullptr);
    EXPECT_EQ(upright->get_position().y, 0) << "on the module's floor";
    zel::distancing_side spacer_proto(&texts);
    auto* spacer = place_at(spacer_proto, *right, right->get_position() + vector3<int>(5500, 6000, 3000));
    ASSERT_NE(spacer, nullptr);
    // The spacer is 190 wide, so its right edge meets the module's right wall.
    EXPECT_EQ(spacer->get_position().x, right->get_width() - 190) << "against the nearer wall";

    zel::walled_module* first = module_at(0);
    ASSERT_NE(first->get_back_panel(), nullptr);
    first->delete_child(first->get_back_panel());
    EXPECT_FALSE(side(0)->get_backpanel_right());
    EXPECT_FALSE(side(1)->get_backpanel_left());
    EXPECT_TRUE(side(1)->get_backpanel_right());

    // Everything is worked out before saving and again after reading, so that two settled states
    // are compared. Otherwise a value not yet brought up to date could make the texts differ.
    space->calc_env_dependencies();
    std::vector<std::string> texts_before;
    for (const module_side* s : run->get_sides()) {
        texts_before.push_back(s->get_display_name() + " | " + s->get_status_msg());
    }
    const std::string text = text_of(*space);
    const std::unique_ptr<zel::object_space> back = read_text(text);
    back->calc_env_dependencies();
    // Comparing the saved texts covers all that is written to the file. The order texts of the
    // sides are compared separately below, as they are worked out and not read.
    EXPECT_EQ(text_of(*back), text);
    // The design read back consists of new objects, so the run is found by its id.
    auto* run_back = dynamic_cast<zel::walled_interior*>(back->find_object(run->get_id()));
    ASSERT_NE(run_back, nullptr);
    std::vector<std::string> texts_after;
    for (const module_side* s : run_back->get_sides()) {
        texts_after.push_back(s->get_display_name() + " | " + s->get_status_msg());
    }
    EXPECT_EQ(texts_after, texts_before);
    ASSERT_EQ(texts_after.size(), 4u);
    EXPECT_EQ(texts_after[0].substr(0, texts_after[0].find(" | ")), "[ODN_19_MM] [ODN_MODULE_SIDE]")
        << "the first module lost its panel";
    // Side 2 stands between the modules 1 and 2, which both kept their panels, so it still names
    // the profile.
    EXPECT_EQ(texts_after[2].substr(0, texts_after[2].find(" | ")),
              "[ODN_19_MM] [ODN_MODULE_SIDE] ([PRN_BACKPANEL_PROFILE])");
}

TEST_F(ModuleSides, ADamagedSideOrASecondPanelIsDroppedAndTheRestLoads)
{
    zel::walled_module* m = module_at(1);
    auto* extra = new zel::backpanel(&texts);
    // add_child_object takes a second panel, which adapt_placing_position would refuse. That is
    // how a design with two panels in one module is made here.
    ASSERT_TRUE(m->add_child_object(extra));
    ASSERT_NE(m->get_back_panel(), extra) << "the module keeps its first panel";
    const std::string extra_id = extra->get_id();
    std::string text = text_of(*space);
    // Side 1 names a module that is not in the design and side 2 the run; a
    // notch type and a band type out of range.
    const std::string s1 = "<mb_id>" + side(1)->get_id() + "</mb_id>";
    // The text is cut at the side's own id, so the first match after it belongs to this side and
    // not to one saved earlier.
    const std::size_t at1 = text.find(s1);
    ASSERT_NE(at1, std::string::npos);
    std::string tail = text.substr(at1);
    replace_once(tail, "<right_module>" + module_at(1)->get_id() + "</right_module>", "<right_module>nowhere</right_module>");
    replace_once(tail, "<notch_type>2</notch_type>", "<notch_type>7</notch_type>");
    replace_once(tail, "<edge_band_100>1</edge_band_100>", "<edge_band_100>5</edge_band_100>");
    const std::string s2 = "<mb_id>" + side(2)->get_id() + "</mb_id>";
    // The second cut is looked up after the changes to the first side, because those change the
    // length of the text and would shift an offset taken before. Side 2 has to be saved after side
    // 1, which the next line makes sure of.
    const std::size_t at2 = tail.find(s2);
    ASSERT_NE(at2, std::string::npos);
    std::string tail2 = tail.substr(at2);
    replace_once(tail2, "<left_module>" + module_at(1)->get_id() + "</left_module>", "<left_module>" + run->get_id() + "</left_module>");
    // Put together again from three pieces: all before side 1, side 1 with its changes up to side
    // 2, and the rest with the change to side 2.
    text = text.substr(0, at1) + tail.substr(0, at2) + tail2;

    // The capture has to exist before the design is read, since the messages looked for below are
    // written during reading.
    const zeltest::log_capture log;
    const std::unique_ptr<zel::object_space> back = read_text(text);
    auto* s1_back = dynamic_cast<module_side*>(back->find_object(side(1)->get_id()));
    auto* s2_back = dynamic_cast<module_side*>(back->find_object(side(2)->get_id()));
    ASSERT_NE(s1_back, nullptr);
    ASSERT_NE(s2_back, nullptr);
    // A link that leads to no walled module is emptied, and the side itself stays.
    EXPECT_EQ(s1_back->get_right_module_id(), "");
    EXPECT_TRUE(log.contains(1, "nowhere is not in the design")) << "the missing module is named";
    EXPECT_EQ(s2_back->get_left_module_id(), "");
    EXPECT_TRUE(log.contains(1, run->get_id() + " is no walled module"));
    // Values out of range are not taken over: notch type 7 reads as 2 and band type 5 as PVC. Each
    // is logged with the key it was found under.
    EXPECT_EQ(s1_back->get_notch_type(), 2u);
    EXPECT_TRUE(log.contains(1, "key notch_type"));
    EXPECT_EQ(s1_back->get_edge_band_type(zel::edge_band::side_front), zel::edge_band::type_pvc);
    EXPECT_TRUE(log.contains(1, "key edge_band_100"));
    EXPECT_TRUE(log.contains(1, "this second one is dropped"));
    // Reading merely marks the second panel; it is gone once this call has run.
    back->calc_env_dependencies();
    EXPECT_EQ(back->find_object(extra_id), nullptr) << "the second panel goes with the marked objects";
    EXPECT_NE(back->find_object(module_at(1)->get_id()), nullptr) << "the rest loads";
    EXPECT_NE(back->find_object(side(3)->get_id()), nullptr);
}

// ---- Back-panel height, side geometry, internal side top, extra text ----

// The cut that slope fitting leaves in a side's record, set directly.
void set_cut(module_side& s, int record, int height, int depth, double ratio)
{
    zel::slope_record r;
    r.height = height;
    r.depth = depth;
    r.ratio = ratio;
    // get_slope_fit hands out a const reference, so the cast is what lets the record be written. A
    // record with height, depth and ratio 0 counts as no cut.
    const_cast<zel::slope_fit&>(s.get_slope_fit()).set_record(record, r);
}

TEST_F(ModuleSides, APanelTakesItsHeightFromTheTallerSideAndItsCut)
{
    // Module 1 stands between the sides 1 and 2, whose heights and cuts decide the height of its
    // panel.
    zel::walled_module* m = module_at(1);
    const int mh = m->get_height();
    const int depth = side(2)->get_depth();
    struct height_case
    {
        const char* name;
        // The heights are set on the sides directly. Without a cut they have no influence: sides
        // 1000 and 2000 lower than the module still give the module's height.
        int left_h, right_h;
        int left_back, right_back;  // heights of the back cuts (record 5)
        int right_front, front_depth; // the front cut of the right side (record 4)
        int expected;
    };
    // With a back cut the height is the taller side's less the cut: mh - 1000 - 3000 = mh - 4000.
    // A front cut counts once it reaches through the whole depth; its slope then has risen by 0.1
    // x depth at the back, where the panel stands. The result is capped at the module's height, as
    // in mh + 5000 - 1000.
    const height_case cases[] = {
        {"no cut: the module's height", mh - 2000, mh - 1000, 0, 0, 0, 0, mh},
        {"the taller side's back cut", mh - 2000, mh - 1000, 0, 3000, 0, 0, mh - 4000},
        {"the shorter side's cut does not count", mh - 1000, mh - 2000, 0, 3000, 0, 0, mh},
        {"equally tall: the left side", mh - 1000, mh - 1000, 4000, 1000, 0, 0, mh - 5000},
        {"a back cut never raises it above the module", mh + 4000, mh + 5000, 0, 1000, 0, 0, mh},
        {"a front cut over the whole depth", mh - 2000, mh - 1000, 0, 0, 3000, depth,
         static_cast<int>((mh - 1000 - 3000) + 0.1 * depth)},
        {"a front cut over part of the depth: the module's height", mh - 2000, mh - 1000, 0, 0, 3000, depth - 10, mh},
    };
    zel::backpanel panel(&texts);
    panel.set_interior_info(&line);
    for (const height_case& c : cases) {
        SCOPED_TRACE(c.name);
        side(1)->set_height(c.left_h);
        side(2)->set_height(c.right_h);
        // Both records are cleared on both sides, so that a cut of the case before does not lower
        // the next one.
        for (module_side* s : {side(1), side(2)}) {
            for (int record : {4, 5}) {
                set_cut(*s, record, 0, 0, 0.0);
            }
        }
        if (c.left_back) {
            set_cut(*side(1), 5, c.left_back, 2000, 1.0);
        }
        if (c.right_back) {
            set_cut(*side(2), 5, c.right_back, 2000, 1.0);
        }
        if (c.right_front) {
            set_cut(*side(2), 4, c.right_front, c.front_depth, 0.1);
        }
        // The expected values are built on mh, so changing the sides must not have changed the
        // module's height.
        ASSERT_EQ(m->get_height(), mh);
        EXPECT_EQ(panel.calc_height_in_module(*m), c.expected);
    }
    // This module has no sides to ask, so the method has to cope with both of them being null.
    EXPECT_EQ(panel.calc_height_in_module(*lone_module()), 20000) << "a module without sides: its height";
}

TEST_F(ModuleSides, TheProfileStemLeavesHalfTheLinesOffsetAtEachEdge)
{
    struct stem_case
    {
        const char* name;
        bool with_line;
        int offset;
        // The distance from each edge of the side to the stem, half the offset in whole numbers:
        // 61 / 2 = 30, which leaves a stem of 190 - 60 = 130.
        double a;
    };
    const stem_case cases[] = {
        {"without a line: 50", false, 0, 50},
        {"offset 100: 50", true, 100, 50},
        {"offset 61: halves toward 0", true, 61, 30},
        {"offset 0: the stem is as wide as the side", true, 0, 0},
    };
    for (const stem_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offset is set on the line in the first case too, but there the side is not given the
        // line. It then uses 50 and not the 0 that stands here.
        line.backpanel_position_offset = c.offset;
        module_side s(&texts);
        if (c.with_line) {
            s.set_interior_info(&line);
        }
        s.set_size({190, 20000, 5000});
        s.recalc_primitives();
        const primitives::path_extrusion& profile = s.get_profile();
        ASSERT_EQ(profile.polygon_size(), 8u);
        // The section is a T seen from above: the stem runs from the side's back at z 0 to -80,
        // and behind it a flange over the full 190 from -80 to -100.
        const std::vector<vector3<double>> section = {{c.a, 0, 0},    {190 - c.a, 0, 0}, {190 - c.a, 0, -80},
                                                      {190, 0, -80},  {190, 0, -100},    {0, 0, -100},
                                                      {0, 0, -80},    {c.a, 0, -80}};
        for (unsigned i = 0; i < 8; ++i) {
            EXPECT_EQ(profile.get_polygon_vertex(i), section[i]) << i;
        }
        EXPECT_EQ(profile.get_path_vertex(1), vector3<double>(0, 20000, 0)) << "no cut: up to the top";
        // Record 1 lowers the profile to 20000 - 3000 = 17000. Record 4 is the front cut; deeper
        // though it is, it would give 15000 and must not count, since the profile stands at the
        // back.
        set_cut(s, 1, 3000, 1000, 3.0);
        set_cut(s, 4, 5000, 1000, 5.0);
        // The profile is built in this call, so a cut entered in the record shows after the next
        // one and not before.
        s.recalc_primitives();
        EXPECT_EQ(s.get_profile().get_path_vertex(1), vector3<double>(0, 17000, 0))
            << "under the deepest of the back and width cuts; the front cut does not count";
    }
}

TEST_F(ModuleSides, ALoneSideKeepsBelowTheCeilingAtAllFourFootprintCorners)
{
    // The ceiling comes down to 1500 mm at the left wall: of the footprint
    // from x 500 to 690 the left edge is the lowest, wherever the side's own
    // origin lies.
    space->get_wall("W4")->set_slope(15000, 8660);
    struct corner_case
    {
        const char* name;
        vector3<int> position;
        double turn;
    };
    // Both cases cover the same ground. Turned by 180 degrees, the side reaches from its origin
    // back to 690 - 190 = 500 and 5000 - 4000 = 1000, so a check at the origin alone would see the
    // higher ceiling.
    const corner_case cases[] = {
        {"origin at the left back", {500, 0, 1000}, 0.0},
        {"turned round: origin at the right front", {690, 0, 5000}, 180.0},
    };
    // The expected height is the lowest of the four corners, asked one by one, with 25000 as the
    // upper limit.
    int lowest = INT_MAX;
    for (const int x : {500, 690}) {
        for (const int z : {1000, 5000}) {
            lowest = std::min(lowest, space->limit_height_at(x, z, 25000));
        }
    }
    // If the ceiling were equally high at the corners, looking at a single one would pass as well.
    ASSERT_LT(lowest, space->limit_height_at(690, 1000, 25000)) << "the corners meet different heights";
    for (const corner_case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = new module_side(&texts);
        s->set_interior_info(&line);
        space->add_object(s);
        // Turn and position are set first, because the height is measured where the side stands.
        s->set_rotation(c.turn);
        s->set_position(c.position);
        vector3<int> size{190, 25000, 4000};
        // Null stands for no module: the side is adapted as a lone one, directly under the
        // ceiling.
        ASSERT_TRUE(s->adapt_side_size(s, size, nullptr));
        EXPECT_EQ(size.y, lowest);
        space->remove_object(s);
        delete s;
    }
}

TEST_F(ModuleSides, AnInternalSidesTopBandFollowsTheShelfAboveIt)
{
    // The side's top as its placing leaves it (on the line's raster), in a
    // module of its own.
    module = lone_module();
    // This side serves to find out the height that placing really gives for the 6000 asked for.
    // The shelf levels of the cases are counted from there.
    auto* first = new zel::module_internal_side(&texts);
    ASSERT_TRUE(module->add_child_object(first));
    first->place({3000, 0, 0}, {190, 6000, 4000});
    const int top = first->get_position().y + first->get_height();
    // Without a part over its top the side gets a construction shelf lying
    // on it; a shelf reaching into its top keeps it from getting one, and the
    // next shelf up then stands clear of the top.
    struct band_case
    {
        const char* name;
        bool between;
        std::vector<int> shelves; // levels over the side's top
        // The top band before and after placing. A shelf lying on the top takes the band off. With
        // the next shelf clear of the top, a side between shelves gets PVC, and any other keeps
        // what it had.
        int before, after;
    };
    const band_case cases[] = {
        {"under its construction shelf: no band", false, {}, zel::edge_band::type_pvc, zel::edge_band::type_none},
        {"between shelves, under its construction shelf: no band", true, {}, zel::edge_band::type_pvc,
         zel::edge_band::type_none},
        {"between shelves, the next one clear of its top: PVC", true, {-100, 2000}, zel::edge_band::type_none,
         zel::edge_band::type_pvc},
        {"under a shelf clear of its top: the band stays", false, {-100, 2000}, zel::edge_band::type_pvc,
         zel::edge_band::type_pvc},
        {"under a shelf clear of its top: no band stays none", false, {-100, 2000}, zel::edge_band::type_none,
         zel::edge_band::type_none},
    };
    for (const band_case& c : cases) {
        SCOPED_TRACE(c.name);
        module = lone_module();
        // The shelves stand before the side is placed, as placing decides whether a construction
        // shelf is needed and which band the top gets.
        for (const int level : c.shelves) {
            shelf_at(top + level);
        }
        auto* upright = new zel::module_internal_side(&texts);
        // Both settings are made before the side enters the module, because placing works from
        // them.
        upright->set_between_shelf(c.between);
        upright->set_edge_band_type(zel::edge_band::side_top, c.before);
        ASSERT_EQ(upright->get_edge_band(zel::edge_band::side_top).get_type(), c.before);
        ASSERT_TRUE(module->add_child_object(upright));
        upright->place({3000, 0, 0}, {190, 6000, 4000});
        // The levels were counted from the first side's top, so they mean what the case says only
        // if this side ends at the same height.
        ASSERT_EQ(upright->get_position().y + upright->get_height(), top);
        const std::vector<zel::shelf*> shelves = parts_of<zel::shelf>(*module);
        // One shelf where none was given is the construction shelf; otherwise the number shows
        // that none was added.
        ASSERT_EQ(shelves.size(), c.shelves.empty() ? 1u : c.shelves.size());
        if (c.shelves.empty()) {
            EXPECT_EQ(shelves.front()->get_position().y, top) << "the construction shelf on its top";
        }
        EXPECT_EQ(upright->get_edge_band(zel::edge_band::side_top).get_type(), c.after);
    }
}

// A Halvo Deluxe door in a module.
class halvo_door : public zel::turning_door_halvo_deluxe
{
public:
    halvo_door() : turning_door_halvo_deluxe(nullptr) {}
    object* do_clone() const override { return new halvo_door(*this); }
};

TEST_F(ModuleSides, TheExtraTextNamesHalvoDoorsTheRasterAndTheQuarterElement)
{
    for (const char* key : {"GT_LEFT_ABBR", "GT_RIGHT_ABBR", "PRN_22MMSHELF_RASTER",
                            "WARNING_DRILLED_DOUBLE_SIDED_FOR_QUARTER_ELEMENT"}) {
        const std::string shown = std::string("[") + key + "]";
        texts.add_dict_entry(new zel::dict_entry(key, shown, shown, shown, shown, shown, shown));
    }
    // Both lines live in this test alone. A side that is given one of them must be handed the
    // fixture's line again before the test ends.
    const rundvik38_info rundvik38;
    const rundvik_info rundvik;
    struct extra_case
    {
        const char* name;
        std::size_t side;
        bool in_first, in_second;       // Halvo doors in the modules 0 and 1
        // Null means that the side keeps the fixture's line.
        const interior_info* line;      // the side's own line
        bool onlaying;                  // the run's flag
        bool quarter_left, quarter_right;
        const char* expected;
    };
    // Left and right are seen from the side: module 0 lies right of side 0 and left of side 1. The
    // raster remark needs both the Rundvik 38 line and the run's flag. The quarter element counts
    // for the end side it stands next to. Remarks are joined by a comma.
    const extra_case cases[] = {
        {"nothing to remark", 1, false, false, nullptr, false, false, false, ""},
        {"a Halvo door on the left", 1, true, false, nullptr, false, false, false, "Halvo Deluxe - [GT_LEFT_ABBR]"},
        {"Halvo doors on both sides", 1, true, true, nullptr, false, false, false,
         "Halvo Deluxe - [GT_LEFT_ABBR]+[GT_RIGHT_ABBR]"},
        {"the first side: module 0 is on its right", 0, true, false, nullptr, false, false, false, "Halvo Deluxe - [GT_RIGHT_ABBR]"},
        {"Rundvik 38 with onlaying drawers beside a Halvo door", 1, false, true, &rundvik38, true, false, false,
         "Halvo Deluxe - [GT_RIGHT_ABBR], [PRN_22MMSHELF_RASTER]."},
        {"Rundvik 38 alone", 1, false, false, &rundvik38, true, false, false, "[PRN_22MMSHELF_RASTER]."},
        {"Rundvik 38 without onlaying drawers", 1, false, false, &rundvik38, false, false, false, ""},
        {"another Rundvik line", 1, false, false, &rundvik, true, false, false, ""},
        {"the first side beside a quarter element on the left", 0, false, false, nullptr, false, true, false,
         "[WARNING_DRILLED_DOUBLE_SIDED_FOR_QUARTER_ELEMENT]"},
        {"a quarter element on the left is not the last side's", 3, false, false, nullptr, false, true, false, ""},
        {"a quarter element on the right is not the first side's", 0, false, false, nullptr, false, false, true, ""},
        {"the last side beside a quarter element on the right", 3, false, false, nullptr, false, false, true,
         "[WARNING_DRILLED_DOUBLE_SIDED_FOR_QUARTER_ELEMENT]"},
        {"a quarter element and a Halvo door", 0, true, false, nullptr, false, true, false,
         "Halvo Deluxe - [GT_RIGHT_ABBR], [WARNING_DRILLED_DOUBLE_SIDED_FOR_QUARTER_ELEMENT]"},
    };
    for (const extra_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<halvo_door*> doors;
        for (const auto& [holds, index] : {std::pair{c.in_first, 0u}, std::pair{c.in_second, 1u}}) {
            if (holds) {
                doors.push_back(new halvo_door);
                ASSERT_TRUE(module_at(index)->add_child_object(doors.back()));
            }
        }
        module_side* s = side(c.side);
        s->set_interior_info(c.line ? c.line : &line);
        // Each of the three flags is either set or removed, so none is left from the case before.
        c.onlaying ? run->set_flag(zel::FLAG_ONLAYING_DRAWERS) : run->remove_flag(zel::FLAG_ONLAYING_DRAWERS);
        c.quarter_left ? run->set_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT)
                       : run->remove_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT);
        c.quarter_right ? run->set_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT)
                        : run->remove_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT);
        EXPECT_EQ(s->get_extra_text(), c.expected);
        // The doors are taken out again, since one left in a module would add its remark to the
        // next case.
        for (halvo_door* d : doors) {
            d->get_parent()->remove_child_object(d);
            delete d;
        }
        // The run outlives the Rundvik lines above, so without this the side would keep a pointer
        // to a line that no longer exists.
        s->set_interior_info(&line);
    }
}

// The corner module that joins two runs of the line.
class run_corner : public catalogue_doubles::corner_module_double
{
public:
    explicit run_corner(zel::translation_repository* repository = nullptr) : corner_module_double(repository) {}
    object* do_clone() const override { return new run_corner(*this); }
    // The same name as the key under which the factory is given this class, so that a saved corner
    // can be made again on reading.
    std::string class_id() const override { return "test_run_corner"; }
    // This and the next three overrides call the library's own classes by name and so pass over
    // what the double puts in their place. The join then works with the real line, widths and
    // heights.
    const interior_info* get_interior_info() const override { return zel::module::get_interior_info(); }
    bool check_standard_width() override { return zel::corner_module::check_standard_width(); }
    void align_to_left_neighbour(zel::module* left) override { zel::module::align_to_left_neighbour(left); }
    int get_max_height(int room_height) const override { return zel::walled_module::get_max_height(room_height); }
    // The height asked for is handed back unchanged, so the corner does not take its height from
    // the run.
    int adapt_to_parent_interior(const vector3<int>& size) override { return size.y; }
};

// Every side's order text and notch, run by run.
std::vector<std::string> side_texts(const std::vector<const zel::walled_interior*>& runs)
{
    std::vector<std::string> all;
    for (const zel::walled_interior* r : runs) {
        for (const module_side* s : r->get_sides()) {
            // The id comes first, so two lists are equal when the same sides have the same texts
            // in the same order.
            all.push_back(s->get_id() + ": " + s->get_display_name() + " | " + s->get_status_msg() + " | " +
                          s->get_extra_text());
        }
    }
    return all;
}

// Two filled runs with real sides along the back and the right wall, joined
// by a corner module: an internal and a distancing side placed, a back panel
// deleted; saved, read back and saved again to the same text, every side of
// both runs ordering itself by the same text.
TEST_F(ModuleSides, TwoRunsJoinedAtACornerComeBackFromTheirFileUnchanged)
{
    auto& factory = zel::get_object_factory();
    // The factory entry is needed for reading the design back: the corner is saved under this
    // name.
    factory["test_run_corner"] = [this] { return new run_corner(&texts); };
    filed.push_back("test_run_corner");
    space->remove_object(run);
    delete run;
    line.standard_filling = true;
    line.corner_width_type0 = 6500;
    line.corner_width_type1 = 6000;
    // The module cut at the leg keeps the line's minimum width.
    line.min_width = 2000;
    run = place_run(true);
    ASSERT_NE(run, nullptr);
    auto* other = new run_interior(&texts);
    other->real_sides = true;
    space->add_object(other);
    other->set_interior_info(&line);
    other->set_module_info(run->get_module_info());
    // The second run is placed well in front of the first one, then turned and moved so that it
    // starts at the first one's right end.
    ASSERT_TRUE(other->place({0, 0, 20000}, run->get_size()));
    other->set_rotation(-90.0);
    other->set_position(vector3<int>(run->get_width(), 0, 0));
    zel::walled_interior* first = nullptr;
    zel::walled_interior* second = nullptr;
    // The runs are handed over as other, run, and come back with run as first. The order follows
    // from how they stand, not from the order of the arguments.
    ASSERT_TRUE(zel::walled_interior::find_corner_pair(other, run, first, second));
    ASSERT_EQ(first, run);
    auto* corner = new run_corner(&texts);
    corner->set_interior_info(&line);
    zel::join_at_corner(first, second, corner);
    // One corner object serves both runs. It is the right corner of the first and the left corner
    // of the second, and the sides next to it link to it like to any other module.
    ASSERT_EQ(run->get_right_corner(), corner);
    ASSERT_EQ(other->get_left_corner(), corner);
    ASSERT_EQ(run->get_sides().back()->get_right_module(), corner);
    ASSERT_EQ(other->get_sides().front()->get_left_module(), corner);
    for (const zel::walled_interior* r : {static_cast<zel::walled_interior*>(run), static_cast<zel::walled_interior*>(other)}) {
        for (const zel::module* m : r->get_modules()) {
            EXPECT_GE(m->get_width(), 2000) << m->get_id();
        }
    }

    // The module cut at the leg took its minimum width from the middle one.
    zel::walled_module* widest = module_at(0);
    const vector3<int> m0 = widest->get_position();
    zel::module_internal_side upright_proto(&texts);
    ASSERT_NE(place_at(upright_proto, *widest, m0 + vector3<int>(3000, 3000, 3000)), nullptr);
    auto* beyond = dynamic_cast<zel::walled_module*>(other->get_modules().back());
    ASSERT_NE(beyond, nullptr);
    zel::distancing_side spacer_proto(&texts);
    // The second run is turned, so adding the module's position would not do as it does for the
    // first run; local_to_world takes the turn into account.
    ASSERT_NE(place_at(spacer_proto, *beyond, beyond->local_to_world(vector3<int>(beyond->get_width() - 500, 6000, 3000))),
              nullptr);
    zel::walled_module* first_module = module_at(0);
    ASSERT_NE(first_module->get_back_panel(), nullptr);
    first_module->delete_child(first_module->get_back_panel());

    space->calc_env_dependencies();
    const std::vector<std::string> before = side_texts({run, other});
    const std::string text = text_of(*space);
    const std::unique_ptr<zel::object_space> back = read_text(text);
    back->calc_env_dependencies();
    EXPECT_EQ(text_of(*back), text);
    auto* run_back = dynamic_cast<zel::walled_interior*>(back->find_object(run->get_id()));
    auto* other_back = dynamic_cast<zel::walled_interior*>(back->find_object(other->get_id()));
    ASSERT_NE(run_back, nullptr);
    ASSERT_NE(other_back, nullptr);
    ASSERT_NE(run_back->get_right_corner(), nullptr);
    // Both runs must find the same object again. Two equal copies would pass a comparison of texts
    // but would no longer join the runs.
    EXPECT_EQ(run_back->get_right_corner(), other_back->get_left_corner());
    EXPECT_EQ(run_back->get_sides().back()->get_right_module(), run_back->get_right_corner());
    EXPECT_EQ(other_back->get_sides().front()->get_left_module(), run_back->get_right_corner());
    EXPECT_EQ(side_texts({run_back, other_back}), before);
    // Two empty lists would be equal as well, so the number of sides is checked too.
    EXPECT_EQ(before.size(), run->get_sides().size() + other->get_sides().size());
}

// A side light set in a module, and the profile the fittings file for it.
class light_set : public model_stubs::object_stub<zel::side_light_set>
{
public:
    light_set() : object_stub(nullptr) {}
    object* do_clone() const override { return new light_set(*this); }
};
class light_profile : public model_stubs::object_stub<zel::side_light_profile>
{
public:
    // The width of 215 is what the centring on the side's front edge is reckoned with below.
    light_profile() : object_stub(nullptr) { set_size({215, 1000, 100}); }
    object* do_clone() const override { return new light_profile(*this); }
    int get_side_light_set_count() const override { return 1; }
    bool has_motion_sensor() const override { return false; }
};

TEST_F(ModuleSides, ASideCarriesOneLightProfileWhileANeighbourHoldsALightSet)
{
    auto& factory = zel::get_object_factory();
    // The side gets its profiles from the factory under this key, so the double is what it sets on
    // its front edge.
    factory["qrv_side_light_profile"] = [] { return new light_profile; };
    filed.push_back("qrv_side_light_profile");
    const auto profiles_of = [](module_side* s) { return parts_of<zel::side_light_profile>(*s); };
    struct light_case
    {
        const char* name;
        bool in_left, in_right; // a set in the module left and right of side 1
        std::size_t profiles;
    };
    const light_case cases[] = {
        {"no set beside it: no profile", false, false, 0},
        {"a set on its left", true, false, 1},
        {"a set on its right", false, true, 1},
        {"sets on both sides: still one profile", true, true, 1},
    };
    for (const light_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<light_set*> sets;
        for (const auto& [holds, index] : {std::pair{c.in_left, 0u}, std::pair{c.in_right, 1u}}) {
            if (holds) {
                sets.push_back(new light_set);
                ASSERT_TRUE(module_at(index)->add_child_object(sets.back()));
            }
        }
        module_side* s = side(1);
        s->update_side_light_profiles();
        // The second call has to find the profile made by the first one and must not add another.
        s->update_side_light_profiles();
        const std::vector<zel::side_light_profile*> found = profiles_of(s);
        std::size_t kept = 0;
        for (const zel::side_light_profile* p : found) {
            // A profile no longer needed is marked and stays among the children for the time
            // being, so the marked ones are left out of the count.
            if (!p->is_marked_for_delete()) {
                ++kept;
                // The profile is wider than the side, so x is negative: (190 - 215) / 2 = -12 in
                // whole numbers. It stands out by 12 on one side and 13 on the other.
                EXPECT_EQ(p->get_position(), vector3<int>((s->get_width() - 215) / 2, 0, s->get_depth()))
                    << "centred on the side's front edge";
                EXPECT_EQ(p->get_height(), s->get_height());
                EXPECT_FALSE(p->get_flag("FLAG_PASSIVE_COLORING"));
            }
        }
        EXPECT_EQ(kept, c.profiles);
        // The sets are taken out again, so that the next case starts with two modules without
        // light.
        for (light_set* l : sets) {
            l->get_parent()->remove_child_object(l);
            delete l;
        }
    }
    // The last set gone, the profile goes.
    side(1)->update_side_light_profiles();
    for (const zel::side_light_profile* p : profiles_of(side(1))) {
        EXPECT_TRUE(p->is_marked_for_delete());
    }
    // The loop above would pass on an empty list, so there must be at least one profile to look
    // at.
    EXPECT_FALSE(profiles_of(side(1)).empty());
}

TEST_F(ModuleSides, AProfileThatMeetsAnotherPartIsBlockedAndOutlinedRed)
{
    auto& factory = zel::get_object_factory();
    factory["qrv_side_light_profile"] = [] { return new light_profile; };
    filed.push_back("qrv_side_light_profile");
    // The default colour is filed globally for the profile's outline and is removed again at the
    // end of the test.
    zel::add_default_color("DEFAULT_PROFILE", white);
    auto* set = new light_set;
    ASSERT_TRUE(module_at(0)->add_child_object(set));
    module_side* s = side(1);
    s->update_side_light_profiles();
    const std::vector<zel::side_light_profile*> found = parts_of<zel::side_light_profile>(*s);
    ASSERT_EQ(found.size(), 1u);
    zel::side_light_profile* profile = found[0];
    // The pen is read anew at each call, so the same lambda shows the outline before, during and
    // after the collision.
    const auto red_outline = [profile] {
        const graphics::color c = profile->get_body().get_pen().get_color();
        return c.get_red_component() == 255 && c.get_green_component() == 0 && c.get_blue_component() == 0;
    };
    EXPECT_EQ(profile->get_error_state(), 0) << profile->get_error_msg_id();
    EXPECT_FALSE(red_outline());

    // A part of the right module standing over the side's front edge.
    zel::walled_module* right = module_at(1);
    auto* part = new light_set;
    ASSERT_TRUE(right->add_child_object(part));
    // The part begins 300 left of its module, farther than the side's 190, and reaches from 100
    // behind the front to 300 before it. It therefore stands where the profile is.
    part->set_position({-300, 0, right->get_depth() - 100});
    part->set_size({1000, 1000, 400});
    // The collision is checked in this update; moving the part does not change the profile's state
    // by itself.
    s->update_side_light_profiles();
    EXPECT_EQ(profile->get_error_state(), 1);
    EXPECT_EQ(profile->get_error_msg_id(), "ERR_OBJECT_BLOCKED");
    EXPECT_TRUE(red_outline());

    // Moved away, the profile is plain again at the next update.
    part->set_position({3000, 0, 0});
    s->update_side_light_profiles();
    EXPECT_EQ(profile->get_error_state(), 0);
    EXPECT_FALSE(red_outline());
    zel::remove_default_color("DEFAULT_PROFILE");
}

TEST_F(ModuleSides, ANewLightProfileTakesTheTemperatureOfTheSetsBesideItAndLightsTheirWay)
{
    auto& factory = zel::get_object_factory();
    factory["qrv_side_light_profile"] = [] { return new light_profile; };
    filed.push_back("qrv_side_light_profile");
    struct light_case
    {
        const char* name;
        int left_temp, right_temp; // the set's temperature left and right of side 1; 0: no set
        int profile_temp;
        bool show_left, show_right;
    };
    // The profile lights towards the modules that hold a set. Where both do, it takes the
    // temperature of the right one: 2 on the left and 1 on the right give 1.
    const light_case cases[] = {
        {"a cold set on its left", 1, 0, 1, true, false},
        {"a cold set on its right", 0, 1, 1, false, true},
        {"both: the right module's set wins", 2, 1, 1, true, true},
        {"both, the other way round", 1, 2, 2, true, true},
    };
    module_side* s = side(1);
    for (const light_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<light_set*> sets;
        for (const auto& [temp, index] : {std::pair{c.left_temp, 0u}, std::pair{c.right_temp, 1u}}) {
            if (temp != 0) {
                sets.push_back(new light_set);
                // The temperature is set before the update, because the profile takes it over at
                // the moment it is made.
                sets.back()->set_light_temp(temp);
                ASSERT_TRUE(module_at(index)->add_child_object(sets.back()));
            }
        }
        s->update_side_light_profiles();
        const std::vector<zel::side_light_profile*> found = parts_of<zel::side_light_profile>(*s);
        // Exactly one is found because the case before took its own profile away.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]->get_light_temp(), c.profile_temp);
        EXPECT_EQ(found[0]->get_show_left(), c.show_left);
        EXPECT_EQ(found[0]->get_show_right(), c.show_right);

        // The first set taken away: with the right one left, the profile that
        // exists keeps its temperature and lights only to the right; with none
        // left it goes.
        sets.front()->get_parent()->remove_child_object(sets.front());
        delete sets.front();
        sets.erase(sets.begin());
        s->update_side_light_profiles();
        if (sets.empty()) {
            EXPECT_TRUE(found[0]->is_marked_for_delete());
        } else {
            EXPECT_FALSE(found[0]->is_marked_for_delete());
            EXPECT_EQ(found[0]->get_light_temp(), c.profile_temp);
            EXPECT_FALSE(found[0]->get_show_left());
            EXPECT_TRUE(found[0]->get_show_right());
        }
        for (light_set* l : sets) {
            l->get_parent()->remove_child_object(l);
            delete l;
        }
        // The profile is taken out by hand, marked or not. One that stayed would keep its old
        // temperature, and the next case needs a new one.
        for (zel::side_light_profile* p : found) {
            s->remove_child_object(p);
            delete p;
        }
    }
}

} // namespace catalogue_module_sides_test
