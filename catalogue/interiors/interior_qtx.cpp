// The corner shelf boards' QTX records and the module sides' QTX features.
#include "catalogue/interiors/interior_qtx.h"

#include "catalogue/data/color_helpers.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/policies/interior_info.h"

#include <string>
#include <vector>

namespace zel {

namespace {

// What both corner boards fill: "Diepte Interieur" the board's depth, in a
// corner module the depth of its leg (the long board's coupling depth the
// other leg's).
void fill_qtx_corner(qtx_shelf_I003& record, const corner_sub_shelf& sub, bool long_board)
{
    // The line type steers the rest of the fill: type 1 adds the carrier, the corner position and
    // the depth of a leg, type 11 adds the carriers. Other types get the type, kind, sizes, colour
    // and back edge alone.
    const int t = get_qtx_line_type(sub.get_interior_info());
    record.at(qtx_shelf_I003::type).set_value_and_text(t, qtx_shelf_I003::get_line_type_name(t));
    record.at(qtx_shelf_I003::kind)
        .set_value_and_text(long_board ? 3 : 4, long_board ? "Hoek lang" : "Hoek kort");
    // The board's own depth stands unless the type 1 branch finds a corner module around the board
    // and replaces it by a leg's depth.
    int depth = sub.get_depth();
    if (t == 1) {
        // The carrier is written up to three times and the last write stays, so the order is a
        // ranking: a bottom board ends as 3 even when it is also a sliding top, a sliding top as
        // 4, the rest as 1.
        record.at(qtx_shelf_I003::carrier).set_value_and_text(1, "constructie");
        if (sub.is_sliding_top()) {
            record.at(qtx_shelf_I003::carrier).set_value_and_text(4, "inschuiftop");
        }
        if (const auto* owner = dynamic_cast<const corner_shelf*>(sub.get_parent());
            owner && owner->is_bottom()) {
            record.at(qtx_shelf_I003::carrier).set_value_and_text(3, "bodem");
        }
        // A board outside a corner module gets no end drilling, corner position or coupled depth,
        // and keeps its own depth.
        if (const corner_module* corner = find_parent_corner_module(&sub)) {
            const bool type_0 = corner->get_corner_type() == 0;
            if (long_board) {
                record.at(qtx_shelf_I003::end_drilling)
                    .set_value_and_text(corner->has_extended_corner_side() ? 2 : 1,
                                        corner->has_extended_corner_side() ? "Met hoekzijde"
                                                                           : "Geen hoekzijde");
            }
            record.at(qtx_shelf_I003::corner_position)
                .set_value_and_text(type_0 ? 1 : 2, type_0 ? "Voorstaand links" : "Voorstaand rechts");
            // Near is the left leg for corner type 0 and the right leg otherwise; the short board
            // runs along near, the long board along far. With type 0, left 3500 and right 5800,
            // the long board records depth 580 and coupled depth 350, the short board depth 350.
            const int near = type_0 ? corner->get_left_depth() : corner->get_right_depth();
            const int far = type_0 ? corner->get_right_depth() : corner->get_left_depth();
            depth = long_board ? far : near;
            if (long_board) {
                record.at(qtx_shelf_I003::coupled_depth).set_value_and_text(near / 10, qtx_mm_text());
            }
        }
    }
    if (t == 11) {
        // The Kalder bottom plates' carriers come with the Kalder corner parts.
        record.at(qtx_shelf_I003::carriers).set_value_and_text(1, "Kalder std grijs");
    }
    // The record takes a tenth of the model's lengths, and the integer division drops the
    // remainder: 5806 becomes 580.
    record.at(qtx_shelf_I003::length).set_value_and_text(sub.get_size().x / 10, qtx_mm_text());
    record.at(qtx_shelf_I003::interior_depth).set_value_and_text(depth / 10, qtx_mm_text());
    record.at(qtx_shelf_I003::thickness).set_value_and_text(sub.get_size().y / 10, qtx_mm_text());
    set_qtx_color_features(sub.get_color(), record.at(qtx_shelf_I003::material),
                           record.at(qtx_shelf_I003::decor));
    record.at(qtx_shelf_I003::back_chamfer).set_value_and_text(3, "Blindkant");
}

} // namespace

// ---- Corner shelf boards ----

void fill_qtx_corner_short(qtx_shelf_I003& record, const corner_sub_shelf_short& s)
{
    fill_qtx_corner(record, s, false);
}

// The long board differs from the short one by the flag alone: kind 3 instead of 4 and, for line
// type 1 in a corner module, the far leg's depth, the end drilling and the coupled depth.
void fill_qtx_corner_long(qtx_shelf_I003& record, const corner_sub_shelf_long& s)
{
    fill_qtx_corner(record, s, true);
}

// The features are drawn from the same fill function as the record, so a change to the fill
// reaches both.
std::vector<refcount_ptr<qtx_feature>>
corner_sub_shelf_short::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &fill_qtx_corner_short, params);
}

