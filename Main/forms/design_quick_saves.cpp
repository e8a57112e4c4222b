// The quick-save frames' operations: thumbnails are written and read as BMP
// files, view settings through the quick-save settings file.
#include "Main/forms/design_quick_saves.h"

#include "Main/documents/design_model.h"
#include "Main/views/quick_save_data.h"
#include "platform/ui/user_interaction.h"
#include "util/zel_exception.h"

#include <QImage>

namespace {

// Passes the slot operations of the quick-save frames on to the design model. The model is handed
// callbacks that take a file path, so it decides where and when a file is written or read, while
// the picture and settings formats stay here. Saving and swapping report a failed write to the
// user.
design_model::thumbnail_writer bitmap_writer(const QImage& thumbnail)
{
    // Holds a reference to the picture, not a copy, so the writer may be used only while the
    // caller's image lives.
    return [&thumbnail](const std::filesystem::path& file) {
        // QImage::save reports failure only by its result, so it is turned into an exception that
        // carries the file name.
        if (!thumbnail.save(QString::fromStdString(file.string()), "BMP")) {
            ZEL_THROW_MSG("Unable to write the quick-save picture " + file.string());
        }
    };
}

// A slot that could not be written keeps what it had; the user learns why.
void tell_unless(bool written, const design_model& model)
{
    if (!written) {
        platform::ui::tell(platform::ui::current_user_interaction(), "ZEL2",
                           "The quick save could not be written.\n" + model.last_save_error(),
                           platform::ui::icon::error);
    }
}

} // namespace

design_quick_saves::~design_quick_saves() = default;

void design_quick_saves::save_quick_save(int slot, const QImage& thumbnail)
{
    tell_unless(m_model.save_quick_save(slot, bitmap_writer(thumbnail)), m_model);
}

void design_quick_saves::load_quick_save(int slot)
{
    m_model.load_quick_save(slot);
}

void design_quick_saves::swap_quick_save(int slot, const QImage& thumbnail)
{
    tell_unless(m_model.swap_quick_save(slot, bitmap_writer(thumbnail)), m_model);
}

void design_quick_saves::clear_quick_save(int slot)
{
    m_model.delete_quick_save(slot);
}

void design_quick_saves::write_quick_save_view(int slot, const quick_save_data& data)
{
    // The settings are captured by reference, so the callback has to run before this call returns.
    m_model.write_quick_save_settings(slot, [&data](const std::filesystem::path& file) {
        write_quick_save_settings(data, file);
    });
}

bool design_quick_saves::restore_quick_save_view(int slot, QImage& thumbnail, quick_save_data& data)
{
    // The picture reader hands back whether the load succeeded; the settings reader returns
    // nothing and can report trouble only by throwing.
    return m_model.restore_quick_save_view(
        slot, [&thumbnail](const std::filesystem::path& file) { return thumbnail.load(QString::fromStdString(file.string()), "BMP"); },
        [&data](const std::filesystem::path& file) { read_quick_save_settings(data, file); });
}
