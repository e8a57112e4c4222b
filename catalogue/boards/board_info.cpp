// The board materials: the base rules, the ten boards and their lookup.
#include "catalogue/boards/board_info.h"

#include "catalogue/boards/board_panels.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_constants.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/extras/eo_quorvane_object.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/translation_repository.h"

#include <algorithm>

namespace {

// The id words of the product lines the boards belong to (the keys under
// which parts save their line).
constexpr const char* rundvik_line = "rundvik";
constexpr const char* rundvik38_line = "rundvik38";
constexpr const char* vardun19_line = "qrvvardun19";
constexpr const char* pravik19_line = "qrvpravik19";
constexpr const char* ostrel_line = "ostrel";
constexpr const char* quellin_line = "quellin";
// Both dalent boards answer this word, and three boards answer rundvik_line, so a line id does not
// identify a board; get_name does.
constexpr const char* dalent18_line = "dalent18";

// Whether the colour group of the key exists and holds the colour.
bool board_group_holds(const std::string& group_key, const refcount_ptr<zel::object_color>& color)
{
    // The group is looked up afresh on each call. A key without a group counts as not holding the
    // colour, so is_color_allowed then refuses it.
    refcount_ptr<zel::color_group> group = zel::find_color_group(group_key);
    return group && group->contains_color(color);
}

bool holder_is_end_side(const has_board_info* holder)
{
    // dynamic_cast of a null pointer gives null, so the holder tests take a null holder and answer
    // false; allows_edge_band_on_face and get_holder_article_code rely on that.
    return dynamic_cast<const zel::end_side*>(holder) != nullptr;
}

bool holder_is_roof(const has_board_info* holder)
{
    return dynamic_cast<const zel::roof*>(holder) != nullptr;
}

bool holder_is_fitting_panel(const has_board_info* holder)
{
    return dynamic_cast<const zel::fitting_panel*>(holder) != nullptr;
}

// Extended roofs and floor panels carry bands on every face but the back.
bool holder_bands_like_a_floor_panel(const has_board_info* holder)
{
    return dynamic_cast<const zel::extended_roof*>(holder) != nullptr ||
           dynamic_cast<const zel::floor_panel*>(holder) != nullptr;
}

} // namespace

board_info::board_info(std::string name) : m_name(std::move(name)) {}

board_info::~board_info() = default;

std::string board_info::get_line_id() const
{
    return {};
}

std::string board_info::get_thickness_text() const
{
    return {};
}

std::string board_info::get_display_name() const
{
    // Goes through the virtual call, so a board that overrides get_thickness_text alone gets its
    // display name from it as well.
    return get_thickness_text();
}

int board_info::get_max_depth(refcount_ptr<zel::object_color>) const
{
    // The base has one limit for all colours. None of the ten boards sets m_allowance, so it stays
    // 0 and the limits equal the raw sizes given in the constructors.
    return less_allowance(m_max_depth);
}

int board_info::get_min_size(refcount_ptr<zel::object_color>) const
{
    return less_allowance(m_min_size);
}

int board_info::get_max_length(refcount_ptr<zel::object_color>) const
{
    return less_allowance(m_max_length);
}

int board_info::get_allowance(refcount_ptr<zel::object_color>) const
{
    return m_allowance;
}

int board_info::get_default_depth() const
{
    return m_default_depth;
}

refcount_ptr<zel::object_color> board_info::get_default_color() const
{
    return zel::find_color(m_default_color);
}

bool board_info::is_color_allowed(refcount_ptr<zel::object_color> color) const
{
    return board_group_holds(m_allowed_colors, color);
}

bool board_info::is_standard_length(int value, refcount_ptr<zel::object_color>) const
{
    // Exact comparison in tenths of a millimetre: 27900 is standard, 27890 is not.
    // fitting_panel::get_pieces therefore rounds with to_mm before it asks.
    return std::find(m_standard_lengths.begin(), m_standard_lengths.end(), value) != m_standard_lengths.end();
}

bool board_info::is_standard_depth(int value, refcount_ptr<zel::object_color>) const
{
    return std::find(m_standard_depths.begin(), m_standard_depths.end(), value) != m_standard_depths.end();
}

bool board_info::allows_alu_and_profile() const
{
    return m_allows_alu_and_profile;
}

