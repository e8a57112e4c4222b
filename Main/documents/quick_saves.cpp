// The four quick-save slots of the active collection: their files, saving
// into a slot, taking a slot into the main view, swapping, emptying, and
// restoring a slot's view at start-up.
#include "Main/documents/design_model.h"

#include "Main/app/cls_global.h"
#include "Main/collection/collection.h"
#include "Main/documents/file_utils.h"
#include "modelbase/debug.h"
#include "platform/file/atomic_file.h"

#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The collection's id in front keeps the slots of different collections apart in one folder: id
// "oak" and name "_2drawing.xml" give "oak_2drawing.xml". An empty path means that no collection
// is active, and callers test for it before they touch the disk.
fs::path slot_file(const cls_global& global, const std::string& name)
{
    if (!global.active_collection) {
        return {};
    }
    return global.quicksave_folder / (global.active_collection->get_collection_id() + name);
}

bool file_present(const fs::path& file)
{
    // With an error code exists does not throw: a place that cannot be looked at counts as holding
    // no file.
    std::error_code ec;
    return !file.empty() && fs::exists(file, ec);
}

void remove_if_present(const fs::path& file)
{
    std::error_code ec;
    // A failed removal is logged and not passed on, so that a caller removing several files goes
    // on with the next.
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

// The name has no slot number: all slots of a collection share this one parking place, which is
// needed just while a swap runs.
fs::path design_model::quick_save_swap_file() const
{
    return slot_file(m_global, "_tmp.xml");
}

namespace {

// The slot's picture, written beside its place first and moved there only
// when the slot's design was written too: a slot never shows one design's
// picture over another's file.
class pending_picture
{
public:
    // The temporary lies in the target's own folder, so the later rename stays on one file system
    // and can replace the old picture in one step. For "oak_2thmb.bmp" it is ".oak_2thmb.bmp.new".
    explicit pending_picture(const fs::path& target)
        : m_target(target), m_temp(target.parent_path() / ("." + target.filename().string() + ".new"))
    {
    }
    ~pending_picture()
    {
        // Cleans up after an early return or an exception. After a commit the file has already
        // moved and there is nothing to remove. The error code keeps a failed removal from
        // throwing out of the destructor.
        std::error_code ec;
        fs::remove(m_temp, ec);
    }
    // A copy would remove the same temporary file when it goes, possibly before the other one has
    // moved it.
    pending_picture(const pending_picture&) = delete;
    pending_picture& operator=(const pending_picture&) = delete;

    // Throws when the writer cannot write the picture, or nothing could take its place.
    void write(const design_model::thumbnail_writer& writer)
    {
        // Without a writer m_written stays false and commit does nothing: the slot keeps the
        // picture it had, if any.
        if (!writer) {
            return;
        }
        std::error_code ec;
        // A file cannot be renamed over a folder. Testing it here makes the save fail before the
        // slot's design is overwritten, not afterwards in commit.
        if (fs::is_directory(m_target, ec)) {
            throw std::runtime_error("Unable to write the quick-save picture " + m_target.string() +
                                     ": a folder stands in its place");
        }
        writer(m_temp);
        // Set after the writer has returned, so a writer that throws leaves nothing to commit.
        m_written = true;
    }
    void commit()
    {
        std::error_code ec;
        if (m_written) {
            fs::rename(m_temp, m_target, ec);
        }
        if (ec) {
            throw std::runtime_error("Unable to write the quick-save picture " + m_target.string() + ": " +
                                     ec.message());
        }
    }

private:
    fs::path m_target;
    fs::path m_temp;
    bool m_written = false;
};

} // namespace

bool design_model::save_quick_save(int slot, const thumbnail_writer& write_thumbnail)
{
    const fs::path design = quick_save_design_file(slot);
    if (design.empty()) {
        m_last_save_error = "no collection is active";
        return false;
    }
    try {
        // The order matters: picture into its temporary, then the design, then the picture into
        // place. Each early return leaves the old picture standing, and the destructor removes the
        // temporary.
        pending_picture picture(quick_save_thumbnail_file(slot));
        picture.write(write_thumbnail);
        if (!save_document(design.string())) {
            return false;
        }
        picture.commit();
    } catch (const std::exception& e) {
        m_last_save_error = e.what();
        get_debug().log(DEBUG_ERROR, std::string("Quick save not written: ") + e.what());
        return false;
    }
    return true;
}

bool design_model::load_quick_save(int slot)
{
    // An empty slot loads nothing, and there is nothing to tell.
    const fs::path design = quick_save_design_file(slot);
    std::error_code ec;
    // False covers no active collection, an empty slot and a failed load alike. The empty path is
    // tested first, so load_document is not reached without a file.
    return !design.empty() && fs::exists(design, ec) && load_document(design.string(), true);
}

// Exchanges the open design with the slot's. The slot's text is read and parked in a second file,
// the open design is saved over the slot, and the parked copy is loaded, since the slot's own file
// no longer holds the old design by then.
bool design_model::swap_quick_save(int slot, const thumbnail_writer& write_thumbnail)
{
    const fs::path design = quick_save_design_file(slot);
    if (design.empty()) {
        m_last_save_error = "no collection is active";
        return false;
    }
    auto failed = [this](const std::string& why) {
        m_last_save_error = why;
        get_debug().log(DEBUG_ERROR, "Quick save not swapped: " + why);
        return false;
    };
    try {
        pending_picture picture(quick_save_thumbnail_file(slot));
        picture.write(write_thumbnail);
        // With an empty slot there is nothing to take back: the swap is a plain save and the open
        // design stays open.
        if (!file_present(design)) {
            if (!save_document(design.string())) {
                return false;
            }
            picture.commit();
            return true;
        }
        const std::optional<std::string> slot_text = read_whole_file(design);
        if (!slot_text) {
            return failed("Unable to read " + design.string());
        }
        const fs::path parked = quick_save_swap_file();
        // The old text has to be parked before save_document overwrites the slot, the one place on
        // disk it was read from.
        platform::write_file_atomically(parked, *slot_text, platform::durability::cached);
        if (!save_document(design.string())) {
            remove_if_present(parked);
            return false;
        }
        if (!load_document(parked.string(), true, report::logged)) {
            // The current design stayed; the slot gets its own design back.
            const std::string why = last_load_error();
            // Written from the text still in memory. If this throws, the handler below reports it
            // and the parked file stays, still holding the slot's design.
            platform::write_file_atomically(design, *slot_text, platform::durability::cached);
            remove_if_present(parked);
            return failed(why.empty() ? "Unable to read " + parked.string() : why);
        }
        remove_if_present(parked);
        picture.commit();
    } catch (const std::exception& e) {
        return failed(e.what());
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
    // The picture decides whether the slot has a view to restore. Without a reader its presence is
    // enough; with one, the reader must also accept it. The settings are read after that, so a
    // refused picture leaves the view settings alone.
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
    // Whether the file exists is not tested here: read_view has to cope with a slot that has no
    // settings yet.
    if (!settings.empty() && read_view) {
        read_view(settings);
    }
}
