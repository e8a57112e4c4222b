// design_quick_saves: the quick-save frames' file operations on the design
// model: the slot's design, its thumbnail as a bitmap file and its view
// settings file.
#pragma once

#include "Main/views/TfrQuickSave.h"

class design_model;

class design_quick_saves : public quick_save_shell
{
public:
    explicit design_quick_saves(design_model& model) : m_model(model) {}
    ~design_quick_saves() override;

    void save_quick_save(int slot, const QImage& thumbnail) override;
    void load_quick_save(int slot) override;
    void swap_quick_save(int slot, const QImage& thumbnail) override;
    void clear_quick_save(int slot) override;
    void write_quick_save_view(int slot, const quick_save_data& data) override;
    // Loads the slot's thumbnail and view settings when the slot is filled; false otherwise.
    bool restore_quick_save_view(int slot, QImage& thumbnail, quick_save_data& data);

private:
    design_model& m_model;
};