bool board_info::allows_pvc_on_long_edge(const has_board_info* holder) const
{
    return holder && holder->get_piece_length() >= 3000;
}

bool board_info::allows_pvc_on_short_edge(const has_board_info* holder) const
{
    if (!holder) {
        return false;
    }
    // Both measures belong to the holder's current piece, not to the whole panel.
    const int length = holder->get_piece_length();
    const int width = holder->get_piece_width();
    if (length < 3000) {
        return false;
    }
    // The upper limits are inclusive: a piece 12000 long passes with a width of 1200, while one of
    // 12001 already needs 2000.
    if (length <= 12000) {
        return width >= 1200;
    }
    if (length <= 20000) {
        return width >= 2000;
    }
    return width >= 2500;
}

bool board_info::bands_three_edges() const
{
    // Read by is_default_edge_band and by floor_panel when its board changes; true adds the left
    // and right edges to the front.
    return false;
}

bool board_info::has_panel_edge_banding() const
{
    return false;
}

bool board_info::allows_edge_band_on_face(int face, const has_board_info* holder) const
{
    // For a board without panel banding the answer is no, whatever the face and holder. Of the ten
    // boards, the two dalent ones get past this test.
    if (!has_panel_edge_banding()) {
        return false;
    }
    if (holder_is_end_side(holder)) {
        return face == zel::edge_band::side_front;
    }
    if (holder_bands_like_a_floor_panel(holder)) {
        return face != zel::edge_band::side_back;
    }
    return false;
}

bool board_info::is_default_edge_band(int face, const has_board_info* holder) const
{
    if (!holder) {
        return false;
    }
    const int type = holder->get_edge_band_type(face);
    // This is what the board prescribes, while type is what the panel has. For holders that are
    // neither end sides nor floor-like panels it stays false, so they are at their default only
    // without a band.
    bool banded = false;
    if (holder_is_end_side(holder)) {
        banded = face == zel::edge_band::side_front;
    } else if (holder_bands_like_a_floor_panel(holder)) {
        // The front is prescribed on each board, the sides only with three-edge banding: a floor
        // panel's left edge has to be PVC on board_dalent_18mm and bare on board_rundvik.
        banded = face == zel::edge_band::side_front ||
                 (bands_three_edges() &&
                  (face == zel::edge_band::side_left || face == zel::edge_band::side_right));
    }
    return type == (banded ? zel::edge_band::type_pvc : zel::edge_band::type_none);
}

std::string board_info::get_edge_band_text(int type) const
{
    // The range is tested before the cast to the enumeration. floor_panel::get_edge_band_type
    // answers -1 for a face without a band, which ends in the unknown text.
    const std::string key = type >= 0 && type <= 3
                                ? zel::edge_band_type_key(static_cast<zel::edge_band::edge_band_type>(type))
                                : "";
    return key.empty() ? std::string("**UNKNOWN***") : catalogue_translations.get_string(key);
}

std::string board_info::get_article_key_suffix(const has_board_info*) const
{
    return {};
}

std::string board_info::get_height_reduction_article() const
{
    return get_collection_constant("ART_ENDSIDE_HEIGHT_REDUCTION");
}

std::string board_info::get_depth_reduction_article() const
{
    return get_collection_constant("ART_ENDSIDE_DEPTH_REDUCTION");
}

double board_info::get_price_factor(const has_board_info* holder) const
{
    // Full price from 13000 on, inclusive: a melamine piece 12990 long is multiplied by 0.7, one
    // of 13000 by 1.0.
    if (!holder || holder->get_piece_length() >= 13000) {
        return 1.0;
    }
    // The colour comes from the object side of the same panel, reached by a cross cast; a holder
    // that is no zel::object keeps the full price.
    const auto* object = dynamic_cast<const zel::object*>(holder);
    if (!object) {
        return 1.0;
    }
    const refcount_ptr<zel::object_color> color = object->get_color();
    if (board_group_holds("MELAMINE_ALL", color) || board_group_holds("ZOOM_ALL", color)) {
        return 0.7;
    }
    return 1.0;
}

