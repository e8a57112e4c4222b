// What each extension of the catalogue answers, as one table: the answers in
// which it differs from its kind's base and those it keeps.
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/plugin/qrv_extensions.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"

#include <functional>

namespace catalogue_extensions_test {

namespace names = zel::extension_names;

// Asks the extensions of a started catalogue a list of questions and compares the answers as text.
// Each row pairs a label with a function that looks up an extension by name on the collection
// interface, calls one or more of its methods and turns the result into a string, so numbers,
// booleans and texts fit one table. The single test walks the table after start() and reports a
// wrong answer under its label without stopping.
struct answer_row
{
    const char* operation;
    std::function<std::string(col_interface*)> answer;
    std::string expected;
};

// Looks the extension up by name and type and throws when there is none, because the rows use the
// result without a check. GoogleTest reports the exception as a failure of the test, and the rows
// after it are then not reached.
template <class E>
E* kind(col_interface* collection_interface, const char* name)
{
    E* extension = find_extension<E>(collection_interface, name);
    if (!extension) {
        throw std::runtime_error(std::string("no extension ") + name);
    }
    return extension;
}

// Spells booleans as the expected column does; std::to_string would turn true into "1".
std::string yes_no(bool value)
{
    return value ? "true" : "false";
}

using ui = ext_collection_ui;
using order = ext_collection_order_settings;
using exporter = ext_collection_export;
using newloadsave = ext_collection_newloadsave;
using tools = ext_collection_3dtools;
using print = ext_collection_print;
using mainmenu = ext_collection_mainmenu;

// The table is built on the first call and kept. Its functions capture nothing and get the
// interface as an argument, so no row holds on to a particular collection.
const std::vector<answer_row>& answer_rows()
{
    static const std::vector<answer_row> rows = {
        {"ui get_colour", [](col_interface* c) {
             // The second argument is the colour handed in, and the row expects it back unchanged:
             // 5234418 in, "5234418" out.
             return std::to_string(kind<ui>(c, names::ui)->get_colour(zel::tab_colour_keys::active, 5234418));
         }, "5234418"},
        {"ui get_colour of the font", [](col_interface* c) {
             // Zero must come back as well, so it may not be taken for "no colour given".
             return std::to_string(kind<ui>(c, names::ui)->get_colour(zel::tab_colour_keys::font, 0));
         }, "0"},
        {"ui front_view_of_walls", [](col_interface* c) { return yes_no(kind<ui>(c, names::ui)->front_view_of_walls()); },
         "true"},
        {"ui front_view_distance",
         [](col_interface* c) { return std::to_string(kind<ui>(c, names::ui)->front_view_distance()); }, "5000"},
        {"3dtools show_camera_details",
         [](col_interface* c) { return yes_no(kind<tools>(c, names::tools_3d)->show_camera_details()); }, "true"},
        {"order skip_order_warnings",
         [](col_interface* c) { return yes_no(kind<order>(c, names::order_settings)->skip_order_warnings()); }, "true"},
        {"order dealer_order_code_required_for_mail", [](col_interface* c) {
             return yes_no(kind<order>(c, names::order_settings)->dealer_order_code_required_for_mail());
         }, "true"},
        {"order fill_delivery_address_from_customer", [](col_interface* c) {
             return yes_no(kind<order>(c, names::order_settings)->fill_delivery_address_from_customer());
         }, "false"},
        {"order the five check boxes", [](col_interface* c) {
             // The five answers are joined, so the row reads "true" just when each of them is; one
             // false among them turns the whole row to "false" without telling which.
             order* o = kind<order>(c, names::order_settings);
             return yes_no(o->show_measure_on_location() && o->show_pre_delivery() && o->show_combined_delivery() &&
                           o->show_small_material() && o->show_third_party_supply());
         }, "true"},
        {"export get_export_ids",
         [](col_interface* c) { return std::to_string(kind<exporter>(c, names::exporter)->get_export_ids().size()); },
         "0"},
        {"export get_export_caption of the QTX export", [](col_interface* c) {
             // Ids are matched with their case: this spelling has a caption, while the same id in
             // lower case in the next row gets an empty text.
             return kind<exporter>(c, names::exporter)->get_export_caption("QUORVANE_ZEL2_QTX_EXPORT");
         }, "Export QTX Data"},
        {"export get_export_caption of another id",
         [](col_interface* c) { return kind<exporter>(c, names::exporter)->get_export_caption("quorvane_zel2_qtx_export"); },
         ""},
        {"export get_export_root_name",
         [](col_interface* c) { return kind<exporter>(c, names::exporter)->get_export_root_name("any"); }, "ORDER"},
        {"export exports_to_file",
         [](col_interface* c) { return yes_no(kind<exporter>(c, names::exporter)->exports_to_file("any")); }, "true"},
        {"export include_document_info",
         [](col_interface* c) { return yes_no(kind<exporter>(c, names::exporter)->include_document_info()); }, "false"},
        {"newloadsave get_default_extension",
         [](col_interface* c) { return kind<newloadsave>(c, names::newloadsave)->get_default_extension(); }, "zelqv"},
        {"print offers_colour_printing",
         [](col_interface* c) { return yes_no(kind<print>(c, names::print)->offers_colour_printing()); }, "true"},
        {"print replaces_order_drawings",
         [](col_interface* c) { return yes_no(kind<print>(c, names::print)->replaces_order_drawings()); }, "false"},
        {"mainmenu show_obj_export",
         [](col_interface* c) { return yes_no(kind<mainmenu>(c, names::mainmenu)->show_obj_export()); }, "false"},
        {"assistants has_assistants", [](col_interface* c) {
             // The extension type is written out here because it has no short alias above.
             return yes_no(kind<ext_collection_assistants>(c, names::assistants)->has_assistants());
         }, "true"},
        {"mail is of the mail kind",
         [](col_interface* c) { return yes_no(find_extension<ext_collection_mail>(c, names::mail) != nullptr); },
         "true"},
    };
    return rows;
}

struct extensions : qrvtest::catalogue
{
};

TEST_F(extensions, every_extension_answers_as_the_catalogue_wants)
{
    // The data has to be in place before start(), which brings the catalogue up from it.
    provide_data();
    start();
    // The interface is taken after start() and shared by the rows, so the answers come from one
    // running collection.
    col_interface* collection_interface = get_collection()->get_interface();
    for (const answer_row& row : answer_rows()) {
        // An EXPECT lets the loop go on, so one run lists each differing answer, with the
        // operation's label to find its row.
        EXPECT_EQ(row.answer(collection_interface), row.expected) << row.operation;
    }
}

} // namespace catalogue_extensions_test
