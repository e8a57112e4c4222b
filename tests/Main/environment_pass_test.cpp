// The environment pass on the real catalogue: each design of the fixtures is
// read twice, into the program's design and into a second object space; the
// same changes (parts and whole products moved, resized, deleted, asked to
// publish again, the room's height changed) go to both, the program's design passing only over what each
// change touched and the second space over every object. After every change
// both hold the same verdicts (error states and messages) for every object.
#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"
#include "Main/documents/design_model.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_changes.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "platform/ui/unattended_user_interaction.h"
#include "support/scoped_home.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace Main_environment_pass_test {

namespace fs = std::filesystem;

// The shell on the staged catalogue, without a window.
struct catalogue_session
{
    zeltest::scoped_home home;
    platform::ui::unattended_user_interaction quiet{[](const std::string&) {}};
    platform::ui::scoped_user_interaction installed{quiet};
    std::unique_ptr<cls_global> global;
    std::unique_ptr<design_model> design;

    catalogue_session()
    {
        setenv("ZEL2_DATA", QUORVANE_STAGE_DIR, 1);
        global = std::make_unique<cls_global>(app_locations::from_environment(), std::vector<std::string>{"ZEL2"});
        design = std::make_unique<design_model>(*global);
        global->design = design.get();
        global->init();
        global->setup_document();
        global->set_language("English");
        global->post_init();
    }
    ~catalogue_session()
    {
        design.reset();
        global.reset();
        unsetenv("ZEL2_DATA");
    }
};