void board_info::apply_to_extra_board(zel::eo_quorvane_object* object) const
{
    if (!object) {
        return;
    }
    zel::eoo_color_property* color_property = object->get_color_property();
    // Without an allowed group the present colour stays, since there is nothing to hold it
    // against.
    const refcount_ptr<zel::color_group> allowed = zel::find_color_group(m_allowed_colors);
    if (allowed && !allowed->contains_color(color_property->get_color())) {
        color_property->set_color(get_default_color());
    }
    color_property->set_display_group(zel::find_color_group(m_display_colors));
    color_property->set_master_group(allowed);
    // Read again after the possible replacement, because the limits below depend on the colour: on
    // board_rundvik one colour allows a length of 30500, another 27900.
    const refcount_ptr<zel::object_color> color = color_property->get_color();

    zel::eoo_int_property* width = object->get_width_property();
    // A loose board's width is its thickness, so it is set to the board's value and not held to a
    // range.
    if (width->get_value() != m_thickness) {
        width->set_value(m_thickness);
    }
    zel::eoo_int_property* height = object->get_height_property();
    // Raised to the smallest size first and lowered to the largest after, so the upper limit has
    // the last word. On board_rundvik38mm 500 becomes 900 and 30000 becomes 27900.
    if (height->get_value() < get_min_size(color)) {
        height->set_value(get_min_size(color));
    }
    if (get_max_length(color) < height->get_value()) {
        height->set_value(get_max_length(color));
    }
    zel::eoo_int_property* depth = object->get_depth_property();
    if (depth->get_value() < get_min_size(color)) {
        depth->set_value(get_min_size(color));
    }
    if (get_max_depth(color) < depth->get_value()) {
        depth->set_value(get_max_depth(color));
    }
}

void board_info::setup_extra_board_edge_bands(zel::eo_quorvane_object* object) const
{
    if (!object) {
        return;
    }
    using zel::edge_band;
    // The faces are walked twice, first to reset the flags and the allowed types, last to judge
    // the types. A face for which the object has no property is skipped.
    const int faces[] = {edge_band::side_back,  edge_band::side_front,  edge_band::side_left,
                         edge_band::side_right, edge_band::side_bottom, edge_band::side_top};
    for (int face : faces) {
        if (zel::eoo_edge_band_property* p = object->get_edge_band_property(face)) {
            p->set_active(false);
            p->set_type_allowed(edge_band::type_none, true);
            p->set_type_allowed(edge_band::type_pvc, true);
            p->set_type_allowed(edge_band::type_alu, false);
            p->set_type_allowed(edge_band::type_profile, false);
        }
    }
    // End sides get four edges switched on again; left and right stay inactive, as do all six
    // faces of other loose boards.
    if (object->get_base_id() == "EOO_TYPE_END_SIDE") {
        for (int face :
             {edge_band::side_front, edge_band::side_back, edge_band::side_bottom, edge_band::side_top}) {
            zel::eoo_edge_band_property* p = object->get_edge_band_property(face);
            if (!p) {
                continue;
            }
            p->set_active(true);
            // A type that is still allowed survives the change of board. An aluminium band does
            // not: it becomes PVC on the front and none on the other three edges.
            if (!p->get_edge_band().current_type_allowed()) {
                p->set_type(face == edge_band::side_front ? edge_band::type_pvc : edge_band::type_none);
            }
        }
    }
    // Has to follow the replacement above, or end sides would be judged by their old types. On
    // other loose boards nothing was replaced, so a type that is no longer allowed is marked
    // invalid here.
    for (int face : faces) {
        if (zel::eoo_edge_band_property* p = object->get_edge_band_property(face)) {
            p->set_valid(p->get_edge_band().current_type_allowed());
        }
    }
}

bool board_info::has_article_code(const has_board_info*) const
{
    // panel_article_code asks this first; a board that answers false leaves the panel without a
    // code.
    return true;
}

std::string board_info::get_extra_board_article_code(const zel::eo_quorvane_object* object) const
{
    return object ? "I008" : "";
}

std::string board_info::get_holder_article_code(const has_board_info*) const
{
    return {};
}

// ---- The ten boards ----

board_rundvik::board_rundvik() : board_info("board_rundvik")
{
    // The two maxima hold for colours in none of the groups looked up below. Depth and length are
    // looked up independently, so a colour may be limited in one measure alone.
    m_thickness = 220;
    m_max_depth = 12500;
    m_max_length = 30500;
    m_allowed_colors = "BOARD_RUNDVIK_ALLOWED";
    m_allows_alu_and_profile = true;
}

