// zel::variable_size_drawer_block: its data, texts and depths.
#include "catalogue/drawers/drawer_block.h"

#include "catalogue/base/type_ids.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/translation_repository.h"

namespace zel {

namespace drawers_drawer_block {

// Must stay in ascending order: snap_depth keeps the last entry that fits. The first entry is also
// the smallest depth it accepts.
constexpr int block_depths[] = {3120, 3320, 3620, 3920, 4120, 4320, 4620, 4920, 5120, 5320, 5620, 5920, 6120};

} // namespace drawers_drawer_block

using namespace drawers_drawer_block;

variable_size_drawer_block::variable_size_drawer_block(translation_repository* repository)
    : interior_object(repository)
{
    // Only the height is known before placing; width and depth start at 0.
    set_size(vector3<int>(0, 7340, 0));
}

object* variable_size_drawer_block::do_clone() const
{
    return new variable_size_drawer_block(*this);
}

bool variable_size_drawer_block::allow_save_to_xml() const
{
    return false;
}

std::string variable_size_drawer_block::class_id() const
{
    return qrv_variable_size_drawer_block;
}

bool variable_size_drawer_block::accept(visitor& v, bool go_up)
{
    return accept_as<variable_size_drawer_block, interior_object>(*this, v, go_up);
}

std::string variable_size_drawer_block::get_display_name() const
{
    const translation_repository* repository = get_repository();
    const std::string key = "ODN_VARIABLE_SIZE_DRAWER_BLOCK";
    return repository ? repository->get_string(key) : key;
}

void variable_size_drawer_block::set_drawer_height(int height)
{
    m_drawer_height = height;
}

bool variable_size_drawer_block::snap_depth(int& depth) const
{
    // The loop overwrites depth, so the comparison needs this copy. With a depth of 4000 the
    // entries 3120, 3320, 3620 and 3920 are taken in turn and 3920 remains; compared with depth
    // itself, the search would stick at 3120.
    const int given = depth;
    bool found = false;
    for (int standard : block_depths) {
        if (standard <= given) {
            depth = standard;
            found = true;
        }
    }
    return found;
}

std::vector<int> variable_size_drawer_block::get_probe_depths() const
{
    std::vector<int> depths;
    // Keeps the division below from a zero height; no drawers are probed then.
    if (m_drawer_height <= 0) {
        return depths;
    }
    const int n = get_height() / m_drawer_height;
    for (int i = 0; i < n; ++i) {
        // A quarter of the height puts each probe inside the upper part of its drawer, and each
        // step adds 60 to the drawer height. The starting values 7340 and 1190 give six probes:
        // 297, 1547, 2797 and so on to 6547.
        depths.push_back(m_drawer_height / 4 + (m_drawer_height + 60) * i);
    }
    return depths;
}

} // namespace zel
