// The feedback holder and its hand-over to the host.
#include "catalogue/data/feedback.h"

#include "catalogue/data/collection_holder.h"
#include "modelbase/p_interface.h"

#include <utility>

feedback_object feedback;

namespace {

void clear_panel(zel::p_interface* host)
{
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
