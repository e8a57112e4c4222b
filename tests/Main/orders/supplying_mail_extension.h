// A mail extension of a collection that supplies the values it is given and
// hides the keys it is told to (the order mail's and the mail settings' tests).
#pragma once

#include "Common/collection/extensions.h"

#include <map>
#include <set>
#include <string>

namespace orderstest {

struct supplying_mail_extension : ext_collection_mail
{
    std::map<std::string, std::string> values;
    std::set<std::string> hidden;
    std::string get_setting(const std::string& key) override
    {
        const auto at = values.find(key);
        return at == values.end() ? std::string() : at->second;
    }
    bool host_keeps_setting(const std::string& key) override { return !hidden.count(key); }
};

} // namespace orderstest
