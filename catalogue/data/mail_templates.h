// The bodies of the order mails ("TEXT_PLAIN", "TEXT_HTML"), read once from the
// catalogue database and handed to the program by id.
#pragma once

#include <map>
#include <string>

// Template id to text; filled by load_mail_templates.
extern std::map<std::string, std::string> mail_templates;

// Reads both templates from "MailTemplates" (the text is the row's second
// column; an id without a row gives an empty text). A database failure ends
// the load with the log line "Failed to load mail templates. Exception: " and
// its message on channel 1; what was read before stays.
void load_mail_templates();

// The text stored under the id; an id without an entry is entered with an
// empty text.
std::string get_mail_template(const std::string& id);
