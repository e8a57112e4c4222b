// The model table and what every model does with its row.
#include "catalogue/grips/grip_models.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/version_record.h"

namespace zel {

namespace grip_rows {

using orient = grip_orientation_rule;
using fix = grip_fixing;

// clang-format off
//                                 type id                            name key                            default size              allowed colours               default colour           S      C      D      orientation        fixing          a    b   edge  above side  flag   never  shown  upgrade
const grip_model_data grip_internal{qrv_grip_internal,               "ODN_INTERNAL_GRIP",                {1400, 410, 130},   "ALLOWED_GRIP_STD_INTERNAL",  "DEFAULT_PROFILE_COLOR", true,  true,  false, orient::fixed_size, fix::whole_width, 0,   0,  500,  0,   0,   true,  true,  true,  true};
const grip_model_data grip_knob{qrv_grip_knob,                       "ODN_KNOB_GRIP",                    {100, 100, 200},    "",                           "",                      true,  false, false, orient::store_only, fix::whole_width, 0,   0,  1000, 0,   350, false, false, true,  false};
const grip_model_data grip_d_160{qrv_grip_d_160,                     "ODN_D_GRIP_LOW",                   {1720, 120, 380},   "ALLOWED_GRIP_D_LOW",         "DEFAULT_PROFILE_COLOR", true,  true,  false, orient::fixed_size, fix::legs,        120, 0,  1000, 0,   350, true,  false, true,  true};
const grip_model_data grip_d_320{qrv_grip_d_320,                     "ODN_D_GRIP_HIGH",                  {3320, 120, 380},   "ALLOWED_GRIP_D_HIGH",        "DEFAULT_PROFILE_COLOR", true,  true,  false, orient::fixed_size, fix::legs,        120, 0,  1000, 0,   350, true,  false, true,  true};
const grip_model_data grip_d_1104{qrv_grip_d_1104,                   "ODN_D_GRIP_LONG",                  {11040, 120, 380},  "",                           "",                      true,  false, false, orient::fixed_size, fix::legs,        120, 0,  520,  540, 350, false, false, true,  false};
const grip_model_data grip_zubor{qrv_grip_zubor,                     "ODN_PUSH_TO_OPEN",                 {500, 500, 10},     "",                           "",                      false, false, false, orient::exchange,   fix::none,        0,   0,  1000, 0,   0,   false, true,  true,  false};
const grip_model_data grip_custom{qrv_grip_custom,                   "ODN_GRIP_CUSTOM",                  {500, 500, 320},    "",                           "",                      false, false, false, orient::exchange,   fix::none,        0,   0,  1000, 0,   0,   false, true,  false, false};
const grip_model_data grip_hollin_knob{qrv_grip_hollin_knob,         "ODN_GRIP_HOLLIN_KNOB",             {300, 300, 260},    "",                           "",                      true,  false, false, orient::store_only, fix::stretch,     90,  210, 1000, 0,  350, false, false, true,  false};
const grip_model_data grip_hollin_dhandle{qrv_grip_hollin_dhandle,   "ODN_GRIP_HOLLIN_DHANDLE",          {1630, 200, 260},   "",                           "",                      true,  false, false, orient::fixed_size, fix::legs,        250, 0,  1000, 0,   350, false, false, true,  false};
const grip_model_data grip_hollin_tap{qrv_grip_hollin_tap,           "ODN_GRIP_HOLLIN_TAP",              {450, 180, 400},    "",                           "",                      true,  false, false, orient::fixed_size, fix::stretch,     150, 300, 1000, 0,  350, false, false, true,  false};
const grip_model_data grip_square_narrow{qrv_grip_square_narrow,     "ODN_GRIP_SQUARE_NARROW",           {520, 520, 220},    "ALLOWED_GRIP_ALU_CHROME",    "GRIP_ALU",              true,  true,  false, orient::fixed_size, fix::whole_width, 0,   0,  1000, 0,   0,   false, false, true,  false};
const grip_model_data grip_square_wide{qrv_grip_square_wide,         "ODN_GRIP_SQUARE_WIDE",             {1040, 520, 220},   "ALLOWED_GRIP_ALU_CHROME",    "GRIP_ALU",              true,  true,  false, orient::fixed_size, fix::whole_width, 0,   0,  1000, 0,   0,   false, false, true,  false};
const grip_model_data grip_krellin{qrv_grip_krellin,                 "ODN_GRIP_KRELLIN",                 {1600, 70, 255},    "ALLOWED_GRIP_ALU_CHROME",    "GRIP_ALU",              true,  true,  false, orient::fixed_size, fix::whole_width, 0,   0,  1000, 0,   350, false, false, true,  false};
const grip_model_data grip_leather{qrv_grip_leather,                 "ODN_GRIP_LEATHER",                 {250, 650, 200},    "ALLOWED_GRIP_LEATHER",       "GRIP_LEATHER",          true,  true,  false, orient::store_only, fix::whole_width, 0,   0,  1000, 0,   350, true,  false, true,  false};
const grip_model_data grip_soft{qrv_grip_soft,                       "ODN_GRIP_SOFT",                    {320, 320, 300},    "ALLOWED_GRIP_SOFT",          "GRIP_SOFT",             true,  true,  false, orient::store_only, fix::whole_width, 0,   0,  1000, 0,   350, false, false, true,  false};
const grip_model_data grip_fendro{qrv_grip_fendro,                   "ODN_GRIP_FENDRO",                  {400, 400, 300},    "ALLOWED_GRIP_FENDRO",        "GRIP_FENDRO",           true,  true,  false, orient::store_only, fix::whole_width, 0,   0,  1000, 0,   350, false, false, true,  false};
const grip_model_data grip_pull{qrv_grip_pull,                       "ODN_GRIP_PULL",                    {160, 160, 270},    "ALLOWED_GRIP_PULL",          "GRIP_PULL",             true,  true,  false, orient::store_only, fix::whole_width, 0,   0,  1000, 0,   350, false, false, true,  false};
const grip_model_data grip_asmira{qrv_grip_asmira,                   "ODN_GRIP_ASMIRA",                  {1700, 100, 300},   "ALLOWED_GRIP_ASMIRA",        "GRIP_ASMIRA",           true,  true,  false, orient::fixed_size, fix::whole_width, 0,   0,  1000, 0,   350, false, false, true,  false};
const grip_model_data grip_dumarel{qrv_grip_dumarel,                 "ODN_GRIP_DUMAREL",                 {1560, 50, 240},    "ALLOWED_GRIP_DUMAREL",       "GRIP_DUMAREL",          true,  true,  false, orient::fixed_size, fix::whole_width, 0,   0,  1000, 0,   350, false, false, true,  false};
const grip_model_data grip_krellin_handle_240{qrv_grip_krellin_handle_240,   "ODN_GRIP_KRELLIN_HANDLE_SHORT",  {2400, 80, 330},  "ALLOWED_GRIP_KRELLIN_HANDLE", "GRIP_KRELLIN_HANDLE", true, true,  false, orient::fixed_size, fix::whole_width, 0,   0,  1000, 0,   350, true,  false, true,  false};
const grip_model_data grip_krellin_handle_1040{qrv_grip_krellin_handle_1040, "ODN_GRIP_KRELLIN_HANDLE_LONG",   {10400, 80, 330}, "ALLOWED_GRIP_KRELLIN_HANDLE", "GRIP_KRELLIN_HANDLE", true, true,  true,  orient::fixed_size, fix::whole_width, 0,   0,  370,  390, 350, true,  false, true,  false};
const grip_model_data grip_munsel_handle_250{qrv_grip_munsel_handle_250,     "ODN_GRIP_MUNSEL_HANDLE_SHORT",   {2500, 80, 350},  "ALLOWED_GRIP_MUNSEL_HANDLE",  "GRIP_MUNSEL_HANDLE",  true, true,  false, orient::fixed_size, fix::whole_width, 0,   0,  1000, 0,   350, true,  false, true,  false};
const grip_model_data grip_munsel_handle_500{qrv_grip_munsel_handle_500,     "ODN_GRIP_MUNSEL_HANDLE_MEDIUM",  {5000, 80, 350},  "ALLOWED_GRIP_MUNSEL_HANDLE",  "GRIP_MUNSEL_HANDLE",  true, true,  false, orient::fixed_size, fix::whole_width, 0,   0,  1000, 0,   350, true,  false, true,  false};
const grip_model_data grip_munsel_handle_1150{qrv_grip_munsel_handle_1150,   "ODN_GRIP_MUNSEL_HANDLE_LONG",    {11500, 80, 350}, "ALLOWED_GRIP_MUNSEL_HANDLE",  "GRIP_MUNSEL_HANDLE",  true, true,  true,  orient::fixed_size, fix::whole_width, 0,   0,  570,  590, 350, true,  false, true,  false};
const grip_model_data grip_d_wood{qrv_grip_d_wood,                   "ODN_GRIP_D_WOOD",                  {2080, 160, 350},   "ALLOWED_GRIP_D_WOOD",        "GRIP_D_WOOD",           true,  true,  false, orient::fixed_size, fix::whole_width, 0,   0,  1000, 0,   350, true,  false, true,  false};
const grip_model_data grip_knob_wood{qrv_grip_knob_wood,             "ODN_GRIP_KNOB_WOOD",               {330, 330, 280},    "ALLOWED_GRIP_KNOB_WOOD",     "GRIP_KNOB_WOOD",        true,  true,  false, orient::store_only, fix::whole_width, 0,   0,  1000, 0,   350, true,  false, true,  false};
// clang-format on

const std::vector<const grip_model_data*>& all()
{
    static const std::vector<const grip_model_data*> rows{
        &grip_internal,           &grip_knob,
        &grip_d_160,              &grip_d_320,
        &grip_d_1104,             &grip_zubor,
        &grip_custom,             &grip_hollin_knob,
        &grip_hollin_dhandle,     &grip_hollin_tap,
        &grip_square_narrow,      &grip_square_wide,
        &grip_krellin,            &grip_leather,
        &grip_soft,               &grip_fendro,
        &grip_pull,               &grip_asmira,
        &grip_dumarel,            &grip_krellin_handle_240,
        &grip_krellin_handle_1040, &grip_munsel_handle_250,
        &grip_munsel_handle_500,  &grip_munsel_handle_1150,
        &grip_d_wood,             &grip_knob_wood};
    return rows;
}

} // namespace grip_rows

namespace {

// Designs of this version or older may hold grip colours that the groups no longer offer.
const version last_unchecked_grip_colors("1.25.3.0");

std::vector<std::pair<int, int>> fixing_ranges_of(const grip_model_data& data, int width)
{
    switch (data.fixing) {
    case grip_fixing::whole_width:
        return {{0, width}};
    case grip_fixing::legs:
        return {{0, data.fixing_a}, {width - data.fixing_a, width}};
    case grip_fixing::stretch:
        return {{data.fixing_a, data.fixing_b}};
    case grip_fixing::none:
        break;
    }
    return {};
}

} // namespace

grip_model::grip_model(translation_repository* repository, const grip_model_data& data)
    : interior_grip(repository), m_data(&data)
{
    set_name_key(data.name_key);
    store_handle_orientation(0);
    set_size(data.size);
    set_colored_manual(true);
    set_allowed_colors_key(data.allowed_colors_key);
    set_stays_on_parent(data.stays_on_parent);
    set_color_in_name(data.color_in_name);
    set_door_only(data.door_only);
    m_body.set_brush(graphics::brush(&data == &grip_rows::grip_zubor
                                         ? graphics::color(255, 255, 255)
                                         : graphics::color(grip_grey_level, grip_grey_level, grip_grey_level)));
    set_fixing_ranges(fixing_ranges_of(data, data.size.x));
    if (*data.default_color_key) {
        set_default_color(data.default_color_key);
    }
    recalc_primitives();
}

grip_model::grip_model(const grip_model& other) = default;

std::string grip_model::class_id() const
{
    return m_data->type_id;
}

void grip_model::do_publish(unsigned flags)
{
    interior_grip::do_publish(flags);
    if (m_data->shown) {
        add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
    }
}

void grip_model::recalc_primitives()
{
    const vector3<int> size = get_size();
    m_body.set_size(vector3<double>(size));
    // A recessed grip lies in the front, every other grip on it.
    m_body.set_position(vector3<double>(0, 0, m_data == &grip_rows::grip_internal ? -size.z : 0));
    interior_grip::recalc_primitives();
}

void grip_model::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_grip::on_set_size(old_size, new_size);
    recalc_primitives();
}

