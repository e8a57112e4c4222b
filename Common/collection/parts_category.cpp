// Key function and base answers of parts_category.
#include "Common/collection/parts_category.h"

#include <utility>

// Leaves m_source empty, which is how get_frame and made_frame know to answer the given frame.
parts_category::parts_category(std::string id, std::string caption_key, int kind, QWidget* frame, int layer_index)
    : m_id(std::move(id)), m_caption_key(std::move(caption_key)), m_kind(kind), m_frame(frame),
      m_layer_index(layer_index)
{
}

// m_frame stays null because the source answers for the frame; an empty source therefore makes
// both getters answer null.
parts_category::parts_category(std::string id, std::string caption_key, int kind, std::string frame_name,
                               frame_source source, int layer_index)
    : m_id(std::move(id)), m_caption_key(std::move(caption_key)), m_kind(kind), m_frame(nullptr),
      m_frame_name(std::move(frame_name)), m_source(std::move(source)), m_layer_index(layer_index)
{
}

parts_category::~parts_category() = default;

QWidget* parts_category::get_frame() const
{
    // Passing true may create the widget, so code that only wants to look should call made_frame.
    return m_source ? m_source(true) : m_frame;
}

QWidget* parts_category::made_frame() const
{
    return m_source ? m_source(false) : m_frame;
}

std::string parts_category::get_display_name() const
{
    return m_caption_key;
}

void parts_category::on_show() {}
