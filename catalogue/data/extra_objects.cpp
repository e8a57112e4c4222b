// The tree of extra-object categories and their object types, read once below
// the collection's root category.
#include "catalogue/data/col_repos.h"
#include "catalogue/data/db_collection.h"
#include "modelbase/debug.h"
#include "modelbase/eo/eo_catalogue.h"
#include "platform/db/statement.h"
#include "util/zel_exception.h"

#include <set>

namespace {

// Whether `target` is `category` or lies below it.
bool reaches_category(const zel::eoo_object_category* category, const zel::eoo_object_category* target,
                      std::set<const zel::eoo_object_category*>& visited)
{
    if (category == target) {
        return true;
    }
    // A category seen before is not searched again, because its children have been or are being
    // searched already. This ends the walk on a ring of links, and it visits a category that hangs
    // below several parents only once.
    if (!visited.insert(category).second) {
        return false;
    }
    for (const refcount_ptr<zel::eoo_object_category>& child : category->get_categories()) {
        if (reaches_category(child.get(), target, visited)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Works in four passes: create the categories, link them, create the object types, then hang the
// types into the categories. Each linking pass needs both ends in its map first, since rows may
// name them in any order. Objects are shared, so a category or type listed under two parents is
// one object in both places. Links are appended to whatever the root already holds; nothing is
// cleared first.
bool TdmQuorvane::load_extra_object_structure(const refcount_ptr<zel::eoo_object_category>& root)
{
    using category_map = std::map<std::string, refcount_ptr<zel::eoo_object_category>>;
    using type_map = std::map<std::string, refcount_ptr<zel::eoo_object_type>>;
    try {
        category_map categories;
        // The root goes in first, so that links naming its id reach the caller's object and no
        // second one is made from a table row.
        categories.emplace(root->get_id(), root);
        for (platform::db::statement& rows = run(qExtraObjCats); rows.next();) {
            platform::db::row row = rows.current();
            const std::string id = row.get_text("ExtraObjCategoryID");
            if (id != root->get_id() && !categories.count(id)) {
                categories.emplace(id, refcount_ptr<zel::eoo_object_category>(new zel::eoo_object_category(
                                           id, row.get_text("TranslationID"), &catalogue_translations)));
            }
        }
        for (const auto& [id, parent] : categories) {
            platform::db::statement& rows = run(qExtraObjSubCats);
            rows.bind_text("ExtraObjCategoryID", id);
            while (rows.next()) {
                auto child = categories.find(rows.current().get_text("ExtraObjSubCategoryID"));
                if (child == categories.end()) {
                    continue;
                }
                // A category below itself would make the tree endless.
                std::set<const zel::eoo_object_category*> visited;
                // The search starts at the child and looks for the parent. With A already holding
                // B, a row placing A below B is refused, since B is found below A; a row placing A
                // below A fails at the first comparison. Parents are handled in id order, so that
                // order decides which link of a ring is dropped.
                if (reaches_category(child->second.get(), parent.get(), visited)) {
                    log_error("Extra object category " + child->first +
                                                     " not placed below " + id +
                                                     ": it would lie below itself");
                    continue;
                }
                parent->get_categories().push_back(child->second);
            }
        }
        type_map types;
        for (platform::db::statement& rows = run(qExtraObjTypes); rows.next();) {
            platform::db::row row = rows.current();
            const std::string id = row.get_text("ObjTypeID");
            if (types.count(id)) {
                continue;
            }
            refcount_ptr<zel::eoo_object_type> type(
                new zel::eoo_object_type(id, row.get_text("TranslationID"), &catalogue_translations));
            type->set_eo_object_id(row.get_text("BaseObjType"));
            types.emplace(id, type);
        }
        for (const auto& [id, category] : categories) {
            platform::db::statement& rows = run(qExtraObjCatObjTypes);
            rows.bind_text("ExtraObjCategoryID", id);
            while (rows.next()) {
                auto type = types.find(rows.current().get_text("ExtraObjTypeID"));
                // A link to an unknown type is passed over without a log line.
                if (type != types.end()) {
                    category->get_object_types().push_back(type->second);
                }
            }
        }
    } catch (const zel_exception& e) {
        // Links made before the failure stay below the root; only the result tells the caller that
        // the tree may be partial.
        log_database_error("Database error while loading extra objects structure: ", e);
        return false;
    }
    return true;
}
