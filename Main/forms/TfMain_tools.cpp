// The main window's room-editing tools: the window as their room_view, the
// tools made with the window, the guide menu and the slope buttons.
#include "Main/forms/TfMain.h"

#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Common/render/glrenderpanel.h"
#include "Common/render/opengl_renderer.h"
#include "Main/app/cls_global.h"
#include "Main/app/design_services.h"
#include "Main/forms/main_room_view.h"
#include "Main/forms/view_picker.h"
#include "Main/interaction/TfMeasureGuide.h"
#include "Main/interaction/TfMeasureObstacle.h"
#include "Main/interaction/TfMeasureWallObject.h"
#include "Main/interaction/context_menus.h"
#include "Main/interaction/room_tools.h"
#include "Main/scene/design_pick.h"
#include "Main/scene/render_design_scene.h"
#include "Main/shell/collection_extensions.h"
#include "modelbase/assistants/assistant.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/edit_distance_form.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ui/user_interaction.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

// Holds a reference to the window, not a copy. TfMain owns this object through m_room_view, so the
// window is there for as long as the adapter is used. Most methods below pass a tool's request
// straight on to the window.
main_room_view::main_room_view(TfMain& window) : m_window(window) {}

// Defined in this file, where the headers of the three measuring dialogs are included, so that the
// dialogs held by this object are destroyed with their full types known.
main_room_view::~main_room_view() = default;

// Can be null, which get_hover_icon allows for when it asks the window for the same space.
zel::object_space* main_room_view::design_space()
{
    return m_window.object_space();
}

// Gives the camera that is current at the moment of the call. It is dereferenced without a test,
// as is current_view_state below, so both must be set before a tool asks for them.
zel::view& main_room_view::view_camera()
{
    return *m_window.current_camera();
}

const projector& main_room_view::view_projector()
{
    return *m_window.current_view_state;
}

int main_room_view::view_mode() const
{
    return m_window.get_view_mode();
}

int main_room_view::panel_width() const
{
    return m_window.get_view_width();
}

int main_room_view::panel_height() const
{
    return m_window.get_view_height();
}

// Just marks the view as out of date; refresh_view below is the call that passes a refresh on to
// the window.
void main_room_view::set_needs_refresh()
{
    m_window.needs_refresh = true;
}

void main_room_view::refresh_view()
{
    m_window.refresh_view();
}

void main_room_view::set_view(int view)
{
    m_window.set_view(view);
}

void main_room_view::reset_zoom()
{
    m_window.aResetZoomExecute();
}

// The zoom slider's own range serves as the limits for the tools, so a change of the slider's
// minimum or maximum reaches them too.
int main_room_view::zoom_minimum() const
{
    return m_window.tb_zoom->minimum();
}

int main_room_view::zoom_maximum() const
{
    return m_window.tb_zoom->maximum();
}

int main_room_view::zoom_position() const
{
    return m_window.get_zoom_position();
}

void main_room_view::set_zoom_position(int position)
{
    m_window.set_zoom_position(position);
}

void main_room_view::update_wall_width_edits()
{
    m_window.update_wall_width_edits();
}

void main_room_view::place_on_view(QWidget* widget)
{
    // Moving a widget to another parent hides it in Qt, so one that already sits on the panel is
    // left alone. After a real move the caller has to show the widget again.
    if (widget && m_window.render_panel && widget->parentWidget() != m_window.render_panel) {
        widget->setParent(m_window.render_panel);
    }
}

void main_room_view::add_view_listener(view_change_callback callback, void* data)
{
    m_window.add_view_listener(callback, data);
}

void main_room_view::remove_view_listener(view_change_callback callback, void* data)
{
    m_window.remove_view_listener(callback, data);
}

primitives::basic_object* main_room_view::pick_primitive(int x, int y, const camera& cam, const projector& proj)
{
    return m_window.pick_primitive(x, y, cam, proj);
}

void main_room_view::pick_all(int x, int y, const camera& cam, const projector& proj, std::vector<intersection>& out)
{
    m_window.pick_all(x, y, cam, proj, out);
}

void main_room_view::pick_all_with_ghosts(int x, int y, const camera& cam, const projector& proj,
                                          std::vector<intersection>& out)
{
    m_window.pick_all_with_ghosts(x, y, cam, proj, out);
}

void main_room_view::set_view_cursor(const std::string& cursor_name)
{
    m_window.set_cursor(cursor_name);
}

