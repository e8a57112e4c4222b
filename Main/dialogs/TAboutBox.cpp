// The about box.
#include "Main/dialogs/TAboutBox.h"

#include "Common/collection/col_interface.h"
#include "Main/app/cls_global.h"
#include "Main/app/program_version.h"
#include "Main/collection/collection.h"
#include "Main/dialogs/TfVersions.h"
#include "Main/dialogs/dialog_look.h"
#include "Main/dialogs/named.h"
#include "Main/dialogs/shell_images.h"
#include "modelbase/ui/command_guard.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

// Builds a fixed-size box by hand, with coordinates instead of layouts, and fills it from the
// global state. The constructor creates the widgets, connects the two buttons and finally runs
// FormCreate, which sets the version and build date and calls translate. translate can run again
// later: it fetches the title and the collection's texts anew and rebuilds the extra labels, which
// m_extra_labels tracks for that purpose. Panel1 and Panel2 must stay declared before the widgets
// placed on them, because members are initialised in declaration order.
TAboutBox::TAboutBox(QWidget* owner, cls_global& global)
    : QDialog(owner), Panel1(named(new QFrame(this), "Panel1")), ProductName(named(new QLabel(Panel1), "ProductName")),
      lblCollectionBuild(named(new QLabel(Panel1), "lblCollectionBuild")),
      lblNotice(named(new QLabel(Panel1), "lblNotice")), lblBuildDate(named(new QLabel(Panel1), "lblBuildDate")),
      lblVersion(named(new QLabel(Panel1), "lblVersion")), Image1(named(new QLabel(Panel1), "Image1")),
      lblCollectionVersion(named(new QLabel(Panel1), "lblCollectionVersion")),
      sbDetailedVersions(named(new QPushButton(Panel1), "sbDetailedVersions")),
      Panel2(named(new QWidget(this), "Panel2")), sbOK(named(new QPushButton(Panel2), "sbOK")), m_global(global)
{
    setObjectName("AboutBox");
    setWindowTitle("About");
    apply_dialog_background(*this);
    // The coordinates below depend on this size: Panel1 ends at 8 + 424 = 432, leaving a margin of
    // 8, and Panel2 ends at 194 + 40 = 234, the bottom edge.
    setFixedSize(440, 234);

    // The member is declared as a plain QWidget, but the constructor made it a QFrame, so the cast
    // is valid.
    auto* frame = static_cast<QFrame*>(Panel1);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    Panel1->setGeometry(8, 8, 424, 182);
    Image1->setGeometry(8, 8, 97, 97);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(shell_image("about.png"));
    ProductName->setText("ZEL - II");
    QFont big = ProductName->font();
    // Scaled from the inherited font, so the title follows the system's size: 10 points become 18.
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    ProductName->setFont(big);
    ProductName->setGeometry(120, 8, 296, 32);
    lblVersion->setGeometry(120, 44, 200, 16);
    sbDetailedVersions->setText("...");
    sbDetailedVersions->setFlat(true);
    sbDetailedVersions->setGeometry(324, 42, 24, 20);
    lblBuildDate->setGeometry(120, 62, 296, 16);
    lblCollectionBuild->setGeometry(120, 80, 200, 16);
    lblCollectionVersion->setGeometry(324, 80, 92, 16);
    lblNotice->setText("Room and fitted-furniture designer.");
    lblNotice->setGeometry(8, 156, 408, 16);
    QFont small = lblNotice->font();
    small.setItalic(true);
    lblNotice->setFont(small);

    Panel2->setGeometry(0, 194, 440, 40);
    sbOK->setText("OK");
    sbOK->setFlat(true);
    sbOK->setGeometry(352, 6, 80, 26);
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbDetailedVersions, &QPushButton::clicked, this,
                             [this] { sbDetailedVersionsClick(); });
    // Comes last because it writes to labels that must already exist. While the constructor runs,
    // the virtual translate resolves to this class's version, even for a derived box.
    FormCreate();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormCreate()
{
    // An exception from the version or the texts doesn't stop the box from opening. The version
    // then shows dashes, and whatever was set before the exception stays.
    try {
        lblVersion->setText(QString("Version ") + zel2_version());
        // __DATE__ is the day this source file was compiled, so a build that reuses its object
        // file keeps the older date.
        lblBuildDate->setText(__DATE__);
        translate();
    } catch (const std::exception&) {
        lblVersion->setText("------");
    }
}

void TAboutBox::translate()
{
    setWindowTitle(QString::fromStdString(m_global.translations.get_string("UIAB_TITLE")));
    if (!m_global.active_collection || m_global.quit_requested) {
        lblCollectionBuild->setText({});
        return;
    }
    lblCollectionBuild->setText(QString::fromStdString(m_global.active_collection->get_name()));
    lblCollectionVersion->setText(QString::fromStdString(m_global.active_collection->get_version()));
    // Lines of an earlier call are replaced, so a change of language leaves no old text behind.
    for (QLabel* label : m_extra_labels) {
        // Deleting a label also takes it out of Panel1. The vector must be emptied afterwards, or
        // the next call would delete the same pointers again.
        delete label;
    }
    m_extra_labels.clear();
    col_interface* collection = m_global.active_collection->get_collection_interface();
    if (!collection) {
        return;
    }
    const int count = collection->get_about_text_count();
    // The collection numbers its texts from 1. The number also sets the height: text 1 is at y =
    // 115 and text 2 at 130, so an empty text leaves its row blank and the later ones don't move
    // up.
    for (int i = 1; i <= count; ++i) {
        const std::string text = collection->get_about_text(i);
        if (text.empty()) {
            continue;
        }
        auto* label = new QLabel(QString::fromStdString(text), Panel1);
        label->setGeometry(8, 15 * i + 100, Panel1->width() - 16, 15);
        // A child added to a parent that is already visible stays hidden until it is shown, which
        // matters when translate runs on an open box.
        label->show();
        m_extra_labels.push_back(label);
    }
}

void TAboutBox::sbOKClick()
{
    done(QDialog::Accepted);
}

void TAboutBox::sbDetailedVersionsClick()
{
    TfVersions versions(this);
    versions.exec();
}
