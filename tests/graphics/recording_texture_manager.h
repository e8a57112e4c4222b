// A texture manager for tests: records every bitmap it is given and issues ids
// from 41 up. Installed globally for the lifetime of an installed_recorder.
#pragma once

#include "graphics/bitmap.h"
#include "graphics/texture_manager.h"

#include <vector>

namespace zeltest {

// Serves tests that check what was uploaded without a graphics context. Binding, wrap mode and
// filter calls are accepted and leave no record.
class recording_texture_manager : public graphics::texture_manager
{
public:
    struct level_call
    {
        unsigned id;
        graphics::bitmap image;
        int level;
    };

    unsigned create_texture(const graphics::bitmap& image) override
    {
        created.push_back(image);
        // The size is read after the push, so the first bitmap gets 41 and the second 42.
        // Releasing an id leaves created untouched, so ids are not handed out twice.
        return 40 + static_cast<unsigned>(created.size());
    }
    void release_texture(unsigned id) override { released.push_back(id); }
    void bind_texture(unsigned) override {}
    void set_mipmap_level(unsigned id, const graphics::bitmap& image, int level) override
    {
        levels.push_back({id, image, level});
    }
    void set_wrap_mode(int, int) override {}
    void set_filter(int, int) override {}

    std::vector<graphics::bitmap> created;
    std::vector<level_call> levels;
    std::vector<unsigned> released;
};

class installed_recorder
{
public:
    // Remembers the manager in force before replacing it, so nested recorders restore correctly
    // when destroyed in reverse order.
    installed_recorder() : m_former(graphics::get_global_texture_manager())
    {
        graphics::set_global_texture_manager(&manager);
    }
    ~installed_recorder() { graphics::set_global_texture_manager(m_former); }
    // The global pointer refers to the manager inside this very object, so a copy could not stand
    // in for it.
    installed_recorder(const installed_recorder&) = delete;
    installed_recorder& operator=(const installed_recorder&) = delete;

    recording_texture_manager manager;

private:
    graphics::texture_manager* m_former;
};

} // namespace zeltest
