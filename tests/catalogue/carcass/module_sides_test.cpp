// The module sides of a run (the sides the run makes for itself), its back
// panels and the internal and distancing sides of a module: the sides' links
// and back-panel fittings, their checks, their order texts and features; the
// panels' flags on the sides and their glass edges; the internal side's
// compartment snapping and the distancing side's push.
#include "carcass_run_fixture.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/module_side.h"
#include "modelbase/article/repositories.h"
#include "modelbase/article/subcode.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "../model/model_stubs.h"
#include "support/log_capture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace catalogue_module_sides_test {

using carcass_run_support::CarcassScenario;
using carcass_run_support::run_interior;
using zel::module_side;
using zel::object;

class ModuleSides : public CarcassScenario
{
public:
    void SetUp() override
    {
        CarcassScenario::SetUp();
        // The run's modules make their back panels with their filling.
        zel::get_object_factory()["qrv_backpanel"] = [this] { return new zel::backpanel(&texts); };
        filed.push_back("qrv_backpanel");
        line.standard_filling = false;
        for (const char* key : {"ODN_MODULE_SIDE", "PRN_BACKPANEL_PROFILE", "PRN_SIDE_GROOVED", "UICM_EDGE_BANDING",
                                "UICM_EDGE_BANDING_ALU", "UIGEN_LEFT", "UIGEN_RIGHT", "UIGEN_BOTH", "ODN_BACKPANEL",
                                "ODN_MODULE_SIDE_UNDER_SHELF", "ODN_DISTANCING_SIDE"}) {
            const std::string shown = std::string("[") + key + "]";
            texts.add_dict_entry(new zel::dict_entry(key, shown, shown, shown, shown, shown, shown));
        }
        run = place_run(true);
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->get_sides().size(), 4u);
    }
    void TearDown() override
    {
        zel::article::get_master_code_repos().erase("qrv_fake_backpanel_profile");
        zel::article::get_master_code_repos().erase("qrv_fake_backpanel_side_groove");
        CarcassScenario::TearDown();
    }
    static void add_master_code(const char* name, const char* code)
    {
        auto* atomic = new zel::article::subcode_type_atomic();
        atomic->set_code_string(code);
        zel::article::get_master_code_repos()[name] = refcount_ptr<zel::article::subcode>(atomic);
    }
    module_side* side(std::size_t i) const { return run->get_sides()[i]; }
    zel::walled_module* module_at(std::size_t i) const
    {
        return dynamic_cast<zel::walled_module*>(run->get_modules()[i]);
    }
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
        m->set_internal_width(10000);
        space->add_object(m);
        return m;
    }

    run_interior* run = nullptr;
};

// ---- Links and fittings ----

TEST_F(ModuleSides, TheRunLinksEachSideToTheModulesBesideIt)
{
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
    EXPECT_EQ(copied->get_left_module_id(), "") << "a copy is linked to no module";
    EXPECT_EQ(copied->get_right_module_id(), "");
}

