// What the sources of the carcass parts share.
#include "catalogue/carcass/carcass_support.h"

#include "catalogue/carcass/carcass_module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/translation_repository.h"
#include "util/number_format.h"

namespace zel {

// Gives the carcass parts their shared helpers for order texts, article codes, finding the module
// or run around a part, and placing. The lookups climb the parent chain and answer null when
// nothing fits, so callers must test the result. The placing helpers take their rules from the
// interior_info of the part or its module and call back into the part's own adapt methods,
// position first and size second.
std::string carcass_text(const object& part, const std::string& key)
{
    translation_repository* repository = part.get_repository();
    return repository ? repository->get_string(key) : key;
}

std::string carcass_mm(int tenths)
{
    // Cuts off rather than rounds: 189 gives "18".
    return std::to_string(tenths / 10);
}

std::string carcass_number(double value, const char* picture)
{
    // A value that cannot be read as a decimal is shown as a default decimal instead of failing.
    return util::format_picture(util::decimal::read(value).value_or(util::decimal()), picture);
}

std::string carcass_article_code(const object& part)
{
    if (!part.has_article_code()) {
        get_debug().log(DEBUG_ERROR, "The catalogue has no master code for " + part.class_id() + " (" +
                                         part.get_id() + "): it is listed without an article code");
        return {};
    }
    // The qualified call skips the virtual override. The support bars' get_article_code calls this
    // helper, so a virtual call would recurse without end.
    return part.object::get_article_code();
}

carcass_module* carcass_module_of(const object& part)
{
    return dynamic_cast<carcass_module*>(part.get_parent());
}

carcass_module* carcass_module_above(const object& part)
{
    for (object* p = part.get_parent(); p; p = p->get_parent()) {
        if (auto* found = dynamic_cast<carcass_module*>(p)) {
            return found;
        }
    }
    return nullptr;
}

carcass_module* carcass_corner_module_of(const object& part)
{
    carcass_module* m = carcass_module_of(part);
    return m && m->get_corner() ? m : nullptr;
}

carcass_module* carcass_corner_module_above(const object& part)
{
    for (object* p = part.get_parent(); p; p = p->get_parent()) {
        // A module without a corner does not end the search; a corner module further up is still
        // found.
        if (auto* found = dynamic_cast<carcass_module*>(p); found && found->get_corner()) {
            return found;
        }
    }
    return nullptr;
}

object* carcass_run_above(const object& part)
{
    for (object* p = part.get_parent(); p; p = p->get_parent()) {
        if (dynamic_cast<carcass_run*>(p)) {
            return p;
        }
    }
    return nullptr;
}

const interior_info* carcass_module_line(const carcass_module* m)
{
    return m ? m->get_interior_info() : nullptr;
}

bool carcass_snap_board(const carcass_module& m, const interior_info& policy, int t, int& y)
{
    // In a module 20000 high a board of 180 is snapped while y is below 19820; from 19820 on it is
    // put at exactly 19820, without asking the raster.
    if (y < m.get_height() - t) {
        int snapped = y;
        if (!policy.snap_part_position(y, snapped, 0, m.get_height(), &m, 0)) {
            // y is still the caller's value here.
            return false;
        }
        y = snapped - policy.get_raster_offset(nullptr, &m);
    } else {
        y = m.get_height() - t;
    }
    return true;
}

bool carcass_readapt(interior_object& part, bool check_height)
{
    carcass_module* m = carcass_module_of(part);
    const interior_info* policy = part.get_interior_info();
    if (!m || !policy) {
        return true;
    }
    vector3<int> position = part.get_position();
    position.y += policy->get_raster_offset(&part, m);
    // At 19900 with a raster offset of 200 the level is 20100, too high for a module of 20000.
    if (check_height && m->get_height() < position.y) {
        return false;
    }
    const bool position_taken = part.adapt_placing_position(&part, position, m);
    if (position_taken) {
        // Must come before the size is adapted: a size rule such as sloped_shelf's reads the
        // position from the part.
        part.set_position(position);
    }
    vector3<int> size = part.get_size();
    // After a refused position the size rule is not asked, and set_size below gets the part's
    // present size again.
    const bool size_taken = position_taken && part.adapt_placing_size(&part, size, m);
    part.set_size(size);
    return position_taken && size_taken;
}

object* carcass_place(interior_object& part, const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> at = position;
    vector3<int> extent = size;
    correct_for_negative_size(at, extent, &part);
    if (auto* m = dynamic_cast<module*>(part.get_parent())) {
        // The module's line is handed over before placing, so that the part already has it while
        // it is placed.
        part.set_interior_info(m->get_interior_info());
    }
    return part.interior_object::place(at, extent);
}

} // namespace zel