std::vector<refcount_ptr<qtx_feature>>
corner_sub_shelf_long::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &fill_qtx_corner_long, params);
}

// ---- Module sides: their features without a record ----

std::vector<refcount_ptr<qtx_feature>>
module_side::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    // The article code's features come first and the side's own are appended behind them, in the
    // order of the calls below.
    std::vector<refcount_ptr<qtx_feature>> list = has_qtx_article_code::get_qtx_features(params);
    // The list is captured by reference, so the helper must not outlive this function; each new
    // feature is handed to a counted pointer at once.
    const auto add = [&list](int number, const char* name, int value, const std::string& text) {
        list.push_back(refcount_ptr<qtx_feature>(new qtx_feature(number, name, value, text)));
    };
    const interior_info* policy = get_interior_info();
    const auto [type, type_text] = get_qtx_color_type(get_color());
    const auto [code, code_text] = get_qtx_color_code(get_color());
    // A neighbouring module on a face decides that face's raster below: a side between two modules
    // reports 150 for both faces, an end side 150 towards its module and 100 outwards.
    const bool left = get_left_module() != nullptr;
    const bool right = get_right_module() != nullptr;
    add(546, "Program Variant Material", 9999, "N/A");
    add(353, "Program Variant decor", 9999, "N/A");
    add(980, "Material Backpanel", 9999, "N/A");
    add(981, "Decor Backpanel", 9999, "N/A");
    add(111, "Back edge band", 3, "None");
    add(96, "Thickness", get_width() / 10, qtx_mm_text());
    add(355, "Side type", 1, "Std interior side");
    // Without a line the shelf thickness is 0 (D-755).
    add(709, "Shelf thickness", policy ? policy->get_default_thickness(nullptr, nullptr) / 10 : 0,
        qtx_mm_text());
    add(385, "Material Type", type, type_text);
    add(356, "Color", code, code_text);
    add(357, "Raster type", 705, "Normal shelves only");
    add(710, "Raster Right", right ? 150 : 100, right ? "Shelves" : "None");
    add(711, "Raster Left", left ? 150 : 100, left ? "Shelves" : "None");
    // The first match wins, so feature 359 is added exactly once. A side with no module towards 0
    // reports 4 whether or not it also carries a backpanel profile, and the same goes for a side
    // with none towards either direction.
    if (has_no_module_towards(0)) {
        add(359, "Backpanel facility", 4, "Grooved left");
    } else if (has_no_module_towards(1)) {
        add(359, "Backpanel facility", 5, "Grooved right");
    } else if (carries_backpanel_profile()) {
        add(359, "Backpanel facility", 3, "Backpanel profile");
    } else {
        add(359, "Backpanel facility", 1, "None");
    }
    add(360, "Depth", get_depth() / 10, qtx_mm_text());
    add(361, "Height", get_height() / 10, qtx_mm_text());
    add(366, "Edge band front", 1, "ABS");
    add(368, "Edge band back", 4, "None");
    add(370, "Edge band top", 1, "ABS");
    add(558, "Edge band bottom?", 4, "None");
    return list;
}

} // namespace zel
