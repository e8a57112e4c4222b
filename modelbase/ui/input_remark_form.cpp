// The remark dialog: layout, texts, loading a remark and taking it back on OK.
#include "modelbase/ui/input_remark_form.h"

#include "modelbase/translation_repository.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ui/user_interaction.h"
#include "util/number_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// As there is no Qt parent, the owner is only remembered, in a QPointer that turns null if the
// owner goes first. The texts are filled in at the end, once all the widgets exist.
TfInputRemark::TfInputRemark(QWidget* owner, const zel::translation_repository* repository)
    : QDialog(nullptr), m_repository(repository), m_owner(owner)
{
    setObjectName("fInputRemark");
    zel::ui::use_main_background(*this);
    resize(425, 263);

    lblRemark = new QLabel(this);
    lblRemark->setObjectName("lblRemark");
    meRemark = new QPlainTextEdit(this);
    meRemark->setObjectName("meRemark");
    lblRemark->setBuddy(meRemark);
    cbShowPrice = new QCheckBox(this);
    cbShowPrice->setObjectName("cbShowPrice");
    lblCount = new QLabel(this);
    lblCount->setObjectName("lblCount");
    eCount = new QLineEdit(this);
    eCount->setObjectName("eCount");
    lblCount->setBuddy(eCount);
    lblPrice = new QLabel(this);
    lblPrice->setObjectName("lblPrice");
    ePrice = new QLineEdit(this);
    ePrice->setObjectName("ePrice");
    lblPrice->setBuddy(ePrice);
    for (QLineEdit* edit : {eCount, ePrice}) {
        edit->setFixedWidth(73);
        edit->setAlignment(Qt::AlignRight);
    }
    for (QWidget* w : {static_cast<QWidget*>(lblCount), static_cast<QWidget*>(eCount),
                       static_cast<QWidget*>(lblPrice), static_cast<QWidget*>(ePrice)}) {
        // Matches the unticked price box; cbShowPriceClick switches the same four widgets.
        w->setEnabled(false);
    }
    lblViewPointWarning = new QLabel(this);
    lblViewPointWarning->setObjectName("lblViewPointWarning");
    lblViewPointWarning->setWordWrap(true);
    QFont bold = lblViewPointWarning->font();
    bold.setBold(true);
    lblViewPointWarning->setFont(bold);
    QPalette warning = lblViewPointWarning->palette();
    // A QLabel draws its text in the WindowText colour of its palette.
    warning.setColor(QPalette::WindowText, Qt::red);
    lblViewPointWarning->setPalette(warning);
    lblViewPointWarning->hide();
    sbOk = new QPushButton(this);
    sbOk->setObjectName("sbOk");
    sbCancel = new QPushButton(this);
    sbCancel->setObjectName("sbCancel");
    // Enter in the text starts a new line; it never closes the dialog.
    for (QPushButton* button : {sbOk, sbCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto* values = new QGridLayout;
    values->addWidget(lblCount, 0, 0);
    values->addWidget(eCount, 0, 1);
    values->addWidget(lblPrice, 1, 0);
    values->addWidget(ePrice, 1, 1);
    // The empty third column takes up the spare width, so the labels and edits stay together on
    // the left.
    values->setColumnStretch(2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblViewPointWarning, 1);
    bottom->addWidget(sbCancel, 0, Qt::AlignBottom);
    bottom->addWidget(sbOk, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblRemark);
    layout->addWidget(meRemark, 1);
    layout->addWidget(cbShowPrice);
    layout->addLayout(values);
    layout->addLayout(bottom);

    connect(sbOk, &QPushButton::clicked, this, [this] { sbOKClick(); });
    connect(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    // Qt sends clicked for the user's click but not for setChecked, so loading a remark in
    // set_remark does not enable the amount and price.
    connect(cbShowPrice, &QCheckBox::clicked, this, [this] { cbShowPriceClick(); });
    translate_texts();
}

TfInputRemark::~TfInputRemark() = default;

std::string TfInputRemark::text(const char* key) const
{
    return m_repository ? m_repository->get_string(key) : std::string(key);
}

// Also resets the window title to the bare word, without the number that set_remark adds. Call it
// before set_remark, not after.
void TfInputRemark::translate_texts()
{
    const QString remark = QString::fromStdString(text("UIREMF_REMARK"));
    setWindowTitle(remark);
    lblRemark->setText(remark);
    cbShowPrice->setText(QString::fromStdString(text("UIREMF_HAS_PRICE")));
    lblPrice->setText(QString::fromStdString(text("PRN_ORDER_PRICE")));
    lblCount->setText(QString::fromStdString(text("PRN_ORDER_AMOUNT")));
    lblViewPointWarning->setText(QString::fromStdString(text("WARNING_REMARK_VISIBILITY")));
    sbOk->setText(QString::fromStdString(text("UIGEN_OK")));
    sbCancel->setText(QString::fromStdString(text("UIGEN_CANCEL")));
}

// Takes a full copy, so whatever the dialog does not edit comes back unchanged from get_remark,
// and the caller's remark is not touched.
void TfInputRemark::set_remark(const zel::remark& r, int index)
{
    m_remark = r;
    QString caption = QString::fromStdString(text("UIREMF_REMARK"));
    if (index >= 0) {
        caption += QString(" - %1").arg(index + 1);
    }
    setWindowTitle(caption);
    meRemark->setPlainText(QString::fromStdString(r.get_text()));
    cbShowPrice->setChecked(r.get_show_price());
    // Plain fixed-point numbers in the user's format, without digit grouping.
    QLocale locale;
    // sbOKClick parses these same texts again, even if the user never edited them. A price of
    // 1234.5 reads 1234.50 in an English locale and 1234,50 in a German one.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    eCount->setText(locale.toString(r.get_count()));
    ePrice->setText(locale.toString(r.get_price(), 'f', 2));
}

void TfInputRemark::set_view_point_warning(bool visible)
{
    lblViewPointWarning->setVisible(visible);
}

bool TfInputRemark::has_view_point_warning() const
{
    // isHidden tells whether the label itself was hidden. isVisible would also be false while the
    // dialog is not yet on screen, although the warning had been switched on.
    return !lblViewPointWarning->isHidden();
}

// Writes into m_remark step by step and stops at the first text that does not convert. After a
// refusal m_remark may already hold the new text and tick, so its content counts only once the
// dialog has ended with result_ok.
void TfInputRemark::sbOKClick()
{
    m_remark.set_text(meRemark->toPlainText().toStdString());
    m_remark.set_show_price(cbShowPrice->isChecked());
    // Without the tick the two fields are not read, so bad text in them cannot block OK, and the
    // remark keeps the amount and price it was loaded with.
    if (cbShowPrice->isChecked()) {
        int count = 0;
        if (!util::parse_scaled_whole(eCount->text().toStdString(), 1.0, count)) {
            refuse("UIREMF_BAD_AMOUNT", eCount);
            return;
        }
        // Stored before the price is checked: with amount 3 and an unreadable price, the 3 is
        // already in m_remark when the dialog stays open.
        m_remark.set_count(count);
        double price = 0.0;
        if (!util::parse_decimal(ePrice->text().toStdString(), price)) {
            refuse("UIREMF_BAD_PRICE", ePrice);
            return;
        }
        m_remark.set_price(price);
    }
    done(result_ok);
}

// The focus moves only after the message call, and the selected text lets the next key replace the
// bad entry. The dialog stays open because the caller returns without calling done.
void TfInputRemark::refuse(const char* key, QLineEdit* edit)
{
    platform::ui::message_box box;
    box.text = text(key);
    platform::ui::current_user_interaction().show_message(box);
    edit->setFocus();
    edit->selectAll();
}

void TfInputRemark::sbCancelClick()
{
    done(result_cancel);
}

// QDialog sends Escape and the window's close button here. Its own version would end with 0, so
// this one takes the same way as the Cancel button and ends with result_cancel.
void TfInputRemark::reject()
{
    sbCancelClick();
}

void TfInputRemark::cbShowPriceClick()
{
    const bool ticked = cbShowPrice->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(lblCount), static_cast<QWidget*>(eCount),
                       static_cast<QWidget*>(lblPrice), static_cast<QWidget*>(ePrice)}) {
        // Only the enabled state changes; the texts stay, so unticking and ticking again brings
        // back the same amount and price.
        w->setEnabled(ticked);
    }
}

int TfInputRemark::ShowModal()
{
    return zel::ui::exec_over(*this, m_owner);
}
