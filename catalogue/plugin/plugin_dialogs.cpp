// The plug-in's dialogs behind the Tools menu.
#include "catalogue/plugin/plugin_dialogs.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/dialogs/extra_objects_forms.h"
#include "catalogue/dialogs/order_settings_form.h"
#include "catalogue/dialogs/production_drawings_form.h"
#include "catalogue/dialogs/qtx_export_form.h"
#include "catalogue/dialogs/tools_dialogs.h"
#include "catalogue/editing/roof_placer.h"
#include "catalogue/frames/accessories_dialog.h"
#include "catalogue/frames/beds_measure_form.h"
#include "catalogue/frames/measure_roof_form.h"
#include "catalogue/menus/interior_commands.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/modal_dialog.h"

#include <QApplication>

namespace {

QWidget* opener()
{
    return QApplication::activeWindow();
}

} // namespace

void install_plugin_dialogs()
{
    tools_dialogs& dialogs = get_tools_dialogs();
    dialogs.order_settings = [] {
        TfEditOrderSettings dialog(opener(), &catalogue_translations);
        const bool ok = zel::ui::exec_over(dialog, opener()) == QDialog::Accepted;
        // The VAT rate, the region and the installation costs are saved with
        // the design: an undo step keeps a later undo from taking them back.
        zel::p_interface* host = current_host();
        if (zel::object_space* space = ok && host ? host->get_object_space() : nullptr) {
            space->request_undo(nullptr);
        }
        return ok;
    };
    dialogs.production_drawings = [] {
        TfProductionDrawings dialog(opener(), &catalogue_translations);
        return zel::ui::exec_over(dialog, opener()) == QDialog::Accepted;
    };
    dialogs.qtx_export = [] {
        TfQTXExport dialog(opener(), current_host(), qrv_settings.qtx_export_path);
        return zel::ui::exec_over(dialog, opener()) == QDialog::Accepted;
    };
    dialogs.extra_orderable_objects = [](zel::object_space* space, refcount_ptr<zel::eoo_object_category> root) {
        TfExtraOrderableObjects dialog(opener(), &catalogue_translations);
        dialog.initialise(space, root);
        const bool ok = zel::ui::exec_over(dialog, opener()) == QDialog::Accepted;
        // The changes are in the design however the dialog was closed.
        return ok || dialog.changed_design();
    };
    dialogs.accessories = [](const std::string& first_accessory) { return show_accessories_dialog(first_accessory); };
    // The roof placer and the roof command measure on the roof dialog.
    zel::set_roof_measure_dialog(zel::run_roof_measure_dialog);
    zel::menus::set_bed_measure_dialog(zel::run_bed_measure_dialog);
}

void release_plugin_dialogs()
{
    get_tools_dialogs() = tools_dialogs{};
    get_production_drawing_export() = {};
    zel::set_roof_measure_dialog(nullptr);
    zel::menus::set_bed_measure_dialog(nullptr);
}