std::string board_rundvik::get_line_id() const
{
    return rundvik_line;
}

std::string board_rundvik::get_thickness_text() const
{
    return "22 mm";
}

int board_rundvik::get_max_depth(refcount_ptr<zel::object_color> color) const
{
    // The first matching group wins: a colour in both depth groups is held to 10200.
    if (board_group_holds("BOARD_RUNDVIK_D1020", color)) {
        return less_allowance(10200);
    }
    if (board_group_holds("BOARD_RUNDVIK_D1250", color)) {
        return less_allowance(12500);
    }
    return board_info::get_max_depth(color);
}

int board_rundvik::get_max_length(refcount_ptr<zel::object_color> color) const
{
    if (board_group_holds("BOARD_RUNDVIK_2790", color)) {
        return less_allowance(m_short_max_length);
    }
    if (board_group_holds("BOARD_RUNDVIK_3050", color)) {
        return less_allowance(m_long_max_length);
    }
    return board_info::get_max_length(color);
}

board_rundvik38mm::board_rundvik38mm() : board_info("board_rundvik38mm")
{
    m_thickness = 380;
    // Equal to the base's default depth of 7000, so a floor panel of this board starts at the full
    // depth of the raw board.
    m_max_depth = 7000;
    m_max_length = 27900;
    m_allowed_colors = "RUNDVIK38_INTERIOR_ALL";
}

std::string board_rundvik38mm::get_line_id() const
{
    return rundvik38_line;
}

std::string board_rundvik38mm::get_thickness_text() const
{
    return "38 mm";
}

board_interior18mm::board_interior18mm() : board_info("board_interior18mm")
{
    m_thickness = 180;
    m_max_depth = 10000;
    m_max_length = 27900;
    m_allowed_colors = "CLEAF_ALL";
    m_display_colors = "COLGR_EO_DISP_MELAMINE_AND_ZOOM";
    // Panels set this colour when the board is chosen, and their adapt_color refuses colours
    // outside m_allowed_colors, so the two keys have to be changed together.
    m_default_color = "COL_CLEAF_C002";
}

std::string board_interior18mm::get_line_id() const
{
    return rundvik_line;
}

std::string board_interior18mm::get_thickness_text() const
{
    return "18 mm";
}

board_interior19mm::board_interior19mm() : board_info("board_interior19mm")
{
    m_thickness = 190;
    m_max_depth = 10000;
    m_max_length = 27900;
    m_allowed_colors = "INTERIOR_19MM_ALL";
    m_display_colors = "COLGR_EO_DISP_MELAMINE_AND_ZOOM";
}

std::string board_interior19mm::get_line_id() const
{
    return vardun19_line;
}

std::string board_interior19mm::get_thickness_text() const
{
    return "19 mm";
}

board_interiornew19mm::board_interiornew19mm() : board_info("board_interiornew19mm")
{
    m_thickness = 190;
    m_max_depth = 10000;
    m_max_length = 27900;
    m_allowed_colors = "INTERIOR_NEW_19MM_ALL";
    m_display_colors = "COLGR_EO_DISP_MELAMINE_AND_ZOOM";
    m_default_color = "COL_A003_WIT";
}

std::string board_interiornew19mm::get_line_id() const
{
    return pravik19_line;
}

std::string board_interiornew19mm::get_thickness_text() const
{
    return "19 mm";
}

std::string board_interiornew19mm::get_article_key_suffix(const has_board_info*) const
{
    return "_19MM";
}

std::string board_interiornew19mm::get_holder_article_code(const has_board_info* holder) const
{
    // Other holders, floor panels among them, get the empty answer and with it "I008" from
    // panel_article_code.
    return holder_is_end_side(holder) || holder_is_roof(holder) || holder_is_fitting_panel(holder) ? "I908"
                                                                                                   : "";
}

// The key differs from the class name. Designs store the key, so renaming it would leave the
// panels of saved designs without their board.
board_high_gloss::board_high_gloss() : board_info("board_highgloss")
{
    m_thickness = 220;
    m_max_depth = 7000;
    m_max_length = 24140;
    m_allowed_colors = "ALLOWED_TURNING_DOOR_COLORS_HIGHGLOSS";
    m_default_color = "COL_HG02_WIT";
}

