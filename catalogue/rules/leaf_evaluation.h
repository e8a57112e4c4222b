// What every rule leaf does around reading its object: a failure while the
// leaf reads the object or compares is logged with the leaf's property name
// and answers false, so that composing a code never stops on one object.
#pragma once

#include "modelbase/article/booltree.h"
#include "modelbase/debug.h"

#include <exception>
#include <string>

namespace zel::article {

template <class Read> bool evaluate_guarded(const booltree_leaf& leaf, Read&& read) noexcept
{
    try {
        return read();
    } catch (const std::exception& e) {
        log_error("Article rule leaf " + leaf.get_property() + " could not read its object: " + e.what());
    } catch (...) {
        log_error("Article rule leaf " + leaf.get_property() + " could not read its object");
    }
    return false;
}

} // namespace zel::article
