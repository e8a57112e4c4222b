// The stand-in of the design model: a new design clears the file name, the
// end of the run is recorded and the collection freed; the room-template plan
// is kept and logged, since there is no object space to build it in yet.
#include "Main/app/design_services.h"

#include "Main/app/cls_global.h"
#include "Main/collection/collection_manager.h"
#include "graphics/texture_manager.h"
#include "modelbase/debug.h"

design_services::~design_services() = default;

pending_design_services::pending_design_services(cls_global& global) : m_global(global) {}

pending_design_services::~pending_design_services() = default;

bool pending_design_services::has_design_content()
{
    return false;
}

void pending_design_services::apply_room_plan(const room_template_plan& plan)
{
    m_last_plan = plan;
    get_debug().log(DEBUG_TRACE, "Room template with " + std::to_string(plan.walls.size()) +
                                     " walls planned; no object space to build it in yet");
}

void pending_design_services::set_room_readjusted() {}

void pending_design_services::use_assistants(bool) {}

void pending_design_services::eval_assistant_states() {}

void pending_design_services::new_document()
{
    m_global.document_file.clear();
}

void pending_design_services::push_snapshot() {}

bool pending_design_services::can_undo()
{
    return false;
}

bool pending_design_services::can_redo()
{
    return false;
}

bool pending_design_services::confirm_close()
{
    return true;
}

void pending_design_services::close_document()
{
    if (m_global.manager) {
        // The run ends: the textures go with the OpenGL context, so the
        // plug-in's release of its own textures is not handed on.
        graphics::set_global_texture_manager(nullptr);
        m_global.manager->free_all();
    }
    m_global.active_collection = refcount_ptr<collection>();
}

std::vector<zel::object*> pending_design_services::design_objects()
{
    return {};
}