void main_room_view::set_status_text(int panel, const std::string& text)
{
    m_window.set_status_text(panel, text);
}

void main_room_view::show_object_hint(const std::string& text)
{
    m_window.show_object_hint(text);
}

// The argument is ignored: true and false give the same system sound.
void main_room_view::beep(bool)
{
    QApplication::beep();
}

void main_room_view::show_message(const std::string& text)
{
    platform::ui::message_box box;
    box.text = text;
    platform::ui::current_user_interaction().show_message(box);
}

zel::assistant_icon* main_room_view::assistant_icon_at(int x, int y)
{
    if (!m_window.render_panel) {
        return nullptr;
    }
    // The panel returns its own scene object, and the cast finds the one kind that wraps an
    // assistant's icon. No hit and a hit of another kind both end as null, because dynamic_cast
    // turns a null pointer into null.
    auto* icon = dynamic_cast<scene::design_assistant_icon*>(m_window.render_panel->pick_assistant_icon(x, y));
    return icon ? &icon->icon() : nullptr;
}

zel::assistant_icon* main_room_view::get_hover_icon() const
{
    // The remembered icon counts only while an assistant of the design still shows it.
    const zel::object_space* space = m_window.object_space();
    const zel::assistant_manager* manager = space ? space->get_assistant_manager() : nullptr;
    if (!m_hover_icon || !manager) {
        return nullptr;
    }
    for (const auto& a : manager->get_assistants()) {
        for (int i = 0; i < a->get_icon_count(); ++i) {
            // The remembered pointer is compared by address and not followed here, so it does no
            // harm in this search if its icon has meanwhile been deleted.
            if (a->get_icon(i) == m_hover_icon) {
                return m_hover_icon;
            }
        }
    }
    return nullptr;
}

// Passing true makes the window refill the menu for this object first. No menu opens when o is
// null or the point cannot be turned into a place in the room.
void main_room_view::show_object_context_menu(zel::object* o, int x, int y)
{
    m_window.show_context_menu(x, y, true, o);
}

void main_room_view::show_remark_context_menu(int index, int x, int y)
{
    vector3<double> point;
    // view_point fails when the screen point cannot be projected back into the room; the menu is
    // then neither refilled nor opened. The filling has to come before the popup, since
    // popup_context_menu shows nothing for an empty menu. The guide menu below works the same way.
    if (m_window.view_point(x, y, point)) {
        zel::menus::fill_main_context_menu_at(m_window.ContextMenu, m_window.object_space(), index, point,
                                              m_window.menu_commands());
        m_window.popup_context_menu(x, y);
    }
}

void main_room_view::show_guide_context_menu(const zel::guide& g, int x, int y)
{
    vector3<double> point;
    if (m_window.view_point(x, y, point)) {
        zel::menus::fill_guide_context_menu(m_window.ContextMenu, m_window.object_space(), g, point,
                                            m_window.menu_commands());
        m_window.popup_context_menu(x, y);
    }
}

// The colour and texture menus act on the clicked object and primitive rather than on a place in
// the room, so they need no view_point and open without that test.
void main_room_view::show_color_context_menu(zel::object* o, primitives::basic_object* primitive,
                                             const refcount_ptr<zel::object_color>& color, int x, int y)
{
    zel::menus::fill_color_context_menu(m_window.ContextMenu, o, color, primitive, m_window.menu_commands());
    m_window.popup_context_menu(x, y);
}

void main_room_view::show_custom_color_context_menu(zel::object* o, primitives::basic_object* primitive,
                                                    const graphics::color& color, int x, int y)
{
    zel::menus::fill_custom_color_context_menu(m_window.ContextMenu, o, color, primitive,
                                               m_window.menu_commands());
    m_window.popup_context_menu(x, y);
}

void main_room_view::show_texture_context_menu(zel::object* o, primitives::basic_object* primitive,
                                               const zel::object_color::texture_params& params,
                                               const std::string& name, graphics::texture_mode mode, bool rotate,
                                               double scale, int x, int y)
{
    zel::menus::fill_texture_context_menu(m_window.ContextMenu, o, params, name, mode, rotate, scale, primitive,
                                          m_window.menu_commands());
    m_window.popup_context_menu(x, y);
}

int main_room_view::show_modal(QDialog& dialog)
{
    return zel::ui::exec_over(dialog, &m_window);
}

