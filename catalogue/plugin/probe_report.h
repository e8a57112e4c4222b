// What the catalogue probe asks of a started plug-in: how much of each table
// the start-up loaded, and the article code and price of an object type.
#pragma once

#include <string>
#include <vector>

namespace zel {
class object;
}

// The article code of an object as it stands and the catalogue price of that
// code, each "-" when there is none: the probe's answer for an object.
struct probe_article
{
    std::string code;
    std::string price;
};
probe_article probe_article_of(const zel::object& o);

// Answers a request of catalogue/probe/probe_entry.h; false for an unknown one.
bool answer_probe_request(const std::vector<std::string>& request, std::string& answer);
