// The line policies' texts (catalogue/policies/policy_texts.h), from the
// catalogue's translations and into its feedback record, and the edition
// loaded.
#include "catalogue/policies/policy_texts.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/feedback.h"
#include "catalogue/data/loaded_catalogue.h"
#include "modelbase/translation_repository.h"

std::string policy_text(const std::string& key)
{
    return catalogue_translations.get_string(key);
}

void leave_policy_feedback(int kind, const std::string& key, const std::string& picture)
{
    feedback.set_message(kind, catalogue_translations.get_string(key), picture);
}

bool retailer_edition_loaded()
{
    const loaded_catalogue* catalogue = get_loaded_catalogue();
    return catalogue && catalogue->get_edition() == loaded_catalogue::edition_retailer;
}
