// The collection's eleven named extensions, each on the extension kind the
// program narrows it to, with the answers in which the catalogue differs from
// the kind's base. The main menu, new/load/save, print, mail and command-line
// extensions have their own files.
#pragma once

#include "Common/collection/extensions.h"
#include "catalogue/plugin/ext_cmdline.h"
#include "catalogue/plugin/ext_mail.h"
#include "catalogue/plugin/ext_mainmenu.h"
#include "catalogue/plugin/ext_newloadsave.h"
#include "catalogue/plugin/ext_print.h"

#include <filesystem>

// The identifier of the export to the QTX order system.
inline constexpr const char* qtx_export_id = "QUORVANE_ZEL2_QTX_EXPORT";

// The program's order dialog warns about nothing missing, asks a dealer order
// code before mailing and leaves the delivery address to the user.
class ext_qrv_order_settings : public ext_collection_order_settings
{
public:
    ext_qrv_order_settings();
    ~ext_qrv_order_settings() override;

    bool skip_order_warnings() override;                 // true
    bool dealer_order_code_required_for_mail() override; // true
    bool fill_delivery_address_from_customer() override; // false
};

class ext_qrv_adjustroom : public ext_collection_adjustroom
{
public:
    ext_qrv_adjustroom();
    ~ext_qrv_adjustroom() override;
};

// The program's tab colours stay its own; a click on a wall in the front
// view shows that wall.
class ext_qrv_ui : public ext_collection_ui
{
public:
    ext_qrv_ui();
    ~ext_qrv_ui() override;

    bool front_view_of_walls() override; // true
};

class ext_qrv_3dtools : public ext_collection_3dtools
{
public:
    ext_qrv_3dtools();
    ~ext_qrv_3dtools() override;

    bool show_camera_details() override; // true
};

// The catalogue brings design assistants: the program switches them on at its start.
class ext_qrv_assistants : public ext_collection_assistants
{
public:
    ext_qrv_assistants();
    ~ext_qrv_assistants() override;

    bool has_assistants() override; // true
};

// The export to the QTX order system. It offers the program no export of its
// own (no ids: the export is reached from the Tools menu). The export base
// path is ("QtxExport", "QtxExportBasePath") of qrv.ini, one value for every
// export id, read and written at each call.
class ext_qrv_export : public ext_collection_export
{
public:
    explicit ext_qrv_export(std::filesystem::path settings_file);
    ~ext_qrv_export() override;

    std::string get_export_base_path(std::string id) override;
    void set_export_base_path(std::string id, std::string path) override;
    // "Export QTX Data" for qtx_export_id, "" for any other id.
    std::string get_export_caption(std::string id) override;
    std::string get_export_root_name(std::string id) override; // "ORDER"
    bool include_document_info() override;                     // false

private:
    std::filesystem::path m_settings_file;
};
