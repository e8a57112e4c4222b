// The profile descriptors: the base width rules and the line descriptors'
// static instances.
#include "catalogue/doors/core/profile_descriptors.h"

#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/model/find_descendants.h"

#include <algorithm>

namespace doors_profile_descriptors {

using zel::doors::line_rules::find_group;
using zel::doors::line_rules::group_holds;

// In 0.1 mm, so 12500 is 1250 mm and 11500 is 1150 mm. The baroque cap is the lowest and decides
// whenever several apply.
constexpr int vinyl_cap = 12500;
constexpr int baroque_cap = 11500;
constexpr int supplementary_panel_cap = 12500;

// The caps that the segment's faces put on both limits: "VINYL" on either
// face, baroque glass on either face.
int capped_by_faces(int value, const zel::doors::segment& s, const refcount_ptr<zel::color_group>& vinyl)
{
    // Each cap goes through std::min, so it can lower the value but never raise it, and the order
    // of the tests does not matter: 15000 with vinyl becomes 12500, with baroque on top 11500,
    // while 10000 stays 10000.
    if (group_holds(vinyl, s.get_color()) || group_holds(vinyl, s.get_back_color())) {
        value = std::min(value, vinyl_cap);
    }
    if (s.is_baroque(0) || s.is_baroque(1)) {
        value = std::min(value, baroque_cap);
    }
    return value;
}

// A supplementary panel on one face ("ALLOW_SUPPLEMENTARY_PANEL") whose other
// face is a panel that is no foil.
bool is_supplementary_panel(const refcount_ptr<zel::object_color>& face, const refcount_ptr<zel::object_color>& other,
                            const refcount_ptr<zel::color_group>& allow,
                            const refcount_ptr<zel::color_group>& panels,
                            const refcount_ptr<zel::color_group>& foil)
{
    // The test is one-sided: face must be in the allowing group and other must be the panel. A
    // caller that does not know which side carries the panel has to ask twice with the faces
    // swapped.
    return group_holds(allow, face) && group_holds(panels, other) && !group_holds(foil, other);
}

// The const_cast is there only for the search, which is given a mutable door; the callers here
// hold the segments found as const.
std::vector<zel::doors::segment*> segments_of(const zel::doors::door& d)
{
    return zel::find_descendants<zel::doors::segment>(const_cast<zel::doors::door*>(&d));
}

} // namespace doors_profile_descriptors