QWidget* main_room_view::dialog_owner()
{
    return &m_window;
}

zel::translation_repository* main_room_view::dialog_texts()
{
    return &m_window.global().translations;
}

std::map<std::string, zel::object_color::texture_params>* main_room_view::texture_table()
{
    return m_window.global().get_texture_params_map();
}

void main_room_view::set_mouse_handler(mouse_handler* handler)
{
    m_window.set_mouse_handler(handler);
}

void main_room_view::set_default_mouse_handler(mouse_handler* handler)
{
    m_window.set_default_mouse_handler(handler);
}

void main_room_view::restore_default_mouse_handler()
{
    m_window.restore_default_mouse_handler();
}

void main_room_view::neutral_mode()
{
    m_window.select_neutral_mode();
}

// Does nothing while there is no design, so a tool may call it without testing first.
void main_room_view::push_snapshot()
{
    if (m_window.global().design) {
        m_window.global().design->push_snapshot();
    }
}

// The measuring dialogs are windows of their own, shown over the main window
// (exec_over): inside the window of the OpenGL view they would be flushed
// through the view's OpenGL context.
TfMeasureGuide& main_room_view::guide_dialog()
{
    // Made at the first use and then kept. It has no Qt parent, so this object alone owns it, and
    // later calls reuse the same dialog.
    if (!m_guide_dialog) {
        m_guide_dialog = std::make_unique<TfMeasureGuide>(*this, &m_window.global().translations, nullptr);
    }
    return *m_guide_dialog;
}

bool main_room_view::edit_guide(zel::object* marker, zel::guide& g)
{
    TfMeasureGuide& dialog = guide_dialog();
    dialog.set_guide(marker, g);
    // Set at each opening, because the dialog outlives a language change that may have come since
    // it was last shown. The two measuring methods below do this for the same reason.
    dialog.set_texts();
    // Only the result 1, which is QDialog::Accepted, counts as a confirmation. With another result
    // the value in the dialog is not copied into g and the caller gets false.
    if (zel::ui::exec_over(dialog, &m_window) != 1) {
        return false;
    }
    g.set_value(dialog.get_guide_value());
    return true;
}

bool main_room_view::measure_obstacle(zel::placebox& ghost)
{
    if (!m_obstacle_dialog) {
        m_obstacle_dialog = std::make_unique<TfMeasureObstacle>(*this, &m_window.global().translations, nullptr);
    }
    m_obstacle_dialog->set_texts();
    // The dialog is handed the caller's object by address and not a copy, so ghost must stay alive
    // while the dialog runs. The same goes for measure_wall_object.
    m_obstacle_dialog->set_object(&ghost);
    return zel::ui::exec_over(*m_obstacle_dialog, &m_window) == 1;
}

bool main_room_view::measure_wall_object(zel::placebox& ghost)
{
    if (!m_wall_object_dialog) {
        m_wall_object_dialog =
            std::make_unique<TfMeasureWallObject>(*this, &m_window.global().translations, nullptr);
    }
    m_wall_object_dialog->set_texts();
    m_wall_object_dialog->set_object(&ghost);
    return zel::ui::exec_over(*m_wall_object_dialog, &m_window) == 1;
}

// Unlike the measuring dialogs, this form is made anew for each call and released by its
// refcount_ptr on return, so no target is left over from the call before. Both targets are
// optional: a null one is not passed to the form.
bool main_room_view::edit_distance(zel::sized_object* main, zel::wall* target_wall, zel::sized_object* target_object)
{
    refcount_ptr<TFormEditDistance> form = create_edit_distance_form(&m_window, &m_window.global().translations);
    form->set_main_object(main);
    if (target_wall) {
        form->set_target_wall(target_wall);
    }
    if (target_object) {
        form->set_target_object(target_object);
    }
    return form->ShowModal() == 1;
}

// Callers must be ready for null, as FormShow is when it asks active_extension for the extensions
// it uses.
ext_collection_ui* main_room_view::collection_ui()
{
    return active_extension<ext_collection_ui>(m_window.global(), zel::extension_names::ui);
}

// ---- TfMain ----

