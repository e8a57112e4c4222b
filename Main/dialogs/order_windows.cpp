// The main window's order dialogs and the order mail.
#include "Main/dialogs/order_windows.h"

#include "Common/collection/col_interface.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Main/app/cls_global.h"
#include "Main/collection/collection.h"
#include "Main/dialogs/TFormProgress.h"
#include "Main/dialogs/order_dialogs.h"
#include "Main/documents/design_model.h"
#include "Main/orders/order_mailer.h"
#include "Main/printing/order_pdf.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ini/ini_file.h"
#include "util/zel_exception.h"

#include <QCoreApplication>

namespace {

col_interface* interface_of(cls_global& global)
{
    return global.active_collection ? global.active_collection->get_collection_interface() : nullptr;
}

template <class Extension>
Extension* extension_of(cls_global& global, const char* name)
{
    col_interface* collection = interface_of(global);
    return collection ? dynamic_cast<Extension*>(collection->get_extension(name)) : nullptr;
}

} // namespace

// The mail's progress in the program's progress dialog.
class order_windows::progress : public admin::mail_progress
{
public:
    explicit progress(QWidget* owner, const zel::translation_repository& texts) : m_owner(owner), m_texts(texts) {}
    void start(const std::string& label, int steps) override
    {
        m_form = std::make_unique<TFormProgress>(m_owner, label, "");
        m_form->set_range(0, steps);
        m_form->set_step(1);
        m_form->enable_cancel(m_texts.get_string("UIGEN_CANCEL"));
        // While a mail is on its way only the progress takes input: its Cancel.
        m_form->setWindowModality(Qt::ApplicationModal);
        m_form->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void step(const std::string& label) override
    {
        if (m_form) {
            m_form->step();
            m_form->set_message(label);
        }
    }
    void stage(const std::string& label) override
    {
        if (m_form) {
            m_form->set_message(label);
        }
    }
    bool poll() override
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return m_form && m_form->cancel_requested();
    }
    void finish() override { m_form.reset(); }

private:
    QWidget* m_owner;
    const zel::translation_repository& m_texts;
    std::unique_ptr<TFormProgress> m_form;
};

order_windows::order_windows(QWidget* main_window, cls_global& global) : m_window(main_window), m_global(global)
{
    print_order_document = [this](const admin::order& o, const std::filesystem::path& folder) {
        auto* design = dynamic_cast<design_model*>(m_global.design);
        if (!design) {
            ZEL_THROW_MSG(m_global.translations.get_string("MAIL_ERROR_ORDER_NOT_OPEN"));
        }
        return printer::print_stored_order_pdf(*design, m_global.translations, o, folder);
    };
}

order_windows::~order_windows() = default;

order_services order_windows::services()
{
    order_services s;
    s.global = &m_global;
    s.design = [this] { return dynamic_cast<design_model*>(m_global.design); };
    s.mailer = [this] { return &mailer(); };
    s.order_settings = [this] {
        return extension_of<ext_collection_order_settings>(m_global, zel::extension_names::order_settings);
    };
    return s;
}

admin::order_mailer& order_windows::mailer()
{
    if (!m_mailer) {
        admin::order_mailer::environment env;
        env.settings = m_global.settings.get();
        env.section = [this] {
            return m_global.active_collection ? m_global.active_collection->get_collection_id() : std::string();
        };
        env.extension = [this] { return extension_of<ext_collection_mail>(m_global, zel::extension_names::mail); };
        env.collection_text = [this](const std::string& key) {
            col_interface* collection = interface_of(m_global);
            return collection ? collection->get_text(key) : std::string();
        };
        env.texts = &m_global.translations;
        env.secrets_folder = m_global.application_folder / "secrets";
        env.read_design = [this](const std::string& path, xml::tag& root) {
            auto* design = dynamic_cast<design_model*>(m_global.design);
            return design && design->read_xml_file(path, root);
        };
        env.save_design = [this](const std::string& path, const xml::tag& root) {
            auto* design = dynamic_cast<design_model*>(m_global.design);
            return design && design->save_xml(path, root);
        };
        m_mailer = std::make_unique<admin::order_mailer>(std::move(env));
        m_progress = std::make_unique<progress>(m_window, m_global.translations);
        m_mailer->progress = m_progress.get();
        m_mailer->print_order_document = print_order_document;
    }
    return *m_mailer;
}

TfMailPreview& order_windows::mail_preview()
{
    if (!m_preview) {
        m_preview = std::make_unique<TfMailPreview>(m_window, services());
    }
    return *m_preview;
}

TfrmAddOrder& order_windows::order_dialog()
{
    if (!m_order_dialog) {
        m_customers = std::make_unique<TfAddress>(m_window, services());
        m_order_dialog = std::make_unique<TfrmAddOrder>(m_window, services(), *m_customers, mail_preview());
    }
    return *m_order_dialog;
}

TfOrderList& order_windows::order_list()
{
    if (!m_order_list) {
        m_order_list = std::make_unique<TfOrderList>(m_window, services(), order_dialog(), mail_preview());
    }
    return *m_order_list;
}

void order_windows::add_order()
{
    TfrmAddOrder& dialog = order_dialog();
    dialog.set_order(m_global.order);
    if (zel::ui::exec_over(dialog, m_window) == QDialog::Accepted) {
        m_global.order = dialog.get_order();
    }
}

std::optional<std::pair<admin::order, std::string>> order_windows::choose_order()
{
    TfOrderList& list = order_list();
    if (zel::ui::exec_over(list, m_window) != QDialog::Accepted || list.get_listed_order().get_id() < 0) {
        return std::nullopt;
    }
    admin::order chosen = list.get_listed_order();
    chosen.load(chosen.get_id());
    return std::make_pair(chosen, chosen.get_file_path());
}

void order_windows::dealer_data()
{
    if (!m_dealer) {
        m_dealer = std::make_unique<TfDealerData>(m_window, services());
    }
    zel::ui::exec_over(*m_dealer, m_window);
}

void order_windows::salespeople()
{
    TfSalesman dialog(m_window, services());
    zel::ui::exec_over(dialog, m_window);
}

void order_windows::mail_settings()
{
    if (!m_settings) {
        m_settings = std::make_unique<TfMailSettings>(m_window, services());
    }
    zel::ui::exec_over(*m_settings, m_window);
}

TfMailHistory& order_windows::mail_history_dialog()
{
    if (!m_history) {
        m_history = std::make_unique<TfMailHistory>(m_window, services());
    }
    return *m_history;
}

void order_windows::mail_history()
{
    zel::ui::exec_over(mail_history_dialog(), m_window);
}

void order_windows::clear_preview()
{
    if (m_order_list) {
        m_order_list->clear_preview();
    }
}

void order_windows::set_captions()
{
    if (m_history) {
        m_history->set_captions();
    }
    if (m_preview) {
        m_preview->set_captions();
    }
    if (m_settings) {
        m_settings->set_captions();
    }
}
