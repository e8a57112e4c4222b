// The translation fill: seven columns per row into dict entries.
#include "Main/app/translations.h"

#include "Main/app/app_database.h"
#include "modelbase/debug.h"
#include "modelbase/translation_repository.h"
#include "platform/db/statement.h"
#include "platform/ui/user_interaction.h"

#include <exception>

// Runs the qTranslations query once and turns each row into a new dict_entry for the repository,
// so an empty table still counts as success. Query and row loop share one try block: a
// std::exception from either ends the filling, is logged with its cause, and the user sees only
// the fixed text.
bool load_translation_repository(TdmZEL& database, zel::translation_repository& translations)
{
    try {
        platform::db::statement& rows = database.run(TdmZEL::qTranslations);
        while (rows.next()) {
            platform::db::row row = rows.current();
            // The texts are passed by position, so this column order has to match the parameters
            // of dict_entry; two swapped languages would still compile.
            translations.add_dict_entry(new zel::dict_entry(
                row.get_text("TranslationID"), row.get_text("Dutch"), row.get_text("English"), row.get_text("German"),
                row.get_text("French"), row.get_text("Italian"), row.get_text("Spanish")));
        }
        return true;
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("Translations not read: ") + e.what());
        platform::ui::tell(platform::ui::current_user_interaction(), "ZEL2",
                           "Unable to initialize translation repository, exiting program.");
        return false;
    }
}
