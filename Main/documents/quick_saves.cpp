// The four quick-save slots of the active collection: their files, saving
// into a slot, taking a slot into the main view, swapping, emptying, and
// restoring a slot's view at start-up.
#include "Main/documents/design_model.h"

#include "Main/app/cls_global.h"
#include "Main/collection/collection.h"
#include "Main/documents/atomic_file.h"
#include "Main/documents/file_utils.h"
#include "modelbase/debug.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path slot_file(const cls_global& global, const std::string& name)
{
    if (!global.active_collection) {
        return {};
    }
    return global.quicksave_folder / (global.active_collection->get_collection_id() + name);
}

bool file_present(const fs::path& file)
{
    std::error_code ec;
    return !file.empty() && fs::exists(file, ec);
}

void remove_if_present(const fs::path& file)
{
    std::error_code ec;
    if (file_present(file) && !fs::remove(file, ec)) {
        get_debug().log(DEBUG_ERROR, "Quick save not removed: " + file.string() + ": " + ec.message());
    }
}

} // namespace

fs::path design_model::quick_save_design_file(int slot) const
{
    return slot_file(m_global, "_" + std::to_string(slot) + "drawing.xml");
}

fs::path design_model::quick_save_thumbnail_file(int slot) const
{
    return slot_file(m_global, "_" + std::to_string(slot) + "thmb.bmp");
}

fs::path design_model::quick_save_settings_file(int slot) const
{
    return slot_file(m_global, "_" + std::to_string(slot) + "settings.ini");
}

fs::path design_model::quick_save_swap_file() const
{
    return slot_file(m_global, "_tmp.xml");
}

bool design_model::save_quick_save(int slot, const thumbnail_writer& write_thumbnail)
{
    const fs::path design = quick_save_design_file(slot);
    if (design.empty() || !save_document(design.string())) {
        return false;
    }
    if (write_thumbnail) {
        write_thumbnail(quick_save_thumbnail_file(slot));
    }
    return true;
}

void design_model::load_quick_save(int slot)
{
    const fs::path design = quick_save_design_file(slot);
    if (!design.empty()) {
        load_document(design.string(), true);
    }
}

bool design_model::swap_quick_save(int slot, const thumbnail_writer& write_thumbnail)
{
    const fs::path design = quick_save_design_file(slot);
    if (design.empty()) {
        return false;
    }
    if (file_present(design)) {
        const fs::path parked = quick_save_swap_file();
        const std::optional<std::string> slot_text = read_whole_file(design);
        if (!slot_text) {
            get_debug().log(DEBUG_ERROR, "Quick save not read: " + design.string());
            return false;
        }
        try {
            write_file_atomically(parked, *slot_text, durability::cached);
        } catch (const std::exception& e) {
            get_debug().log(DEBUG_ERROR, std::string("Quick save not swapped: ") + e.what());
            return false;
        }
        if (!save_document(design.string())) {
            remove_if_present(parked);
            return false;
        }
        if (!load_document(parked.string(), true)) {
            // The current design stayed; the slot gets its own design back.
            try {
                write_file_atomically(design, *slot_text, durability::cached);
            } catch (const std::exception& e) {
                get_debug().log(DEBUG_ERROR, std::string("Quick save not put back: ") + e.what());
                return false;
            }
            remove_if_present(parked);
            return false;
        }
        remove_if_present(parked);
    } else if (!save_document(design.string())) {
        return false;
    }
    if (write_thumbnail) {
        write_thumbnail(quick_save_thumbnail_file(slot));
    }
    return true;
}

void design_model::delete_quick_save(int slot)
{
    if (!m_global.active_collection) {
        return;
    }
    remove_if_present(quick_save_design_file(slot));
    remove_if_present(quick_save_thumbnail_file(slot));
    remove_if_present(quick_save_settings_file(slot));
}

bool design_model::restore_quick_save_view(int slot, const thumbnail_reader& read_thumbnail,
                                           const view_file& read_view)
{
    const fs::path thumbnail = quick_save_thumbnail_file(slot);
    if (!file_present(thumbnail) || (read_thumbnail && !read_thumbnail(thumbnail))) {
        return false;
    }
    read_quick_save_settings(slot, read_view);
    return true;
}

void design_model::write_quick_save_settings(int slot, const view_file& write_view)
{
    const fs::path settings = quick_save_settings_file(slot);
    if (!settings.empty() && write_view) {
        write_view(settings);
    }
}

void design_model::read_quick_save_settings(int slot, const view_file& read_view)
{
    const fs::path settings = quick_save_settings_file(slot);
    if (!settings.empty() && read_view) {
        read_view(settings);
    }
}
