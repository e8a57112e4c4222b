// The model table and what every model does with its row.
#include "catalogue/grips/grip_models.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/version_record.h"
#include "graphics/primitives/custom.h"

#include <map>
#include <memory>
#include <string>

namespace zel {

namespace grip_rows {

using orient = grip_orientation_rule;
using fix = grip_fixing;
using styles = grip_style_colouring;

// clang-format off
// Columns: type id, name key, default size, allowed colours, default colour,
// S(tays on parent), C(olour in name), D(oor only), orientation rule, fixing
// (with a, b), edge distance, height above base, side distance, model flag,
// never blocked, colour upgrade, shape, turning rule, mesh, style colouring,
// fixed colour.
const grip_model_data grip_internal{qrv_grip_internal, "ODN_INTERNAL_GRIP", {1400, 410, 130}, "ALLOWED_GRIP_STD_INTERNAL", "DEFAULT_PROFILE_COLOR", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 500, 0, 0, true, true, true, grip_shape::recessed, grip_turn::recessed, "AN_GRIP_INTERNAL", styles::styles_after, ""};
// The allowed colours key is empty, so on_set_color stops after the base call and the shape keeps
// the colours it was built with. The default colour and fixed colour are empty too, so the
// constructor sets no colour.
const grip_model_data grip_knob{qrv_grip_knob, "ODN_KNOB_GRIP", {100, 100, 200}, "", "", true, false, false, orient::store_only, fix::whole_width, 0, 0, 1000, 0, 350, false, false, false, grip_shape::knob, grip_turn::none, "", styles::none, ""};
// With legs and a = 120, a width of 1720 gives the fixing ranges 0 to 120 and 1600 to 1720. The
// colour upgrade is on, so on_xml_read checks the colour of this grip in older designs.
const grip_model_data grip_d_160{qrv_grip_d_160, "ODN_D_GRIP_LOW", {1720, 120, 380}, "ALLOWED_GRIP_D_LOW", "DEFAULT_PROFILE_COLOR", true, true, false, orient::fixed_size, fix::legs, 120, 0, 1000, 0, 350, true, false, true, grip_shape::d_handle, grip_turn::d_handle, "", styles::none, ""};
const grip_model_data grip_d_320{qrv_grip_d_320, "ODN_D_GRIP_HIGH", {3320, 120, 380}, "ALLOWED_GRIP_D_HIGH", "DEFAULT_PROFILE_COLOR", true, true, false, orient::fixed_size, fix::legs, 120, 0, 1000, 0, 350, true, false, true, grip_shape::d_handle, grip_turn::d_handle, "", styles::none, ""};
// Unlike the two shorter D grips, this row has no colour keys and no colour upgrade, so neither
// on_set_color nor on_xml_read touches its parts. Its legs are fixed at 0 to 120 and 10920 to
// 11040.
const grip_model_data grip_d_1104{qrv_grip_d_1104, "ODN_D_GRIP_LONG", {11040, 120, 380}, "", "", true, false, false, orient::fixed_size, fix::legs, 120, 0, 520, 540, 350, false, false, false, grip_shape::d_handle_long, grip_turn::d_handle_long, "", styles::none, ""};
// The exchange rule leaves turning to interior_grip, and fixing none gives an empty list of
// ranges. The grip does not stay on its parent and skips the blocked check.
const grip_model_data grip_zubor{qrv_grip_zubor, "ODN_PUSH_TO_OPEN", {500, 500, 10}, "", "", false, false, false, orient::exchange, fix::none, 0, 0, 1000, 0, 0, false, true, false, grip_shape::push_to_open, grip_turn::push_to_open, "", styles::none, ""};
const grip_model_data grip_none{qrv_grip_none, "ODN_GRIP_NONE", {500, 500, 320}, "", "", false, false, false, orient::exchange, fix::none, 0, 0, 1000, 0, 0, false, true, false, grip_shape::nothing, grip_turn::none, "", styles::none, ""};
// Every value except the type id and the name key equals that of grip_none, so only those two tell
// the models apart here.
const grip_model_data grip_custom{qrv_grip_custom, "ODN_GRIP_CUSTOM", {500, 500, 320}, "", "", false, false, false, orient::exchange, fix::none, 0, 0, 1000, 0, 0, false, true, false, grip_shape::nothing, grip_turn::none, "", styles::none, ""};
// For a stretch, a and b are offsets from the left edge, here 90 to 210 of a width of 300, which
// leaves 90 free on both sides. Changing the default width means changing both offsets.
const grip_model_data grip_hollin_knob{qrv_grip_hollin_knob, "ODN_GRIP_HOLLIN_KNOB", {300, 300, 260}, "", "", true, false, false, orient::store_only, fix::stretch, 90, 210, 1000, 0, 350, false, false, false, grip_shape::hollin, grip_turn::centre_current, "MODEL_GRIP_HOLLIN_KNOB", styles::none, ""};
const grip_model_data grip_hollin_dhandle{qrv_grip_hollin_dhandle, "ODN_GRIP_HOLLIN_DHANDLE", {1630, 200, 260}, "", "", true, false, false, orient::fixed_size, fix::legs, 250, 0, 1000, 0, 350, false, false, false, grip_shape::hollin, grip_turn::centre_model, "MODEL_GRIP_HOLLIN_HANDLE", styles::none, ""};
// The stretch from 150 to 300 is the middle third of the width of 450.
const grip_model_data grip_hollin_tap{qrv_grip_hollin_tap, "ODN_GRIP_HOLLIN_TAP", {450, 180, 400}, "", "", true, false, false, orient::fixed_size, fix::stretch, 150, 300, 1000, 0, 350, false, false, false, grip_shape::hollin, grip_turn::tap, "MODEL_GRIP_HOLLIN_TAP", styles::none, ""};
// Width and height are equal, so swapping them for orientation 1 gives the same size.
// set_handle_orientation then has to recalculate the parts itself.
const grip_model_data grip_square_narrow{qrv_grip_square_narrow, "ODN_GRIP_SQUARE_NARROW", {520, 520, 220}, "ALLOWED_GRIP_ALU_CHROME", "GRIP_ALU", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 0, false, false, false, grip_shape::square_profile, grip_turn::square, "", styles::none, ""};
const grip_model_data grip_square_wide{qrv_grip_square_wide, "ODN_GRIP_SQUARE_WIDE", {1040, 520, 220}, "ALLOWED_GRIP_ALU_CHROME", "GRIP_ALU", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 0, false, false, false, grip_shape::square_profile, grip_turn::square, "", styles::none, ""};
const grip_model_data grip_krellin{qrv_grip_krellin, "ODN_GRIP_KRELLIN", {1600, 70, 255}, "ALLOWED_GRIP_ALU_CHROME", "GRIP_ALU", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 350, false, false, false, grip_shape::box, grip_turn::centre_model, "", styles::none, ""};
// Store only keeps this size in every orientation, so the grip stays 250 wide and 650 high even
// with orientation 1.
const grip_model_data grip_leather{qrv_grip_leather, "ODN_GRIP_LEATHER", {250, 650, 200}, "ALLOWED_GRIP_LEATHER", "GRIP_LEATHER", true, true, false, orient::store_only, fix::whole_width, 0, 0, 1000, 0, 350, true, false, false, grip_shape::leather, grip_turn::none, "", styles::none, ""};
const grip_model_data grip_soft{qrv_grip_soft, "ODN_GRIP_SOFT", {320, 320, 300}, "ALLOWED_GRIP_SOFT", "GRIP_SOFT", true, true, false, orient::store_only, fix::whole_width, 0, 0, 1000, 0, 350, false, false, false, grip_shape::soft, grip_turn::none, "", styles::none, ""};
const grip_model_data grip_fendro{qrv_grip_fendro, "ODN_GRIP_FENDRO", {400, 400, 300}, "ALLOWED_GRIP_FENDRO", "GRIP_FENDRO", true, true, false, orient::store_only, fix::whole_width, 0, 0, 1000, 0, 350, false, false, false, grip_shape::mesh, grip_turn::none, "MODEL_GRIP_FENDRO", styles::styles_after, ""};
const grip_model_data grip_pull{qrv_grip_pull, "ODN_GRIP_PULL", {160, 160, 270}, "ALLOWED_GRIP_PULL", "GRIP_PULL", true, true, false, orient::store_only, fix::whole_width, 0, 0, 1000, 0, 350, false, false, false, grip_shape::pull, grip_turn::none, "", styles::none, ""};
const grip_model_data grip_asmira{qrv_grip_asmira, "ODN_GRIP_ASMIRA", {1700, 100, 300}, "ALLOWED_GRIP_ASMIRA", "GRIP_ASMIRA", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 350, false, false, false, grip_shape::asmira, grip_turn::asmira, "", styles::none, ""};
const grip_model_data grip_dumarel{qrv_grip_dumarel, "ODN_GRIP_DUMAREL", {1560, 50, 240}, "ALLOWED_GRIP_DUMAREL", "GRIP_DUMAREL", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 350, false, false, false, grip_shape::dumarel, grip_turn::quarter_90, "", styles::none, ""};
// The side distance is 25, against 350 for grip_hollin_knob, which has the same orientation rule,
// stretch and turning rule.
const grip_model_data grip_halvo_deluxe{qrv_grip_halvo_deluxe, "ODN_GRIP_HALVO_DELUXE", {300, 300, 260}, "", "", true, false, false, orient::store_only, fix::stretch, 90, 210, 1000, 0, 25, false, false, false, grip_shape::halvo_deluxe, grip_turn::centre_current, "MODEL_GRIP_HALVO_DELUXE", styles::none, ""};
const grip_model_data grip_3157{qrv_grip_3157, "ODN_GRIP_3157", {1750, 180, 210}, "ALLOWED_GRIP_FENDRO", "GRIP_FENDRO", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 350, false, false, false, grip_shape::mesh_grey, grip_turn::centre_model, "MODEL_GRIP_3157", styles::styles_after, ""};
const grip_model_data grip_3158{qrv_grip_3158, "ODN_GRIP_3158", {1450, 100, 350}, "ALLOWED_GRIP_FENDRO", "GRIP_FENDRO", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 350, false, false, false, grip_shape::mesh_grey, grip_turn::centre_model, "MODEL_GRIP_3158", styles::styles_after, ""};
const grip_model_data grip_3159{qrv_grip_3159, "ODN_GRIP_3159", {1500, 100, 350}, "ALLOWED_GRIP_FENDRO", "GRIP_FENDRO", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 350, false, false, false, grip_shape::mesh_grey, grip_turn::centre_model, "MODEL_GRIP_3159", styles::styles_after, ""};
const grip_model_data grip_3160{qrv_grip_3160, "ODN_GRIP_3160", {1500, 110, 200}, "ALLOWED_GRIP_FENDRO", "GRIP_FENDRO", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 350, false, false, false, grip_shape::hook_3160, grip_turn::d_handle, "", styles::none, ""};
// The default colour key is empty, so the constructor falls through to the fixed colour. The
// allowed colours key is filled, so that colour does reach the recoloured parts.
const grip_model_data grip_3187_inlaying{qrv_grip_3187_inlaying, "ODN_GRIP_3187_INLAYING", {1600, 500, 30}, "ALLOWED_GRIP_DALENT_STD", "", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 350, false, false, false, grip_shape::inlaying_3187, grip_turn::inlaying, "", styles::none, "COL_GRIP_ALU_LOOK"};
const grip_model_data grip_3188_arch{qrv_grip_3188_arch, "ODN_GRIP_3188_ARCH", {1650, 40, 300}, "ALLOWED_GRIP_DALENT_STD", "", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 590, false, false, false, grip_shape::arch_3188, grip_turn::d_handle, "", styles::none, "COL_GRIP_ALU_LOOK"};
const grip_model_data grip_krellin_handle_240{qrv_grip_krellin_handle_240, "ODN_GRIP_KRELLIN_HANDLE_SHORT", {2400, 80, 330}, "ALLOWED_GRIP_KRELLIN_HANDLE", "GRIP_KRELLIN_HANDLE", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 350, true, false, false, grip_shape::krellin_handle, grip_turn::quarter_90, "", styles::none, ""};
// This long handle is for doors only and turns by another quarter rule than the short one. Its
// edge distance and height above base are 370 and 390 in place of 1000 and 0.
const grip_model_data grip_krellin_handle_1040{qrv_grip_krellin_handle_1040, "ODN_GRIP_KRELLIN_HANDLE_LONG", {10400, 80, 330}, "ALLOWED_GRIP_KRELLIN_HANDLE", "GRIP_KRELLIN_HANDLE", true, true, true, orient::fixed_size, fix::whole_width, 0, 0, 370, 390, 350, true, false, false, grip_shape::krellin_handle, grip_turn::quarter_270, "", styles::none, ""};
const grip_model_data grip_munsel_handle_250{qrv_grip_munsel_handle_250, "ODN_GRIP_MUNSEL_HANDLE_SHORT", {2500, 80, 350}, "ALLOWED_GRIP_MUNSEL_HANDLE", "GRIP_MUNSEL_HANDLE", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 350, true, false, false, grip_shape::mesh_grey, grip_turn::centre_model, "MODEL_GRIP_MUNSEL_HANDLE_250", styles::styles_after, ""};
const grip_model_data grip_munsel_handle_500{qrv_grip_munsel_handle_500, "ODN_GRIP_MUNSEL_HANDLE_MEDIUM", {5000, 80, 350}, "ALLOWED_GRIP_MUNSEL_HANDLE", "GRIP_MUNSEL_HANDLE", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 350, true, false, false, grip_shape::mesh_grey, grip_turn::centre_model, "MODEL_GRIP_MUNSEL_HANDLE_500", styles::styles_after, ""};
const grip_model_data grip_munsel_handle_1150{qrv_grip_munsel_handle_1150, "ODN_GRIP_MUNSEL_HANDLE_LONG", {11500, 80, 350}, "ALLOWED_GRIP_MUNSEL_HANDLE", "GRIP_MUNSEL_HANDLE", true, true, true, orient::fixed_size, fix::whole_width, 0, 0, 570, 590, 350, true, false, false, grip_shape::mesh_grey, grip_turn::centre_model, "MODEL_GRIP_MUNSEL_HANDLE_1150", styles::styles_after, ""};
// The only row that colours the mesh styles before the parts, so the part colouring has the last
// word. The other rows with style colouring do it the other way round.
const grip_model_data grip_d_wood{qrv_grip_d_wood, "ODN_GRIP_D_WOOD", {2080, 160, 350}, "ALLOWED_GRIP_D_WOOD", "GRIP_D_WOOD", true, true, false, orient::fixed_size, fix::whole_width, 0, 0, 1000, 0, 350, true, false, false, grip_shape::mesh, grip_turn::centre_model, "MODEL_GRIP_D_WOOD", styles::styles_before, ""};
const grip_model_data grip_knob_wood{qrv_grip_knob_wood, "ODN_GRIP_KNOB_WOOD", {330, 330, 280}, "ALLOWED_GRIP_KNOB_WOOD", "GRIP_KNOB_WOOD", true, true, false, orient::store_only, fix::whole_width, 0, 0, 1000, 0, 350, true, false, false, grip_shape::knob_wood, grip_turn::none, "", styles::none, ""};
// clang-format on

const std::vector<const grip_model_data*>& all()
{
    // The list is kept by hand: a new row must be added here and its class in the map of
    // new_grip_model, as neither is derived from the other. The pointers stay valid because the
    // rows are constants at namespace scope.
    static const std::vector<const grip_model_data*> rows{
        &grip_internal,           &grip_knob,
        &grip_d_160,              &grip_d_320,
        &grip_d_1104,             &grip_zubor,
        &grip_none,               &grip_custom,             &grip_hollin_knob,
        &grip_hollin_dhandle,     &grip_hollin_tap,
        &grip_square_narrow,      &grip_square_wide,
        &grip_krellin,            &grip_leather,
        &grip_soft,               &grip_fendro,
        &grip_pull,               &grip_asmira,
        &grip_dumarel,            &grip_halvo_deluxe,
        &grip_3157,               &grip_3158,
        &grip_3159,               &grip_3160,
        &grip_3187_inlaying,      &grip_3188_arch,
        &grip_krellin_handle_240,
        &grip_krellin_handle_1040, &grip_munsel_handle_250,
        &grip_munsel_handle_500,  &grip_munsel_handle_1150,
        &grip_d_wood,             &grip_knob_wood};
    return rows;
}

} // namespace grip_rows

namespace {

// Designs of this version or older may hold grip colours that the groups no longer offer.
const version last_unchecked_grip_colors("1.25.3.0");

// Gives the stretches of the grip's width, as pairs of start and end, for the row's fixing rule.
// Only the constructor calls it, with the default width, so the pairs are measured along the
// unturned grip.
std::vector<std::pair<int, int>> grip_fixing_ranges_of(const grip_model_data& data, int width)
{
    switch (data.fixing) {
    case grip_fixing::whole_width:
        return {{0, width}};
    case grip_fixing::legs:
        return {{0, data.fixing_a}, {width - data.fixing_a, width}};
    case grip_fixing::stretch:
        // The width is not used here: a and b must already fit the row's default size.
        return {{data.fixing_a, data.fixing_b}};
    case grip_fixing::none:
        break;
    }
    // Reached for fixing none, and for a new enum value that has no case yet: both give an empty
    // list.
    return {};
}

// The size of the recessed grip: its mesh's bounding box, each side
// truncated (past rounding noise); the row's size while the mesh is not
// registered.
vector3<int> grip_mesh_size(const std::vector<grip_part>& parts, const vector3<int>& fallback)
{
    if (parts.empty()) {
        return fallback;
    }
    // Only the first part is measured, so for a recessed grip the mesh has to be the first one
    // built.
    const primitives::boundingbox box = parts.front().primitive->get_boundingbox();
    if (box.is_degenerate()) {
        return fallback;
    }
    // The cast cuts off decimals, so 1399.9995 would become 1399. With 0.001 added it becomes
    // 1400, while 1399.9 still gives 1399.
    const auto whole = [](double length) { return static_cast<int>(length + 1e-3); };
    return vector3<int>(whole(box.get_width()), whole(box.get_height()), whole(box.get_depth()));
}

} // namespace

// Keeps a pointer to the row, not a copy, so the row must outlive the grip. The parts are built
// before the body runs, because get_default_size may measure them.
grip_model::grip_model(translation_repository* repository, const grip_model_data& data)
    : interior_grip(repository), m_data(&data), m_parts(build_grip_parts(data, data.size))
{
    set_name_key(data.name_key);
    // Stores the orientation directly instead of calling set_handle_orientation, which would also
    // set the size or recalculate before the row's other values are in place.
    store_handle_orientation(0);
    const vector3<int> size = get_default_size();
    set_size(size);
    set_colored_manual(true);
    set_allowed_colors_key(data.allowed_colors_key);
    set_stays_on_parent(data.stays_on_parent);
    set_color_in_name(data.color_in_name);
    set_door_only(data.door_only);
    // Uses the width from get_default_size, not the row's, so that the ranges of a recessed grip
    // follow its measured mesh.
    set_fixing_ranges(grip_fixing_ranges_of(data, size.x));
    // The colour comes after the shape, so that a new grip shows it at once.
    if (*data.default_color_key) {
        set_default_color(data.default_color_key);
    } else if (*data.fixed_color_id) {
        // Reached only when the row has no default colour key. A row with neither, such as the
        // plain knob, gets no colour here.
        set_color(find_color(data.fixed_color_id));
    }
    // Turns the parts once more now that size, orientation and colour are all set.
    recalc_primitives();
}

// Copies share the constant row but own their parts: the vector holds unique pointers and cannot
// be copied, so each primitive is cloned. Turning or colouring one grip therefore leaves the
// other's parts alone.
grip_model::grip_model(const grip_model& other) : interior_grip(other), m_data(other.m_data)
{
    m_parts.reserve(other.m_parts.size());
    for (const grip_part& part : other.m_parts) {
        m_parts.push_back(grip_part{std::unique_ptr<primitives::basic_object>(part.primitive->clone()),
                                    part.category, part.recoloured});
    }
}

grip_model::~grip_model() = default;

// Gives the size for orientation 0, whatever the present orientation is. For a recessed grip it
// reads m_parts, so it must not be called before the parts are built.
vector3<int> grip_model::get_default_size() const
{
    return m_data->shape == grip_shape::recessed ? grip_mesh_size(m_parts, m_data->size) : m_data->size;
}

const primitives::basic_object& grip_model::get_body() const
{
    // One shared empty object stands in when there are no parts, so the returned reference is
    // always valid. Otherwise it refers to the first part and lasts only as long as the grip keeps
    // that part.
    static const primitives::basic_object nothing;
    return m_parts.empty() ? nothing : *m_parts.front().primitive;
}

// The rows use the same id constants as the keys of the map in new_grip_model, so the id given
// here can be used to make a new grip.
std::string grip_model::class_id() const
{
    return m_data->type_id;
}

void grip_model::do_publish(unsigned flags)
{
    interior_grip::do_publish(flags);
    for (grip_part& part : m_parts) {
        // A part of category 0 is not published, but it is still turned, cloned and, if marked for
        // it, recoloured.
        if (part.category != 0) {
            // Passes a plain pointer; m_parts keeps the ownership.
            add_primitive(part.primitive.get(), part.category, flags);
        }
    }
}

// Turns the parts to the grip's present state first, so that the base class recalculates with
// parts that already lie right. Whatever changes size, orientation or parent must end up here, or
// the drawn shape lags behind.
void grip_model::recalc_primitives()
{
    turn_grip_parts(m_parts, *m_data, *this);
    interior_grip::recalc_primitives();
}

// set_handle_orientation relies on this: when it changes the size, the parts are turned from here
// and it does not recalculate again.
void grip_model::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_grip::on_set_size(old_size, new_size);
    recalc_primitives();
}

