// Names shared by the program and the catalogue plug-ins: the names under which
// a collection interface hands out its extensions, the setting keys by which
// the program asks the mail extension for its values, and the tab-colour keys
// of the user-interface extension. Both sides take them from here only: no
// other file spells them.
#pragma once

namespace zel::extension_names {

inline constexpr const char* mainmenu = "ext_collection_mainmenu";
inline constexpr const char* newloadsave = "ext_collection_newloadsave";
inline constexpr const char* order_settings = "ext_collection_order_settings";
inline constexpr const char* adjustroom = "ext_collection_adjustroom";
inline constexpr const char* print = "ext_collection_print";
inline constexpr const char* mail = "ext_collection_mail";
inline constexpr const char* ui = "ext_collection_ui";
inline constexpr const char* cmdline = "ext_collection_cmdline";
inline constexpr const char* tools_3d = "ext_collection_3dtools";
inline constexpr const char* exporter = "ext_collection_export";
// Declared by the program; a plug-in may offer them.
inline constexpr const char* startup = "ext_collection_startup";
inline constexpr const char* assistants = "ext_collection_assistants";
inline constexpr const char* mod_room_characteristics = "ext_collection_mod_room_characteristics";

} // namespace zel::extension_names

namespace zel::mail_setting_keys {

inline constexpr const char* server_address = "SERVER_ADDRESS";
inline constexpr const char* server_port = "SERVER_PORT";
inline constexpr const char* server_login = "SERVER_LOGIN";
inline constexpr const char* server_password = "SERVER_PASSWORD";
// The recipient of the order mail.
inline constexpr const char* mail_recipient = "MAIL_RECIPIENT";
// The text put in front of the order mail's subject.
inline constexpr const char* mail_subject_prefix = "MAIL_SUBJECT_PREFIX";
// The program's own keys: the client's name, the security of the connection
// ("STARTTLS" by default, "SMTPS", "NONE"), a file of trusted certificates,
// working offline ("TRUE"), the sender, and a second recipient.
inline constexpr const char* server_mail_agent = "SERVER_MAILAGENT";
inline constexpr const char* server_tls = "SERVER_TLS";
inline constexpr const char* server_ca_file = "SERVER_CA_FILE";
inline constexpr const char* work_offline = "WORK_OFFLINE";
inline constexpr const char* mail_from_name = "MAIL_FROM_NAME";
inline constexpr const char* mail_from_address = "MAIL_FROM_ADDRESS";
inline constexpr const char* mail_verification_recipient = "MAIL_VERIFICATION_RECIPIENT";

} // namespace zel::mail_setting_keys

namespace zel::tab_colour_keys {

inline constexpr const char* active = "COL_TABLVL2ACTIVE";
inline constexpr const char* inactive = "COL_TABLVL2INACTIVE";
inline constexpr const char* font = "COL_TABLVL2FONT";

} // namespace zel::tab_colour_keys
