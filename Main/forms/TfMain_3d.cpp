// The perspective command: the separate 3D window, shown modally on the
// current design with the program's settings.
#include "Main/forms/TfMain.h"

#include "Common/collection/extension_names.h"
#include "Common/collection/col_interface.h"
#include "Common/collection/extensions.h"
#include "Common/render/gl_context.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/shader_programs.h"
#include "Main/app/cls_global.h"
#include "Main/collection/collection.h"
#include "Main/orders/order.h"
#include "Main/scene/gl_rt_sources.h"
#include "Main/scene/render_design_scene.h"
#include "Main/scene/view_design_scene.h"
#include "Main/shell/collection_extensions.h"
#include "Main/views/window3d_design.h"

#include <QAction>
#include <QToolButton>

void TfMain::aPerspectiveViewExecute()
{
    select_neutral_mode();
    pnlViewMenu->hide();
    tbAdjustView->setChecked(false);
    zel::object_space* space = object_space();
    if (!space) {
        aPerspectiveView->setChecked(false);
        return;
    }
    m_scene->core().set_space(space);
    scene::design_view_scene view_scene(space, &m_global.layers);
    scene::gl_pick_pass pick_pass(get_renderer(), *m_scene);
    scene::gl_texture_source textures;

    window3d_design design;
    design.space = space;
    design.render_scene = m_scene.get();
    design.view_scene = &view_scene;
    design.pick_pass = &pick_pass;
    design.texture_source = &textures;
    design.layers = &m_global.layers;
    design.translations = &m_global.translations;
    design.document = m_document_number;
    col_interface* collection = m_global.active_collection ? m_global.active_collection->get_collection_interface()
                                                           : nullptr;
    design.print_logo = collection ? collection->get_logo() : nullptr;
    const admin::order& order = m_global.order;
    design.print_header = {{"PRHD_ORDERCODE", order.get_dealer_order_code()},
                           {"PRHD_CLIENT", order.get_customer().get_full_name()},
                           {"PRHD_DEALER", m_global.dealer_name},
                           {"UIOF_ORDERDATE", admin::ole_date_text(order.get_order_date(), m_global.translations.get_language())}};

    window3d_settings settings;
    settings.shader_options = m_global.shader_options;
    settings.shadows_on = m_global.shadows_on;
    settings.shader_cleanup_fix = m_global.shader_cleanup_fix;
    settings.draw_contours = m_global.draw_contours;
    settings.disable_hwa = m_global.disable_hwa;
    // Built here when the start had the shader options off.
    settings.shaders_available = glutil::ensure_current_context() && glutil::find_program("std_shader") != 0;
    auto* startup = active_extension<ext_collection_startup>(m_global, zel::extension_names::startup);
    settings.startup_viewpoint = startup && startup->use_perspective_projection();
    settings.camera_folder = m_global.camera_folder();
    settings.remember_camera_file = [this](const std::string& file) { m_global.write_last_used_cam_path(file); };

    show_3d_window(this, design, settings);

    m_global.shader_options = settings.shader_options;
    m_global.shadows_on = settings.shadows_on;
    set_disable_hwa(settings.disable_hwa);
    aPerspectiveView->setChecked(false);
    refresh_view();
}

void TfMain::set_disable_hwa(bool on)
{
    if (m_global.disable_hwa == on) {
        return;
    }
    m_global.disable_hwa = on;
    // Kept now: a driver that fails later must not take the choice with it.
    m_global.save_settings();
}
