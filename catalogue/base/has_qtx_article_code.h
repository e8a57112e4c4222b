// zel::has_qtx_article_code: the second base of every catalogue object, through
// which the order document and the QTX parts-list export ask an object for its
// order-system article code and the production features of its line item. An
// object that does not derive from it has no QTX code.
#pragma once

#include "util/refcount_ptr.h"

#include <string>
#include <vector>

namespace zel {

struct qtx_feature;
struct qtx_features_params;

class has_qtx_article_code
{
public:
    has_qtx_article_code() = default;
    has_qtx_article_code(const has_qtx_article_code&) = default;
    has_qtx_article_code& operator=(const has_qtx_article_code&) = default;
    virtual ~has_qtx_article_code();

    // ---- Virtual operations, in slot order ----

    // The article code under which the object is listed in the QTX parts
    // list; empty here.
    virtual std::string get_qtx_article_code() const;
    // The production features of the object's line item, computed from the
    // parameters; empty here.
    virtual std::vector<refcount_ptr<qtx_feature>>
    get_qtx_features(refcount_ptr<qtx_features_params> params) const;
};

} // namespace zel
