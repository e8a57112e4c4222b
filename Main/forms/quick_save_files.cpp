// Quick-save slots on the design model's files.
#include "Main/forms/quick_save_files.h"

#include "Main/documents/design_model.h"
#include "Main/views/quick_save_data.h"
#include "modelbase/debug.h"
#include "platform/ui/user_interaction.h"
#include "util/zel_exception.h"

#include <QImage>

namespace {

// Passes quick-save slot operations on to the design model, which is looked up anew on each call;
// with no model an operation returns false or does nothing. The model calls the functions given
// here with a file path, and they write or read the picture (as a BMP) or the view settings there.
// Those functions hold references to the caller's image, data or frame, so they are good only
// until the model call returns. Failed saves, swaps and view writes are also reported through the
// model, while failed loads and restores just return false.
design_model::thumbnail_writer bitmap_writer(const QImage& thumbnail)
{
    return [&thumbnail](const std::filesystem::path& file) {
        if (!thumbnail.save(QString::fromStdString(file.string()), "BMP")) {
            ZEL_THROW_MSG("Unable to write the quick-save picture " + file.string());
        }
    };
}

} // namespace

quick_save_files::~quick_save_files() = default;

bool quick_save_files::save_quick_save(int slot, const QImage& thumbnail)
{
    design_model* model = m_model();
    if (!model) {
        return false;
    }
    // The picture writer throws rather than returning false, so a picture that can't be written
    // reaches the model as an exception.
    const bool written = model->save_quick_save(slot, bitmap_writer(thumbnail));
    if (!written) {
        model->tell_save_failure("UIERR_FILEWRITE");
    }
    return written;
}

bool quick_save_files::load_quick_save(int slot)
{
    design_model* model = m_model();
    // False stands both for no model and for a load the model refused; nothing is reported from
    // here.
    return model && model->load_quick_save(slot);
}

bool quick_save_files::swap_quick_save(int slot, const QImage& thumbnail)
{
    design_model* model = m_model();
    if (!model) {
        return false;
    }
    const bool swapped = model->swap_quick_save(slot, bitmap_writer(thumbnail));
    if (!swapped) {
        model->tell_save_failure("UIERR_FILEWRITE");
    }
    return swapped;
}

void quick_save_files::clear_quick_save(int slot)
{
    if (design_model* model = m_model()) {
        model->delete_quick_save(slot);
    }
}

bool quick_save_files::write_quick_save_view(int slot, const quick_save_data& data)
{
    design_model* model = m_model();
    if (!model) {
        return false;
    }
    try {
        // A failure arrives here as an exception, not as a return value: the catch below logs it,
        // reports it with its text and turns it into false.
        model->write_quick_save_settings(
            slot, [&data](const std::filesystem::path& file) { write_quick_save_settings(data, file); });
        return true;
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("Quick-save view not written: ") + e.what());
        model->tell_failure("UIERR_FILEWRITE", e.what());
        return false;
    }
}

bool quick_save_files::restore_slot(TfrQuickSave& frame)
{
    design_model* model = m_model();
    if (!model) {
        return false;
    }
    quick_save_data data;
    // The picture goes into the frame while the model call runs, but the settings are gathered in
    // a local and handed over only on success, so a failed restore never marks the frame as
    // filled.
    const bool restored = model->restore_quick_save_view(
        frame.get_slot_number(),
        [&frame](const std::filesystem::path& file) {
            QImage image;
            if (!image.load(QString::fromStdString(file.string()))) {
                // An unreadable picture is an ordinary false to the model, not an exception.
                return false;
            }
            frame.set_thumbnail(image);
            return true;
        },
        [&data](const std::filesystem::path& file) { read_quick_save_settings(data, file); });
    if (restored) {
        frame.set_data(data);
        frame.set_filled(true);
    }
    return restored;
}

bool quick_save_files::restore_quick_save_view(int slot, QImage& thumbnail, quick_save_data& data)
{
    design_model* model = m_model();
    return model && model->restore_quick_save_view(
                        slot,
                        [&thumbnail](const std::filesystem::path& file) {
                            return thumbnail.load(QString::fromStdString(file.string()));
                        },
                        [&data](const std::filesystem::path& file) { read_quick_save_settings(data, file); });
}
