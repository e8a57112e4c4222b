// The design's collection data: order settings and accessory amounts written,
// read back with the fallbacks of missing or bad elements, and reset for a new
// design or a cleared room.
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "assistant_doubles.h"
#include "catalogue/assistants/quorvane_assistant.h"
#include "catalogue/data/accessories.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/plugin/collection_services.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/space/object_space.h"
#include "modelbase/xml/tag.h"

#include <sstream>

namespace catalogue_collection_data_test {

struct collection_data : qrvtest::catalogue
{
    // Looks the extension up by its name at each call. The collection is dereferenced without a
    // check, so a test has to call start() before it uses this or any of the helpers below.
    ext_collection_newloadsave* newloadsave()
    {
        return find_extension<ext_collection_newloadsave>(get_collection()->get_interface(),
                                                           zel::extension_names::newloadsave);
    }

    std::string written()
    {
        xml::tag element("collection_data");
        newloadsave()->write_collection_data(&element);
        std::ostringstream text;
        element.write_to_stream(text);
        return text.str();
    }

    void read(const std::string& text)
    {
        // Blanks and line breaks between elements are dropped while parsing, so both the one-line
        // texts of the tests and the indented output of written() can be read.
        xml::tag element;
        element.parse(text, xml::ignore_whitespace_between_elements);
        newloadsave()->read_collection_data(&element, {}, {});
    }

    static int amount(const std::string& id)
    {
        // The result of the search is used directly, so the identifier must be one that the
        // collection knows.
        return find_accessory(*get_collection(), id)->get_amount();
    }

    static void set_amount(const std::string& id, int value)
    {
        find_accessory(*get_collection(), id)->set_amount(value);
    }
};

// Squeezes the indentation out of written XML.
std::string compact(const std::string& text)
{
    // Works in two passes: line breaks and tabs go first, then blanks at the start, after a ">" or
    // before a "<". Blanks inside a text stay: "<a>", a line break, "  <b>x y</b></a>" becomes
    // "<a><b>x y</b></a>".
    std::string out;
    for (char c : text) {
        if (c != '\n' && c != '\r' && c != '\t') {
            out += c;
        }
    }
    std::string squeezed;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == ' ' && (squeezed.empty() || squeezed.back() == '>' || (i + 1 < out.size() && out[i + 1] == '<'))) {
            continue;
        }
        squeezed += out[i];
    }
    return squeezed;
}

TEST_F(collection_data, the_design_keeps_its_order_settings_and_accessories)
{
    provide_data();
    start();
    // A reference to the shared settings, so the checks below see what each read and each reset
    // has changed without fetching them again.
    order_settings& s = current_order_settings;
    read("<collection_data><order_settings><vat_rate>9</vat_rate><install_cost_rate>12.5</install_cost_rate>"
         "<priceregion>2</priceregion></order_settings></collection_data>");
    set_amount("ACC_RAIL_INFRARED_SWITCH", 2);
    set_amount("ACC_TIE_RACK_PULL", 3);
    const std::string design = written();
    // Only accessories with an amount are written, and not in the order they were set: the tie
    // rack was set second and comes first.
    EXPECT_EQ(compact(design),
              "<collection_data><order_settings><vat_rate>9</vat_rate><install_cost_rate>12.5</install_cost_rate>"
              "<priceregion>2</priceregion></order_settings><accessories><accessory><id>ACC_TIE_RACK_PULL</id>"
              "<amount>3</amount></accessory><accessory><id>ACC_RAIL_INFRARED_SWITCH</id><amount>2</amount>"
              "</accessory></accessories></collection_data>");

    // The reset must change every value, or the read that follows could pass on what was left from
    // before.
    newloadsave()->on_new_document();
    EXPECT_EQ(s.price_region_id, 1);
    EXPECT_EQ(s.vat_rate, 21.0);
    EXPECT_EQ(s.installation_cost_percentage, 8.0);
    EXPECT_EQ(amount("ACC_TIE_RACK_PULL"), 0);

    read(design);
    EXPECT_EQ(s.price_region_id, 2);
    EXPECT_EQ(s.vat_rate, 9.0) << "a rate region 2 does not offer stays";
    EXPECT_FALSE(s.vat_rate_listed) << "and is marked";
    EXPECT_TRUE(s.price_region_known);
    EXPECT_EQ(s.installation_cost_percentage, 12.5);
    // Region 2 brings a factor of 1.05, and the rate of 9 replaces the 21 contained in the price:
    // 1.05 * 1.09 / 1.21, about 0.946.
    EXPECT_DOUBLE_EQ(s.price_factor, 1.05 * 1.09 / 1.21);
    EXPECT_EQ(amount("ACC_TIE_RACK_PULL"), 3);
    EXPECT_EQ(amount("ACC_RAIL_INFRARED_SWITCH"), 2);
    // Compares the text with its indentation: writing what was read must give back exactly the
    // same design.
    EXPECT_EQ(written(), design);
}

