// The collection's services: accessories and their amounts, the plug-in's
// assistants in the design, and the grip meshes.
#include "assistant_doubles.h"
#include "catalogue/assistants/quorvane_assistant.h"
#include "catalogue/base/flag_names.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/data/accessories.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/grip_meshes.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/plugin/collection_services.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "graphics/custom_mesh.h"
#include "model/model_stubs.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/space/object_space.h"

#include <map>
#include <set>

namespace catalogue_collection_services_test {

struct services : qrvtest::catalogue
{
};

TEST_F(services, accessories_of_the_categories_leave_out_lookup_only_ones)
{
    provide_data();
    start();
    const Quorvane_collection& collection = *get_collection();
    std::vector<refcount_ptr<zel::accessory>> all = get_all_accessories(collection);
    ASSERT_EQ(all.size(), 28u);
    EXPECT_EQ(all.front()->get_id(), "ACC_TIE_RACK_PULL");
    EXPECT_EQ(all[10]->get_id(), "ACC_SERVETTO_SHELF_HOLDER") << "the next sub-category follows";
    EXPECT_EQ(all.back()->get_id(), "ACC_RAIL_INFRARED_SWITCH");
    const auto index = build_accessory_index(collection);
    EXPECT_EQ(index.size(), 28u);
    EXPECT_EQ(index.count("ACC_SHELF_LIGHT_6WAY_JUNCTION_BOX"), 0u);
    refcount_ptr<zel::accessory> lookup_only = find_accessory(collection, "ACC_SHELF_LIGHT_6WAY_JUNCTION_BOX");
    ASSERT_TRUE(lookup_only);
    EXPECT_EQ(lookup_only->get_article_code(), "QV-70340");
    EXPECT_FALSE(find_accessory(collection, "ACC_NONE"));

    lookup_only->set_amount(4);
    for (const auto& accessory : all) {
        accessory->set_amount(2);
    }
    reset_accessory_amounts(collection);
    for (const auto& accessory : all) {
        EXPECT_EQ(accessory->get_amount(), 0) << accessory->get_id();
    }
    EXPECT_EQ(lookup_only->get_amount(), 4);
}

TEST_F(services, the_index_keeps_the_first_accessory_of_an_id)
{
    provide_data({"INSERT INTO Accessories VALUES ('ACC_TURNABLE_PIN', 'QV-79999', 'A999', 0, 0, "
                  "'ACC_SUBCAT_HOLDERS', 5);"});
    start();
    const Quorvane_collection& collection = *get_collection();
    std::vector<refcount_ptr<zel::accessory>> all = get_all_accessories(collection);
    ASSERT_EQ(all.size(), 29u);
    EXPECT_EQ(all.front()->get_article_code(), "QV-79999");
    EXPECT_EQ(build_accessory_index(collection).at("ACC_TURNABLE_PIN").get(), all.front().get());
}

struct counted_assistant
{
    static inline std::set<std::string> destroyed;
};

struct program_assistant : qrvtest::idle_assistant<zel::assistant>
{
    explicit program_assistant(zel::translation_repository* r) : idle_assistant(r) { set_id("program"); }
    ~program_assistant() override { counted_assistant::destroyed.insert(get_id()); }
    std::string class_id() const override { return "program_assistant"; }
};

struct catalogue_assistant : qrvtest::idle_assistant<zel::quorvane_assistant>
{
    catalogue_assistant(zel::translation_repository* r, const char* id) : idle_assistant(r) { set_id(id); }
    ~catalogue_assistant() override { counted_assistant::destroyed.insert(get_id()); }
    std::string class_id() const override { return "catalogue_assistant"; }
};

struct assistants : services
{
    zel::object_space space{&catalogue_translations};
    zel::assistant_manager manager{&catalogue_translations};

    void SetUp() override
    {
        counted_assistant::destroyed.clear();
        provide_data();
        start();
        space.set_assistant_manager(&manager);
        host.space = &space;
        manager.add_assistant(new catalogue_assistant(&catalogue_translations, "first"));
        manager.add_assistant(new program_assistant(&catalogue_translations));
        manager.add_assistant(new catalogue_assistant(&catalogue_translations, "second"));
    }

