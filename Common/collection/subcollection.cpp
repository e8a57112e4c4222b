// Key function and base answers of subcollection.
#include "Common/collection/subcollection.h"

#include "modelbase/translation_repository.h"

#include <utility>

// The repository pointer is kept for later lookups, so it has to outlive this object.
subcollection::subcollection(std::string name_id, zel::translation_repository* translations)
    : m_name_id(std::move(name_id)), m_translations(translations)
{
}

subcollection::~subcollection() = default;

int subcollection::get_default_category_index()
{
    return -1;
}

void subcollection::relabel() {}

void subcollection::init_gui() {}

void subcollection::on_show() {}

bool subcollection::handles_layers(refcount_ptr<parts_category>)
{
    // Goes with manage_layer_activation, whose base does nothing: answering true calls for
    // overriding both.
    return false;
}

void subcollection::manage_layer_activation(refcount_ptr<parts_category>) {}

std::string subcollection::get_display_name() const
{
    // Looked up on each call, with no caption cached here.
    return m_translations ? m_translations->get_string(m_name_id) : m_name_id;
}

void subcollection::register_category(refcount_ptr<parts_category> category)
{
    // Null is dropped, so get_categories holds no null pointers and indexes count accepted
    // categories only.
    if (category) {
        m_categories.push_back(std::move(category));
    }
}