void grip_model::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    interior_grip::on_set_position(old_position, new_position);
    recalc_primitives();
}

// The turning receives the whole grip, so it is repeated when the grip moves to another parent,
// after the base class has dealt with the change.
void grip_model::on_set_parent(object* old_parent, object* new_parent)
{
    interior_grip::on_set_parent(old_parent, new_parent);
    recalc_primitives();
}

void grip_model::on_set_flag(const std::string& name, bool removed)
{
    interior_grip::on_set_flag(name, removed);
    // Setting and removing either flag both count, since each can change how the grip has to lie.
    // Other flags need no new turning.
    if (name == flag_grip_internal_force_upright || name == flag_grip_internal_force_downward) {
        recalc_primitives();
    }
}

// Parts not marked as recoloured keep the colour they were built with, whatever colour the grip
// gets.
void grip_model::colour_parts(const refcount_ptr<object_color>& color)
{
    for (grip_part& part : m_parts) {
        if (part.recoloured) {
            apply_color_to_primitive(part.primitive.get(), color, true);
        }
    }
}

void grip_model::on_set_color(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color)
{
    interior_grip::on_set_color(old_color, new_color);
    // Without a group of allowed colours the grip still holds the new colour, but its shape is not
    // repainted.
    if (!*m_data->allowed_colors_key) {
        return;
    }
    // Null when there are no parts or the first one is not a custom mesh; the style colouring is
    // then skipped and only the marked parts are coloured.
    auto* mesh = m_parts.empty() ? nullptr : dynamic_cast<primitives::custom*>(m_parts.front().primitive.get());
    const auto colour_styles = [&] {
        if (!mesh) {
            return;
        }
        // The names are copied out first, so that the loop does not walk the style list of the
        // mesh while the colouring calls work on that same mesh.
        std::vector<std::string> names;
        for (const graphics::style& style : mesh->get_styles()) {
            names.push_back(style.name);
        }
        for (const std::string& name : names) {
            apply_color_and_pen_to_primitive(mesh, new_color, name);
        }
    };
    // Where both steps touch the same surface the later one wins, so the row picks the order:
    // before for grip_d_wood, after for grip_fendro. With none, only colour_parts runs.
    if (m_data->style_colouring == grip_style_colouring::styles_before) {
        colour_styles();
    }
    colour_parts(new_color);
    if (m_data->style_colouring == grip_style_colouring::styles_after) {
        colour_styles();
    }
}

