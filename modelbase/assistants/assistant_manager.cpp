// zel::assistant_manager: ownership, evaluation, show points, XML.
#include "modelbase/assistants/assistant_manager.h"

#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <memory>

namespace zel {

assistant_manager::assistant_manager(translation_repository* repository) : m_repository(repository) {}

assistant_manager::~assistant_manager()
{
    clear();
}

bool assistant_manager::add_assistant(assistant* a)
{
    if (!a) {
        return false;
    }
    if (std::find(m_assistants.begin(), m_assistants.end(), a) != m_assistants.end()) {
        return true;
    }
    if (assistant_manager* previous = a->get_manager(); previous && previous != this) {
        std::erase(previous->m_assistants, a);
    }
    m_assistants.push_back(a);
    a->set_manager(this);
    return true;
}

void assistant_manager::destroy(assistant* a)
{
    a->set_manager(nullptr);
    delete a;
}

bool assistant_manager::remove_assistant(assistant* a)
{
    auto it = std::find(m_assistants.begin(), m_assistants.end(), a);
    if (it == m_assistants.end()) {
        return false;
    }
    m_assistants.erase(it);
    destroy(a);
    return true;
}

void assistant_manager::clear()
{
    while (!m_assistants.empty()) {
        assistant* a = m_assistants.back();
        m_assistants.pop_back();
        destroy(a);
    }
}

void assistant_manager::eval_assistant_states()
{
    if (m_use_assistants) {
        // An evaluation may add assistants (they are evaluated in this pass
        // too) or mark itself or others for removal.
        for (std::size_t i = 0; i < m_assistants.size(); ++i) {
            assistant* a = m_assistants[i];
            if (a->needs_eval() && !a->is_marked_for_removal()) {
                a->set_needs_eval(false);
                a->evaluate();
            }
        }
    }
    std::vector<assistant*> marked;
    std::copy_if(m_assistants.begin(), m_assistants.end(), std::back_inserter(marked),
                 [](const assistant* a) { return a->is_marked_for_removal(); });
    for (assistant* a : marked) {
        remove_assistant(a);
    }
}

assistant_manager::assistant_list
assistant_manager::get_active_assistants(const assistant_show_point& point) const
{
    assistant_list result;
    for (assistant* a : m_assistants) {
        if (a->is_active() && !a->is_suppressed() && !a->is_marked_for_removal() && a->show_on(point)) {
            result.push_back(a);
        }
    }
    return result;
}

assistant_manager::assistant_list
assistant_manager::get_suppressed_assistants(const assistant_show_point& point) const
{
    assistant_list result;
    for (assistant* a : m_assistants) {
        if (a->is_suppressed() && !a->is_marked_for_removal() && a->show_on(point)) {
            result.push_back(a);
        }
    }
    return result;
}

void assistant_manager::show_assistant(assistant* a)
{
    if (a && on_show_assistant) {
        on_show_assistant(a);
    }
}

void assistant_manager::write_to_xml(xml::tag& element) const
{
    element.set_name("assistant_manager");
    for (const assistant* a : m_assistants) {
        if (a->is_marked_for_removal()) {
            continue;
        }
        auto* t = new xml::tag(a->class_id());
        element.add_subtag(t);
        a->do_write_to_xml(*t);
    }
}

void assistant_manager::read_from_xml(const xml::tag& element, const version& application,
                                      const version& collection)
{
    clear();
    const assistant_factory& factory = get_assistant_factory();
    for (const xml::tag* t : element.get_subtags()) {
        auto it = factory.find(t->get_name());
        std::unique_ptr<assistant> a(it != factory.end() && it->second ? it->second() : nullptr);
        if (!a) {
            get_debug().log(DEBUG_ERROR, xml_read_source::current() +
                                             ": Unknown assistant type: " + t->get_name() + " (skipped)");
            continue;
        }
        try {
            a->do_read_from_xml(*t, application, collection);
        } catch (const EXML& e) {
            report_bad_value(*t, "(element)", std::string(e.what()) + "; the rest keeps its defaults");
        }
        add_assistant(a.release());
    }
}

} // namespace zel
