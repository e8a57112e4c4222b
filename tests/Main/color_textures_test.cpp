// The application object's colour texture table and its access to the
// design's texture parameter table.
#include "Main/documents/design_model.h"
#include "application_fixture.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/space/object_space.h"

using namespace shelltest;

namespace Main_color_textures_test {

// Makes a new object on each call, so two colours with the same id are equal by id but not by
// pointer.
refcount_ptr<zel::object_color> colour(const std::string& id)
{
    return refcount_ptr<zel::object_color>(new zel::object_color(id, nullptr, 10, 20, 30, 255, 0.0, 0.0f, 0, ""));
}

TEST_F(application, AColoursFirstTextureStays)
{
    auto global = make();
    const refcount_ptr<zel::object_color> oak = colour("OAK");
    const refcount_ptr<zel::object_color> oak_again = colour("OAK");
    global->set_color_texture("oak.jpg", oak);
    // Another object with the same id, so this is a second texture for OAK and is ignored.
    global->set_color_texture("pine.jpg", oak_again);
    global->set_color_texture("none.jpg", refcount_ptr<zel::object_color>());
    EXPECT_EQ(global->get_color_texture(oak), "oak.jpg");
    EXPECT_EQ(global->get_color_texture(oak_again), "oak.jpg") << "found by the colour's id";
    EXPECT_EQ(global->get_color_texture(colour("ASH")), "");
    EXPECT_EQ(global->get_color_texture(refcount_ptr<zel::object_color>()), "");
    // Neither the repeated id nor the null colour added an entry.
    EXPECT_EQ(global->color_textures.size(), 1u);
}

TEST_F(application, TheTextureParameterTableIsTheDesignsOwn)
{
    auto global = make();
    EXPECT_EQ(global->get_texture_params_map(), nullptr) << "no design model";
    global->init();
    design_model design(*global);
    global->design = &design;
    design.setup_document_model();
    ASSERT_NE(design.get_object_space(), nullptr);
    // Compares addresses: the application must hand out the design's own map, not a copy.
    EXPECT_EQ(global->get_texture_params_map(), &design.get_object_space()->get_texture_params_map());
    // The design is a local and is destroyed before global, which must not keep a pointer to it.
    global->design = nullptr;
}

} // namespace Main_color_textures_test
