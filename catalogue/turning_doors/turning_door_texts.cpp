// The turning door's texts (display name, order text, overlaps, slopes,
// material orientation) and its children: which it takes, what happens when
// a grip or a back mirror is added, and the mirror's removal.
#include "catalogue/turning_doors/turning_door.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/object_text.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/turning_door_info.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/translation_repository.h"
#include "util/decimal.h"
#include "util/number_format.h"
#include "util/words.h"

#include <cmath>

namespace zel {

namespace {

// A number in millimetres by one of the door's number pictures.
std::string turning_door_number(double value, const char* picture)
{
    // A value that decimal::read gives no result for falls back to a default-constructed decimal,
    // so the caller still gets a text.
    return util::format_picture(util::decimal::read(value).value_or(util::decimal()), picture);
}

// The repository's index text of a key (the key itself without a repository).
std::string turning_door_index_text(const object& o, const std::string& key)
{
    const translation_repository* repository = o.get_repository();
    return repository ? (*repository)[key] : key;
}

// A fold over ||: true as soon as one cast succeeds, so classes derived from a listed kind match
// too. A null pointer fails every cast and gives false.
template <class... Kinds> bool is_one_of(const object* o)
{
    return ((dynamic_cast<const Kinds*>(o) != nullptr) || ...);
}

} // namespace

// ---- Texts ----

std::string turning_door::get_display_name() const
{
    return display_name_with_side(hinge_side_word(m_hinge_side));
}

// A negative side gives an empty word, 0 gives left and any other value gives right.
std::string turning_door::hinge_side_word(int side) const
{
    if (side < 0) {
        return {};
    }
    return object_text(*this, side == 0 ? "UIGEN_LEFT" : "UIGEN_RIGHT");
}

// Builds the display name for a side chosen by the caller, leaving m_hinge_side untouched.
std::string turning_door::placing_name(int side) const
{
    return display_name_with_side(hinge_side_word(side));
}

// The name is put together as line, side and overlaps, then " - " and the frame, then the hinges,
// then ", " and the orientation when there is one. The side comes in as a ready word, so
// get_display_name and placing_name share this one layout.
std::string turning_door::display_name_with_side(const std::string& side) const
{
    std::string line = object_text(*this, "ODN_TURNING_DOOR_HALVO");
    if (const turning_door_info* policy = get_turning_door_info()) {
        line = policy->get_door_name();
    }
    std::string frame = object_text(*this, m_has_alu_frame ? "ODN_TURNING_DOOR_ALU_FRAME" : "ODN_TURNING_DOOR_PVC");
    // Variant 1 replaces the frame text chosen above, also when the door has an aluminium frame.
    if (m_door_variant == 1) {
        frame = object_text(*this, "ODN_TURNING_DOOR_TYPE_FOIL");
    }
    const interior_grip* grip = get_grip();
    const bool push_to_open = dynamic_cast<const grip_zubor*>(grip) != nullptr;
    std::string hinges;
    // The 155 degree hinges are always named, with or without a spring. Other hinges are named
    // only for a grip_zubor (no spring) or a grip_none (spring). With another grip, or with no
    // grip at all, both casts fail and the hinge part stays empty.
    if (uses_155_degree_hinges()) {
        hinges = " - " + object_text(*this, push_to_open ? "ODN_155DEGREE_HINGE_WITHOUT_SPRING"
                                                         : "ODN_155DEGREE_HINGE_WITH_SPRING");
    } else if (push_to_open) {
        hinges = " - " + object_text(*this, "ODN_HINGES_WITHOUT_SPRING");
    } else if (dynamic_cast<const grip_none*>(grip)) {
        hinges = " - " + object_text(*this, "ODN_HINGES_WITH_SPRING");
    }
    std::string name = util::words_joined({line, side, get_overlap_text()}) + " - " + frame + hinges;
    const std::string orientation = get_material_orientation_text();
    if (!orientation.empty()) {
        name += ", " + orientation;
    }
    return name;
}

int turning_door::get_left_overlap() const
{
    const interior_info* line = get_interior_info();
    if (!line) {
        return 0;
    }
    // Distance from the door's left edge to the reference's left edge plus half a side panel. With
    // the door at x 80, the reference at 100 and a thickness of 18 this is 100 - 80 + 9 = 29.
    // Without interior info the method gives 0.
    return m_reference_pos.x - get_position().x + line->get_side_thickness() / 2;
}

int turning_door::get_right_overlap() const
{
    const interior_info* line = get_interior_info();
    if (!line) {
        return 0;
    }
    // The same measure at the right edges. A door at x 80 with width 640 ends at 720; a reference
    // from 100 with width 600 ends at 700, so a thickness of 18 gives 720 - 700 + 9 = 29.
    return get_position().x + get_width() - (m_reference_pos.x + m_reference_size.x) + line->get_side_thickness() / 2;
}

// Gives "(left right - bottom top)", each number a tenth of the measured value. It is empty
// without interior info, because the side thickness is then unknown.
std::string turning_door::get_overlap_text() const
{
    const interior_info* line = get_interior_info();
    if (!line) {
        return {};
    }
    const turning_door_info* policy = get_turning_door_info();
    const int t = line->get_side_thickness();
    const int g = policy ? policy->get_grip_distance() : 220;
    const vector3<int> P = get_position();
    const vector3<int> S = get_size();
    const vector3<int> R = m_reference_pos;
    const vector3<int> Q = m_reference_size;
    int L = R.x - P.x + t / 2;
    int Rt = P.x + S.x - (R.x + Q.x) + t / 2;
    // At 90 degrees the door's width runs along z towards smaller values, so the left edge is P.z
    // and the right edge is P.z - S.x. With P.z 1020, S.x 640, R.z 1000 and Q.x 600 both sides
    // come to 20 plus t / 2. Rounding lets an angle such as 89.9999 count as 90.
    if (std::lround(get_rotation()) == 90) {
        L = P.z - R.z + t / 2;
        Rt = R.z - Q.x - P.z + S.x + t / 2;
    }
    int B = R.y - P.y + g / 2;
    int T = P.y + S.y - (R.y + Q.y) + g / 2;
    // A slope as deep as the door is wide leaves no flat top edge to measure from, so the top
    // overlap is taken from the policy. With S.x 600 and a depth of 600, 600 - 600 = 0 is below 1
    // and the case applies; with a depth of 500 the measured value stays.
    for (int side : {0, 1}) {
        const slope_record& r = m_slope_fit.get_record(side);
        if (policy && slope_record_has_slope(r) && S.x - r.depth < 1) {
            T = policy->get_vertical_overlap() + g / 2;
        }
    }
    // When the base is higher than the start of the reference, the line's own door offset replaces
    // the measured bottom overlap.
    if (line->get_base_height() > R.y) {
        B = line->get_turning_door_offset();
    }
    // Plain integers are used only if all four values divide by ten: 30, 30, 120 and 150 give "(3
    // 3 - 12 15)". One value such as 35 sends all four through the decimal picture.
    if (L % 10 == 0 && Rt % 10 == 0 && B % 10 == 0 && T % 10 == 0) {
        return "(" + std::to_string(L / 10) + " " + std::to_string(Rt / 10) + " - " + std::to_string(B / 10) + " " +
               std::to_string(T / 10) + ")";
    }
    return "(" + turning_door_number(L * 0.1, "##.#") + " " + turning_door_number(Rt * 0.1, "##.#") + " - " +
           turning_door_number(B * 0.1, "##.#") + " " + turning_door_number(T * 0.1, "##.#") + ")";
}

std::string turning_door::get_material_orientation_text() const
{
    const refcount_ptr<object_color> color = get_color();
    if (!color) {
        return {};
    }
    const object_color::texture_params& t = color->get_texture_params();
    // A colour with neither a texture nor a normal map has no grain whose direction could be
    // named.
    if (t.texture_id == 0 && t.normal_map_id == 0) {
        return {};
    }
    // Colours of the glass group get no orientation text. If the group is not found, the check is
    // passed over.
    const refcount_ptr<color_group> glass = cached_color_group("GLASS_ALL");
    if (glass && glass->contains_color(color)) {
        return {};
    }
    // The board's turn and the colour's own turn cancel each other: horizontal results when
    // exactly one of them is set, vertical when both or neither are.
    const bool horizontal = m_front_board.texture_rotated() != color->structure_rotated();
    return object_text(*this, "PRN_MATERIAL_ORIENTATION") + ": " +
           object_text(*this, horizontal ? "GT_HORIZONTAL" : "GT_VERTICAL");
}

std::string turning_door::get_slope_text() const
{
    // The arc cosine of -1 is pi.
    const double pi = std::acos(-1.0);
    std::string text;
    for (int side : {0, 1}) {
        const slope_record& r = m_slope_fit.get_record(side);
        if (!slope_record_has_slope(r)) {
            continue;
        }
        // The angle is counted from 90 degrees upwards: a ratio of 0 gives 90, a ratio of 1 gives
        // 45 + 90 = 135.
        const double angle = std::atan(r.ratio) * 180.0 / pi + 90.0;
        std::string part = object_text(*this, side == 0 ? "GT_LEFTSLOPE" : "GT_RIGHTSLOPE") + ": " +
                           turning_door_number(angle, "###.#") + " " + object_text(*this, "GT_DEGREES");
        part += "(" + turning_door_index_text(*this, "GT_HEIGHT_ABBR") + ": " +
                turning_door_number(r.height * 0.1, "####") + ", " + turning_door_index_text(*this, "GT_WIDTH_ABBR") +
                ": " + turning_door_number(r.depth * 0.1, "####") + ")";
        // The small height is what is left of the door under the slope: 2000 high with a slope
        // height of 500 leaves 1500, written as 150.
        part += ", " + turning_door_index_text(*this, "ODN_SMALL_HEIGHT") + ": " +
                turning_door_number((get_height() - r.height) * 0.1, "####");
        // The conditional is worked out before the append, so the separator stands only between
        // two slopes and not before the first.
        text += text.empty() ? part : " / " + part;
    }
    return text;
}

std::string turning_door::get_extra_text() const
{
    std::string text = object_text(*this, "ODN_GRIP") + ": ";
    if (const interior_grip* grip = get_grip()) {
        text += grip->get_display_name();
        if (grip->get_flag(flag_place_horizontal)) {
            text += " (" + object_text(*this, "GT_HORIZONTAL") + ")";
        }
        // These two kinds get no position text. For the others, orientation 1 or a grip that is
        // not internal is described by the height of its centre; an internal grip in another
        // orientation is described by its named place.
        if (!dynamic_cast<const grip_zubor*>(grip) && !dynamic_cast<const grip_d_1104*>(grip)) {
            if (grip->get_handle_orientation() == 1 || !dynamic_cast<const grip_internal*>(grip)) {
                // The height of the grip's centre in the door, in whole centimetres.
                const int centre = grip->get_position().y + grip->get_height() / 2;
                text += " " + object_text(*this, "GT_HEIGHT_ABBR") + ":" + std::to_string(to_mm(centre) / 100);
            } else {
                const std::string side_word = object_text(*this, m_hinge_side == 0 ? "UIGEN_LEFT" : "UIGEN_RIGHT");
                switch (find_internal_grip_position(grip).first) {
                case grip_top_centre:
                    text += " " + object_text(*this, "UIGEN_TOP") + " - " + object_text(*this, "GT_CENTER");
                    break;
                case grip_top_at_opening:
                    text += " " + object_text(*this, "UIGEN_TOP") + " - " + side_word;
                    break;
                case grip_bottom_centre:
                    text += " " + object_text(*this, "UIGEN_BOTTOM") + " - " + object_text(*this, "GT_CENTER");
                    break;
                case grip_bottom_at_opening:
                    text += " " + object_text(*this, "UIGEN_BOTTOM") + " - " + side_word;
                    break;
                default:
                    text += " ";
                    break;
                }
            }
        }
        if (grip->get_error_state() != 0) {
            text += " * " + object_text(*this, grip->get_error_msg_id()) + " *";
        }
    } else {
        // Without a grip object the text comes from the door's own flags. They are tested
        // independently, so several set flags add several names, and the knob is named only when
        // none is set.
        const bool old_flag = m_bugle_grip || m_d_grip_160 || m_d_grip_320 || m_internal_grip;
        if (m_bugle_grip) {
            text += object_text(*this, "UICM_BUGLE_GRIP");
        }
        if (m_d_grip_160) {
            text += object_text(*this, "ODN_D_GRIP_LOW");
        }
        if (m_d_grip_320) {
            text += object_text(*this, "ODN_D_GRIP_HIGH");
        }
        if (m_internal_grip) {
            text += object_text(*this, "ODN_INTERNAL_GRIP");
        }
        if (!old_flag) {
            text += object_text(*this, "ODN_KNOB_GRIP");
        }
    }
    // Only the first holder is counted. Grooves divide the front, so the strips are one more than
    // the grooves: 3 grooves make 4 strips.
    const std::vector<grooves_holder*> holders = find_grooves_holders(this);
    if (!holders.empty()) {
        text += " / " + object_text(*this, "PRN_NUMBER_OF_STRIPS") + ": " +
                std::to_string(holders.front()->count_grooves() + 1);
    }
    if (has_front_stripes()) {
        text += " / " + object_text(*this, "UICM_SANDED_STRIPED");
    }
    if (m_door_style != 0) {
        text += " / " + object_text(*this, "PRN_WITH") + " " + std::to_string(style_section_count(m_door_style)) +
                " " + object_text(*this, "PRN_SECTIONS");
    }
    return text;
}

// ---- Children ----

bool turning_door::accept_object(object* o)
{
    // The tests run from top to bottom and the first matching kind decides, so a grip class that
    // also matches a later test never reaches it. An internal grip needs a door without aluminium
    // frame and of a variant other than 1.
    if (dynamic_cast<const grip_internal*>(o)) {
        return !m_has_alu_frame && m_door_variant != 1;
    }
    if (is_one_of<grip_knob, grip_d_160, grip_d_320>(o)) {
        return true;
    }
    if (dynamic_cast<const grip_d_1104*>(o)) {
        return !m_has_alu_frame;
    }
    if (is_one_of<grip_zubor, grip_none, grip_custom, grip_hollin_knob, grip_hollin_dhandle, grip_hollin_tap,
                  grip_leather, grip_soft, grip_fendro, grip_pull, grip_asmira, grip_dumarel, grip_munsel_handle_250,
                  grip_munsel_handle_500, grip_munsel_handle_1150, grip_krellin_handle_240,
                  grip_krellin_handle_1040, grip_d_wood, grip_knob_wood>(o)) {
        return true;
    }
    if (is_one_of<grip_square_narrow, grip_square_wide, grip_krellin>(o)) {
        return !m_has_alu_frame;
    }
    // Grooves go only on a variant 1 door with style 0, so they never join a front divided into
    // sections.
    if (dynamic_cast<const grooves_holder*>(o)) {
        return m_door_variant == 1 && m_door_style == 0;
    }
    // Besides the kinds above only a back mirror is taken; any other object is refused, and so is
    // a null pointer.
    return dynamic_cast<const turning_door_back_mirror*>(o) != nullptr;
}

std::string turning_door::refusal_reason(const object& product) const
{
    // The door's own answer (a Halvo Deluxe or a Dalent door answers for
    // itself); the reasons are the frame's and the front's of a door that
    // takes what the base door takes.
    if (const_cast<turning_door*>(this)->accept_object(const_cast<object*>(&product))) {
        return {};
    }
    // The frame is tested before the variant, so a door with both gives the frame as the reason.
    // An empty text can also stand for a refusal without a known reason, so it must not be read as
    // acceptance.
    if (dynamic_cast<const interior_grip*>(&product)) {
        if (m_has_alu_frame) {
            return object_text(*this, "ERR_GRIP_NOT_ON_ALU_FRAME");
        }
        if (m_door_variant == 1) {
            return object_text(*this, "ERR_GRIP_NOT_ON_HIGH_GLOSS");
        }
        return {};
    }
    if (dynamic_cast<const grooves_holder*>(&product)) {
        return object_text(*this, "ERR_GROOVES_ONLY_HIGH_GLOSS");
    }
    return {};
}

// Gives the new grip to one side of a door pair and a grip_none to the other. The caller must pass
// at least one partner: with hinge side 0 the grip is attached only to partners and would
// otherwise end up on no door.
void turning_door::apply_push_to_open_grip(interior_grip* grip, const std::vector<turning_door*>& partners)
{
    std::vector<turning_door*> pair = {this};
    pair.insert(pair.end(), partners.begin(), partners.end());
    for (turning_door* door : pair) {
        std::vector<interior_grip*> others;
        // The old grips are collected first and deleted together afterwards. The new grip is left
        // out in case it is already below the door.
        for (interior_grip* other : find_descendants<interior_grip>(door)) {
            if (other != grip) {
                others.push_back(other);
            }
        }
        delete_collected(*door, others);
    }
    auto attach = [](turning_door* door, interior_grip* g) {
        door->add_child_object(g);
        door->place_new_grip(g, true);
    };
    auto none_for = [](turning_door* door) {
        interior_grip* none = new_grip_model(qrv_grip_none, door->get_repository());
        none->set_handle_orientation(1);
        return none;
    };
    // With hinge side 0 this door gets the grip_none and the partners get the grip. The first
    // partner takes the original and each further one a clone, as one object cannot hang in two
    // doors: two partners mean one original and one clone. With the other hinge side this door
    // keeps the original and no clone is needed.
    if (m_hinge_side == 0) {
        attach(this, none_for(this));
        bool first = true;
        for (turning_door* partner : partners) {
            attach(partner, first ? grip : static_cast<interior_grip*>(grip->clone()));
            first = false;
        }
    } else {
        attach(this, grip);
        for (turning_door* partner : partners) {
            attach(partner, none_for(partner));
        }
    }
}

void turning_door::place_new_grip(interior_grip* grip, bool at_edge_middle)
{
    // A push-to-open pair asks for the middle of the edge; otherwise the door's default grip
    // position is used.
    vector3<int> position = at_edge_middle ? get_grip_position(grip_edge_middle, grip).position
                                           : get_default_grip_position();
    vector3<int> size = grip->get_size();
    place_grip(grip, position, size);
    grip->place(position, size);
}

// The result tells whether the child may be added or was added; handled tells whether this method
// has done the adding itself. True with handled false leaves the child to the caller.
bool turning_door::do_add_object(object* child, bool& handled)
{
    handled = false;
    const turning_door_info* policy = get_turning_door_info();
    if (auto* grip = dynamic_cast<interior_grip*>(child)) {
        // The policy is asked before any grip is deleted, so a refusal leaves the door as it was.
        if (policy && !policy->confirm_grip(this, grip)) {
            return false;
        }
        // A passive add works without partners, so the grip stays on this door and is not spread
        // to the others.
        const std::vector<turning_door*> partners =
            get_flag(FLAG_PASSIVE_ADD) ? std::vector<turning_door*>() : get_partner_doors();
        if (!partners.empty() && dynamic_cast<grip_zubor*>(grip)) {
            apply_push_to_open_grip(grip, partners);
            std::vector<turning_door*> pair = {this};
            pair.insert(pair.end(), partners.begin(), partners.end());
            // Both this door and its partners lose their lock once the push-to-open grip is in
            // place.
            for (turning_door* door : pair) {
                if (door->has_lock()) {
                    door->set_lock(false);
                }
            }
            handled = true;
            return true;
        }
        // The current grip must be looked at before the deletion below takes it away. If it was
        // half of a push-to-open pair, the flag asks for the new grip to be cloned to the matching
        // doors.
        if (!partners.empty()) {
            const interior_grip* current = get_grip();
            if (dynamic_cast<const grip_zubor*>(current) || dynamic_cast<const grip_none*>(current)) {
                set_flag(FLAG_CLONE_GRIP_TO_MATCHING_DOORS);
            }
        }
        std::vector<interior_grip*> others;
        for (interior_grip* other : find_descendants<interior_grip>(this)) {
            if (other != grip) {
                others.push_back(other);
            }
        }
        delete_collected(*this, others);
        handled = true;
        return add_child_object(grip);
    }
    if (auto* mirror = dynamic_cast<turning_door_back_mirror*>(child)) {
        if (policy && !policy->confirm_back_mirror(this, mirror)) {
            return false;
        }
        const bool added = add_child_object(mirror);
        // Listeners are told only after a successful add, and only when the door stands in an
        // object space.
        if (added && get_object_space()) {
            get_messenger()->send_message(refcount_ptr<object_message>(new child_object_message(
                                              this, MSG_ID_OBJECT_ADD, mirror)),
                                          MSG_CHANNEL_ADD_REMOVE_OBJECT);
        }
        handled = true;
        return added;
    }
    return true;
}

bool turning_door::delete_child(object* child)
{
    // The removal message goes out before the base class deletes the child, while the pointer in
    // the message still refers to a living mirror.
    if (dynamic_cast<turning_door_back_mirror*>(child) && get_object_space()) {
        get_messenger()->send_message(
            refcount_ptr<object_message>(new child_object_message(this, MSG_ID_OBJECT_REMOVE, child)),
            MSG_CHANNEL_ADD_REMOVE_OBJECT);
    }
    return interior_object::delete_child(child);
}

} // namespace zel
