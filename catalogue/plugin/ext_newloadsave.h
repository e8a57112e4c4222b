// The plug-in's share of new, saved and loaded designs: the order settings
// and accessory amounts of the design in its "collection_data" element, the
// file type of the catalogue's designs, and the plug-in's assistants after a
// design was opened.
#pragma once

#include "Common/collection/extensions.h"

class ext_qrv_newloadsave : public ext_collection_newloadsave
{
public:
    ext_qrv_newloadsave();
    ~ext_qrv_newloadsave() override;

    // "zelqv", and filters of catalogue designs and plain XML designs.
    std::string get_default_extension() override;
    std::string get_save_filter() override;
    std::string get_open_filter() override;
    // Both bring the order back to the installation's state: the billing
    // values from qrv.ini and the catalogue, no accessories, none of the
    // plug-in's assistants.
    void on_new_document() override;
    void on_clear_room() override;
    // "order_settings" ("vat_rate", "install_cost_rate", "priceregion") and
    // "accessories" (one "accessory" with "id" and "amount" per accessory
    // ordered), also when none is.
    void write_collection_data(xml::tag* element) override;
    // Reads them back. A missing "priceregion" is the installation's region;
    // a missing "vat_rate" the rate of the file's region (the collection's
    // default rate when the region is unknown); a missing "install_cost_rate"
    // the catalogue's default. A rate the region does not offer stays and is
    // marked; a region the catalogue lacks is logged. Values that are no
    // numbers or out of range are logged and take these defaults. Without "order_settings" the installation's values
    // apply. Accessory amounts start at 0; an "accessory" of an id none of the
    // categories holds is ignored, a later one of the same id wins.
    void read_collection_data(const xml::tag* element, zel::version application_version,
                              zel::version collection_version) override;
    // While the design's manager uses assistants, those the design calls for.
    void after_load(zel::version application_version, zel::version collection_version) override;
};