void grip_model::on_xml_read(const version& application, const version& collection)
{
    interior_grip::on_xml_read(application, collection);
    if (!m_data->color_upgrade || collection > last_unchecked_grip_colors) {
        return;
    }
    const refcount_ptr<color_group> group = find_color_group(m_data->allowed_colors_key);
    // If the group is not found, the colour stays as read. The replacement is the default colour
    // of all three rows that can get here.
    if (group && !group->contains_color(get_color())) {
        set_default_color("DEFAULT_PROFILE_COLOR");
    }
}

// Follows the row's rule: exchange leaves it all to the base class, store only keeps the size, and
// fixed size works the size out anew from the default.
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
        // Stored before the size is set, because a size change recalculates the parts, and they
        // have to be turned for the new orientation.
        store_handle_orientation(orientation);
        vector3<int> size = get_default_size();
        if (orientation == 1) {
            // Starts from the default size, not the present one, so asking for 1 twice does not
            // swap back. grip_d_160 goes from 1720 x 120 x 380 to 120 x 1720 x 380; any other
            // value gives the default again.
            std::swap(size.x, size.y);
        }
        if (size != get_size()) {
            set_size(size);
        } else {
            // An equal size brings no size change to trigger the turning, yet the orientation may
            // be new, as with the 520 x 520 square profile.
            recalc_primitives();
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
    // Rows such as the internal grip and push to open skip the base check altogether, so this call
    // leaves their blocked state as it was.
    if (!m_data->never_blocked) {
        interior_grip::check_blocked();
    }
}