struct fallback_case
{
    const char* what;
    const char* order_settings; // the content of "order_settings"
    int region;
    double vat_rate;
    double install_cost;
    double price_factor;
    bool known;
    const char* log; // a line the read writes, or ""
};

// GoogleTest finds this function by the argument's type and prints the name of the case where it
// would otherwise print the bytes of the struct.
void PrintTo(const fallback_case& c, std::ostream* out)
{
    *out << c.what;
}

// Each bad value falls back on its own and leaves its neighbours alone: "abc" as the rate with
// region 3 keeps the region and takes its 19. An unknown region is different, as its number 99 is
// kept, marked as not known and given a price factor of 0. An installation cost of 0 is valid and
// not taken as missing.
const fallback_case fallback_cases[] = {
    {"all three", "<vat_rate>6</vat_rate><install_cost_rate>3</install_cost_rate><priceregion>2</priceregion>", 2, 6,
     3, 1.05 * 1.06 / 1.21, true, ""},
    {"only the region: its own rate", "<priceregion>3</priceregion>", 3, 19, 8, 1.0, true, ""},
    {"only the rate: the installation's region", "<vat_rate>9</vat_rate>", 1, 9, 8, 1.09 / 1.21, true, ""},
    {"only the installation cost", "<install_cost_rate>0</install_cost_rate>", 1, 21, 0, 1.0, true, ""},
    {"empty", "", 1, 21, 8, 1.0, true, ""},
    {"an unknown region", "<priceregion>99</priceregion>", 99, 21, 8, 0.0, false,
     "[1] The design's price region 99 is none of the catalogue's price regions: its articles get no price"},
    {"a rate that is no number", "<vat_rate>abc</vat_rate><priceregion>3</priceregion>", 3, 19, 8, 1.0, true,
     "key vat_rate"},
    {"a negative rate", "<vat_rate>-5</vat_rate>", 1, 21, 8, 1.0, true, "key vat_rate"},
    {"a region that is no number", "<priceregion>two</priceregion>", 1, 21, 8, 1.0, true, "key priceregion"},
    {"an installation cost out of range", "<install_cost_rate>250</install_cost_rate>", 1, 21, 8, 1.0, true,
     "key install_cost_rate"},
};

struct fallbacks : collection_data, ::testing::WithParamInterface<fallback_case>
{
};

