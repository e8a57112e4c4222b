// The mail extension's answers.
#include "catalogue/plugin/ext_mail.h"

#include "Common/collection/extension_names.h"
#include "catalogue/data/plugin_settings.h"
#include "util/zel_exception.h"

#include <algorithm>

namespace {

constexpr int fixed_mail_port = 587;

int fixed_port()
{
    // Zero or a negative override means none: 2525 gives 2525, 0 gives 587.
    return qrv_settings.override_fixed_settings_port > 0 ? qrv_settings.override_fixed_settings_port : fixed_mail_port;
}

// The TLS key is not one of them, so host_keeps_setting answers true for it even with the fixed
// settings.
bool is_server_key(const std::string& key)
{
    namespace keys = zel::mail_setting_keys;
    return key == keys::server_address || key == keys::server_port || key == keys::server_login ||
           key == keys::server_password;
}

void check_fixed_account()
{
    // An empty problem text means the account is complete. get_setting does not make this check,
    // so asking for a value does not throw.
    if (!qrv_settings.fixed_account.problem.empty()) {
        ZEL_THROW_MSG(qrv_settings.fixed_account.problem);
    }
}

} // namespace

ext_qrv_mail::ext_qrv_mail() = default;
ext_qrv_mail::~ext_qrv_mail() = default;

std::string ext_qrv_mail::get_setting(const std::string& key)
{
    namespace keys = zel::mail_setting_keys;
    const fixed_mail_account& account = qrv_settings.fixed_account;
    // Without the fixed settings the server keys fall through to the empty answer at the end.
    if (qrv_settings.use_fixed_settings) {
        if (key == keys::server_address) {
            return account.server;
        }
        if (key == keys::server_port) {
            return std::to_string(fixed_port());
        }
        if (key == keys::server_login) {
            return account.login;
        }
        if (key == keys::server_password) {
            return account.password;
        }
        // What configure_smtp sets: shown to the user, not to be changed.
        if (key == keys::server_tls) {
            return "STARTTLS";
        }
    }
    if (key == keys::mail_recipient) {
        return qrv_settings.test_email_to_address.empty() ? account.order_recipient
                                                          : qrv_settings.test_email_to_address;
    }
    if (key == keys::mail_subject_prefix) {
        return "ZEL2: ";
    }
    return {};
}

bool ext_qrv_mail::host_keeps_setting(const std::string& key)
{
    return is_server_key(key) ? !qrv_settings.use_fixed_settings : true;
}

void ext_qrv_mail::configure_smtp(platform::mail::smtp_settings& smtp)
{
    if (!qrv_settings.use_fixed_settings) {
        return;
    }
    // Checked before the first assignment, so a throw leaves the caller's settings unchanged.
    check_fixed_account();
    const fixed_mail_account& account = qrv_settings.fixed_account;
    smtp.tls = platform::mail::tls_mode::starttls;
    // Raises a lower minimum to TLS 1.2 and keeps a stricter one. This relies on the versions
    // being declared in ascending order.
    smtp.min_tls = std::max(smtp.min_tls, platform::mail::tls_version::tls1_2);
    smtp.port = fixed_port();
    smtp.host = account.server;
    smtp.user = account.login;
    smtp.password = account.password;
}

void ext_qrv_mail::prepare_message(platform::mail::mail_message& message)
{
    if (!qrv_settings.use_fixed_settings) {
        return;
    }
    check_fixed_account();
    // Must come before the next line, which overwrites the address; the other way round, replies
    // would go to the account instead of the dealer.
    message.reply_to = {message.from};
    message.from.address = qrv_settings.fixed_account.login;
}