bool grip_model::model_flag() const
{
    return m_data->model_flag;
}

namespace {

// A constructor has no address, so this gives the map one plain function for each class. The grip
// comes from new and belongs to the caller.
template <class T> grip_model* new_grip_of(translation_repository* repository)
{
    return new T(repository);
}

} // namespace

// Answers null for an unknown type id, so the caller must test the result; otherwise the caller
// owns the new grip.
grip_model* new_grip_model(const std::string& type_id, translation_repository* repository)
{
    using maker = grip_model* (*)(translation_repository*);
    // The template arguments are the grip classes; the constants of the same names in grip_rows
    // are the data rows. A repeated key would be dropped silently, with the first entry kept.
    static const std::map<std::string, maker> makers{
        {qrv_grip_internal, new_grip_of<grip_internal>},
        {qrv_grip_knob, new_grip_of<grip_knob>},
        {qrv_grip_d_160, new_grip_of<grip_d_160>},
        {qrv_grip_d_320, new_grip_of<grip_d_320>},
        {qrv_grip_d_1104, new_grip_of<grip_d_1104>},
        {qrv_grip_zubor, new_grip_of<grip_zubor>},
        {qrv_grip_none, new_grip_of<grip_none>},
        {qrv_grip_custom, new_grip_of<grip_custom>},
        {qrv_grip_hollin_knob, new_grip_of<grip_hollin_knob>},
        {qrv_grip_hollin_dhandle, new_grip_of<grip_hollin_dhandle>},
        {qrv_grip_hollin_tap, new_grip_of<grip_hollin_tap>},
        {qrv_grip_square_narrow, new_grip_of<grip_square_narrow>},
        {qrv_grip_square_wide, new_grip_of<grip_square_wide>},
        {qrv_grip_krellin, new_grip_of<grip_krellin>},
        {qrv_grip_leather, new_grip_of<grip_leather>},
        {qrv_grip_soft, new_grip_of<grip_soft>},
        {qrv_grip_fendro, new_grip_of<grip_fendro>},
        {qrv_grip_pull, new_grip_of<grip_pull>},
        {qrv_grip_asmira, new_grip_of<grip_asmira>},
        {qrv_grip_dumarel, new_grip_of<grip_dumarel>},
        {qrv_grip_halvo_deluxe, new_grip_of<grip_halvo_deluxe>},
        {qrv_grip_3157, new_grip_of<grip_3157>},
        {qrv_grip_3158, new_grip_of<grip_3158>},
        {qrv_grip_3159, new_grip_of<grip_3159>},
        {qrv_grip_3160, new_grip_of<grip_3160>},
        {qrv_grip_3187_inlaying, new_grip_of<grip_3187_inlaying>},
        {qrv_grip_3188_arch, new_grip_of<grip_3188_arch>},
        {qrv_grip_krellin_handle_240, new_grip_of<grip_krellin_handle_240>},
        {qrv_grip_krellin_handle_1040, new_grip_of<grip_krellin_handle_1040>},
        {qrv_grip_munsel_handle_250, new_grip_of<grip_munsel_handle_250>},
        {qrv_grip_munsel_handle_500, new_grip_of<grip_munsel_handle_500>},
        {qrv_grip_munsel_handle_1150, new_grip_of<grip_munsel_handle_1150>},
        {qrv_grip_d_wood, new_grip_of<grip_d_wood>},
        {qrv_grip_knob_wood, new_grip_of<grip_knob_wood>},
    };
    const auto found = makers.find(type_id);
    return found == makers.end() ? nullptr : found->second(repository);
}