TEST_F(ModuleSides, TheFittingFollowsTheFlagsTheGrooveAndTheNeighbours)
{
    struct fitting_case
    {
        const char* name;
        std::size_t side;
        bool left_flag, right_flag, groove_left, groove_right, codes;
        bool grooved, profile;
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
        zel::article::get_master_code_repos().erase("qrv_fake_backpanel_profile");
        zel::article::get_master_code_repos().erase("qrv_fake_backpanel_side_groove");
        if (c.codes) {
            add_master_code("qrv_fake_backpanel_profile", "PROFILE");
            add_master_code("qrv_fake_backpanel_side_groove", "GROOVE");
        }
        clear_flags();
        module_side* s = side(c.side);
        s->set_backpanel_left(c.left_flag);
        s->set_backpanel_right(c.right_flag);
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
    ASSERT_TRUE(s->set_edge_band_type(zel::edge_band::side_back, zel::edge_band::type_pvc));
    s->set_backpanel_left(true);
    s->calc_env_dependencies();
    EXPECT_EQ(s->get_edge_band_type(zel::edge_band::side_back), zel::edge_band::type_none);
    EXPECT_FALSE(s->set_edge_band_type(zel::edge_band::side_back, zel::edge_band::type_pvc));
    s->set_flag(zel::FLAG_SIDE_SLOPED);
    EXPECT_FALSE(s->set_edge_band_type(zel::edge_band::side_top, zel::edge_band::type_pvc)) << "sloped: no top band";
    s->remove_flag(zel::FLAG_SIDE_SLOPED);
    EXPECT_TRUE(s->set_edge_band_type(zel::edge_band::side_top, zel::edge_band::type_pvc));
    EXPECT_EQ(s->get_edge_band_type(999), -1);
}

// ---- Back panels ----

TEST_F(ModuleSides, APanelFlagsItsModulesSidesAndTakesTheFlagsAlongWhenItGoes)
{
    add_master_code("qrv_fake_backpanel_profile", "PROFILE");
    zel::walled_module* m = module_at(1);
    // The filling's panels: every side stands beside one.
    zel::backpanel_base* filled = m->get_back_panel();
    ASSERT_NE(filled, nullptr);
    EXPECT_TRUE(side(1)->get_backpanel_left() && side(1)->get_backpanel_right());
    EXPECT_TRUE(side(0)->get_backpanel_right());
    EXPECT_EQ(side(1)->get_backpanel_fitting_id(), "PROFILE");

    m->delete_child(filled);
    EXPECT_EQ(m->get_back_panel(), nullptr);
    EXPECT_FALSE(side(1)->get_backpanel_right());
    EXPECT_FALSE(side(2)->get_backpanel_left());
    EXPECT_TRUE(side(1)->get_backpanel_left()) << "the module on its left keeps its panel";
    side(0)->set_backpanel_right(false);
    side(1)->set_backpanel_left(false);
    EXPECT_EQ(side(2)->get_backpanel_fitting_id(), "PROFILE") << "the right module's panel";
    side(2)->set_backpanel_right(false);
    EXPECT_EQ(side(2)->get_backpanel_fitting_id(), "") << "no profile is ordered for a panel that went";
    EXPECT_FALSE(side(2)->carries_backpanel_profile());

    auto* panel = new zel::backpanel(&texts);
    panel->set_interior_info(&line);
    ASSERT_TRUE(m->add_child_object(panel));
    panel->place({0, 0, -80}, {6000, 22000, 80});
    EXPECT_EQ(m->get_back_panel(), panel);
    EXPECT_TRUE(side(1)->get_backpanel_right());
    EXPECT_TRUE(side(2)->get_backpanel_left());

    vector3<int> at{3000, 5000, 0};
    zel::backpanel second(&texts);
    second.set_interior_info(&line);
    EXPECT_FALSE(second.adapt_placing_position(&second, at, m)) << "the module has its panel";
    at = {3000, 5000, 0};
    EXPECT_TRUE(panel->adapt_placing_position(panel, at, m)) << "the panel itself is no second one";

    // Taken out of the module (as a move does), the panel takes its flags along.
    ASSERT_TRUE(m->remove_child_object(panel));
    EXPECT_FALSE(side(1)->get_backpanel_right());
    EXPECT_FALSE(side(2)->get_backpanel_left());
    delete panel;
}

TEST_F(ModuleSides, OnlyABackWallGlassPanelHasPolishedEdges)
{
    refcount_ptr<zel::color_group> glass(new zel::color_group("BACKWALL_GLASS"));
    glass->add_color(colors["LACQUER"], 10);
    zel::get_color_group_repos()["BACKWALL_GLASS"] = glass;
    line.backwall_glass_group = "BACKWALL_GLASS";
    zel::backpanel panel(&texts);
    panel.set_interior_info(&line);
    panel.set_size({5000, 23490, 80});
    panel.set_color(colors["OAK"]);
    EXPECT_FALSE(panel.set_poli_edges(true));
    EXPECT_EQ(panel.get_poli_edge_length(), 0);
    panel.set_color(colors["LACQUER"]);
    EXPECT_TRUE(panel.set_poli_edges(true));
    EXPECT_EQ(panel.get_poli_edge_length(), 56980);
    zel::get_color_group_repos().erase("BACKWALL_GLASS");
}

// ---- Checks ----

TEST_F(ModuleSides, NeighboursThatMeetTheSideRaiseNoBitAtAnyTurnOfTheRun)
{
    for (const double turn : {0.0, 90.0, 33.0}) {
        SCOPED_TRACE(turn);
        run->set_rotation(turn);
        for (module_side* s : run->get_sides()) {
            s->calc_env_dependencies();
            EXPECT_EQ(s->get_error_state() & 4, 0) << s->get_id();
        }
    }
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
    EXPECT_EQ(s->get_display_name(), "[ODN_19_MM] [ODN_MODULE_SIDE]");
    s->set_backpanel_left(true);
    EXPECT_EQ(s->get_display_name(), "[ODN_19_MM] [ODN_MODULE_SIDE] ([PRN_BACKPANEL_PROFILE])");
    clear_flags();
    side(0)->set_backpanel_right(true);
    run->set_grooved_side(0, true);
    EXPECT_EQ(side(0)->get_display_name(), "[ODN_19_MM] [ODN_MODULE_SIDE] ([PRN_SIDE_GROOVED])");
    for (const auto& [type, word] : std::vector<std::pair<unsigned, std::string>>{
             {0, " [UIGEN_LEFT]"}, {1, " [UIGEN_RIGHT]"}, {2, " [UIGEN_BOTH]"}, {7, " "}}) {
        s->set_notch_type(type);
        const std::string msg = s->get_status_msg();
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
        out << f->number << "|" << f->description << "|" << f->value << "|" << f->value_description << "\n";
    }
    return out.str();
}

TEST_F(ModuleSides, TheFeaturesOfAGroovedEndSideAreThoseOfItsFile)
{
    ASSERT_TRUE(side(0)->get_backpanel_right()) << "the filling's panel";
    run->set_grooved_side(0, true);
    side(0)->set_color(colors["OAK"]);
    const std::filesystem::path path =
        std::filesystem::path(ZEL_TEST_FIXTURES_DIR) / "catalogue" / "module_side_features.txt";
    std::ifstream file(path);
    ASSERT_TRUE(file) << path.string();
    std::stringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(feature_lines(*side(0)), expected.str()) << "compare with " << path.string();
}

TEST_F(ModuleSides, ASideWithoutALineListsShelfThickness0)
{
    module_side loose(&texts);
    const std::vector<refcount_ptr<zel::qtx_feature>> features = loose.get_qtx_features({});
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
    line.standard_widths = {4000};
    vector3<int> at{4500, 5000, 0};
    ASSERT_TRUE(side_proto.adapt_placing_position(&side_proto, at, module));
    EXPECT_EQ(at.x, 4000) << "a standard width on the left";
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
        bool placed;
        int left_x, right_x, upright_x;
    };
    const push_case cases[] = {
        {"between them: nothing moves", 4500, 190, true, 0, 5000, 9000},
        {"over the left drawer's right half: it goes left, and cannot", 3900, 190, false, 0, 5000, 9000},
        {"over both: each goes its own way", 3950, 1200, false, 0, 5000, 9000},
        {"left of the right drawer's middle: it and the side at its right edge go right", 4900, 190, true, 0,
         5190, 9190},
    };
    for (const push_case& c : cases) {
        SCOPED_TRACE(c.name);
        module = lone_module();
        auto* left = child(module, new plain_drawer(&texts), {0, 0, 0}, {4000, 2000, 4000});
        auto* right = child(module, new plain_drawer(&texts), {5000, 0, 0}, {4000, 2000, 4000});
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
    ASSERT_TRUE(side(0)->get_backpanel_right());
    run->set_grooved_side(0, true);
    ASSERT_TRUE(side(0)->is_grooved());
    module_at(0)->set_slope_variant(1);
    space->calc_env_dependencies();
    side(0)->update_height();
    EXPECT_TRUE(side(0)->get_flag(zel::FLAG_SIDE_SLOPED));
    EXPECT_FALSE(run->is_grooved_side(0)) << "a sloped end side takes no groove";
    EXPECT_FALSE(side(0)->is_grooved());
    EXPECT_TRUE(side(0)->carries_backpanel_profile()) << "the panel is held by a profile instead";
    EXPECT_LT(side(0)->get_height(), module_at(0)->get_height()) << "cut under the slope";
    EXPECT_EQ(side(0)->get_edge_band_type(zel::edge_band::side_top), zel::edge_band::type_none);
    EXPECT_TRUE(side(0)->has_width_slope());
    EXPECT_EQ(side(0)->get_shape_text().rfind("[GT_LEFTSLOPE]: ", 0), 0u) << side(0)->get_shape_text();
    EXPECT_EQ(side(1)->get_shape_text(), "") << "no slope cuts the next side";
    EXPECT_FALSE(side(1)->get_flag(zel::FLAG_SIDE_SLOPED)) << "the slope ends over the first module";
    EXPECT_EQ(side(0)->get_position().z, side(1)->get_position().z) << "the side moved with the run";
}

// ---- The run in its design ----

void replace_once(std::string& text, const std::string& from, const std::string& to)
{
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
    space->remove_object(run);
    delete run;
    line.standard_filling = true;
    run = place_run(true);
    ASSERT_NE(run, nullptr);
    zel::walled_module* middle = module_at(1);
    zel::walled_module* right = module_at(2);
    const vector3<int> m0 = middle->get_position();

    zel::module_internal_side upright_proto(&texts);
    auto* upright = place_at(upright_proto, *middle, m0 + vector3<int>(3000, 3000, 3000));
    ASSERT_NE(upright, nullptr);
    EXPECT_EQ(upright->get_position().y, 0) << "on the module's floor";
    zel::distancing_side spacer_proto(&texts);
    auto* spacer = place_at(spacer_proto, *right, right->get_position() + vector3<int>(5500, 6000, 3000));
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->get_position().x, right->get_width() - 190) << "against the nearer wall";

    zel::walled_module* first = module_at(0);
    ASSERT_NE(first->get_back_panel(), nullptr);
    first->delete_child(first->get_back_panel());
    EXPECT_FALSE(side(0)->get_backpanel_right());
    EXPECT_FALSE(side(1)->get_backpanel_left());
    EXPECT_TRUE(side(1)->get_backpanel_right());

    space->calc_env_dependencies();
    std::vector<std::string> texts_before;
    for (const module_side* s : run->get_sides()) {
        texts_before.push_back(s->get_display_name() + " | " + s->get_status_msg());
    }
    const std::string text = text_of(*space);
    const std::unique_ptr<zel::object_space> back = read_text(text);
    back->calc_env_dependencies();
    EXPECT_EQ(text_of(*back), text);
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
    EXPECT_EQ(texts_after[2].substr(0, texts_after[2].find(" | ")),
              "[ODN_19_MM] [ODN_MODULE_SIDE] ([PRN_BACKPANEL_PROFILE])");
}

