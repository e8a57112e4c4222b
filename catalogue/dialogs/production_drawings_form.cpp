// The production drawings dialog.
#include "catalogue/dialogs/production_drawings_form.h"

#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ui/user_interaction.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

production_drawing_export& get_production_drawing_export()
{
    static production_drawing_export exporter;
    return exporter;
}

TfProductionDrawings::TfProductionDrawings(QWidget* owner, const zel::translation_repository* repository)
    : QDialog(owner), m_repository(repository)
{
    setObjectName("fProductionDrawings");
    resize(461, 322);
    zel::ui::use_main_background(*this);
    gbDrawingSelection = new QGroupBox(this);
    gbDrawingSelection->setObjectName("gbDrawingSelection");
    cbSlopedDoors = new QCheckBox(gbDrawingSelection);
    cbSlopedDoors->setObjectName("cbSlopedDoors");
    cbSlopedDoors->setChecked(true);
    cbProductionVariant = new QCheckBox(gbDrawingSelection);
    cbProductionVariant->setObjectName("cbProductionVariant");
    cbProductionVariant->setChecked(true);
    cbGlassOrderVariant = new QCheckBox(gbDrawingSelection);
    cbGlassOrderVariant->setObjectName("cbGlassOrderVariant");
    memProgress = new QPlainTextEdit(this);
    memProgress->setObjectName("memProgress");
    memProgress->setReadOnly(true);
    memProgress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnSaveDrawings = new QPushButton("Opslaan", this);
    btnSaveDrawings->setObjectName("btnSaveDrawings");
    sbCancel1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "", this);
    sbCancel1->setObjectName("sbCancel1");
    sbCancel1->setFlat(true);
    for (QPushButton* button : {btnSaveDrawings, sbCancel1}) {
        button->setAutoDefault(false);
    }

    auto* group = new QVBoxLayout(gbDrawingSelection);
    group->addWidget(cbSlopedDoors);
    for (QCheckBox* variant : {cbProductionVariant, cbGlassOrderVariant}) {
        auto* indented = new QHBoxLayout;
        indented->addSpacing(20);
        indented->addWidget(variant);
        group->addLayout(indented);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSaveDrawings);
    buttons->addStretch();
    buttons->addWidget(sbCancel1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbDrawingSelection);
    layout->addWidget(memProgress, 1);
    layout->addLayout(buttons);

    setWindowTitle(QString::fromStdString(text("GT_MEASUREMENTS")));
    gbDrawingSelection->setTitle(QString::fromStdString(text("UIPPF_DRAWINGSELECTION")));
    cbSlopedDoors->setText(QString::fromStdString(text("UIPPF_SLOPED_DOORS_DRAWINGS")));
    cbProductionVariant->setText(QString::fromStdString(text("UIPPF_SLOPED_DOORS_PRODUCTION_VARIANT")));
    cbGlassOrderVariant->setText(QString::fromStdString(text("UIPPF_SLOPED_DOORS_GLASS_ORDER_VARIANT")));
    sbCancel1->setToolTip(QString::fromStdString(text("UIGEN_CANCEL")));

    zel::ui::connect_guarded(btnSaveDrawings, &QPushButton::clicked, this, [this] { btnSaveDrawingsClick(); });
    zel::ui::connect_guarded(cbSlopedDoors, &QCheckBox::clicked, this, [this] { cbSlopedDoorsClick(); });
    zel::ui::connect_guarded(sbCancel1, &QPushButton::clicked, this, [this] { sbCancel1Click(); });
}

TfProductionDrawings::~TfProductionDrawings() = default;

std::string TfProductionDrawings::text(const char* key) const
{
    return m_repository ? m_repository->get_string(key) : std::string(key);
}

void TfProductionDrawings::btnSaveDrawingsClick()
{
    memProgress->clear();
    const production_drawing_export& exporter = get_production_drawing_export();
    if (!exporter) {
        platform::ui::tell(platform::ui::current_user_interaction(), windowTitle().toStdString(),
                           text("UIMSG_NOT_AVAILABLE"), platform::ui::icon::information);
        return;
    }
    std::vector<std::string> progress;
    // The lines so far are shown also when the export fails half-way.
    struct show_lines
    {
        QPlainTextEdit* memo;
        std::vector<std::string>& lines;
        ~show_lines()
        {
            for (const std::string& line : lines) {
                memo->appendPlainText(QString::fromStdString(line));
            }
        }
    } shown{memProgress, progress};
    const bool sloped_doors = cbSlopedDoors->isChecked();
    exporter(sloped_doors && cbProductionVariant->isChecked(), sloped_doors && cbGlassOrderVariant->isChecked(),
             std::string(), progress);
}

void TfProductionDrawings::cbSlopedDoorsClick()
{
    for (QCheckBox* variant : {cbProductionVariant, cbGlassOrderVariant}) {
        variant->setEnabled(cbSlopedDoors->isChecked());
    }
}

void TfProductionDrawings::sbCancel1Click()
{
    reject();
}