// Makes the internal grip for a recessed front and the plain knob otherwise. The returned pointer
// is for use only, as the grip is by then a child of the owner.
interior_grip* add_default_grip(object& owner, translation_repository* repository, bool recessed)
{
    std::unique_ptr<interior_grip> made;
    if (recessed) {
        made = std::make_unique<grip_internal>(repository);
    } else {
        made = std::make_unique<grip_knob>(repository);
    }
    interior_grip* grip = made.release();
    owner.add_child_object(grip);
    // Comes after the adding, so that any turning this causes already sees the grip on its parent.
    grip->set_handle_orientation(0);
    return grip;
}

// Puts one grip like the dropped one at the place of each present grip: with three present, the
// dropped grip itself takes the first place and two clones the others. The dropped grip must not
// be null or among the present ones, since those are marked for deletion.
void replace_present_grips(object& owner, interior_grip* dropped, const std::vector<interior_grip*>& present)
{
    if (present.empty()) {
        // With nothing to replace, the dropped grip keeps the position it came with.
        owner.add_child_object(dropped);
        dropped->set_flag(FLAG_NO_DRAG);
        return;
    }
    for (std::size_t i = 0; i < present.size(); ++i) {
        // The clones are made after the dropped grip has been added, placed and flagged, so each
        // still needs its own position below.
        interior_grip* g = i == 0 ? dropped : dynamic_cast<interior_grip*>(dropped->clone());
        if (!g) {
            // The present grip at this place is then neither replaced nor marked, so the front
            // does not lose it.
            continue;
        }
        owner.add_child_object(g);
        g->set_position(present[i]->get_position());
        g->set_flag(FLAG_NO_DRAG);
        // Marked only after its position has been read and its successor is in place. The object
        // is not deleted here, so the caller's list can be walked to its end.
        present[i]->mark_for_delete(true);
    }
}

} // namespace zel