TEST_P(fallbacks, missing_or_bad_children_take_their_defaults)
{
    const fallback_case& c = GetParam();
    provide_data();
    start();
    // The order_settings element is there in all cases, even when it has no content; the test
    // after this one covers the element being absent.
    read(std::string("<collection_data><order_settings>") + c.order_settings + "</order_settings></collection_data>");
    const order_settings& s = current_order_settings;
    EXPECT_EQ(s.price_region_id, c.region);
    EXPECT_EQ(s.vat_rate, c.vat_rate);
    EXPECT_EQ(s.installation_cost_percentage, c.install_cost);
    // The factor is calculated and may differ in the last digits, so it is compared with a
    // tolerance, while the values read directly must match exactly.
    EXPECT_DOUBLE_EQ(s.price_factor, c.price_factor);
    EXPECT_EQ(s.price_region_known, c.known);
    // An empty text skips the check; it does not demand that the log stays silent.
    if (*c.log) {
        EXPECT_TRUE(log.contains(c.log)) << ::testing::PrintToString(log.lines());
    }
}

// Test names may hold only letters, digits and underscores, so the cases are numbered and their
// descriptions with blanks are left to PrintTo.
INSTANTIATE_TEST_SUITE_P(cases, fallbacks, ::testing::ValuesIn(fallback_cases),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST_F(collection_data, without_order_settings_the_installation_values_apply)
{
    provide_data();
    // Written before start(), so that the collection finds these values when it starts.
    write_settings("[billing]\nprice_region_id=2\nvat_rate=6\ninstallation_cost_percentage=4\n");
    start();
    read("<collection_data><order_settings><priceregion>3</priceregion></order_settings></collection_data>");
    // Moves the region away from the installation's 2 first. Without this step the checks below
    // would also pass if the second read did nothing at all.
    ASSERT_EQ(current_order_settings.price_region_id, 3);
    read("<collection_data><accessories/></collection_data>");
    const order_settings& s = current_order_settings;
    EXPECT_EQ(s.price_region_id, 2);
    EXPECT_EQ(s.vat_rate, 6.0);
    EXPECT_EQ(s.installation_cost_percentage, 4.0);
    EXPECT_DOUBLE_EQ(s.price_factor, 1.05 * 1.06 / 1.21);
}

TEST_F(collection_data, accessory_amounts_are_set_for_the_catalogue_categories_only)
{
    provide_data();
    start();
    // Both get an amount beforehand, so that a reset can be told from an amount that was never
    // touched: the spotlight must drop to 0, the junction box must keep its 4.
    set_amount("ACC_SPOTLIGHT_2", 5);
    set_amount("ACC_SHELF_LIGHT_6WAY_JUNCTION_BOX", 4);
    read("<collection_data><accessories>"
         "<accessory><id>ACC_TURNABLE_PIN</id><amount>1</amount></accessory>"
         "<accessory><id>ACC_CEILING_HOOKS</id><amount>7</amount></accessory>"
         "<accessory><id>ACC_TURNABLE_PIN</id><amount>6</amount></accessory>"
         "<accessory><id>ACC_NOT_IN_THE_CATALOGUE</id><amount>9</amount></accessory>"
         "<accessory><id>ACC_SHELF_LIGHT_6WAY_JUNCTION_BOX</id><amount>2</amount></accessory>"
         "<accessory><id>ACC_PANEL_HOOKS</id></accessory>"
         "<accessory><amount>3</amount></accessory>"
         "<accessory><id>ACC_SPOTLIGHT_3</id><amount>-2</amount></accessory>"
         "</accessories></collection_data>");
    EXPECT_EQ(amount("ACC_TURNABLE_PIN"), 6) << "the later element wins";
    EXPECT_EQ(amount("ACC_CEILING_HOOKS"), 7);
    EXPECT_EQ(amount("ACC_SPOTLIGHT_2"), 0) << "not named: 0";
    EXPECT_EQ(amount("ACC_PANEL_HOOKS"), 0) << "no amount: 0";
    EXPECT_EQ(amount("ACC_SPOTLIGHT_3"), 0) << "a negative amount: 0";
    EXPECT_TRUE(log.contains("key amount"));
    EXPECT_EQ(amount("ACC_SHELF_LIGHT_6WAY_JUNCTION_BOX"), 4) << "lookup-only: neither read nor reset";

    read("<collection_data><order_settings/><accessories/></collection_data>");
    for (const auto& accessory : get_all_accessories(*get_collection())) {
        EXPECT_EQ(accessory->get_amount(), 0) << accessory->get_id();
    }
    const std::string empty = written();
    // Searched without the closing bracket, so that both "<accessories>" and "<accessories/>" are
    // found. The next search cannot hit either of them, because the spelling differs after
    // "accessor".
    EXPECT_NE(empty.find("<accessories"), std::string::npos) << "an empty accessories element is written";
    EXPECT_EQ(empty.find("<accessory>"), std::string::npos);
}

struct program_assistant : qrvtest::idle_assistant<zel::assistant>
{
    using idle_assistant::idle_assistant;
    std::string class_id() const override { return "program_assistant"; }
};

// Differs from the class above in its base, quorvane_assistant. The test below expects assistants
// of this kind to be removed by a reset and the program's own to stay.
struct catalogue_assistant : qrvtest::idle_assistant<zel::quorvane_assistant>
{
    using idle_assistant::idle_assistant;
    std::string class_id() const override { return "catalogue_assistant"; }
};

TEST_F(collection_data, a_new_design_or_a_cleared_room_starts_the_order_afresh)
{
    provide_data();
    start();
    zel::object_space space(&catalogue_translations);
    zel::assistant_manager manager(&catalogue_translations);
    space.set_assistant_manager(&manager);
    // Gives the host a design to work on; the extension reaches the assistants through it and the
    // manager set one line above.
    host.space = &space;
    // Both resets are called through member pointers, so that they go through the same steps and
    // must have the same effect.
    for (void (ext_collection_newloadsave::*reset)() :
         {&ext_collection_newloadsave::on_clear_room, &ext_collection_newloadsave::on_new_document}) {
        manager.add_assistant(new catalogue_assistant(&catalogue_translations));
        manager.add_assistant(new program_assistant(&catalogue_translations));
        read("<collection_data><order_settings><priceregion>3</priceregion></order_settings><accessories>"
             "<accessory><id>ACC_TURNABLE_PIN</id><amount>1</amount></accessory></accessories></collection_data>");
        (newloadsave()->*reset)();
        EXPECT_EQ(current_order_settings.price_region_id, 1);
        EXPECT_EQ(amount("ACC_TURNABLE_PIN"), 0);
        // An ASSERT, because the next line takes the first element and must not run on an empty
        // list.
        ASSERT_EQ(manager.get_assistants().size(), 1u);
        EXPECT_EQ(manager.get_assistants()[0]->class_id(), "program_assistant");
        // Removes the surviving program assistant, so that the next round again starts with
        // exactly the two it adds.
        manager.clear();
    }
    manager.add_assistant(new catalogue_assistant(&catalogue_translations));
    newloadsave()->after_load({}, {});
    EXPECT_EQ(manager.get_assistants().size(), 1u) << "assistants not in use: those loaded stay";
    // Takes the design away from the host. The order can still be reset, but the catalogue
    // assistant added above has to stay.
    host.space = nullptr;
    newloadsave()->on_new_document();
    EXPECT_EQ(manager.get_assistants().size(), 1u) << "without a design nothing is removed";
}

TEST_F(collection_data, catalogue_designs_are_zelqv_files_and_plain_xml)
{
    provide_data();
    start();
    EXPECT_EQ(newloadsave()->get_default_extension(), "zelqv");
    // The part before the bar is shown to the user and the part after it selects the files. Saving
    // names only *.zelqv in the label yet accepts *.xml too, whereas the label for opening names
    // both.
    EXPECT_EQ(newloadsave()->get_save_filter(), "ZEL2 Quorvane files (*.zelqv)|*.zelqv;*.xml");
    EXPECT_EQ(newloadsave()->get_open_filter(), "ZEL2 Quorvane files (*.zelqv, *.xml)|*.zelqv;*.xml");
}

} // namespace catalogue_collection_data_test
