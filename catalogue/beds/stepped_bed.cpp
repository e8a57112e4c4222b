// The stepped bed: headboard height, texts and XML of every bed.
#include "catalogue/beds/stepped_bed.h"

#include "catalogue/policies/bed_info.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <limits>

namespace zel {

namespace stepped_bed_detail {

// Keeps one stored number, the headboard height, and compares it with the bed's own height to tell
// whether there is a headboard. A stored 0 means none was set: the getter then answers the bed's
// height, and no headboard text is written. The name is put together from the line, the rounded
// size and the height code, which a line may override.
constexpr char headboard_height_key[] = "headboard_height";

} // namespace stepped_bed_detail

stepped_bed::stepped_bed(translation_repository* repository, const step_info* table)
    : stepped_object(repository, table)
{
}

void stepped_bed::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // Goes straight into the member, so the line's limits are not applied here and the geometry is
    // not rebuilt, unlike in set_headboard_height.
    m_headboard_height =
        read_int_value(element, stepped_bed_detail::headboard_height_key, 0, 0, std::numeric_limits<int>::max());
}

void stepped_bed::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, stepped_bed_detail::headboard_height_key, m_headboard_height);
}

bool stepped_bed::accept(visitor& v, bool go_up)
{
    return accept_as<stepped_bed, stepped_object>(*this, v, go_up);
}

std::string stepped_bed::get_display_name() const
{
    const interior_info* line = get_interior_info();
    std::string name = line ? line->get_display_name() : std::string();
    name += " " + text("ODN_BED");
    // The integer division comes first and cuts the size down to whole ten centimetres: a width of
    // 14700 gives 14, then 140.
    name += " " + std::to_string(get_width() / 1000 * 10) + " x " + std::to_string(get_depth() / 1000 * 10);
    const std::string code = get_height_code();
    if (!code.empty()) {
        name += " (" + code + ")";
    }
    return name;
}

std::string stepped_bed::get_extra_text() const
{
    // A headboard exactly as high as the bed counts as none, as the comparison is strict.
    if (!has_headboard()) {
        return std::string();
    }
    return text("PRN_HEADBOARD_HEIGHT") + ": " + std::to_string(get_headboard_height() / 10);
}

bool stepped_bed::accept_object(object*)
{
    return false;
}

std::string stepped_bed::get_qtx_group_code() const
{
    return "S009";
}

bool stepped_bed::rotates_by_drag_direction() const
{
    return false;
}

std::string stepped_bed::get_height_code() const
{
    return std::string();
}

int stepped_bed::is_without_headboard() const
{
    return 0;
}

std::string stepped_bed::text(const std::string& key) const
{
    const translation_repository* repository = get_repository();
    return repository ? repository->get_string(key) : key;
}

int stepped_bed::get_headboard_height() const
{
    return m_headboard_height != 0 ? m_headboard_height : get_height();
}

void stepped_bed::set_headboard_height(int height)
{
    if (const auto* line = dynamic_cast<const bed_info*>(get_interior_info())) {
        // With limits of 5000 and 12000, 13000 becomes 12000 and 0 becomes 5000, so on a bed line
        // with a positive minimum this call cannot restore the unset state.
        height = std::max(height, line->get_min_headboard_height());
        height = std::min(height, line->get_max_headboard_height());
    }
    m_headboard_height = height;
    recalc_primitives();
}

} // namespace zel
