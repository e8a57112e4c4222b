// The catalogue's share of the program's order mails: with
// "use_fixed_settings" in qrv.ini the mails go through the maker's fixed mail
// account (qrv_settings.fixed_account) over STARTTLS with TLS 1.2 or later,
// sent from the account's address with the dealer's address to reply to; the
// recipient is always the maker's order address, or the test address of
// "test_email_to_address", and every subject starts with "ZEL2: ".
#pragma once

#include "Common/collection/extensions.h"

class ext_qrv_mail : public ext_collection_mail
{
public:
    ext_qrv_mail();
    ~ext_qrv_mail() override;

    // The server keys answer the fixed account's values (the port 587 or the
    // port override, and "STARTTLS" for "SERVER_TLS") only with the fixed
    // settings; the recipient and the subject prefix in either case; keys
    // are compared with case.
    std::string get_setting(const std::string& key) override;
    // False for the four server keys with the fixed settings, else true.
    bool host_keeps_setting(const std::string& key) override;
    // With the fixed settings: STARTTLS, TLS 1.2 at least, the account's
    // server, port, login and password. Throws zel_msg_exception with what
    // the account lacks (server, login, password file) instead.
    void configure_smtp(platform::mail::smtp_settings& smtp) override;
    // With the fixed settings: the sender's address becomes the address to
    // reply to, and the account's login the sender's address (the sender's
    // name stays).
    void prepare_message(platform::mail::mail_message& message) override;
};
