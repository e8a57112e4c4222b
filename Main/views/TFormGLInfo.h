// TFormGLInfo: the OpenGL information dialog. It shows the vendor, renderer,
// version and extensions of the current context, the framebuffer
// configurations of the display with the one in use ticked, and the
// hardware-acceleration switch (the "DisableHWA" setting, inverted).
#pragma once

#include "Common/render/gl_info.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace zel {
class translation_repository;
}

class TFormGLInfo : public QDialog
{
public:
    // The information to show (glutil::query_gl_info with a context current),
    // the current "DisableHWA" value and the translations (null: the key stands).
    TFormGLInfo(QWidget* owner, const glutil::gl_info_data& info, bool disable_hwa,
                const zel::translation_repository* translations);
    ~TFormGLInfo() override;

    // The setting as OK sets it: not ticked.
    bool disable_hwa() const;

    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QListWidget* ListBox1;
    QTreeWidget* ListView1;
    QCheckBox* cbHardwareAcceleration;
    QPushButton* Button1;
};

// The extension names of the driver's list, split at runs of spaces, in order.
std::vector<std::string> split_extensions(const char* extensions);
