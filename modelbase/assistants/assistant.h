// zel::assistant: a design assistant, a rule object that watches the design
// and advises the user (the catalogue plug-in implements them). It belongs to
// an assistant manager, which owns it; it evaluates itself when asked, is
// active when its advice applies, can be suppressed by the user, and marks
// itself for removal when its subject has gone. Its window shows a title,
// information lines and action buttons, all by identifier.
#pragma once

#include "modelbase/objects/messages.h"
#include "util/refcount_ptr.h"

#include <functional>
#include <string>
#include <vector>

namespace xml {
class tag;
}

namespace zel {

class assistant_icon;
class assistant_manager;
class messaging_object;
class translation_repository;
class version;

// The moment at which assistants are asked for, by key ("ASST_BEFORE_ORDER_VIEW").
using assistant_show_point = std::string;
// What an action button runs; the sender is the button.
using assistant_action = std::function<void(void* sender)>;

class assistant
{
public:
    explicit assistant(translation_repository* repository);
    assistant(const assistant&) = delete;
    assistant& operator=(const assistant&) = delete;

    // ---- Virtual operations, in slot order ----

    // Overrides call these first.
    virtual void do_read_from_xml(const xml::tag& element, const version& application,
                                  const version& collection);
    virtual void do_write_to_xml(xml::tag& element) const;
    virtual void on_set_manager(assistant_manager* previous, assistant_manager* next);
    // Leaves every messenger it is registered with.
    virtual ~assistant();
    // The assistant factory's key of the class.
    virtual std::string class_id() const = 0;
    virtual void set_id(const std::string& id);
    virtual std::string get_title() const;
    // The handler of the action, or an empty one.
    virtual assistant_action get_action(const std::string& action_id) = 0;
    // Performs an action by id; whether it was handled.
    virtual bool process(const std::string& action_id, const std::string& text);
    // The assistant's window was closed with OK.
    virtual void assistant_window_close();
    // Decides whether the assistant still applies and whether it is active.
    virtual void evaluate() = 0;
    virtual bool needs_eval() const;
    virtual void set_needs_eval(bool needs);
    virtual void on_message(const refcount_ptr<object_message>& message, const std::string& channel);
    virtual void on_enter_icon(assistant_icon* icon, int shift, int x, int y);
    virtual void on_leave_icon(assistant_icon* icon, int shift, int x, int y);
    // Whether the assistant is shown at the show point; the base answers true.
    virtual bool show_on(const assistant_show_point& point);
    virtual std::vector<std::string> get_info_ids() = 0;
    virtual std::string get_text(const std::string& id) = 0;
    virtual std::vector<std::string> get_action_ids();
    virtual bool action_is_enabled(const std::string& action_id);
    virtual int get_icon_count();
    virtual assistant_icon* get_icon(int index);

    // ---- Plain operations ----

    const std::string& get_id() const { return m_id; }
    translation_repository* get_repository() const { return m_repository; }
    assistant_manager* get_manager() const { return m_manager; }
    bool is_marked_for_removal() const { return m_marked_for_removal; }
    void set_marked_for_removal(bool marked) { m_marked_for_removal = marked; }
    bool is_active() const { return m_active; }
    void set_active(bool active) { m_active = active; }
    bool is_suppressed() const { return m_suppressed; }
    void set_suppressed(bool suppressed) { m_suppressed = suppressed; }
    // Whether the user may suppress it; true unless set otherwise.
    bool allow_supress() const { return m_allow_suppress; }
    void set_allow_supress(bool allow) { m_allow_suppress = allow; }

private:
    friend class assistant_manager;
    friend class messaging_object;

    // Called by the manager when it takes or lets go of the assistant.
    void set_manager(assistant_manager* manager);

    translation_repository* m_repository;
    std::string m_id = "assistant";
    assistant_manager* m_manager = nullptr;
    bool m_marked_for_removal = false;
    bool m_active = false;
    bool m_suppressed = false;
    bool m_allow_suppress = true;
    bool m_needs_eval = false;
    // The messengers it is registered with (kept by messaging_object).
    std::vector<messaging_object*> m_messengers;
};

} // namespace zel