    std::vector<std::string> ids() const
    {
        std::vector<std::string> held;
        for (const zel::assistant* a : manager.get_assistants()) {
            held.push_back(a->get_id());
        }
        return held;
    }
};

TEST_F(assistants, removing_takes_the_plug_ins_assistants_and_destroys_them)
{
    EXPECT_EQ(manager.get_assistants()[0]->get_id(), "first") << "a plug-in assistant keeps the id it set";
    remove_collection_assistants(*get_collection());
    EXPECT_EQ(ids(), std::vector<std::string>{"program"});
    EXPECT_EQ(counted_assistant::destroyed, (std::set<std::string>{"first", "second"}));
}

TEST_F(assistants, the_toggle_message_follows_the_managers_setting)
{
    col_interface* collection_interface = get_collection()->get_interface();
    manager.set_use_assistants(true);
    collection_interface->handle_message("ZEL2_TOGGLE_ASSISTANTS");
    EXPECT_EQ(ids(), (std::vector<std::string>{"first", "program", "second"})) << "in use: they stay";
    manager.set_use_assistants(false);
    collection_interface->handle_message("zel2_toggle_assistants");
    collection_interface->handle_message("ZEL2_OTHER");
    EXPECT_EQ(ids().size(), 3u) << "other messages change nothing";
    collection_interface->handle_message("ZEL2_TOGGLE_ASSISTANTS");
    EXPECT_EQ(ids(), std::vector<std::string>{"program"});
}

TEST_F(assistants, without_a_design_or_a_manager_nothing_happens)
{
    space.set_assistant_manager(nullptr);
    remove_collection_assistants(*get_collection());
    update_collection_assistants(*get_collection());
    host.space = nullptr;
    remove_collection_assistants(*get_collection());
    update_collection_assistants(*get_collection());
    EXPECT_EQ(ids().size(), 3u);
    EXPECT_TRUE(counted_assistant::destroyed.empty());
}

using quarter_link_flags = std::set<std::string>;

quarter_link_flags linked(const zel::object& o)
{
    quarter_link_flags flags;
    for (const char* flag :
         {zel::FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT, zel::FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT}) {
        if (o.get_flag(flag)) {
            flags.insert(flag);
        }
    }
    return flags;
}

struct marked_interior : model_stubs::interior_stub<zel::interior>
{
    marked_interior() : interior_stub(nullptr) {}
};

struct marked_brantel_element : model_stubs::interior_object_stub<zel::brantel_element_base>
{
    marked_brantel_element() : interior_object_stub(nullptr) {}
    int get_variant() const override { return 1; }
};

struct other_part : model_stubs::object_stub<zel::quorvane_object>
{
    other_part() : object_stub(nullptr) {}
};

TEST_F(assistants, preparing_for_an_order_renews_the_marks_of_the_whole_design)
{
    auto* side = new zel::end_side(nullptr);
    auto* run = new marked_interior;
    auto* nested_side = new zel::end_side(nullptr);
    auto* element = new marked_brantel_element;
    auto* other = new other_part;
    for (zel::object* o : std::initializer_list<zel::object*>{side, run, other}) {
        o->set_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT);
        o->set_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT);
    }
    nested_side->set_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT);
    element->set_under_top(true);
    run->add_child_object(nested_side);
    for (zel::object* o : std::initializer_list<zel::object*>{side, run, element, other}) {
        ASSERT_TRUE(space.add_object(o));
    }
    ASSERT_EQ(space.find_object(nested_side->get_id()), nested_side)
        << "the design lists parts of objects too";

    host.space = nullptr;
    prepare_design_for_order(*get_collection());
    EXPECT_EQ(linked(*side).size(), 2u) << "without a design nothing changes";
    EXPECT_TRUE(element->is_under_top());

    host.space = &space;
    prepare_design_for_order(*get_collection());
    EXPECT_EQ(linked(*side), quarter_link_flags{});
    EXPECT_EQ(linked(*run), quarter_link_flags{});
    EXPECT_EQ(linked(*nested_side), quarter_link_flags{});
    EXPECT_FALSE(element->is_under_top()) << "no top plate covers it";
    EXPECT_EQ(linked(*other).size(), 2u) << "only end sides and interiors are linked";
    EXPECT_EQ(manager.get_assistants().size(), 3u) << "the assistants are not touched";
}

