// The line policies' texts (catalogue/policies/policy_texts.h), from the
// catalogue's translations and into its feedback record.
#include "catalogue/policies/policy_texts.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/feedback.h"
#include "modelbase/translation_repository.h"

std::string policy_text(const std::string& key)
{
    return catalogue_translations.get_string(key);
}

void leave_policy_feedback(int kind, const std::string& key, const std::string& picture)
{
    feedback.set_message(kind, catalogue_translations.get_string(key), picture);
}
