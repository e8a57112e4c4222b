// Categories and types of extra orderable objects.
#include "modelbase/eo/eo_catalogue.h"

#include "modelbase/eo/eo_object.h"
#include "modelbase/translation_repository.h"

namespace zel {

namespace {

// Supplies the shown names of categories and types and lets a type create its object. Both kinds
// of name share one fallback: without a repository the translation id itself is shown. A type
// knows its class only as a key, which it passes to create_eo_object.
std::string translate(translation_repository* repository, const std::string& key)
{
    return repository ? repository->get_string(key) : key;
}

} // namespace

eoo_object_type::eoo_object_type(std::string id, std::string translation_id,
                                 translation_repository* repository)
    : m_id(std::move(id)), m_translation_id(std::move(translation_id)), m_repository(repository)
{
}

std::string eoo_object_type::get_display_name() const
{
    return translate(m_repository, m_translation_id);
}

eo_object* eoo_object_type::create_instance() const
{
    eo_object* o = create_eo_object(m_eo_object_id);
    if (o) {
        // Both ids matter later: get_article_code looks the base id up first, and get_display_name
        // prefers the display key, so the new object is coded and named like its type.
        o->set_base_id(m_id);
        o->set_display_key(m_translation_id);
    }
    return o;
}

eoo_object_category::eoo_object_category(std::string id, std::string translation_id,
                                         translation_repository* repository)
    : m_id(std::move(id)), m_translation_id(std::move(translation_id)), m_repository(repository)
{
}

std::string eoo_object_category::get_display_name() const
{
    return translate(m_repository, m_translation_id);
}

} // namespace zel