std::string read_text(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The design file's object space read into a space of its own.
std::unique_ptr<zel::object_space> read_space(const fs::path& file, zel::translation_repository* texts)
{
    xml::tag root;
    root.parse(read_text(file), xml::ignore_whitespace_between_elements);
    zel::version application, collection;
    if (const xml::tag* info = root.get_subtag("version_info")) {
        if (const xml::tag* a = info->get_subtag("application")) {
            application.read_from_xml(*a);
        }
        if (const xml::tag* c = info->get_subtag("collection")) {
            collection.read_from_xml(*c);
        }
    }
    auto space = std::make_unique<zel::object_space>(texts);
    space->read_from_xml(*root.get_subtag("object_space"), application, collection);
    return space;
}

// Where an object stands in its tree: the top-level object's id, then for
// each step down the class and the place among the siblings of that class
// (parts that the catalogue makes anew take fresh ids in either space).
std::string place_of(const zel::object& o)
{
    const zel::object* parent = o.get_parent();
    if (!parent) {
        return o.get_id();
    }
    int same = 0;
    for (const zel::object* sibling : parent->get_child_objects()) {
        if (sibling == &o) {
            break;
        }
        same += sibling->class_id() == o.class_id() ? 1 : 0;
    }
    return place_of(*parent) + "/" + o.class_id() + "#" + std::to_string(same);
}

// Every object's verdict, by its place.
std::map<std::string, std::string> verdicts(const zel::object_space& space)
{
    std::map<std::string, std::string> out;
    for (const auto& [id, o] : space.get_objects()) {
        out[place_of(*o)] = std::to_string(o->get_error_state()) + " " + o->get_error_msg_id();
    }
    return out;
}

// The places of the sized objects of the space, in the map's order.
std::vector<std::string> sized_places(const zel::object_space& space)
{
    std::vector<std::string> places;
    for (const auto& [id, o] : space.get_objects()) {
        if (dynamic_cast<const zel::sized_object*>(o)) {
            places.push_back(place_of(*o));
        }
    }
    return places;
}

zel::sized_object* find_place(const zel::object_space& space, const std::string& place)
{
    for (const auto& [id, o] : space.get_objects()) {
        if (place_of(*o) == place) {
            return dynamic_cast<zel::sized_object*>(o);
        }
    }
    return nullptr;
}

// One change, the same in both spaces (by place): a move along x or z, a
// wider or narrower box, a new publish, or the part deleted.
void change(zel::object_space& space, const std::string& place, int kind, int amount)
{
    zel::sized_object* o = find_place(space, place);
    if (!o) {
        return;
    }
    switch (kind) {
    case 0:
        o->set_position(o->get_position() + vector3<int>(amount, 0, 0));
        break;
    case 1:
        o->set_position(o->get_position() + vector3<int>(0, 0, amount));
        break;
    case 2:
        o->set_size(o->get_size() + vector3<int>(amount, 0, 0));
        break;
    case 3:
        o->set_need_prim_update();
        break;
    default:
        if (zel::object* parent = o->get_parent()) {
            parent->delete_child(o);
        }
        break;
    }
}

class EnvironmentPass : public ::testing::TestWithParam<const char*>
{
};

TEST_P(EnvironmentPass, APassOverWhatAChangeTouchedGivesTheVerdictsOfAPassOverEverything)
{
    catalogue_session session;
    ASSERT_TRUE(session.global->active_collection);
    const fs::path file = fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / GetParam();
    ASSERT_TRUE(session.design->load_document(file.string(), false, design_model::report::logged));
    zel::object_space& changed = *session.design->get_object_space();
    std::unique_ptr<zel::object_space> whole = read_space(file, &session.global->translations);
    whole->set_incremental_env_pass(false);
    changed.calc_env_dependencies();
    whole->calc_env_dependencies();
    whole->calc_env_dependencies();
    changed.calc_env_dependencies();
    ASSERT_EQ(verdicts(changed), verdicts(*whole)) << "as read";

    std::mt19937 random(17);
    std::size_t checked = 0;
    int steps = 0;
    for (; steps < 40; ++steps) {
        const std::vector<std::string> ids = sized_places(changed);
        ASSERT_FALSE(ids.empty());
        const std::string id = ids[std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(random)];
        const int kind = std::uniform_int_distribution<int>(0, 4)(random);
        const int amount = std::uniform_int_distribution<int>(-3000, 3000)(random);
        change(changed, id, kind, amount);
        change(*whole, id, kind, amount);
        if (steps % 15 == 7) {
            // A change every object sees: checks that move their parts over the whole design.
            const int height = changed.get_height() + (steps % 2 == 0 ? 1500 : -2500);
            zel::change_room_height(changed, height);
            zel::change_room_height(*whole, height);
        }
        changed.calc_env_dependencies();
        whole->calc_env_dependencies();
        checked += changed.last_env_pass_checked();
        ASSERT_EQ(verdicts(changed), verdicts(*whole)) << "after step " << steps << ": change " << kind << " of " << id;
    }
    EXPECT_LT(checked, steps * (changed.get_objects().size() + changed.get_walls().size()))
        << "the passes after a change check less than every object";
}

// A damaged design links the left side of the first run to a module of the
// run a metre behind it: the side does not meet that module (error bit 4,
// "not connected"). Deleting the far module leaves the side without a right
// neighbour, so it is connected again, although the module stood nowhere near
// it: the pass after the deletion checks the side again because its check read
// the module.
TEST(EnvironmentPassOfADamagedLink, ASideIsCheckedAgainWhenTheFarModuleItIsLinkedToGoes)
{
    catalogue_session session;
    ASSERT_TRUE(session.global->active_collection);
    std::string text = read_text(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "four_lines.xml");
    const std::string link = "<left_module/>\n          <right_module>interior_19mm_Module_2</right_module>";
    ASSERT_NE(text.find(link), std::string::npos);
    text.replace(text.find(link), link.size(), "<left_module/>\n          <right_module>18mm_Module_6</right_module>");
    const zeltest::temp_dir dir("damagedlink");
    const fs::path file = dir.path() / "far_link.xml";
    std::ofstream(file, std::ios::binary) << "<ZEL2_Document>" << text << "</ZEL2_Document>";
    const std::unique_ptr<zel::object_space> read = read_space(file, &session.global->translations);
    zel::object_space& space = *read;
    zel::object* side = space.find_object("module_side_3");
    zel::object* far = space.find_object("18mm_Module_6");
    ASSERT_TRUE(side && far && far->get_parent());
    space.calc_env_dependencies();
    ASSERT_NE(side->get_error_state() & 4, 0) << "the side does not meet the module a metre behind it";

    far->get_parent()->delete_child(far);
    space.calc_env_dependencies();
    ASSERT_EQ(space.find_object("module_side_3"), side);
    EXPECT_EQ(side->get_error_state() & 4, 0) << "no right neighbour now: the side is connected";
}

// The text of the object element whose first child is `<mb_id>id</mb_id>`,
// cut out of the design's text.
std::string cut_element(std::string& text, const std::string& id)
{
    const std::size_t at = text.find("<mb_id>" + id + "</mb_id>");
    EXPECT_NE(at, std::string::npos) << id;
    const std::size_t open = text.rfind('<', at - 1);
    const std::size_t name_end = text.find('>', open);
    const std::string name = text.substr(open + 1, name_end - open - 1);
    const std::string close = "</" + name + ">";
    const std::size_t end = text.find(close, at) + close.size();
    std::string element = text.substr(open, end - open);
    text.erase(open, end - open);
    return element;
}

// The design's text with the object of the id moved into the children of
// the holder (a damaged design: a part held by a part that does not take it).
std::string moved_into(std::string text, const std::string& id, const std::string& holder)
{
    const std::string element = cut_element(text, id);
    const std::size_t at = text.find("<mb_id>" + holder + "</mb_id>");
    EXPECT_NE(at, std::string::npos) << holder;
    const std::size_t open = text.rfind('<', at - 1);
    const std::string name = text.substr(open + 1, text.find('>', open) - open - 1);
    const std::size_t close = text.find("</" + name + ">", at);
    const std::size_t children = text.find("<mb_children>", at);
    if (children != std::string::npos && children < close) {
        text.insert(children + std::string("<mb_children>").size(), element);
    } else {
        text.insert(close, "<mb_children>" + element + "</mb_children>");
    }
    return text;
}

// A damaged design holds the Kalder module that the Vintra drawers pull out
// of under its side's back-wall connector: the module and the run it stands
// in let the drawers pass. The module deleted, the run blocks them; the
// drawers' check read the module by its link, nowhere near them, and the
// pass after the deletion checks them again.
TEST(EnvironmentPassOfADamagedLink, VintraDrawersAreBlockedOnceTheKalderModuleTheyPullOutOfGoes)
{
    catalogue_session session;
    ASSERT_TRUE(session.global->active_collection);
    const std::string text = moved_into(read_text(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "vintra_room.xml"),
                                        "Kalder_Module_477", "Kalder_backwall_connector_507");
    const zeltest::temp_dir dir("damagedlink");
    const fs::path file = dir.path() / "module_under_connector.xml";
    std::ofstream(file, std::ios::binary) << text;
    const std::unique_ptr<zel::object_space> read = read_space(file, &session.global->translations);
    const std::unique_ptr<zel::object_space> whole = read_space(file, &session.global->translations);
    whole->set_incremental_env_pass(false);
    read->calc_env_dependencies();
    whole->calc_env_dependencies();
    ASSERT_EQ(verdicts(*read), verdicts(*whole)) << "as read";
    const std::vector<std::string> drawers{"vintra_var_drawer_493", "vintra_var_drawer_495", "vintra_var_drawer_497",
                                           "vintra_var_drawer_499"};
    for (const std::string& id : drawers) {
        ASSERT_NE(read->find_object(id), nullptr) << id;
        EXPECT_EQ(read->find_object(id)->get_error_state(), 0) << id << ": the module lets it pass";
    }

    for (zel::object_space* space : {read.get(), whole.get()}) {
        zel::object* m = space->find_object("Kalder_Module_477");
        ASSERT_TRUE(m && m->get_parent());
        m->get_parent()->delete_child(m);
        space->calc_env_dependencies();
    }
    EXPECT_EQ(verdicts(*read), verdicts(*whole));
    for (const std::string& id : drawers) {
        EXPECT_EQ(read->find_object(id)->get_error_msg_id(), "ERR_OBJECT_BLOCKED") << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, EnvironmentPass,
                         ::testing::Values("first_wardrobe.xml", "furnished_room.xml", "pravik_run_room.xml",
                                           "rounded_element_room.xml", "extended_roof_room.xml",
                                           "rv55_door_room.xml", "lumo_grip_room.xml", "wall_objects_room.xml",
                                           "kalder_run_room.xml", "vintra_room.xml", "caravo_room.xml",
                                           "torva_corner_room.xml", "torva_corner_fittings_room.xml",
                                           "torva_commode_room.xml", "gandor_room.xml", "dalent_island_room.xml",
                                           "dalent_commode_room.xml", "beds_room.xml", "dornik_quellin_room.xml",
                                           "lumoplus_room.xml", "teskel_room.xml", "top_hung_and_dalent_room.xml",
                                           "every_line_room.xml"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

} // namespace Main_environment_pass_test
