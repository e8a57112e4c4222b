// The feedback holder and its hand-over to the host.
#include "catalogue/data/feedback.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "modelbase/translation_repository.h"
#include "modelbase/objects/object.h"
#include "modelbase/p_interface.h"
#include "modelbase/ui/range_line.h"

#include <algorithm>
#include <utility>

// Keeps one refusal message and one running text of placing results between the steps of a mouse
// action. Rules write the message through set_message or note_refusal, and show passes it to the
// current host. Showing does not use it up: it stays until set_message replaces it, and storing an
// empty one makes room for the next refusal. Placing results are kept apart from it and are
// emptied by being taken.
feedback_object feedback;

namespace {

void clear_panel(zel::p_interface* host)
{
    // Only the host's panel is emptied. The stored message stays, so a later show brings it back.
    host->show_feedback(0, false, {}, {});
}

} // namespace

void feedback_object::set_message(int kind, std::string text, std::string picture)
{
    m_kind = kind;
    m_text = std::move(text);
    m_picture = std::move(picture);
}

void feedback_object::set_picture_folder(std::string folder)
{
    m_picture_folder = std::move(folder);
}

void feedback_object::show() const
{
    zel::p_interface* host = current_host();
    if (!host) {
        return;
    }
    if (m_text.empty() && m_picture.empty()) {
        clear_panel(host);
        return;
    }
    // The folder is put directly before the file name. A message without a picture must pass an
    // empty path, not the bare folder.
    std::string picture_path = m_picture.empty() ? std::string() : m_picture_folder + m_picture;
    host->show_feedback(m_kind, true, m_text, picture_path);
}

void feedback_object::set_active(bool active) const
{
    if (active) {
        return;
    }
    if (zel::p_interface* host = current_host()) {
        clear_panel(host);
    }
}

void set_feedback_image_folder(const std::string& folder)
{
    feedback.set_picture_folder(folder);
}

void note_refusal(const std::string& text)
{
    // The first refusal wins. A stored picture alone does not count as a message and is dropped
    // here.
    if (feedback.get_kind() == 0 && feedback.get_text().empty() && !text.empty()) {
        feedback.set_message(2, text, std::string());
    }
}

namespace {

std::string placing_result;

} // namespace

void note_placing_result(const std::string& text)
{
    if (text.empty()) {
        return;
    }
    // Noting "A" and then "B" gives "A B", without a leading space.
    placing_result += (placing_result.empty() ? "" : " ") + text;
}

std::string take_placing_result()
{
    std::string text;
    text.swap(placing_result);
    return text;
}

std::string catalogue_text_with(const std::string& key, const std::vector<std::string>& values)
{
    return zel::ui::text_with(&catalogue_translations, key, values);
}

std::string refusal_subject(const zel::object* part, const zel::placebox* as_placed)
{
    const std::string name = !part        ? std::string()
                             : as_placed ? part->get_display_name_as_placed(*as_placed)
                                         : part->get_display_name();
    // A name made only of spaces counts as no name, as does a null part.
    if (name.find_first_not_of(' ') != std::string::npos) {
        return name;
    }
    return catalogue_translations.get_string("ERR_PLACE_THIS_PART");
}

std::string whole_mm_text(int tenths)
{
    return zel::ui::whole_mm_text(tenths);
}
