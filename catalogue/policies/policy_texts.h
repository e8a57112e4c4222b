// The texts of the line policies: the translation of a key in the catalogue's
// translations, and a message left in the feedback record (kind, the
// translation of a key, a picture's file name). The policies stand below the
// catalogue data that holds both; the data defines these hooks
// (catalogue/data/policy_texts.cpp).
#pragma once

#include <string>

std::string policy_text(const std::string& key);
void leave_policy_feedback(int kind, const std::string& key, const std::string& picture);
