// Files that carry a design out of the program: the XML order list, the
// collection's own exports, the DXF and Wavefront drawings of the room and
// the drawings of a document as images.
#include "Main/documents/design_model.h"

#include "Common/collection/col_interface.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Main/app/cls_global.h"
#include "Main/documents/file_utils.h"
#include "Main/documents/xml_elements.h"
#include "Main/printing/drawing_file_saver.h"
#include "Main/printing/dxf_exporter.h"
#include "Main/printing/wavefront_exporter.h"
#include "Main/printing/xml_orderlist_writer.h"
#include "Main/orders/order.h"
#include "modelbase/debug.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/lines.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"
#include "platform/file/atomic_file.h"

#include <sstream>

#include <system_error>

namespace fs = std::filesystem;

namespace {

// Turns the open design into files: an order list and collection-defined exports as XML, a
// Wavefront model, a DXF drawing and page images. The exports that ask for a file name follow one
// path: set up the save dialog, stop on cancel, confirm before replacing a file, build the
// content, write it and report a failure. XML content is built inside with_design_charge, which
// lends the collection the design's charge percentage. The body of the order list comes from
// build_order_document.
constexpr const char* xml_filter = "XML files (*.xml)|*.xml";

// Gives the folder part with a trailing slash: "/out/list.xml" becomes "/out/". A bare "list.xml"
// has no folder and gives an empty string, because adding the slash there would name the root
// folder.
std::string folder_with_separator(const std::string& path)
{
    const std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? folder : folder + "/";
}

} // namespace

// Swaps the design's charge percentage into the collection while build runs, then puts the old one
// back. With 0 in the collection and 15 in the design, build sees 15 and the collection ends at 0
// again.
void design_model::with_design_charge(const std::function<void()>& build) const
{
    col_interface* collection = collection_interface();
    // Without a collection there is no percentage to swap, but the content still has to be built.
    if (!collection) {
        build();
        return;
    }
    const int kept = collection->get_charge_percentage();
    collection->set_charge_percentage(m_global.charge_percentage, false);
    try {
        build();
    } catch (...) {
        // Restoring before the rethrow keeps a failed build from leaving the design's percentage
        // in the collection, and the caller still gets the exception.
        collection->set_charge_percentage(kept, false);
        throw;
    }
    collection->set_charge_percentage(kept, false);
}

// The collection's order document framed by the order's delivery address in
// front and its remarks behind. The collection's document itself is never
// changed, so a document it keeps and hands out again gains nothing.
refcount_ptr<printer::document> design_model::build_order_document()
{
    col_interface* collection = collection_interface();
    if (!collection) {
        return {};
    }
    m_space->validate_remarks();
    const refcount_ptr<printer::document> source = collection->build_order_document("ORDER");
    if (!source) {
        return {};
    }
    refcount_ptr<printer::document> result(new printer::document());
    // The result starts as a new, empty document, so the source's variables have to be carried
    // over separately from its parts.
    result->copy_vars(*source);
    const auto add_line = [&](const std::string& text) {
        result->add_part(refcount_ptr<printer::part>(new printer::regular_line(text)));
    };
    const auto add_heading = [&](const std::string& key) {
        auto* line = new printer::regular_line(m_global.translations.get_string(key));
        line->set_alignment(printer::ta_left_justify);
        line->set_style(printer::PS_HEADING);
        result->add_part(refcount_ptr<printer::part>(line));
    };
    const admin::order& order = m_global.order;
    // The street decides whether the address block appears at all; a city without a street is left
    // out, and a street without a city gets no empty line.
    if (!order.get_delivery_street().empty()) {
        add_line(" ");
        add_heading("UIOF_DELADR");
        add_line(order.get_delivery_street());
        if (!order.get_delivery_city().empty()) {
            add_line(order.get_delivery_city());
        }
        add_line(" ");
    }
    // Parts are appended in order, so this loop must stay between the address block and the
    // remarks to keep the frame around the collection's own content.
    for (int i = 0; i < source->part_count(); ++i) {
        result->add_part(source->get_part(i));
    }
    if (!order.get_remarks().empty()) {
        add_line(" ");
        add_heading("UIOF_REMARK");
        add_line(order.get_remarks());
    }
    return result;
}

bool design_model::export_order_list()
{
    if (!collection_interface()) {
        return false;
    }
    export_save_dialog.filter = xml_filter;
    export_save_dialog.default_extension = "xml";
    export_save_dialog.file_name = strip_extension(m_global.document_file) + "_ord";
    export_save_dialog.initial_folder = m_global.design_folder();
    const std::optional<std::string> chosen =
        platform::ui::current_user_interaction().choose_file_to_save(export_save_dialog);
    if (!chosen) {
        return false;
    }
    std::error_code ec;
    // With the error code, exists reports a failed check as false instead of throwing. The
    // question is then skipped and the save itself shows whether the path can be used.
    if (fs::exists(*chosen, ec) && !confirm_overwrite(*chosen)) {
        return false;
    }
    xml::tag root("ZEL2_Orderlist_Document");
    // The order document is built inside this call too, so the collection works with the same
    // percentage that is written to charge_percentage.
    with_design_charge([&] {
        root.set_value(file_name_only(*chosen));
        root.add_subtag(build_version_tag());
        root.add_subtag(m_global.order.write_to_xml());
        add_integer_subtag(root, "charge_percentage", m_global.charge_percentage);
        auto* list = new xml::tag("orderlist");
        // The list is attached while still empty and filled through the pointer afterwards, so the
        // writer's output lands directly under the root.
        root.add_subtag(list);
        printer::xml_orderlist_writer().write_document(build_order_document(), *list);
    });
    if (!save_xml(*chosen, root)) {
        tell_save_failure("UIERR_FILEWRITE");
        return false;
    }
    return true;
}

