// The accessory records and the three-level load of the accessory catalogue.
#include "catalogue/data/accessories.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/db_collection.h"
#include "modelbase/debug.h"
#include "modelbase/translation_repository.h"
#include "platform/db/statement.h"
#include "util/zel_exception.h"

namespace zel {

namespace {

std::string translated(const translation_repository* repository, const std::string& key)
{
    return repository ? repository->get_string(key) : key;
}

} // namespace

accessory::accessory(std::string id, std::string article_code, std::string qtx_code,
                     translation_repository* repository, bool obsolete)
    : m_id(std::move(id)), m_article_code(std::move(article_code)), m_qtx_code(std::move(qtx_code)),
      m_repository(repository), m_obsolete(obsolete)
{
}

std::string accessory::get_display_name() const
{
    std::string name = translated(m_repository, m_id);
    if (m_obsolete) {
        name += " (" + translated(m_repository, "GT_OBSOLETE") + ")";
    }
    return name;
}

accessory_sub_category::accessory_sub_category(std::string id, std::string translation_id,
                                               translation_repository* repository)
    : m_id(std::move(id)), m_translation_id(std::move(translation_id)), m_repository(repository)
{
}

std::string accessory_sub_category::get_display_name() const
{
    return translated(m_repository, m_translation_id);
}

accessory_category::accessory_category(std::string id, std::string translation_id,
                                       translation_repository* repository)
    : m_id(std::move(id)), m_translation_id(std::move(translation_id)), m_repository(repository)
{
}

std::string accessory_category::get_display_name() const
{
    return translated(m_repository, m_translation_id);
}

} // namespace zel

bool TdmQuorvane::load_accessory_categories(std::vector<refcount_ptr<zel::accessory_category>>& categories,
                                            std::map<std::string, refcount_ptr<zel::accessory>>& accessories)
{
    try {
        for (platform::db::statement& rows = run(qAccCategories); rows.next();) {
            platform::db::row row = rows.current();
            refcount_ptr<zel::accessory_category> category(new zel::accessory_category(
                row.get_text("AccCategoryID"), row.get_text("TranslationID"), &catalogue_translations));
            if (load_accessory_sub_categories(category, accessories)) {
                categories.push_back(category);
            }
        }
    } catch (const zel_exception& e) {
        log_database_error("Database error while loading accessories list: ", e);
        return false;
    }
    return true;
}

bool TdmQuorvane::load_accessory_sub_categories(
    const refcount_ptr<zel::accessory_category>& category,
    std::map<std::string, refcount_ptr<zel::accessory>>& accessories)
{
    try {
        platform::db::statement& rows = run(qAccSubCats);
        rows.bind_text("AccCategoryID", category->get_id());
        while (rows.next()) {
            platform::db::row row = rows.current();
            refcount_ptr<zel::accessory_sub_category> sub_category(new zel::accessory_sub_category(
                row.get_text("AccSubCategoryID"), row.get_text("TranslationID"), &catalogue_translations));
            if (load_accessories(sub_category, accessories)) {
                category->get_sub_categories().push_back(sub_category);
            }
        }
    } catch (const zel_exception& e) {
        log_database_error(
            "Database error while loading subcategories for accessory category: " + category->get_id(), e);
        return false;
    }
    return true;
}

bool TdmQuorvane::load_accessories(const refcount_ptr<zel::accessory_sub_category>& parent,
                                   std::map<std::string, refcount_ptr<zel::accessory>>& accessories)
{
    try {
        platform::db::statement& rows = run(qAccessories);
        rows.bind_text("AccSubCategoryID", parent->get_id());
        while (rows.next()) {
            platform::db::row row = rows.current();
            const std::string id = row.get_text("AccessoryID");
            refcount_ptr<zel::accessory> item(
                new zel::accessory(id, row.get_text("ArticleCode"), row.get_text("QTXCode"),
                                   &catalogue_translations, row.get_bool("Obsolete")));
            if (!row.get_bool("LookupOnly")) {
                parent->get_accessories().push_back(item);
            }
            accessories.emplace(id, item);
        }
    } catch (const zel_exception& e) {
        log_database_error(
            "Database error while loading accessories for accessory subcategory: " + parent->get_id(), e);
        return false;
    }
    return true;
}
