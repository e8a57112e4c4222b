// The catalogue of extra orderable object types: zel::eoo_object_category (a
// category with its sub-categories and object types, in catalogue order; a
// category may sit under several parents) and zel::eoo_object_type (a type
// that creates objects of one extra-orderable-object class). Both are held
// by refcount_ptr.
#pragma once

#include "util/refcount_ptr.h"

#include <string>
#include <vector>

namespace zel {

class eo_object;
class translation_repository;

class eoo_object_type
{
public:
    eoo_object_type(std::string id, std::string translation_id, translation_repository* repository);

    const std::string& get_id() const { return m_id; }
    // The factory key of the class the type creates.
    void set_eo_object_id(const std::string& id) { m_eo_object_id = id; }
    const std::string& get_eo_object_id() const { return m_eo_object_id; }
    std::string get_display_name() const;
    // A new object of the recorded class with the type's id as its base id and
    // the type's translation id as its display key; null when the factory
    // does not know the class. The caller owns it.
    eo_object* create_instance() const;

private:
    std::string m_id;
    std::string m_translation_id;
    translation_repository* m_repository;
    std::string m_eo_object_id;
};

class eoo_object_category
{
public:
    using category_list = std::vector<refcount_ptr<eoo_object_category>>;
    using type_list = std::vector<refcount_ptr<eoo_object_type>>;

    eoo_object_category(std::string id, std::string translation_id, translation_repository* repository);

    const std::string& get_id() const { return m_id; }
    std::string get_display_name() const;
    category_list& get_categories() { return m_categories; }
    const category_list& get_categories() const { return m_categories; }
    type_list& get_object_types() { return m_types; }
    const type_list& get_object_types() const { return m_types; }

private:
    std::string m_id;
    std::string m_translation_id;
    translation_repository* m_repository;
    category_list m_categories;
    type_list m_types;
};

} // namespace zel