// Edges of a mesh by their vertex pair, with the number of triangles using each.
std::map<std::pair<unsigned, unsigned>, int> edge_uses(const graphics::custom_mesh& mesh)
{
    std::map<std::pair<unsigned, unsigned>, int> uses;
    for (const graphics::custom_mesh_face& face : mesh.m_faces) {
        for (int i = 0; i < 3; ++i) {
            unsigned a = face.m_vertex[i];
            unsigned b = face.m_vertex[(i + 1) % 3];
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    }
    return uses;
}

TEST_F(services, the_grip_meshes_are_filed_whole_and_taken_back)
{
    graphics::custom_mesh_map& map = graphics::get_global_mesh_map();
    map.clear();
    provide_data();
    start();
    ASSERT_EQ(map.size(), 2u);
    const struct
    {
        const char* name;
        std::size_t vertices, triangles;
        vector3<double> size;
        bool open_below; // the handle is open on the side it is mounted with
    } meshes[] = {{grip_mesh_internal, 20, 28, {1400, 410, 130}, false},
                  {grip_mesh_handle, 16, 24, {1660, 200, 300}, true}};
    for (const auto& expected : meshes) {
        const graphics::custom_mesh& mesh = *map.at(expected.name);
        EXPECT_EQ(mesh.m_name, expected.name);
        EXPECT_EQ(mesh.m_vertices.size(), expected.vertices);
        EXPECT_EQ(mesh.m_faces.size(), expected.triangles);
        ASSERT_EQ(mesh.m_styles.size(), 1u);
        EXPECT_EQ(mesh.m_styles[0].name, "main");
        EXPECT_EQ(mesh.m_styles[0].brush.get_color(), graphics::color(192, 192, 192));
        EXPECT_EQ(mesh.m_styles[0].pen.get_color(), graphics::color(0, 0, 0));
        EXPECT_EQ(mesh.m_styles[0].pen.get_width(), 0u);
        vector3<double> high(0, 0, 0);
        for (const vector3<double>& v : mesh.m_vertices) {
            high = vector3<double>(std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z));
        }
        EXPECT_EQ(high, expected.size);
        // Closed, but for the open side: every other edge belongs to exactly
        // two triangles, so no triangle overlaps another or leaves a hole.
        for (const auto& [edge, count] : edge_uses(mesh)) {
            const bool mounting = mesh.m_vertices[edge.first].z == 0 && mesh.m_vertices[edge.second].z == 0;
            EXPECT_EQ(count, expected.open_below && mounting ? 1 : 2)
                << expected.name << " edge " << edge.first << "-" << edge.second;
        }
        for (const graphics::custom_mesh_face& face : mesh.m_faces) {
            EXPECT_EQ(face.m_style, 0u);
        }
    }
    const graphics::custom_mesh& internal = *map.at(grip_mesh_internal);
    EXPECT_EQ(internal.m_vertices[13], vector3<double>(1340, 130, 30));
    EXPECT_EQ(internal.m_faces[27].m_vertex[0], 3u);
    EXPECT_EQ(internal.m_faces[27].m_vertex[2], 1u);

    free_collection();
    EXPECT_TRUE(map.empty());
}

TEST_F(services, a_mesh_filed_before_under_a_grip_name_stays)
{
    graphics::custom_mesh_map& map = graphics::get_global_mesh_map();
    map.clear();
    auto own = std::make_unique<graphics::custom_mesh>(grip_mesh_handle);
    const graphics::custom_mesh* before = own.get();
    map.emplace(grip_mesh_handle, std::move(own));
    provide_data();
    start();
    EXPECT_EQ(map.at(grip_mesh_handle).get(), before);
    free_collection();
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at(grip_mesh_handle).get(), before);
    map.clear();
}

} // namespace catalogue_collection_services_test
