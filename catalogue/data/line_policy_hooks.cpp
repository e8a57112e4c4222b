// The hooks of catalogue/policies/interior_policies.h through which the line
// policies read the loaded collection.
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/loaded_catalogue.h"
#include "catalogue/policies/interior_policies.h"

bool retailer_edition_loaded()
{
    const loaded_catalogue* catalogue = get_loaded_catalogue();
    return catalogue && catalogue->get_edition() == loaded_catalogue::edition_retailer;
}

std::string catalogue_text(const std::string& key)
{
    return catalogue_translations.get_string(key);
}