TEST_F(ModuleSides, ADamagedSideOrASecondPanelIsDroppedAndTheRestLoads)
{
    zel::walled_module* m = module_at(1);
    auto* extra = new zel::backpanel(&texts);
    ASSERT_TRUE(m->add_child_object(extra));
    ASSERT_NE(m->get_back_panel(), extra) << "the module keeps its first panel";
    const std::string extra_id = extra->get_id();
    std::string text = text_of(*space);
    // Side 1 names a module that is not in the design and side 2 the run; a
    // notch type and a band type out of range.
    const std::string s1 = "<mb_id>" + side(1)->get_id() + "</mb_id>";
    const std::size_t at1 = text.find(s1);
    ASSERT_NE(at1, std::string::npos);
    std::string tail = text.substr(at1);
    replace_once(tail, "<right_module>" + module_at(1)->get_id() + "</right_module>", "<right_module>nowhere</right_module>");
    replace_once(tail, "<notch_type>2</notch_type>", "<notch_type>7</notch_type>");
    replace_once(tail, "<edge_band_100>1</edge_band_100>", "<edge_band_100>5</edge_band_100>");
    const std::string s2 = "<mb_id>" + side(2)->get_id() + "</mb_id>";
    const std::size_t at2 = tail.find(s2);
    ASSERT_NE(at2, std::string::npos);
    std::string tail2 = tail.substr(at2);
    replace_once(tail2, "<left_module>" + module_at(1)->get_id() + "</left_module>", "<left_module>" + run->get_id() + "</left_module>");
    text = text.substr(0, at1) + tail.substr(0, at2) + tail2;

    const zeltest::log_capture log;
    const std::unique_ptr<zel::object_space> back = read_text(text);
    auto* s1_back = dynamic_cast<module_side*>(back->find_object(side(1)->get_id()));
    auto* s2_back = dynamic_cast<module_side*>(back->find_object(side(2)->get_id()));
    ASSERT_NE(s1_back, nullptr);
    ASSERT_NE(s2_back, nullptr);
    EXPECT_EQ(s1_back->get_right_module_id(), "");
    EXPECT_TRUE(log.contains(1, "nowhere is not in the design")) << "the missing module is named";
    EXPECT_EQ(s2_back->get_left_module_id(), "");
    EXPECT_TRUE(log.contains(1, run->get_id() + " is no walled module"));
    EXPECT_EQ(s1_back->get_notch_type(), 2u);
    EXPECT_TRUE(log.contains(1, "key notch_type"));
    EXPECT_EQ(s1_back->get_edge_band_type(zel::edge_band::side_front), zel::edge_band::type_pvc);
    EXPECT_TRUE(log.contains(1, "key edge_band_100"));
    EXPECT_TRUE(log.contains(1, "this second one is dropped"));
    back->calc_env_dependencies();
    EXPECT_EQ(back->find_object(extra_id), nullptr) << "the second panel goes with the marked objects";
    EXPECT_NE(back->find_object(module_at(1)->get_id()), nullptr) << "the rest loads";
    EXPECT_NE(back->find_object(side(3)->get_id()), nullptr);
}

} // namespace catalogue_module_sides_test
