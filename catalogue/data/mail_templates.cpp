// Loading and looking up the mail templates.
#include "catalogue/data/mail_templates.h"

#include "catalogue/data/db_collection.h"
#include "modelbase/debug.h"
#include "platform/db/statement.h"
#include "util/zel_exception.h"

// Fills a map with the two mail bodies in one pass, after which look-ups no longer touch the
// database. Loading empties the map first, so a reload that fails does not bring back the earlier
// texts.
std::map<std::string, std::string> mail_templates;

void load_mail_templates()
{
    mail_templates.clear();
    try {
        for (const char* id : {"TEXT_PLAIN", "TEXT_HTML"}) {
            platform::db::statement& rows = dmQuorvane->run(TdmQuorvane::qMailTemplates);
            rows.bind_text("Template_ID", id);
            std::string text = rows.next() ? rows.current().get_text(1) : std::string();
            mail_templates.emplace(id, std::move(text));
        }
    } catch (const zel_exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("Failed to load mail templates. Exception: ") + e.what());
    }
}

std::string get_mail_template(const std::string& id)
{
    // The look-up may insert, so it changes the map even though it only seems to read.
    return mail_templates[id];
}
