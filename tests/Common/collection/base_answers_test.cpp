// What a plug-in gets from the shared bases for the operations it does not
// override, and the names each extension kind carries.
#include "Common/collection/col_interface.h"
#include "modelbase/eo/eo_catalogue.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Common/collection/subcollection.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawings_section.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>
#include <memory>

namespace Common_collection_base_answers_test {

// The abstract operations answered; everything else left to the bases.
struct plain_print : ext_collection_print
{
    std::vector<std::string> get_document_keys() override { return {}; }
    std::string get_document_caption(const std::string&) override { return {}; }
    QWidget* get_options_frame(const std::string&) override { return nullptr; }
    std::vector<refcount_ptr<printer::document>> build_documents(const std::string&) override { return {}; }
};
struct plain_mail : ext_collection_mail
{
    std::string get_setting(const std::string&) override { return {}; }
    bool host_keeps_setting(const std::string&) override { return true; }
};
struct plain_startup : ext_collection_startup
{
    bool start_in_front_view() override { return false; }
    bool use_perspective_projection() override { return false; }
    std::string get_startup_subcollection() override { return {}; }
};
struct plain_assistants : ext_collection_assistants
{
    bool has_assistants() override { return true; }
};
struct plain_room : ext_collection_modify_room_characteristics
{
    double room_template_scale() override { return 1.0; }
    int default_room_height() override { return 25000; }
};
struct plain_interface : col_interface
{
    refcount_ptr<printer::document> build_order_document(const std::string&) override { return {}; }
    std::vector<refcount_ptr<printer::drawings_section>> get_drawing_sections() override { return {}; }
    bool build_context_menu(QMenu*, zel::object*, const vector3<double>&) override { return false; }
    QImage* get_logo() override { return nullptr; }
    QImage* get_splash() override { return nullptr; }
    int get_charge_percentage() override { return 0; }
    int get_price_region_id() override { return 0; }
    void set_charge_percentage(int, bool) override {}
    std::string get_text(const std::string&) override { return {}; }
    std::string get_help_file() override { return {}; }
    bool is_language_supported(const std::string&) override { return true; }
};

TEST(extension_bases, each_kind_carries_its_name)
{
    namespace n = zel::extension_names;
    // The vector owns the extensions through base pointers, so one loop can check kinds of
    // different types. Kinds with abstract operations go in as the plain_ structs above, the
    // others as the base class itself.
    std::vector<std::pair<std::unique_ptr<interface_extension>, std::string>> kinds;
    kinds.emplace_back(std::make_unique<ext_collection_export>(), n::exporter);
    kinds.emplace_back(std::make_unique<plain_print>(), n::print);
    kinds.emplace_back(std::make_unique<plain_mail>(), n::mail);
    kinds.emplace_back(std::make_unique<ext_collection_ui>(), n::ui);
    kinds.emplace_back(std::make_unique<ext_collection_newloadsave>(), n::newloadsave);
    kinds.emplace_back(std::make_unique<ext_collection_mainmenu>(), n::mainmenu);
    kinds.emplace_back(std::make_unique<ext_collection_order_settings>(), n::order_settings);
    kinds.emplace_back(std::make_unique<ext_collection_cmdline>(), n::cmdline);
    kinds.emplace_back(std::make_unique<ext_collection_3dtools>(), n::tools_3d);
    kinds.emplace_back(std::make_unique<ext_collection_adjustroom>(), n::adjustroom);
    kinds.emplace_back(std::make_unique<plain_startup>(), n::startup);
    kinds.emplace_back(std::make_unique<plain_room>(), n::mod_room_characteristics);
    kinds.emplace_back(std::make_unique<plain_assistants>(), n::assistants);
    for (const auto& [extension, name] : kinds) {
        // The name comes from the base, since none of the plain_ structs overrides get_name().
        EXPECT_EQ(extension->get_name(), name);
    }
    // The loop would still pass if a constant and the name its base returns changed together, so
    // four of them are also held to their literal text. The literal need not follow the constant's
    // name: tools_3d is "ext_collection_3dtools". EXPECT_STREQ compares the characters, not the
    // pointers.
    EXPECT_STREQ(n::exporter, "ext_collection_export");
    EXPECT_STREQ(n::tools_3d, "ext_collection_3dtools");
    EXPECT_STREQ(n::mod_room_characteristics, "ext_collection_mod_room_characteristics");
    EXPECT_STREQ(n::assistants, "ext_collection_assistants");
}

TEST(extension_bases, answers_of_the_bases)
{
    ext_collection_export exporter;
    // The base lists no export ids, yet the calls below still answer for the unlisted id "x"
    // instead of failing.
    EXPECT_TRUE(exporter.get_export_ids().empty());
    EXPECT_EQ(exporter.get_export_base_path("x"), "");
    EXPECT_EQ(exporter.get_export_caption("x"), "Export");
    EXPECT_EQ(exporter.get_export_root_name("x"), "");
    EXPECT_TRUE(exporter.exports_to_file("x"));
    EXPECT_TRUE(exporter.include_document_info());

    plain_print print;
    // True although plain_print returns no document keys, so a plug-in without document types has
    // to override this itself.
    EXPECT_TRUE(print.has_document_types());
    EXPECT_EQ(print.get_print_title("k"), "");
    EXPECT_FALSE(print.replaces_order_drawings());
    EXPECT_FALSE(print.show_dealer_code());
    EXPECT_TRUE(print.offers_colour_printing());
    EXPECT_TRUE(print.close_after_printing("k"));

    // The mail bases leave the program's connection and message as they are.
    plain_mail mail;
    platform::mail::smtp_settings smtp;
    // The settings are filled in before the call, so that a base which overwrote or reset them
    // would show up below. User and password are left unset and must still be empty afterwards.
    smtp.host = "smtp.shop.example";
    smtp.port = 25;
    smtp.tls = platform::mail::tls_mode::none;
    mail.configure_smtp(smtp);
    EXPECT_EQ(smtp.host, "smtp.shop.example");
    EXPECT_EQ(smtp.port, 25);
    EXPECT_EQ(smtp.tls, platform::mail::tls_mode::none);
    EXPECT_TRUE(smtp.user.empty() && smtp.password.empty());
    platform::mail::mail_message message;
    // Only the sender is set. It must come back unchanged, and the reply address must not be
    // filled in from it.
    message.from = {"Dealer", "dealer@shop.example"};
    mail.prepare_message(message);
    EXPECT_EQ(message.from, (platform::mail::mail_address{"Dealer", "dealer@shop.example"}));
    EXPECT_TRUE(message.reply_to.empty());

    ext_collection_ui ui;
    // The base hands back the colour passed as second argument, so the caller's own colour stands
    // unless a plug-in overrides this.
    EXPECT_EQ(ui.get_colour(zel::tab_colour_keys::active, 0x00C0FFEE), 0x00C0FFEE);
    EXPECT_FALSE(ui.front_view_of_walls());
    EXPECT_EQ(ui.front_view_distance(), 5000);

    ext_collection_newloadsave newloadsave;
    // These answers have the form that the fields of platform::ui::file_dialog ask for: the
    // extension has no dot, and the filters are a description and a pattern separated by a bar.
    EXPECT_EQ(newloadsave.get_default_extension(), "xml");
    EXPECT_EQ(newloadsave.get_save_filter(), "XML files (*.xml)|*.xml");
    EXPECT_EQ(newloadsave.get_open_filter(), "XML files (*.xml)|*.xml");

    ext_collection_mainmenu mainmenu;
    // The menus are asked for by number, 1 to 6, and the base adds items to none of them.
    for (int menu = 1; menu <= 6; ++menu) {
        EXPECT_TRUE(mainmenu.get_menu_items(menu).empty());
    }
    EXPECT_FALSE(mainmenu.show_obj_export());

    ext_collection_order_settings order;
    EXPECT_FALSE(order.skip_order_warnings());
    EXPECT_FALSE(order.dealer_order_code_required_for_mail());
    EXPECT_TRUE(order.fill_delivery_address_from_customer());
    // Five switches share one expectation, so a failure says that at least one of them is false
    // but not which.
    EXPECT_TRUE(order.show_measure_on_location() && order.show_pre_delivery() && order.show_combined_delivery() &&
                order.show_small_material() && order.show_third_party_supply());

    ext_collection_cmdline cmdline;
    EXPECT_TRUE(cmdline.handle_arguments({{"a", "b"}}));
    EXPECT_FALSE(ext_collection_3dtools().show_camera_details());
}

TEST(collection_interface_base, answers_of_the_base)
{
    plain_interface i;
    EXPECT_EQ(i.get_about_text_count(), 0);
    // Text 1 is asked for although the count is 0: the answer is an empty string, not an error.
    EXPECT_EQ(i.get_about_text(1), "");
    // An extension that the plug-in does not provide is answered with null, so callers must test
    // the pointer before they use it.
    EXPECT_EQ(i.get_extension(zel::extension_names::ui), nullptr);
    EXPECT_TRUE(i.get_extensions().empty());
    EXPECT_FALSE(i.get_extra_object_root());
}

TEST(subcollection_base, name_categories_and_answers)
{
    zel::translation_repository translations;
    // The entry holds an id followed by its text in six languages. The test expects "Interiors",
    // the second text, once the language is "English".
    translations.add_dict_entry(new zel::dict_entry("SUBCOL_1_INTERIORS", "Interieurs", "Interiors", "Innenausstattung",
                                                    "Intérieurs", "Interni", "Interiores"));
    // The language is chosen before the subcollections are made, so the result does not depend on
    // whether the name is looked up at construction or when it is asked for.
    translations.set_language("English");
    subcollection translated("SUBCOL_1_INTERIORS", &translations);
    // It has the same id but no repository, so the id itself serves as the display name.
    subcollection plain("SUBCOL_1_INTERIORS", nullptr);
    EXPECT_EQ(translated.get_display_name(), "Interiors");
    EXPECT_EQ(plain.get_display_name(), "SUBCOL_1_INTERIORS");
    EXPECT_EQ(plain.get_name_id(), "SUBCOL_1_INTERIORS");
    // Both indices are -1, which is no valid position in a list, and at this point no category has
    // been registered.
    EXPECT_EQ(plain.get_default_category_index(), -1);
    EXPECT_EQ(plain.get_layer_index(), -1);

    // The last argument is the layer index that get_layer_index() reads back below: 3 for this
    // category and -1 for the second.
    refcount_ptr<parts_category> first(new parts_category("c1", "UITAB_A", 1, nullptr, 3));
    refcount_ptr<parts_category> second(new parts_category("c2", "UITAB_B", 1, nullptr, -1));
    // Registered in the reverse of id order, c2 before c1, so that the check below can tell
    // registration order from sorting by id.
    plain.register_category(second);
    plain.register_category(first);
    // An empty handle is ignored: three calls leave two categories, so code that walks the list
    // does not meet this null entry.
    plain.register_category(refcount_ptr<parts_category>());
    // An ASSERT, because the next check reads element 0 and must not run on an empty list.
    ASSERT_EQ(plain.get_categories().size(), 2u);
    EXPECT_EQ(plain.get_categories()[0]->get_id(), "c2"); // registration order
    // One reference is the local handle and the other is held by the subcollection, so a
    // registered category stays alive after its creator lets go.
    EXPECT_EQ(first.use_count(), 2);
    // The category asked about is the one whose layer index is -1.
    EXPECT_FALSE(plain.handles_layers(second));
    // The second constructor argument comes back as it was given.
    EXPECT_EQ(first->get_display_name(), "UITAB_A");
    EXPECT_EQ(first->get_layer_index(), 3);
    EXPECT_EQ(first->get_frame(), nullptr);
    EXPECT_EQ(first->get_panel(), nullptr);
    EXPECT_EQ(first->get_width(), 0);
    // The width starts at 0 and then holds what was stored. It is a plain value here, as the
    // category has neither frame nor panel to take it from.
    first->set_width(420);
    EXPECT_EQ(first->get_width(), 420);
    // The property reads -1 until it is set, so a caller can tell an unset property from a stored
    // 0 or 1.
    EXPECT_EQ(plain.get_int_property(), -1);
    plain.set_int_property(1);
    EXPECT_EQ(plain.get_int_property(), 1);
}

} // namespace Common_collection_base_answers_test
