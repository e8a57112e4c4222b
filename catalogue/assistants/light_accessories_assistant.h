// zel::light_accessories_assistant: exists while the design holds lights that
// need the loose light accessories (shelf lights and shelf LED strips of lines
// that sell them, Brekko blende LED strips without a blende LED set in their
// interior), and shows its icon while the accessories ordered with the design
// lack a switch, a transformer or an extension cable. It re-evaluates when the
// accessories dialog announces changed amounts.
#pragma once

#include "catalogue/assistants/quorvane_assistant.h"
#include "util/refcount_ptr.h"

#include <string>
#include <vector>

namespace zel {

class accessory_category;
class brekko_blende_led_set;
class brekko_interior;
class object;

// The channel on which changed accessory amounts are announced.
inline constexpr const char* accessories_channel = "MSG_CHANNEL_ACCESSORIES";

// Which of the three light accessories are ordered (amount 1 or more) in the
// categories "ACC_CAT_INTERIORS".
struct light_accessories_chosen
{
    bool switch_chosen = false;
    bool transformer_chosen = false;
    bool cable_chosen = false;
};
light_accessories_chosen find_chosen_light_accessories(const std::vector<refcount_ptr<accessory_category>>& categories);

// The nearest Brekko interior above the object, or null.
brekko_interior* find_enclosing_brekko_interior(const object* o);
// The Brekko blende LED sets below the object, each before the sets below it.
std::vector<brekko_blende_led_set*> collect_blende_led_sets(const object* o);

// The document of the plug-in folder with the file name for the language:
// "docs/NL_<file>" in Dutch, "docs/D_<file>" in German, empty in any other.
std::string light_assistant_document(const std::string& language, const std::string& file_name);

class light_accessories_assistant : public quorvane_assistant
{
public:
    explicit light_accessories_assistant(translation_repository* repository);
    // Unsubscribes from the channel of its manager's design.
    ~light_accessories_assistant() override;

    void on_set_manager(assistant_manager* previous, assistant_manager* next) override;
    std::string class_id() const override;
    std::string get_title() const override;
    assistant_action get_action(const std::string& action_id) override;
    bool process(const std::string& action_id, const std::string& text) override;
    void evaluate() override;
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    std::vector<std::string> get_info_ids() override;
    std::string get_text(const std::string& id) override;
    std::vector<std::string> get_action_ids() override;

    // Marks the assistant for removal when no light of the design needs the accessories.
    virtual void check_still_needed();

    const light_accessories_chosen& get_chosen() const { return m_chosen; }

private:
    bool dutch_or_german() const;
    void open_accessories_dialog();
    void open_document(const std::string& file_name);

    light_accessories_chosen m_chosen;
};

} // namespace zel