namespace zel::doors {

using namespace doors_profile_descriptors;

// Five plain ints in the order minimum, maximum rolling, maximum hanging, layout rolling, layout
// hanging; two swapped by mistake still compile.
base_profile_info::base_profile_info(int min_door_width, int max_width_rolling, int max_width_hanging,
                                     int layout_width_rolling, int layout_width_hanging)
    : m_min_door_width(min_door_width), m_max_width_rolling(max_width_rolling),
      m_max_width_hanging(max_width_hanging), m_layout_width_rolling(layout_width_rolling),
      m_layout_width_hanging(layout_width_hanging)
{
}

// The door is ignored, so a null one is fine.
int base_profile_info::get_min_door_width(const door*) const
{
    return m_min_door_width;
}

// Starts from the line's rolling or hanging limit and lets every segment lower it, so the
// strictest segment decides. Without a door or a line the hanging limit is returned with no caps
// applied.
int base_profile_info::get_max_door_width(const door* d) const
{
    const doors_info* line = d ? get_doors_info(d) : nullptr;
    if (!line) {
        return m_max_width_hanging;
    }
    int value = line->is_hanging() ? m_max_width_hanging : m_max_width_rolling;
    const refcount_ptr<color_group> vinyl = find_group("VINYL");
    const refcount_ptr<color_group> allow = find_group("ALLOW_SUPPLEMENTARY_PANEL");
    const refcount_ptr<color_group> panels = find_group("SUPPLEMENTARY_PANELS");
    const refcount_ptr<color_group> foil = find_group("SUPPLEMENTARY_PANELS_FOIL");
    // If one of the three groups is absent from the catalogue, the supplementary rule is switched
    // off as a whole; vinyl and baroque still count.
    const bool panel_groups = allow && panels && foil;
    for (const segment* s : segments_of(*d)) {
        value = capped_by_faces(value, *s, vinyl);
        if (!panel_groups) {
            continue;
        }
        const refcount_ptr<object_color> front = s->get_color();
        const refcount_ptr<object_color> back = s->get_back_color();
        // Asked both ways round, since the panel may be on the front or on the back.
        if (is_supplementary_panel(front, back, allow, panels, foil) ||
            is_supplementary_panel(back, front, allow, panels, foil)) {
            value = std::min(value, supplementary_panel_cap);
        }
    }
    return value;
}

// Here only the vinyl and baroque caps count, not the supplementary panels. From the base layout
// value of 12500 vinyl changes nothing and baroque gives 11500; from Dornik's rolling 30000 vinyl
// gives 12500.
int base_profile_info::get_layout_max_door_width(const door* d) const
{
    const doors_info* line = d ? get_doors_info(d) : nullptr;
    if (!line) {
        return m_layout_width_hanging;
    }
    int value = line->is_hanging() ? m_layout_width_hanging : m_layout_width_rolling;
    const refcount_ptr<color_group> vinyl = find_group("VINYL");
    for (const segment* s : segments_of(*d)) {
        value = capped_by_faces(value, *s, vinyl);
    }
    return value;
}

// The descriptor is fetched by the fixed index of the Teskel rolling line, not from the door's own
// line. If the entry has another type the cast gives null, and the answer is the constructor's
// 10000, as for a null door.
int teskel::profile_info::get_max_door_width(const door* d) const
{
    const auto* line = dynamic_cast<const teskel_rolling_info*>(get_doors_info_entry(door_line_index::teskel_rolling));
    return d && line ? line->get_max_door_width(d) : max_width_rolling();
}

// Works like Teskel's rule, with the constructor's 30000 as the fallback.
int dornik::profile_info::get_max_door_width(const door* d) const
{
    const auto* line = dynamic_cast<const dornik_rolling_info*>(get_doors_info_entry(door_line_index::dornik_rolling));
    return d && line ? line->get_max_door_width(d) : max_width_rolling();
}

// The static is built at the first call of instance() and shared from then on, so callers may keep
// the reference but must not delete it.
#define ZEL_PROFILE_INFO_INSTANCE(type)                                                                             \
    const type& type::instance()                                                                                   \
    {                                                                                                              \
        static const type info;                                                                                    \
        return info;                                                                                               \
    }

// A descriptor class that declares instance() needs its line in this list; without it the first
// use fails at link time.
ZEL_PROFILE_INFO_INSTANCE(selvi::profile_info)
ZEL_PROFILE_INFO_INSTANCE(caravo::profile_info)
ZEL_PROFILE_INFO_INSTANCE(quellin::profile_info)
ZEL_PROFILE_INFO_INSTANCE(rundvik::profile_info)
ZEL_PROFILE_INFO_INSTANCE(ostrel::profile_info)
ZEL_PROFILE_INFO_INSTANCE(lumo::profile_info)
ZEL_PROFILE_INFO_INSTANCE(lumoplus::profile_info)
ZEL_PROFILE_INFO_INSTANCE(arlen::profile_info)
ZEL_PROFILE_INFO_INSTANCE(tarvel::profile_info)
ZEL_PROFILE_INFO_INSTANCE(tarvel::profile_info_frameless_double)
ZEL_PROFILE_INFO_INSTANCE(dalent_std::profile_info)
ZEL_PROFILE_INFO_INSTANCE(gandor::profile_info)
ZEL_PROFILE_INFO_INSTANCE(teskel::profile_info)
ZEL_PROFILE_INFO_INSTANCE(dornik::profile_info)

#undef ZEL_PROFILE_INFO_INSTANCE

} // namespace zel::doors
