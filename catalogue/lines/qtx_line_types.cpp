// The lines' QTX types (catalogue/base/qtx_records.h): which line's own
// policy class a part's line is, as the shelf and plinth records tell it.
#include "catalogue/base/qtx_records.h"

#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/gandor/gandor_info.h"
#include "catalogue/lines/interior_19mm/interior19mm_info.h"
#include "catalogue/lines/kalder/kalder_info.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/policies/rundvik_info.h"

#include <typeinfo>

namespace zel {

namespace {

// The line's own class is T (not a class derived from it).
template <class T> bool qtx_is(const interior_info* line)
{
    return line && typeid(*line) == typeid(T);
}

} // namespace

int get_qtx_line_type(const interior_info* line)
{
    if (qtx_is<rundvik_info>(line) || qtx_is<rundvik38_info>(line) || qtx_is<rundvik22_38_info>(line) ||
        qtx_is<rundvik38_38_info>(line) || qtx_is<interior19mm_info>(line) || qtx_is<gandor22_info>(line) ||
        qtx_is<gandor38_info>(line) || qtx_is<velmo_up_info>(line) || qtx_is<velmo_in_info>(line) ||
        qtx_is<pellam_commode_info>(line)) {
        return 1;
    }
    if (qtx_is<kalder_info>(line) || qtx_is<kalder19_info>(line) || qtx_is<kalder22_info>(line) ||
        qtx_is<kalder38_info>(line)) {
        return 11;
    }
    if (qtx_is<brekko_info>(line)) {
        return 21;
    }
    return -1;
}

bool is_qtx_19mm_interior(const interior_info* line)
{
    return qtx_is<interior19mm_info>(line);
}

} // namespace zel