std::string board_high_gloss::get_line_id() const
{
    return rundvik_line;
}

std::string board_high_gloss::get_thickness_text() const
{
    // The board is 22 mm thick like board_rundvik, so a thickness would not tell the two apart in
    // a list.
    return "High Gloss";
}

board_ostrel::board_ostrel() : board_info("board_ostrel")
{
    m_thickness = 220;
    m_max_depth = 10200;
    m_max_length = 27900;
    m_allowed_colors = "BOARD_OSTREL_ALLOWED";
}

std::string board_ostrel::get_line_id() const
{
    return ostrel_line;
}

board_quellin::board_quellin() : board_info("board_quellin")
{
    m_thickness = 220;
    m_max_depth = 10200;
    m_max_length = 27900;
    m_allowed_colors = "BOARD_QUELLIN_ALLOWED";
}

std::string board_quellin::get_line_id() const
{
    return quellin_line;
}

board_dalent_12mm::board_dalent_12mm() : board_info("board_dalent12mm")
{
    m_thickness = 120;
    m_max_depth = 12500;
    m_max_length = 27900;
    m_allowed_colors = "DALENT_INTERIOR_ALL";
}

std::string board_dalent_12mm::get_line_id() const
{
    return dalent18_line;
}

bool board_dalent_12mm::bands_three_edges() const
{
    return true;
}

bool board_dalent_12mm::has_panel_edge_banding() const
{
    return true;
}

double board_dalent_12mm::get_price_factor(const has_board_info*) const
{
    // Replaces the base's reduction, so a melamine piece 5000 long keeps its full price here.
    return 1.0;
}

board_dalent_18mm::board_dalent_18mm() : board_info("board_dalent18mm")
{
    m_thickness = 180;
    m_max_depth = 12500;
    m_max_length = 27900;
    m_allowed_colors = "DALENT_INTERIOR_ALL";
}

std::string board_dalent_18mm::get_line_id() const
{
    return dalent18_line;
}

bool board_dalent_18mm::bands_three_edges() const
{
    return true;
}

bool board_dalent_18mm::has_panel_edge_banding() const
{
    return true;
}

double board_dalent_18mm::get_price_factor(const has_board_info*) const
{
    return 1.0;
}

std::string board_dalent_18mm::get_holder_article_code(const has_board_info* holder) const
{
    // The first match decides. A floor panel matches none of the three, and panel_article_code
    // then gives it "I008".
    if (holder_is_end_side(holder)) {
        return "I158";
    }
    if (holder_is_roof(holder)) {
        return "I164";
    }
    if (holder_is_fitting_panel(holder)) {
        return "I165";
    }
    return {};
}

// ---- The static boards ----

namespace {

// Built when the plug-in is loaded, in this order, and destroyed in reverse.
const board_rundvik the_rundvik_board;
// The constructors store keys and numbers and look nothing up, so the boards can be built before
// the colour repository is filled.
const board_rundvik38mm the_rundvik38_board;
const board_interior18mm the_interior18_board;
const board_interior19mm the_interior19_board;
const board_interiornew19mm the_interiornew19_board;
const board_high_gloss the_high_gloss_board;
const board_ostrel the_ostrel_board;
const board_quellin the_quellin_board;
const board_dalent_12mm the_dalent12_board;
const board_dalent_18mm the_dalent18_board;

} // namespace

const std::vector<const board_info*>& all_board_infos()
{
    // Built on the first call from the addresses of the static boards. A new board has to be
    // entered here as well, or find_board_info does not find it and designs that name it read as
    // having an unknown board.
    static const std::vector<const board_info*> boards{
        &the_rundvik_board,       &the_rundvik38_board,  &the_interior18_board, &the_interior19_board,
        &the_interiornew19_board, &the_high_gloss_board, &the_ostrel_board,     &the_quellin_board,
        &the_dalent12_board,      &the_dalent18_board};
    return boards;
}

const board_info* find_board_info(const std::string& name)
{
    for (const board_info* board : all_board_infos()) {
        // Names have to be unique: the first match is taken, and a second board of the same name
        // would not be reached.
        if (board->get_name() == name) {
            return board;
        }
    }
    return nullptr;
}

std::vector<const board_info*> extra_board_choices()
{
    return {&the_interiornew19_board, &the_rundvik_board, &the_rundvik38_board};
}
