// What the catalogue probe asks of a started plug-in: how much of each table
// the start-up loaded, and the article code and price of an object type.
#pragma once

#include <string>
#include <vector>

// Answers a request of catalogue/probe/probe_entry.h; false for an unknown one.
bool answer_probe_request(const std::vector<std::string>& request, std::string& answer);
