// OBJ models as named meshes of the global mesh map: the geometry folder's
// import at start-up and the single import the plug-in asks for.
#include "Main/app/obj_mesh_import.h"
#include "application_fixture.h"
#include "graphics/custom_mesh.h"
#include "graphics/obj_import.h"
#include "support/temp_dir.h"

#include <algorithm>

using namespace shelltest;

namespace Main_geometry_import_test {

// Writes small OBJ texts into a temporary folder, or starts the program with its own models, then
// compares the names in geometry_names and the meshes in the global mesh map with what was there
// to import. That map is shared by the whole process, so the fixture empties it around each test.
// The folder tests must set geometry_folder before import_obj_folder runs, while the single import
// takes its path and mesh name directly.
const char* const triangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
// One face with four corners, so a test can see it split: corners 1 2 3 4 become two triangles.
const char* const square = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n";

struct geometry_import : application
{
    zeltest::temp_dir folder;
    // A mesh left by an earlier test would keep its name against a new import and would count in
    // the map's size.
    void SetUp() override { graphics::get_global_mesh_map().clear(); }
    void TearDown() override { graphics::get_global_mesh_map().clear(); }
    // The map keeps ownership of the mesh. The lookup uses find because operator[] would add an
    // empty entry for an absent name and change the size the tests check.
    static graphics::custom_mesh* mesh(const std::string& name)
    {
        auto& map = graphics::get_global_mesh_map();
        const auto found = map.find(name);
        return found == map.end() ? nullptr : found->second.get();
    }
};

TEST_F(geometry_import, EveryObjFileOfTheFolderBecomesAMeshNamedAfterIt)
{
    zeltest::write_file(folder.path() / "chair.obj", triangle);
    zeltest::write_file(folder.path() / "lamp.obj", square);
    // The text is a valid model, so only the file's extension can keep it out; the folder sub.obj
    // has the extension but is no file.
    zeltest::write_file(folder.path() / "notes.txt", triangle);
    fs::create_directories(folder.path() / "sub.obj");
    auto global = make();
    global->geometry_folder = folder.path();
    global->import_obj_folder();

    std::vector<std::string> names = global->geometry_names;
    // The order in which a directory lists its files is not fixed, so the names are sorted before
    // they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"chair.obj", "lamp.obj"}));
    EXPECT_EQ(graphics::get_global_mesh_map().size(), 2u);
    ASSERT_NE(mesh("lamp.obj"), nullptr);
    EXPECT_EQ(mesh("lamp.obj")->m_name, "lamp.obj");
    EXPECT_EQ(mesh("lamp.obj")->m_faces.size(), 2u) << "the square as two triangles";
}

TEST_F(geometry_import, TheStartImportsTheShippedModels)
{
    auto global = make();
    global->init();
    global->setup_document();
    std::vector<std::string> names = global->geometry_names;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"boxspring.obj", "chair.obj", "houseplant1.obj", "houseplant5.obj",
                                               "lamp.obj", "lamp5.obj", "plant.obj", "table.obj"}));
    const graphics::custom_mesh* chair = mesh("chair.obj");
    ASSERT_NE(chair, nullptr);
    // A plain box takes 12 triangles, so a single box would not pass as the chair.
    EXPECT_GT(chair->m_faces.size(), 12u);
    // Standing on the floor, y up, in tenths of a millimetre: a chair about 900 mm high.
    double lowest = 1e9, highest = -1e9;
    // The limits start crossed over, so the first vertex replaces both; a mesh without vertices
    // would leave them at 1e9 and -1e9 and fail below.
    for (const auto& v : chair->m_vertices) {
        lowest = std::min(lowest, v.y);
        highest = std::max(highest, v.y);
    }
    EXPECT_NEAR(lowest, 0.0, 1.0);
    EXPECT_NEAR(highest, 9000.0, 1.0);
    std::vector<std::string> styles;
    for (const auto& s : chair->m_styles) {
        styles.push_back(s.name);
    }
    EXPECT_NE(std::find(styles.begin(), styles.end(), "wood"), styles.end());
    EXPECT_NE(std::find(styles.begin(), styles.end(), "seat"), styles.end()) << "a style per part, by name";
}

TEST_F(geometry_import, AFolderWithoutModelsOrNoFolderImportsNothing)
{
    // An existing empty folder and a path that was never created must both end quietly, without an
    // exception.
    for (const fs::path& where : {folder.path(), folder.path() / "missing"}) {
        auto global = make();
        global->geometry_folder = where;
        global->import_obj_folder();
        EXPECT_TRUE(global->geometry_names.empty()) << where;
        EXPECT_TRUE(graphics::get_global_mesh_map().empty());
    }
}

TEST_F(geometry_import, ARefusedModelIsLoggedAndTheOthersStillCome)
{
    // The face refers to vertices 2 and 7 although the file defines one.
    zeltest::write_file(folder.path() / "broken.obj", "v 0 0 0\nf 1 2 7\n");
    zeltest::write_file(folder.path() / "chair.obj", triangle);
    auto global = make();
    global->init(); // binds the debug log
    global->geometry_folder = folder.path();
    global->import_obj_folder();
    EXPECT_EQ(global->geometry_names, std::vector<std::string>{"chair.obj"});
    EXPECT_EQ(mesh("broken.obj"), nullptr);
    const std::vector<std::string> log = debug_log();
    // Both fragments must stand in the same line, so a general failure message without the file's
    // name does not pass.
    const bool named = std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("broken.obj") != std::string::npos && line.find("not imported") != std::string::npos;
    });
    EXPECT_TRUE(named) << "the log names the file";
}

TEST_F(geometry_import, ASingleImportKeepsAMeshOfTheSameName)
{
    zeltest::write_file(folder.path() / "a.obj", triangle);
    zeltest::write_file(folder.path() / "b.obj", square);
    EXPECT_TRUE(import_obj_mesh(folder.path() / "a.obj", "handle"));
    graphics::custom_mesh* first = mesh("handle");
    ASSERT_NE(first, nullptr);
    // True says that the file was read, not that a mesh was added: the square is parsed, yet the
    // triangle stays under the name.
    EXPECT_TRUE(import_obj_mesh(folder.path() / "b.obj", "handle")) << "opened and read";
    EXPECT_EQ(mesh("handle"), first) << "the name keeps its mesh";
    // A file that cannot be opened gives false, while one that opens but holds a bad model throws,
    // as c.obj does with a face and no vertices.
    EXPECT_FALSE(import_obj_mesh(folder.path() / "missing.obj", "other"));
    EXPECT_EQ(mesh("other"), nullptr);
    EXPECT_THROW(
        {
            zeltest::write_file(folder.path() / "c.obj", "f 1 2 3\n");
            import_obj_mesh(folder.path() / "c.obj", "c");
        },
        obj_import::obj_exception);
}

} // namespace Main_geometry_import_test
