// The quick-save slots' file operations on the design model: the slot's
// design, its thumbnail picture (a bitmap file) and its view settings file. Without a
// design model (the stand-in services) every operation does nothing.
#pragma once

#include "Main/views/TfrQuickSave.h"

#include <functional>

class design_model;

class quick_save_files : public quick_save_shell
{
public:
    // The model is looked up on every call (null: none).
    explicit quick_save_files(std::function<design_model*()> model) : m_model(std::move(model)) {}
    ~quick_save_files() override;

    bool save_quick_save(int slot, const QImage& thumbnail) override;
    bool load_quick_save(int slot) override;
    bool swap_quick_save(int slot, const QImage& thumbnail) override;
    void clear_quick_save(int slot) override;
    bool write_quick_save_view(int slot, const quick_save_data& data) override;
    // Puts a slot's thumbnail and view back into its frame after a restart;
    // false (the frame untouched) when the slot has no thumbnail.
    bool restore_slot(TfrQuickSave& frame);
    // Loads the slot's thumbnail and view settings when the slot is filled; false otherwise.
    bool restore_quick_save_view(int slot, QImage& thumbnail, quick_save_data& data);

private:
    std::function<design_model*()> m_model;
};
