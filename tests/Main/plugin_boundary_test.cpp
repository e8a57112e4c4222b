// Objects made inside the plug-in used by type in the program: extensions
// narrowed with dynamic_cast, the system's exception caught by its class, and
// the host object the plug-in received.
#include "Common/collection/col_interface.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Main/collection/collection.h"
#include "application_fixture.h"
#include "graphics/custom_mesh.h"
#include "modelbase/p_interface.h"
#include "util/zel_exception.h"

using namespace shelltest;
namespace names = zel::extension_names;

namespace Main_plugin_boundary_test {

// Fixture for the tests below: it installs a test collection, starts the program on it and reaches
// the plug-in's objects through the active collection. The members are initialised in declaration
// order, so the collection is in place before started() runs, and they are destroyed in reverse,
// the program first. Swapping the two would start the program before the install.
struct plugin_boundary : application
{
    fs::path plugin = install_collection(home.collections(), "test", "009001", "1.0");
    std::unique_ptr<cls_global> global = started();

    // Runs the start-up steps in sequence on a new object and hands its ownership to the fixture;
    // the tests find the collection already active.
    std::unique_ptr<cls_global> started()
    {
        auto g = make();
        g->init();
        g->setup_document();
        g->post_init();
        return g;
    }
    // Looked up through the active collection at each call, so no pointer is kept in the fixture.
    col_interface* interface() const { return global->active_collection->get_collection_interface(); }
};

TEST_F(plugin_boundary, extensions_made_in_the_plugin_narrow_to_their_kind)
{
    ASSERT_NE(interface(), nullptr);
    // The ASSERT lines leave the test on null, before the pointer is used.
    auto* newloadsave = find_extension<ext_collection_newloadsave>(interface(), names::newloadsave);
    ASSERT_NE(newloadsave, nullptr);
    EXPECT_EQ(newloadsave->get_default_extension(), "zeltest");
    EXPECT_EQ(newloadsave->get_save_filter(), "XML files (*.xml)|*.xml"); // not overridden
    EXPECT_EQ(newloadsave->get_name(), names::newloadsave);

    auto* startup = find_extension<ext_collection_startup>(interface(), names::startup);
    ASSERT_NE(startup, nullptr);
    EXPECT_EQ(startup->get_startup_subcollection(), "SUBCOL_2_DOORS");
    EXPECT_TRUE(startup->start_in_front_view());
}

TEST_F(plugin_boundary, a_missing_or_mismatched_extension_counts_as_absent)
{
    // The plug-in hands out its newloadsave object under the user-interface name.
    EXPECT_NE(interface()->get_extension(names::ui), nullptr);
    // The lookup just above finds an object under this name, but it is of another kind, so the
    // typed lookup yields null instead of a wrongly typed pointer.
    EXPECT_EQ(find_extension<ext_collection_ui>(interface(), names::ui), nullptr);
    EXPECT_EQ(find_extension<ext_collection_export>(interface(), names::exporter), nullptr);
    EXPECT_EQ(find_extension<ext_collection_newloadsave>(interface(), "EXT_COLLECTION_NEWLOADSAVE"), nullptr);
    // The cast gives the null a pointer type; a null interface yields null as well.
    EXPECT_EQ(find_extension<ext_collection_newloadsave>(static_cast<col_interface*>(nullptr), names::newloadsave),
              nullptr);
}

TEST_F(plugin_boundary, the_plugins_failure_is_caught_by_its_class)
{
    auto* cmdline = find_extension<ext_collection_cmdline>(interface(), names::cmdline);
    ASSERT_NE(cmdline, nullptr);
    EXPECT_TRUE(cmdline->handle_arguments({{"width", "600"}}));
    // Catching by class works only if program and plug-in agree on the exception's type. Another
    // type would pass this handler and fail the test, and a normal return reaches ADD_FAILURE.
    try {
        cmdline->handle_arguments({{"fail", "parameter 'width' out of range"}});
        ADD_FAILURE() << "nothing thrown";
    } catch (const zel_msg_exception& e) {
        EXPECT_EQ(e.message(), "parameter 'width' out of range");
        EXPECT_EQ(e.function(), "handle_arguments");
    }
}

TEST_F(plugin_boundary, the_plugin_holds_the_managers_host)
{
    plugin_probe probe(plugin);
    zel::p_interface* host = probe.host();
    ASSERT_NE(host, nullptr);
    // Comparing addresses shows that the host refers to this program's own repository, not to an
    // equal copy.
    EXPECT_EQ(host->get_translation_repository(), &global->translations);
    EXPECT_EQ(host->get_application(), nullptr);
    // Starts with one null entry, so the final check proves that a pick finding nothing also
    // empties the list.
    std::vector<zel::object*> picked{nullptr};
    EXPECT_EQ(host->pick_objects(1, 2, nullptr, nullptr, picked), 0);
    EXPECT_TRUE(picked.empty());
}

TEST_F(plugin_boundary, the_host_registers_layers_in_the_programs_registry)
{
    plugin_probe probe(plugin);
    zel::p_interface* host = probe.host();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->get_layers(), &global->layers);
    // A new layer gets the old size as its index: with 5 layers registered it gets 5. After its
    // removal the next one gets 6, not the freed 5, so an old index can't come to mean another
    // layer.
    const int before = global->layers.size();
    const int index = host->register_layer("PLUGIN_LAYER", &global->translations);
    EXPECT_EQ(index, before);
    EXPECT_EQ(global->layers.get_name(index), "PLUGIN_LAYER");
    EXPECT_TRUE(global->layers.enabled(index)) << "registered switched on";
    host->unregister_layer(index);
    EXPECT_FALSE(global->layers.is_registered(index));
    EXPECT_EQ(host->register_layer("NEXT", nullptr), index + 1) << "no index is given out twice";
}

TEST_F(plugin_boundary, the_host_imports_obj_meshes_into_the_mesh_map)
{
    plugin_probe probe(plugin);
    zel::p_interface* host = probe.host();
    ASSERT_NE(host, nullptr);
    // The smallest useful mesh: three vertices and one triangle, whose indices count from 1 in the
    // OBJ format.
    zeltest::write_file(home.path() / "knob.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    EXPECT_EQ(host->import_obj_mesh((home.path() / "knob.obj").string(), "knob"), 1);
    EXPECT_EQ(graphics::get_global_mesh_map().count("knob"), 1u);
    EXPECT_EQ(host->import_obj_mesh((home.path() / "missing.obj").string(), "missing"), 0);
    EXPECT_EQ(graphics::get_global_mesh_map().count("missing"), 0u);
    // The mesh map is global and outlives this test, so the entry is taken out again. The checks
    // after the import are EXPECTs, which carry on after a failure and still reach this line.
    graphics::get_global_mesh_map().erase("knob");
}

TEST_F(plugin_boundary, subcollections_and_categories_are_read_through_their_bases)
{
    refcount_ptr<subcollection> interiors = global->active_collection->get_subcollection("SUBCOL_1_INTERIORS");
    ASSERT_TRUE(interiors);
    EXPECT_EQ(interiors->get_default_category_index(), -1);
    // Must stop the test on a mismatch, since front() on an empty list is undefined.
    ASSERT_EQ(interiors->get_categories().size(), 1u);
    const refcount_ptr<parts_category>& category = interiors->get_categories().front();
    EXPECT_EQ(category->get_display_name(), "UITAB_FIRST");
    EXPECT_EQ(category->get_layer_index(), 2);
    EXPECT_FALSE(interiors->handles_layers(category));
}

} // namespace Main_plugin_boundary_test
