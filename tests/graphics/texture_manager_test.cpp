// Installing the global texture manager.
#include "graphics/texture_manager.h"
#include "recording_texture_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace graphics_texture_manager_test {

TEST(TextureManager, InstallReplacesWithoutDeletingAndRestores)
{
    // Read before anything is installed, because the test must end with whatever manager the run
    // started with, null included.
    graphics::texture_manager* before = graphics::get_global_texture_manager();
    {
        zeltest::installed_recorder first;
        EXPECT_EQ(graphics::get_global_texture_manager(), &first.manager);
        {
            zeltest::installed_recorder second;
            EXPECT_EQ(graphics::get_global_texture_manager(), &second.manager);
        }
        EXPECT_EQ(graphics::get_global_texture_manager(), &first.manager);
        // first.manager lives inside a local object, so it has to survive being replaced by null
        // and still be usable when it is installed again.
        graphics::set_global_texture_manager(nullptr);
        EXPECT_EQ(graphics::get_global_texture_manager(), nullptr);
        graphics::set_global_texture_manager(&first.manager);
    }
    EXPECT_EQ(graphics::get_global_texture_manager(), before);
}

TEST(TextureManager, ImplementationsAreDestroyedThroughTheInterface)
{
    // Held by an interface pointer, so the recorder is deleted through graphics::texture_manager,
    // which needs a virtual destructor for that. A fresh recorder hands out 41 first.
    std::unique_ptr<graphics::texture_manager> manager = std::make_unique<zeltest::recording_texture_manager>();
    EXPECT_EQ(manager->create_texture(graphics::bitmap(1, 1)), 41u);
}

} // namespace graphics_texture_manager_test
