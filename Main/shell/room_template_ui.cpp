// Room-template pictures on the floor-plan panel and the application of the
// chosen template to the design.
#include "Main/shell/shell_gui.h"

#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Main/app/design_services.h"
#include "Main/shell/collection_extensions.h"
#include "Main/shell/room_selector.h"
#include "modelbase/debug.h"
#include "platform/ui/user_interaction.h"

// Reads the room templates from the application database, builds a row of clickable pictures from
// them and turns the chosen one into a room plan for the design. A click goes to
// room_selector_click, which moves the selection and then calls apply_room_template. Both work
// through current_room_template, so load_room_templates has to run first; until then there is
// nothing to select or apply. The pictures keep plain pointers into room_templates, which must
// stay in place as long as they exist.
void shell_gui::load_room_templates()
{
    if (!m_global.app_database || !m_widgets.pnlRooms) {
        return;
    }
    try {
        room_templates = read_room_templates(*m_global.app_database);
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("Room templates not read: ") + e.what());
        platform::ui::tell(platform::ui::current_user_interaction(), "ZEL2", "Unable to load rooms.");
        // A failed read leaves the row empty and sets the flag for ending the program.
        m_global.terminate_requested = true;
        return;
    }
    int next_left = 0;
    for (const ui_room* room : room_templates.in_order) {
        auto* selector = new room_selector(m_widgets.pnlRooms);
        selector->setObjectName(QString::fromStdString(room->get_room_id()));
        selector->setToolTip(QString::fromStdString(m_global.translations.get_string(room->get_room_id())));
        selector->set_wall_width(m_global.room_selector_wall_width);
        selector->set_room(room);
        selector->OnClick = [this](room_selector* sender) { room_selector_click(sender); };
        // Each picture keeps 5 pixels free on both sides: with 90-pixel pictures the first stands
        // at 5 and the panel becomes 100 wide, the second stands at 105 and the panel becomes 200.
        const int left = next_left + 5;
        next_left = selector->width() + left + 5;
        selector->move(left, 0);
        m_widgets.pnlRooms->setFixedWidth(next_left);
        selector->show();
        selector->set_selected(false);
        // Holds for the first picture only, since current_room_template is set from then on.
        if (!current_room_template) {
            default_room_template = selector;
            current_room_template = selector;
            selector->set_selected(true);
        }
        room_selectors.push_back(selector);
    }
}

void shell_gui::translate_room_templates()
{
    for (room_selector* selector : room_selectors) {
        if (const ui_room* room = selector->get_selected_room()) {
            selector->setToolTip(
                QString::fromStdString(m_global.translations.get_string(room->get_room_id())));
        }
    }
}

void shell_gui::room_selector_click(room_selector* sender)
{
    if (!sender) {
        return;
    }
    // Applying a template discards the design: ask first when there is something to lose.
    if (m_global.design && m_global.design->has_design_content()) {
        const std::string caption = m_global.translations.get_string("UIGEN_CONFIRM");
        const std::string text = m_global.translations.get_string("UIWARNING_ROOMTEMPLATE");
        if (!platform::ui::confirm(platform::ui::current_user_interaction(), caption, text,
                                   platform::ui::icon::warning)) {
            // A refusal leaves before anything has changed, so the old picture stays selected.
            return;
        }
    }
    // The old picture is cleared before the new one is marked; the other way round, a click on the
    // picture already selected would leave it unmarked.
    if (current_room_template) {
        current_room_template->set_selected(false);
    }
    sender->set_selected(true);
    // Has to be set before the next call, which reads the current picture and not the sender.
    current_room_template = sender;
    apply_room_template(m_global.room_height);
    // The design before the template stays one undo step away.
    if (m_global.design) {
        m_global.design->push_snapshot();
    }
}

// Moves the selection only; the design's room is not rebuilt here.
void shell_gui::select_default_room_template()
{
    if (current_room_template) {
        current_room_template->set_selected(false);
    }
    current_room_template = default_room_template;
    if (current_room_template) {
        current_room_template->set_selected(true);
    }
}

void shell_gui::apply_room_template(int height)
{
    if (!current_room_template || !current_room_template->get_selected_room()) {
        return;
    }
    const ui_room& room = *current_room_template->get_selected_room();
    double scale = 1.0;
    if (auto* characteristics = active_extension<ext_collection_modify_room_characteristics>(
            m_global, zel::extension_names::mod_room_characteristics)) {
        scale = characteristics->room_template_scale();
    }
    // The plan is stored even when there is no design to take it.
    last_room_plan = plan_room_template(room, scale, height);
    if (m_global.design) {
        m_global.design->apply_room_plan(last_room_plan);
    }
    if (on_room_template_applied) {
        on_room_template_applied(room);
    }
}

void shell_gui::adjust_room()
{
    if (m_global.design) {
        m_global.design->set_room_readjusted();
    }
    if (adjust_room_extension) {
        adjust_room_extension->adjust_room();
    }
}
