// The OpenGL information dialog.
#include "Main/views/TFormGLInfo.h"

#include "modelbase/translation_repository.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <sstream>

// Shows what the OpenGL driver reports and lets the user switch hardware acceleration. The
// constructor fills the window once from the data it is given: driver texts, the extension list
// cut into names here, and one row per pixel format. Nothing is queried or stored by the dialog
// itself; after it closes, the caller reads the switch through disable_hwa.
std::vector<std::string> split_extensions(const char* extensions)
{
    std::vector<std::string> names;
    // A string stream can't be built from a null pointer, so a missing list is read as an empty
    // one and gives no names.
    std::istringstream in(extensions ? extensions : "");
    // Extraction skips any run of white space, so "A  B " gives A and B and never an empty name.
    for (std::string name; in >> name;) {
        names.push_back(name);
    }
    return names;
}

// The translations are used only while the window is being built and aren't kept, so they need not
// outlive this call.
TFormGLInfo::TFormGLInfo(QWidget* owner, const glutil::gl_info_data& info, bool disable_hwa,
                         const zel::translation_repository* translations)
    : QDialog(owner)
{
    setObjectName("FormGLInfo");
    setWindowTitle(QStringLiteral("OpenGL Info"));
    resize(1040, 340);
    auto* layout = new QHBoxLayout(this);

    auto* GroupBox1 = new QGroupBox(QStringLiteral("Driver info"), this);
    auto* driver = new QGridLayout(GroupBox1);
    // The driver texts may be null; they are then shown as empty labels.
    auto text = [](const char* s) { return QString::fromUtf8(s ? s : ""); };
    Label4 = new QLabel(text(info.vendor), GroupBox1);
    Label5 = new QLabel(text(info.renderer), GroupBox1);
    Label6 = new QLabel(text(info.version), GroupBox1);
    // The caption labels are created without a parent; the grid hands them to GroupBox1, which
    // also deletes them.
    driver->addWidget(new QLabel(QStringLiteral("Vendor:")), 0, 0);
    driver->addWidget(Label4, 0, 1);
    driver->addWidget(new QLabel(QStringLiteral("Renderer:")), 1, 0);
    driver->addWidget(Label5, 1, 1);
    driver->addWidget(new QLabel(QStringLiteral("Version:")), 2, 0);
    driver->addWidget(Label6, 2, 1);
    driver->addWidget(new QLabel(QStringLiteral("Extensions")), 3, 0, 1, 2);
    ListBox1 = new QListWidget(GroupBox1);
    for (const std::string& name : split_extensions(info.extensions)) {
        ListBox1->addItem(QString::fromStdString(name));
    }
    driver->addWidget(ListBox1, 4, 0, 1, 2);
    layout->addWidget(GroupBox1, 2);

    // Has no parent until it is added to the outer layout at the end, which then owns it and gives
    // its widgets to the dialog.
    auto* right = new QVBoxLayout();
    auto* GroupBox2 = new QGroupBox(QStringLiteral("Available pixelformats"), this);
    auto* formats = new QVBoxLayout(GroupBox2);
    ListView1 = new QTreeWidget(GroupBox2);
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({"Format Nr", "PixelType", "ColorBits", "DepthBits", "HW Accelerated",
                                "DoubleBuffered", "AccumBits", "StencilBits"});
    // Without a display the list keeps its headers and has no rows.
    if (info.have_display) {
        for (std::size_t i = 0; i < info.formats.size(); ++i) {
            const glutil::pixel_format_info& f = info.formats[i];
            // Passing the tree to the constructor appends the item, so the rows keep the order of
            // info.formats.
            auto* item = new QTreeWidgetItem(ListView1);
            // Format numbers start at 1, so the entry at index 0 is shown as 1; current_format is
            // compared on that same scale.
            const int number = static_cast<int>(i) + 1;
            item->setText(0, QString::number(number));
            item->setText(1, f.rgba ? QStringLiteral("rgba") : QStringLiteral("indexed"));
            item->setText(2, QString::number(f.color_bits));
            item->setText(3, QString::number(f.depth_bits));
            // A configuration the driver marks slow is the software one.
            item->setText(4, (f.flags & glutil::pf_slow) ? QStringLiteral("no") : QStringLiteral("yes"));
            item->setText(5,
                          (f.flags & glutil::pf_doublebuffer) ? QStringLiteral("yes") : QStringLiteral("no"));
            item->setText(6, QString::number(f.accum_bits));
            item->setText(7, QString::number(f.stencil_bits));
            item->setCheckState(0, number == info.current_format ? Qt::Checked : Qt::Unchecked);
            // The tick only marks the format in use. Without this flag the user can't change it,
            // while the box is still drawn.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
    // Each column as wide as its title and its texts; the list scrolls sideways.
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With -1 the width is measured over every row; the default stops after a limited number of
    // them.
    ListView1->header()->setResizeContentsPrecision(-1);
    formats->addWidget(ListView1);
    right->addWidget(GroupBox2, 1);
    cbHardwareAcceleration = new QCheckBox(GroupBox2);
    cbHardwareAcceleration->setObjectName("cbHardwareAcceleration");
    cbHardwareAcceleration->setText(
        QString::fromStdString(translations ? translations->get_string("UIGLINF_HARDWARE_ACCELERATION")
                                            : "UIGLINF_HARDWARE_ACCELERATION"));
    // The setting says "disable" while the box says "enable", so the value is inverted here and
    // inverted back in disable_hwa.
    cbHardwareAcceleration->setChecked(!disable_hwa);
    right->addWidget(cbHardwareAcceleration);
    // The rasteriser is chosen before the first context, so a change waits for the next start.
    auto* next_start =
        new QLabel(QString::fromStdString(translations ? translations->get_string("UIGLINF_NEXT_START")
                                                       : "UIGLINF_NEXT_START"),
                   this);
    next_start->setObjectName("lblNextStart");
    next_start->setWordWrap(true);
    right->addWidget(next_start);
    Button1 = new QPushButton(QString::fromStdString(translations ? translations->get_string("UIGEN_OK") : "OK"), this);
    Button1->setObjectName("Button1");
    // The button closes the window with the accepted result, which is how a caller tells OK from
    // closing it.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    right->addWidget(Button1, 0, Qt::AlignRight);
    // The stretch factors 2 and 3 give the driver box two fifths of the spare width and the
    // formats three fifths.
    layout->addLayout(right, 3);
}

TFormGLInfo::~TFormGLInfo() = default;

// Reads the box as it stands, also after a cancelled dialog, so the result counts only if the
// dialog was accepted.
bool TFormGLInfo::disable_hwa() const
{
    return !cbHardwareAcceleration->isChecked();
}
