// TfrQuickSave: one quick-save slot of the main window: a thumbnail with three
// buttons. Copy-from-main stores the current design and view in the slot,
// copy-to-main brings them back, swap exchanges them; the designs, thumbnail
// and view settings live in the slot's files (the application shell's part).
// When the files cannot be written, the frame keeps what it showed.
#pragma once

#include "Main/views/quick_save_data.h"

#include <QFrame>
#include <QImage>

class QLabel;
class QToolButton;
class main_view_host;

// The application shell's quick-save file operations, by slot number 1 to 4.
// Each answers false when it failed (the user was told), the slot's files
// and the design then as they were.
class quick_save_shell
{
public:
    virtual ~quick_save_shell();
    // Saves the current design and the thumbnail as the slot's.
    virtual bool save_quick_save(int slot, const QImage& thumbnail) = 0;
    // Makes the slot's design the current design.
    virtual bool load_quick_save(int slot) = 0;
    // Exchanges the current design with the slot's (only saves when the slot has
    // none), the thumbnail going with the current design.
    virtual bool swap_quick_save(int slot, const QImage& thumbnail) = 0;
    // Deletes the slot's design, thumbnail and settings files.
    virtual void clear_quick_save(int slot) = 0;
    // Writes the slot's settings file (write_quick_save_settings).
    virtual bool write_quick_save_view(int slot, const quick_save_data& data) = 0;
};

class TfrQuickSave : public QFrame
{
public:
    TfrQuickSave(QWidget* parent, main_view_host& host, quick_save_shell& shell);
    ~TfrQuickSave() override;

    void set_slot_number(int slot) { m_slot = slot; }
    int get_slot_number() const { return m_slot; }
    bool is_empty() const { return m_empty; }
    // Empty := not filled; swap and copy-to-main follow.
    void set_filled(bool filled);
    void set_data(const quick_save_data& data) { m_data = data; }
    const quick_save_data& get_data() const { return m_data; }
    void store_main_view(quick_save_data& data) const;
    void restore_main_view(const quick_save_data& data);
    // Paints the stored view into the thumbnail.
    void render_thumbnail();
    // Empties the slot: buttons, thumbnail in the frame's colour, the slot's files.
    void clear();
    const QImage& get_thumbnail() const { return m_thumbnail; }
    // The shell's start-up puts a saved thumbnail back.
    void set_thumbnail(const QImage& image);

    void sbCopyFromMainClick();
    void sbCopyToMainClick();
    void sbSwapClick();

    QLabel* imgSmall;
    QToolButton* sbCopyFromMain;
    QToolButton* sbSwap;
    QToolButton* sbCopyToMain;

private:
    void show_thumbnail();
    // After a failed write: the view and thumbnail the frame had.
    void take_back(const quick_save_data& data, const QImage& thumbnail);

    main_view_host* m_host;
    quick_save_shell* m_shell;
    int m_slot = 0;
    bool m_empty = true;
    quick_save_data m_data;
    QImage m_thumbnail;
};
