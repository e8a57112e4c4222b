// The accessory catalogue: loose accessories that a customer orders by
// quantity, in categories and sub-categories. The collection keeps the
// categories in catalogue order and an index of every accessory by id.
#pragma once

#include "util/refcount_ptr.h"

#include <string>
#include <vector>

namespace zel {

class translation_repository;

// One orderable accessory; its name is the translation of its id.
class accessory
{
public:
    accessory(std::string id, std::string article_code, std::string qtx_code,
              translation_repository* repository, bool obsolete);

    const std::string& get_id() const { return m_id; }
    const std::string& get_article_code() const { return m_article_code; }
    // The order system's code, printed beside the article code.
    const std::string& get_qtx_code() const { return m_qtx_code; }
    bool is_obsolete() const { return m_obsolete; }
    int get_amount() const { return m_amount; }
    void set_amount(int amount) { m_amount = amount; }
    // The translated id; an obsolete accessory adds " (" + the translation of "GT_OBSOLETE" + ")".
    std::string get_display_name() const;

private:
    std::string m_id;
    std::string m_article_code;
    std::string m_qtx_code;
    translation_repository* m_repository;
    bool m_obsolete;
    int m_amount = 0;
};

// A sub-category with its accessories in catalogue order; its name is the
// translation of its translation id.
class accessory_sub_category
{
public:
    accessory_sub_category(std::string id, std::string translation_id, translation_repository* repository);

    const std::string& get_id() const { return m_id; }
    std::string get_display_name() const;
    std::vector<refcount_ptr<accessory>>& get_accessories() { return m_accessories; }
    const std::vector<refcount_ptr<accessory>>& get_accessories() const { return m_accessories; }

private:
    std::string m_id;
    std::string m_translation_id;
    translation_repository* m_repository;
    std::vector<refcount_ptr<accessory>> m_accessories;
};

// A category with its sub-categories in catalogue order.
class accessory_category
{
public:
    accessory_category(std::string id, std::string translation_id, translation_repository* repository);

    const std::string& get_id() const { return m_id; }
    std::string get_display_name() const;
    std::vector<refcount_ptr<accessory_sub_category>>& get_sub_categories() { return m_sub_categories; }
    const std::vector<refcount_ptr<accessory_sub_category>>& get_sub_categories() const
    {
        return m_sub_categories;
    }

private:
    std::string m_id;
    std::string m_translation_id;
    translation_repository* m_repository;
    std::vector<refcount_ptr<accessory_sub_category>> m_sub_categories;
};

} // namespace zel