void grip_model::on_set_color(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color)
{
    interior_grip::on_set_color(old_color, new_color);
    if (*m_data->allowed_colors_key) {
        apply_color_to_primitive(&m_body, new_color, true);
    }
}

void grip_model::on_xml_read(const version& application, const version& collection)
{
    interior_grip::on_xml_read(application, collection);
    if (!m_data->color_upgrade || collection > last_unchecked_grip_colors) {
        return;
    }
    const refcount_ptr<color_group> group = find_color_group(m_data->allowed_colors_key);
    if (group && !group->contains_color(get_color())) {
        set_default_color("DEFAULT_PROFILE_COLOR");
    }
}

void grip_model::set_handle_orientation(int orientation)
{
    switch (m_data->orientation) {
    case grip_orientation_rule::exchange:
        interior_grip::set_handle_orientation(orientation);
        return;
    case grip_orientation_rule::store_only:
        store_handle_orientation(orientation);
        return;
    case grip_orientation_rule::fixed_size: {
        store_handle_orientation(orientation);
        vector3<int> size = m_data->size;
        if (orientation == 1) {
            std::swap(size.x, size.y);
        }
        if (size != get_size()) {
            set_size(size);
        }
        return;
    }
    }
}

int grip_model::get_min_edge_distance() const
{
    return m_data->edge_distance;
}

int grip_model::get_height_above_base() const
{
    return m_data->height_above_base;
}

int grip_model::get_side_distance() const
{
    return m_data->side_distance;
}

void grip_model::check_blocked()
{
    if (!m_data->never_blocked) {
        interior_grip::check_blocked();
    }
}

bool grip_model::model_flag() const
{
    return m_data->model_flag;
}

} // namespace zel
