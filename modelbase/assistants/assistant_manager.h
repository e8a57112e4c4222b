// zel::assistant_manager: holds and owns the design assistants of a design,
// in the order they were added, linked to the design's object space. It
// evaluates the assistants that asked for it, removes and destroys the ones
// marked for removal, answers the active and the suppressed assistants of a
// show point, asks the program to show an assistant (its show event) and
// writes and reads the assistants with the design (through the assistant
// factory).
#pragma once

#include "modelbase/assistants/assistant.h"

#include <functional>
#include <string>
#include <vector>

namespace zel {

class object_space;

class assistant_manager
{
public:
    using assistant_list = std::vector<assistant*>;

    explicit assistant_manager(translation_repository* repository);
    assistant_manager(const assistant_manager&) = delete;
    assistant_manager& operator=(const assistant_manager&) = delete;
    // Destroys the assistants.
    ~assistant_manager();

    translation_repository* get_repository() const { return m_repository; }
    // Not owned. Assistants subscribe to the linked space's messenger when they get their manager.
    void set_linked_object_space(object_space* space) { m_space = space; }
    object_space* get_linked_object_space() const { return m_space; }
    void set_use_assistants(bool use) { m_use_assistants = use; }
    bool use_assistants() const { return m_use_assistants; }

    // Takes the assistant (appended; on_set_manager(previous, this)); an
    // assistant held already stays where it is. False for null.
    bool add_assistant(assistant* a);
    // Takes the assistant out and destroys it; false when it is not held.
    bool remove_assistant(assistant* a);
    // Destroys every assistant.
    void clear();
    const assistant_list& get_assistants() const { return m_assistants; }
    assistant_list::const_iterator get_assistants_begin() const { return m_assistants.begin(); }
    assistant_list::const_iterator get_assistants_end() const { return m_assistants.end(); }

    // While assistants are used: evaluates, in order, every assistant that
    // needs it (also those added during the pass). Then, in every case,
    // removes and destroys the assistants marked for removal.
    void eval_assistant_states();
    // The active, not suppressed assistants shown at the point, in order.
    assistant_list get_active_assistants(const assistant_show_point& point) const;
    // The suppressed assistants shown at the point, in order.
    assistant_list get_suppressed_assistants(const assistant_show_point& point) const;

    // Bound by the program: shows an assistant's window.
    std::function<void(assistant*)> on_show_assistant;
    void show_assistant(assistant* a);

    // Names the element "assistant_manager" and writes every assistant into
    // an element named by its class id.
    void write_to_xml(xml::tag& element) const;
    // Replaces the assistants by those of the element; unknown classes are
    // logged and skipped.
    void read_from_xml(const xml::tag& element, const version& application, const version& collection);

private:
    void destroy(assistant* a);

    translation_repository* m_repository;
    object_space* m_space = nullptr;
    bool m_use_assistants = false;
    assistant_list m_assistants;
};

} // namespace zel
