/*
 * Joins a field's label, its typed text and its range into one message and shows it as a warning.
 * tell_out_of_range passes the text that out_of_range_text builds to the platform's current user
 * interaction. Nothing is parsed or compared here: the caller has already found the value outside
 * the range and says through limited_to what became of it.
 */
#include "modelbase/ui/range_message.h"

#include "modelbase/translation_repository.h"
#include "platform/ui/user_interaction.h"

namespace util {

namespace {

std::string range_message_text(const zel::translation_repository* texts, const char* key)
{
    // Without a repository the key itself stands in the message.
    return texts ? texts->get_string(key) : std::string(key);
}

} // namespace

std::string out_of_range_text(const zel::translation_repository* texts, const std::string& label,
                              const std::string& typed, const std::string& least, const std::string& greatest,
                              const std::optional<std::string>& limited_to)
{
    // Trailing colons and blanks go in any mix, so "Height (mm) : " does not end up with two
    // colons.
    std::string field = label;
    while (!field.empty() && (field.back() == ':' || field.back() == ' ')) {
        field.pop_back();
    }
    std::string text = field + ": " + typed + " " + range_message_text(texts, "ERR_VALUE_OUTSIDE") + " " + least +
                       " - " + greatest + ". ";
    if (limited_to) {
        text += range_message_text(texts, "ERR_VALUE_LIMITED") + " " + *limited_to + ".";
    } else {
        text += range_message_text(texts, "ERR_VALUE_NOT_TAKEN");
    }
    return text;
}

void tell_out_of_range(const zel::translation_repository* texts, const std::string& caption,
                       const std::string& label, const std::string& typed, const std::string& least,
                       const std::string& greatest, const std::optional<std::string>& limited_to)
{
    platform::ui::tell(platform::ui::current_user_interaction(), caption,
                       out_of_range_text(texts, label, typed, least, greatest, limited_to), platform::ui::icon::warning);
}

} // namespace util
