// The program's start-up steps that need the window's toolkit: after the
// collection is activated, the general colours with their pictures and
// textures, then the shader programs. The design model's steps join here when the object space exists.
#pragma once

#include "Main/app/cls_global.h"

#include <map>
#include <string>

class program_startup_services : public startup_services
{
public:
    ~program_startup_services() override;
    void setup_document_model(cls_global& global) override;
    // Loads the general colours (a failure passes to the caller with its
    // block, step and row), then builds the shader programs and adjusts the
    // two shader settings to what was built.
    void load_view_resources(cls_global& global) override;

private:
    void load_general_colors(cls_global& global);

    std::map<std::string, unsigned> m_texture_files;
};