void TfMain::pick_all(int x, int y, const camera& cam, const projector& proj, std::vector<intersection>& out)
{
    // The list is emptied first on either path, so hits of an earlier pick do not mix with the new
    // ones. When m_picker is set it answers alone and the scene is not touched.
    out.clear();
    if (m_picker) {
        m_picker->pick_all(x, y, cam, proj, out);
        return;
    }
    // The scene keeps a space of its own, so it is given the current one before each pick;
    // otherwise the search could run over the space it was last given.
    m_scene->core().set_space(object_space());
    scene::pick_design_hits(get_renderer(), *m_scene, cam, proj, x, y, out);
}

void TfMain::pick_all_with_ghosts(int x, int y, const camera& cam, const projector& proj,
                                  std::vector<intersection>& out)
{
    if (m_global.hide_ghosts) {
        // The hidden layers' objects are not drawn: nothing to find there.
        pick_all(x, y, cam, proj, out);
        return;
    }
    // The pick draws what the layers let it: every layer for this one pick,
    // then the page's layers as they were (nothing is drawn in between).
    const zel::layers::memento page_layers = m_global.layers.create_memento();
    // Has to follow the memento above: taken after this call, the memento would record every layer
    // as enabled and the page's choice would be lost.
    m_global.layers.enable_all();
    try {
        pick_all(x, y, cam, proj, out);
    } catch (...) {
        // An exception must not leave all layers switched on, so the restore is done here as well
        // as on the normal path, and the exception goes on to the caller.
        m_global.layers.restore_memento(page_layers);
        throw;
    }
    m_global.layers.restore_memento(page_layers);
}

// The order matters: the room view comes first because every tool takes it, and the tools come
// before the menu commands, which use their distance tool. The view is passed twice because it
// fills two parameters of each constructor.
void TfMain::create_room_tools()
{
    m_room_view = std::make_unique<main_room_view>(*this);
    m_room_tools = std::make_unique<room_tools>(*m_room_view, *m_room_view);
    // These are plain pointers into m_room_tools, so they hold for as long as that object is not
    // replaced. The colour and texture pointers further down depend on their owners in the same
    // way.
    standard_tool = &m_room_tools->standard;
    region_zoom_tool = &m_room_tools->region_zoom;
    pan_tool = &m_room_tools->pan;
    front_view_tool = &m_room_tools->front_view;
    measure_tool = &m_room_tools->measure;
    m_menu_commands = std::make_unique<zel::menus::menu_commands>(*m_room_view, *m_room_view, m_room_tools->distance);
    // The icons are copied from the actions now, so both actions must exist and have their icons
    // before this method runs.
    m_menu_commands->delete_icon = aClearRoom->icon();
    m_menu_commands->measurements_icon = aLineVisibility->icon();
    m_color_tool = std::make_unique<mouse_main_color>(*m_room_view, *m_room_view);
    m_custom_color_tool = std::make_unique<mouse_main_custom_color>(*m_room_view, *m_room_view);
    m_texture_tool = std::make_unique<mouse_main_texture>(*m_room_view, *m_room_view);
    color_tool = m_color_tool.get();
    custom_color_tool = m_custom_color_tool.get();
    texture_tool = m_texture_tool.get();

    // The window is the parent because QMenu::addMenu, used below to hang this menu under miView,
    // does not take ownership of it. The English texts given to the entries stand until
    // translate_room_tool_texts replaces them.
    pmGuides = new QMenu(this);
    pmGuides->setObjectName("pmGuides");
    miTopViewVerticalGuide = pmGuides->addAction("Top view vertical");
    miTopViewVerticalGuide->setObjectName("miTopViewVerticalGuide");
    miTopViewHorizontalGuide = pmGuides->addAction("Top view horizontal");
    miTopViewHorizontalGuide->setObjectName("miTopViewHorizontalGuide");
    miFrontViewGuide = pmGuides->addAction("Front view");
    miFrontViewGuide->setObjectName("miFrontViewGuide");
    zel::ui::connect_guarded(miTopViewVerticalGuide, &QAction::triggered, this,
                             [this] { miTopViewVerticalGuideClick(); });
    zel::ui::connect_guarded(miTopViewHorizontalGuide, &QAction::triggered, this,
                             [this] { miTopViewHorizontalGuideClick(); });
    zel::ui::connect_guarded(miFrontViewGuide, &QAction::triggered, this, [this] { miFrontViewGuideClick(); });
    miView->addMenu(pmGuides);

    // Giving the page to the constructor installs the layout on it. Qt accepts one layout per
    // widget, so the page must not have one yet, and this method is to run once per window.
    auto* slopes = new QHBoxLayout(tsWallSpecification);
    slopes->setContentsMargins(4, 4, 4, 4);
    // Goes over the addresses of the three members, so each pass stores its new button in the
    // window itself. The order in the list is the order from left to right.
    for (QToolButton** button : {&sbSlopeLeft, &sbSlopeRight, &sbDeleteSlope}) {
        *button = new QToolButton(tsWallSpecification);
        (*button)->setAutoRaise(true);
        slopes->addWidget(*button);
    }
    sbSlopeLeft->setObjectName("sbSlopeLeft");
    sbSlopeRight->setObjectName("sbSlopeRight");
    sbDeleteSlope->setObjectName("sbDeleteSlope");
    sbSlopeLeft->setText("Slope <");
    sbSlopeRight->setText("Slope >");
    sbDeleteSlope->setText("Remove slope");
    // The stretch takes up the spare width, which keeps the buttons together at the start of the
    // row.
    slopes->addStretch();
    zel::ui::connect_guarded(sbSlopeLeft, &QToolButton::clicked, this, [this] { sbSlopeLeftClick(); });
    zel::ui::connect_guarded(sbSlopeRight, &QToolButton::clicked, this, [this] { sbSlopeRightClick(); });
    zel::ui::connect_guarded(sbDeleteSlope, &QToolButton::clicked, this, [this] { sbDeleteSlopeClick(); });
}

