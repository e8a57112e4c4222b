// The catalogue's model table and its registration through the host.
#include "catalogue/data/catalogue_models.h"

#include "modelbase/debug.h"
#include "modelbase/p_interface.h"

#include <exception>
#include <string>

const std::vector<std::pair<const char*, const char*>>& catalogue_model_table()
{
    static const std::vector<std::pair<const char*, const char*>> models{
        {MODEL_KALDER_SHOERACK_SIDE, "kalder_shoerack.obj"},
        {MODEL_GRIP_HOLLIN_TAP, "kraangreep_model.obj"},
        {MODEL_GRIP_HOLLIN_KNOB, "hollin_knop_model.obj"},
        {MODEL_GRIP_FENDRO, "grip_Fendro.obj"},
        {MODEL_GRIP_HOLLIN_HANDLE, "hollin_handle_model.obj"},
        {MODEL_GRIP_HALVO_DELUXE, "hollin_knop_model.obj"},
        {MODEL_GRIP_3157, "greep 3157.obj"},
        {MODEL_GRIP_3158, "greep 3158.obj"},
        {MODEL_GRIP_3159, "greep 3159.obj"},
        {MODEL_GRIP_MUNSEL_HANDLE_250, "Munsel grip 250.obj"},
        {MODEL_GRIP_MUNSEL_HANDLE_500, "Munsel grip 500.obj"},
        {MODEL_GRIP_MUNSEL_HANDLE_1150, "Munsel grip 1150.obj"},
        {MODEL_GRIP_D_WOOD, "d grip wood.obj"},
        {MODEL_WALL_SPOT, "wall_spot.obj"},
    };
    return models;
}

void register_catalogue_models(zel::p_interface* host, const std::filesystem::path& model_folder)
{
    if (!host) {
        return;
    }
    for (const auto& [key, file] : catalogue_model_table()) {
        const std::string path = (model_folder / file).string();
        try {
            if (!host->import_obj_mesh(path, key)) {
                log_error("Failed to load model " + path);
            }
        } catch (const std::exception& e) {
            log_error("Failed to load model " + path + ": " + e.what());
        }
    }
}
