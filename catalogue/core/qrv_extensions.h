// The collection's ten named extensions, each on the extension kind the
// program narrows it to. Those declared here answer with their kind's base
// behaviour until the parts of the plug-in they serve are built; the export
// extension already keeps its base path in qrv.ini. The main menu, print and
// command-line extensions have their own files.
#pragma once

#include "Common/collection/extensions.h"
#include "catalogue/core/ext_cmdline.h"
#include "catalogue/core/ext_mainmenu.h"
#include "catalogue/core/ext_print.h"

#include <filesystem>

class ext_qrv_newloadsave : public ext_collection_newloadsave
{
public:
    ext_qrv_newloadsave();
    ~ext_qrv_newloadsave() override;
};

class ext_qrv_order_settings : public ext_collection_order_settings
{
public:
    ext_qrv_order_settings();
    ~ext_qrv_order_settings() override;
};

class ext_qrv_adjustroom : public ext_collection_adjustroom
{
public:
    ext_qrv_adjustroom();
    ~ext_qrv_adjustroom() override;
};

// Named "ext_collection_mail"; its kind comes with the program's order mail.
class ext_qrv_mail : public interface_extension
{
public:
    ext_qrv_mail();
    ~ext_qrv_mail() override;
};

class ext_qrv_ui : public ext_collection_ui
{
public:
    ext_qrv_ui();
    ~ext_qrv_ui() override;
};

class ext_qrv_3dtools : public ext_collection_3dtools
{
public:
    ext_qrv_3dtools();
    ~ext_qrv_3dtools() override;
};

// The export base path is ("QtxExport", "QtxExportBasePath") of qrv.ini, one
// value for every export id, read and written at each call.
class ext_qrv_export : public ext_collection_export
{
public:
    explicit ext_qrv_export(std::filesystem::path settings_file);
    ~ext_qrv_export() override;

    std::string get_export_base_path(std::string id) override;
    void set_export_base_path(std::string id, std::string path) override;

private:
    std::filesystem::path m_settings_file;
};
