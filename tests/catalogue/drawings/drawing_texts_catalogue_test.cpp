// The texts of the order drawings in the shipped catalogue: every key the
// drawings write has a text in each of the catalogue's languages, so a drawing
// never shows a key.
#include "../catalogue_fixture.h"
#include "catalogue/data/col_repos.h"
#include "modelbase/translation_repository.h"

namespace qrvtest {
namespace {

TEST_F(catalogue, every_text_of_the_order_drawings_is_translated)
{
    provide_data();
    start();
    const char* const keys[] = {
        "GT_TOPVIEW",           "GT_FRONTVIEW",        "GT_OBJECT_GROUP",      "ODN_DOOR",
        "PRN_ROOMHEIGHT",       "PRN_DEVHEIGHTL",      "PRN_DEVHEIGHTC",       "PRN_DEVHEIGHTR",
        "PRN_ROOMWIDTH",        "PRN_DEVWIDTHT",       "PRN_DEVWIDTHC",        "PRN_DEVWIDTHB",
        "UIGEN_FRONTSIDE_ABRV", "UIGEN_BACKSIDE_ABRV", "UIGEN_MIDFILLING_ABRV"};
    for (const char* key : keys) {
        const zel::dict_entry* entry = catalogue_translations.get_dict_entry(key);
        ASSERT_NE(entry, nullptr) << key;
        for (const char* language : {"Dutch", "English", "German", "French", "Spanish"}) {
            EXPECT_FALSE(entry->get_text(zel::language_index(language)).empty()) << key << " in " << language;
        }
    }
}

} // namespace
} // namespace qrvtest
