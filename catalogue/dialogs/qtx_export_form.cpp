// The QTX export dialog.
#include "catalogue/dialogs/qtx_export_form.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/qtx/qtx_export.h"
#include "modelbase/p_interface.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ui/user_interaction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfQTXExport::TfQTXExport(QWidget* owner, zel::p_interface* host, std::string export_folder)
    : QDialog(owner), m_host(host), m_export_folder(std::move(export_folder))
{
    setObjectName("fQTXExport");
    setWindowTitle("fQTXExport");
    resize(559, 371);
    zel::ui::use_main_background(*this);
    lbOrderNr = new QLabel("Order Nr", this);
    leOrderNr = new QLineEdit(this);
    leOrderNr->setObjectName("leOrderNr");
    leOrderNr->setReadOnly(true);
    leOrderNr->setFixedWidth(201);
    // The number is the order's, not typed here: the field looks like the
    // text it is and tells where the number comes from.
    leOrderNr->setFocusPolicy(Qt::NoFocus);
    QPalette shown = leOrderNr->palette();
    shown.setColor(QPalette::Base, shown.color(QPalette::Window));
    leOrderNr->setPalette(shown);
    leOrderNr->setFrame(false);
    lbOrderNr->setBuddy(leOrderNr);
    lblOrderNrSource = new QLabel(QString::fromStdString(catalogue_translations.get_string("QTX_ORDER_NUMBER_SOURCE")),
                                  this);
    lblOrderNrSource->setObjectName("lblOrderNrSource");
    leOrderNr->setToolTip(lblOrderNrSource->text());
    // The export folder is the plug-in's setting: these two stay hidden.
    leExportLocation = new QLineEdit(this);
    leExportLocation->setObjectName("leExportLocation");
    leExportLocation->hide();
    btnSaveDialog = new QPushButton("Map Specificeren", this);
    btnSaveDialog->setObjectName("btnSaveDialog");
    btnSaveDialog->hide();
    mExport = new QPlainTextEdit(this);
    mExport->setObjectName("mExport");
    mExport->setReadOnly(true);
    mExport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnExport = new QPushButton("Exporteren", this);
    btnExport->setObjectName("btnExport");
    sbOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "", this);
    sbOK->setObjectName("sbOK");
    sbOK->setFlat(true);
    sbOK->setFixedSize(33, 33);
    for (QPushButton* button : {btnExport, sbOK}) {
        button->setAutoDefault(false);
    }

    auto* order = new QVBoxLayout;
    order->addWidget(lbOrderNr);
    order->addWidget(leOrderNr);
    order->addWidget(lblOrderNrSource);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnExport);
    buttons->addStretch();
    buttons->addWidget(sbOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(order);
    layout->addWidget(mExport, 1);
    layout->addLayout(buttons);

    zel::ui::connect_guarded(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
}

TfQTXExport::~TfQTXExport() = default;

bool TfQTXExport::order_number_usable(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') {
        ++first;
    }
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') {
        --last;
    }
    return last - first > 2;
}

void TfQTXExport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("fQTXExport", [this] { FormShow(); });
}

void TfQTXExport::FormShow()
{
    const std::string code = m_host ? m_host->get_data_text("DATA_ORDERCONFIRMATION") : std::string();
    leOrderNr->setText(QString::fromStdString(code));
    btnExport->setEnabled(order_number_usable(code));
}

void TfQTXExport::btnExportClick()
{
    mExport->clear();
    zel::qtx_export_builder builder;
    const zel::qtx_export_result result =
        builder.export_order(m_export_folder, leOrderNr->text().toStdString(),
                             [this](const std::string& line) { add_progress_line(line); }, m_host);
    if (!result.written) {
        // The progress box's last line is easily missed: the refusal is told.
        platform::ui::tell(platform::ui::current_user_interaction(), catalogue_translations.get_string("GT_ERROR"),
                           zel::qtx_refusal_text(result), platform::ui::icon::error);
    }
}

void TfQTXExport::sbOKClick()
{
    done(QDialog::Accepted);
}

void TfQTXExport::add_progress_line(const std::string& text)
{
    mExport->appendPlainText(QString::fromStdString(text));
}
