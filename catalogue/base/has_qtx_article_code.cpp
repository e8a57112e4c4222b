// The QTX article-code interface's answers for objects that give no code.
#include "catalogue/base/has_qtx_article_code.h"

#include "catalogue/base/qtx_feature.h"

namespace zel {

has_qtx_article_code::~has_qtx_article_code() = default;

std::string has_qtx_article_code::get_qtx_article_code() const
{
    return {};
}

std::vector<refcount_ptr<qtx_feature>>
has_qtx_article_code::get_qtx_features(refcount_ptr<qtx_features_params>) const
{
    return {};
}

} // namespace zel
