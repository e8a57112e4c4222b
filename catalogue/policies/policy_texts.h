// The texts of the line policies: the translation of a key in the catalogue's
// translations, a message left in the feedback record (kind, the translation
// of a key, a picture's file name), and whether the loaded collection is the
// retailer's edition, whose names of the lines they answer (false before a
// collection is loaded). The policies stand below the catalogue data that
// holds these; the data defines the hooks (catalogue/data/policy_texts.cpp).
#pragma once

#include <string>

std::string policy_text(const std::string& key);
void leave_policy_feedback(int kind, const std::string& key, const std::string& picture);
bool retailer_edition_loaded();
