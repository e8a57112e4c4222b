// The accessory records: amounts, display names and who owns whom.
#include "catalogue/data/accessories.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tests_catalogue_accessories_test {

// The amount starts at 0 and belongs to the record itself; the codes are read back as the
// constructor got them. No repository is needed as long as no display name is asked for.
TEST(accessory_records, a_new_accessory_orders_nothing_until_set)
{
    zel::accessory hook("ACC_HOOK", "QV-1", "A1", nullptr, false);
    EXPECT_EQ(hook.get_amount(), 0);
    hook.set_amount(3);
    EXPECT_EQ(hook.get_amount(), 3);
    EXPECT_EQ(hook.get_article_code(), "QV-1");
    EXPECT_EQ(hook.get_qtx_code(), "A1");
}

TEST(accessory_records, an_obsolete_accessory_names_the_mark)
{
    zel::translation_repository texts;
    texts.add_dict_entry(new zel::dict_entry("ACC_HOOK", "", "Hook", "", "", "", ""));
    texts.add_dict_entry(new zel::dict_entry("GT_OBSOLETE", "", "discontinued", "", "", "", ""));
    texts.set_language("English");
    // The mark is itself a translated text, looked up under GT_OBSOLETE and put in parentheses
    // after the name.
    EXPECT_EQ(zel::accessory("ACC_HOOK", "", "", &texts, true).get_display_name(), "Hook (discontinued)");
    EXPECT_EQ(zel::accessory("ACC_HOOK", "", "", &texts, false).get_display_name(), "Hook");
}

TEST(accessory_records, the_tree_and_the_index_share_the_accessories)
{
    refcount_ptr<zel::accessory_category> category(new zel::accessory_category("CAT", "CAT", nullptr));
    refcount_ptr<zel::accessory_sub_category> sub(new zel::accessory_sub_category("SUB", "SUB", nullptr));
    refcount_ptr<zel::accessory> indexed(new zel::accessory("ACC_A", "", "", nullptr, false));
    category->get_sub_categories().push_back(sub);
    sub->get_accessories().push_back(indexed);
    std::map<std::string, refcount_ptr<zel::accessory>> index{{"ACC_A", indexed}};
    // Three handles shared the accessory: this local one, the sub-category's list and the index.
    // Clearing the local one leaves two.
    indexed = refcount_ptr<zel::accessory>();
    EXPECT_EQ(index["ACC_A"].use_count(), 2);

    // This was the only handle to the category, so the category goes and its list with it; sub
    // then holds the last handle to the sub-category.
    category = refcount_ptr<zel::accessory_category>();
    EXPECT_EQ(sub.use_count(), 1) << "the category released its sub-category";
    // Destroying the sub-category drops its list, which takes the accessory's count from 2 to 1.
    sub = refcount_ptr<zel::accessory_sub_category>();
    EXPECT_EQ(index["ACC_A"].use_count(), 1) << "the index keeps the accessory alive";
    EXPECT_EQ(index["ACC_A"]->get_id(), "ACC_A");
}

} // namespace tests_catalogue_accessories_test