bool design_model::export_wavefront()
{
    obj_save_dialog.filter = "Wavefront obj files (*.obj)|*.obj";
    obj_save_dialog.default_extension = "obj";
    const std::optional<std::string> chosen =
        platform::ui::current_user_interaction().choose_file_to_save(obj_save_dialog);
    if (!chosen) {
        return false;
    }
    // Only the last extension is dropped: "/out/room.v2" gives the base "/out/room" and the target
    // "/out/room.obj". The target can therefore differ from the chosen name, which is why the
    // overwrite check below looks at the target.
    const std::string base = (fs::path(*chosen).parent_path() / fs::path(*chosen).stem()).string();
    const std::string target = base + ".obj";
    std::error_code ec;
    if (fs::exists(target, ec) && !confirm_overwrite(target)) {
        return false;
    }
    try {
        exporter::wavefront(*m_space).export_files(base, 0.01, 1, 3, 5);
    } catch (const std::exception& e) {
        tell_failure("UIERR_FILEWRITE", e.what());
        return false;
    }
    return true;
}

bool design_model::export_dxf()
{
    dxf_save_dialog.filter = "DXF files (*.dxf)|*.dxf";
    dxf_save_dialog.default_extension = "dxf";
    // The design's own name is proposed, in the design's folder, as the other exports do.
    dxf_save_dialog.file_name = fs::path(m_global.document_file).stem().string();
    dxf_save_dialog.initial_folder = m_global.design_folder();
    const std::optional<std::string> chosen =
        platform::ui::current_user_interaction().choose_file_to_save(dxf_save_dialog);
    if (!chosen) {
        return false;
    }
    std::error_code ec;
    if (fs::exists(*chosen, ec) && !confirm_overwrite(*chosen)) {
        return false;
    }
    try {
        // The drawing is completed in memory first, so an exception from the exporter comes before
        // the chosen file is touched.
        std::ostringstream drawing;
        exporter::acad(drawing, m_global.layers).write(*m_space);
        platform::write_file_atomically(*chosen, drawing.str());
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, "DXF export to " + *chosen + " failed: " + e.what());
        tell_failure("UIERR_FILEWRITE", e.what());
        return false;
    }
    return true;
}

bool design_model::run_export(int export_index)
{
    col_interface* collection = collection_interface();
    auto* exporter = find_extension<ext_collection_export>(collection, zel::extension_names::exporter);
    // The index must point into export_names: with three names 0 to 2 pass, while -1 and 3 return
    // false. The size is cast to int so that the comparison stays signed.
    if (!exporter || export_index < 0 || export_index >= static_cast<int>(m_global.export_names.size())) {
        return false;
    }
    const std::string name = m_global.export_names[static_cast<std::size_t>(export_index)];
    // An export that does not go to a file skips the dialog, the charge swap and the XML, and
    // counts as done once the call returns.
    if (!exporter->exports_to_file(name)) {
        exporter->export_directly(name, m_space.get());
        return true;
    }
    custom_export_save_dialog.filter = xml_filter;
    custom_export_save_dialog.default_extension = "xml";
    // The folder goes first, then the extension: "/designs/kitchen.xml" proposes "kitchen_export".
    custom_export_save_dialog.file_name = strip_extension(file_name_only(m_global.document_file)) + "_export";
    const std::string base = exporter->get_export_base_path(name);
    custom_export_save_dialog.initial_folder = base.empty() ? m_global.design_folder() : base;
    const std::optional<std::string> chosen =
        platform::ui::current_user_interaction().choose_file_to_save(custom_export_save_dialog);
    if (!chosen) {
        return false;
    }
    std::error_code ec;
    if (fs::exists(*chosen, ec) && !confirm_overwrite(*chosen)) {
        return false;
    }
    xml::tag root(exporter->get_export_root_name(name));
    // The optional version, dealer and order tags go in ahead of the collection's own content, and
    // fill_export runs under the design's percentage.
    with_design_charge([&] {
        if (exporter->include_document_info()) {
            root.add_subtag(build_version_tag());
            root.add_subtag(build_dealer_info_tag());
            root.add_subtag(m_global.order.write_to_xml());
        }
        exporter->fill_export(&root, name, m_space.get());
    });
    if (!save_xml(*chosen, root)) {
        tell_save_failure("UIERR_FILEWRITE");
        return false;
    }
    // The folder is remembered only after a successful save, so a cancelled or failed export
    // leaves the next proposal as it was.
    exporter->set_export_base_path(name, folder_with_separator(*chosen));
    return true;
}

// A new saver for each call keeps image sizes and documents from carrying over between calls. The
// result of save_all is taken before the documents are cleared.
std::vector<std::string> design_model::save_drawings(const std::string& base_name,
                                                     const refcount_ptr<printer::document>& document)
{
    printer::drawing_file_saver saver(m_page_writer);
    saver.set_image_width(m_global.jpg_image_width);
    saver.set_image_height(m_global.jpg_image_height);
    saver.set_horizontal_margin(0);
    saver.set_vertical_margin(0);
    saver.add_document(document);
    saver.set_base_name(base_name);
    std::vector<std::string> written = saver.save_all();
    saver.clear_documents();
    return written;
}
