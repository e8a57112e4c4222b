// zel::assistant: base behaviour and base XML data.
#include "modelbase/assistants/assistant.h"

#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

namespace zel {

assistant::assistant(translation_repository* repository) : m_repository(repository) {}

assistant::~assistant()
{
    while (!m_messengers.empty()) {
        m_messengers.back()->unregister_assistant(this);
    }
}

void assistant::do_read_from_xml(const xml::tag& element, const version&, const version&)
{
    const std::string id = read_text_value(element, "mb_id", std::string());
    if (!id.empty()) {
        m_id = id;
    }
    m_active = read_bool_value(element, "mb_active", false);
    m_suppressed = read_bool_value(element, "mb_suppressed", false);
    m_needs_eval = read_bool_value(element, "mb_needs_eval", false);
}

void assistant::do_write_to_xml(xml::tag& element) const
{
    add_value(element, "mb_id", m_id);
    add_value(element, "mb_active", m_active);
    add_value(element, "mb_suppressed", m_suppressed);
    if (m_needs_eval) {
        add_value(element, "mb_needs_eval", true);
    }
}

void assistant::on_set_manager(assistant_manager*, assistant_manager*) {}

void assistant::set_manager(assistant_manager* manager)
{
    assistant_manager* previous = m_manager;
    m_manager = manager;
    if (previous != manager) {
        on_set_manager(previous, manager);
    }
}

void assistant::set_id(const std::string& id)
{
    m_id = id;
}

std::string assistant::get_title() const
{
    return m_id;
}

bool assistant::process(const std::string&, const std::string&)
{
    return false;
}

void assistant::assistant_window_close() {}

bool assistant::needs_eval() const
{
    return m_needs_eval;
}

void assistant::set_needs_eval(bool needs)
{
    m_needs_eval = needs;
}

void assistant::on_message(const refcount_ptr<object_message>&, const std::string&) {}
void assistant::on_enter_icon(assistant_icon*, int, int, int) {}
void assistant::on_leave_icon(assistant_icon*, int, int, int) {}

bool assistant::show_on(const assistant_show_point&)
{
    return true;
}

std::vector<std::string> assistant::get_action_ids()
{
    return {};
}

bool assistant::action_is_enabled(const std::string&)
{
    return true;
}

int assistant::get_icon_count()
{
    return 0;
}

assistant_icon* assistant::get_icon(int)
{
    return nullptr;
}

} // namespace zel