void TfMain::translate_room_tool_texts()
{
    const auto text = [this](const char* key) { return QString::fromStdString(m_global.translations.get_string(key)); };
    pmGuides->setTitle(text("UIMFMM_GUIDES"));
    miTopViewVerticalGuide->setText(text("UIMFMM_ADD_TOPGUIDE_VERTICAL"));
    miTopViewHorizontalGuide->setText(text("UIMFMM_ADD_TOPGUIDE_HORIZONTAL"));
    miFrontViewGuide->setText(text("UIMFMM_ADD_FRONTGUIDE"));
    // Both buttons use the text of GT_SLOPE; the triangle, pointing left or right, is what tells
    // them apart.
    sbSlopeLeft->setText(text("GT_SLOPE") + " \u25c1");
    sbSlopeRight->setText(text("GT_SLOPE") + " \u25b7");
    sbDeleteSlope->setText(text("GT_DELETESLOPE"));
}

// Dereferenced without a test, like the two accessors below, so create_room_tools must have run
// before.
room_tools& TfMain::tools()
{
    return *m_room_tools;
}

room_view& TfMain::tool_view()
{
    return *m_room_view;
}

zel::menus::menu_commands& TfMain::menu_commands()
{
    return *m_menu_commands;
}

// The axis and the view are settled before the tool gets the mouse, so its first event already
// finds both. The top view commands pass view 1 and the front view command passes 0; for example,
// the horizontal guide calls this with GUIDE_AXIS_Z and 1.
void TfMain::start_guide_tool(int axis, int view)
{
    m_room_tools->add_guide.set_axis(axis);
    set_view(view);
    set_mouse_handler(&m_room_tools->add_guide);
}

void TfMain::miTopViewVerticalGuideClick()
{
    start_guide_tool(zel::GUIDE_AXIS_X, 1);
}

void TfMain::miTopViewHorizontalGuideClick()
{
    start_guide_tool(zel::GUIDE_AXIS_Z, 1);
}

void TfMain::miFrontViewGuideClick()
{
    start_guide_tool(zel::GUIDE_AXIS_Y, 0);
}

// Slopes are edited in view 1, the one the top view guides use. Side 0 stands for left and 1 for
// right, and the side is chosen before the tool takes over the mouse.
void TfMain::sbSlopeLeftClick()
{
    set_view(1);
    m_room_tools->slope.set_side(0);
    set_mouse_handler(&m_room_tools->slope);
}

void TfMain::sbSlopeRightClick()
{
    set_view(1);
    m_room_tools->slope.set_side(1);
    set_mouse_handler(&m_room_tools->slope);
}

// Uses the same slope tool as the two buttons above, but sets no side. The delete mode is switched
// on after the tool has been installed, whereas the side is set before.
void TfMain::sbDeleteSlopeClick()
{
    set_view(1);
    set_mouse_handler(&m_room_tools->slope);
    m_room_tools->slope.set_delete_mode(true);
}
