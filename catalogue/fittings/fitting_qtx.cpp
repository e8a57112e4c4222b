// The hanging fittings' QTX record: the fills of the rods, the pull-out
// hanger and the lift, and their feature queries.
#include "catalogue/fittings/fitting_qtx.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/fittings/fittings.h"
#include "modelbase/colors/object_color.h"

#include <string>
#include <vector>

namespace zel {

namespace {

// Fills one QTX record for each hanging fitting from its size and colour. The feature queries at
// the end pair a part with its fill function and let qtx_features_of do the rest. Both kinds of
// rod set their own type and then share the fill for fixing and widths, while the hanger and the
// lift are filled on their own. A measure or colour without a match becomes -1 with a text saying
// so, rather than an error.
std::string qtx_color_code_of(const object& part)
{
    const refcount_ptr<object_color> color = part.get_color();
    return color ? color->get_color_code() : std::string();
}

// Fixing by the thickness of the shelf above and both widths.
void qtx_fill_rod_common(qtx_garderobe_I006& record, const rod& r)
{
    const auto* board = dynamic_cast<const sized_object*>(r.get_parent());
    // The thickness is read only under a plain shelf. A rod that hangs straight in a module or
    // under a corner board gets 0 and so the unknown fixing.
    const int thickness = dynamic_cast<const shelf*>(r.get_parent()) && board ? board->get_size().y : 0;
    switch (thickness) {
    case 220:
        record.at(qtx_garderobe_I006::fixing).set_value_and_text(1, "aan 22 mm plank");
        break;
    case 380:
        record.at(qtx_garderobe_I006::fixing).set_value_and_text(2, "aan 38 mm plank");
        break;
    default:
        record.at(qtx_garderobe_I006::fixing).set_value_and_text(-1, "onbekende plankdikte");
        break;
    }
    // From tenths of a millimetre to whole millimetres, with the remainder dropped: 9995 becomes
    // 999.
    const int width = r.get_size().x / 10;
    record.at(qtx_garderobe_I006::shelf_width).set_value_and_text(width, qtx_mm_text());
    record.at(qtx_garderobe_I006::shelf_width_2).set_value_and_text(width, qtx_mm_text());
}

} // namespace

void fill_qtx_alu_rod(qtx_garderobe_I006& record, const rod& r)
{
    record.at(qtx_garderobe_I006::type).set_value_and_text(1, "Garderobestang alu");
    qtx_fill_rod_common(record, r);
}

void fill_qtx_lacquered_rod(qtx_garderobe_I006& record, const rod& r)
{
    record.at(qtx_garderobe_I006::type).set_value_and_text(2, "Garderobestang gelakt");
    // A rod without a colour yields an empty code, matches none of the codes below and gets -1.
    const std::string code = qtx_color_code_of(r);
    qtx_field& lacquer = record.at(qtx_garderobe_I006::lacquer_color);
    if (code == "Z008") {
        lacquer.set_value_and_text(1999, "mokka");
    } else if (code == "Z003") {
        lacquer.set_value_and_text(9006, "Ral 9006 alu");
    } else if (code == "Z001") {
        lacquer.set_value_and_text(9010, "Ral 9010 wit");
    } else {
        lacquer.set_value_and_text(-1, "Onbekende kleur voor garderobestang");
    }
    qtx_fill_rod_common(record, r);
}

void fill_qtx_pullout_hanger(qtx_garderobe_I006& record, const extendable_clothes_hanger& hanger)
{
    qtx_field& type = record.at(qtx_garderobe_I006::type);
    // The depth has to match exactly: 3300 is type 4, but 3301 is already unknown.
    switch (hanger.get_size().z) {
    case 3300:
        type.set_value_and_text(4, "Uittrekbare garderobe 330mm");
        break;
    case 3800:
        type.set_value_and_text(5, "Uittrekbare garderobe 380mm");
        break;
    case 4800:
        type.set_value_and_text(6, "Uittrekbare garderobe 480mm");
        break;
    default:
        type.set_value_and_text(-1, "Onbekende type uittrekbare garderobe");
        break;
    }
}

void fill_qtx_lift(qtx_garderobe_I006& record, const lift& l)
{
    const std::string code = qtx_color_code_of(l);
    qtx_field& type = record.at(qtx_garderobe_I006::type);
    if (code == "Z003") {
        type.set_value_and_text(3, "Lift grijs");
    } else if (code == "Z008") {
        type.set_value_and_text(17, "Lift mokka");
    } else {
        type.set_value_and_text(-1, "onbekende lift kleur");
    }
    // The thickeners are written for an unknown colour too.
    record.at(qtx_garderobe_I006::thickeners).set_value_and_text(l.count_thickeners(), "stuks");
}

// ---- The feature queries ----

std::vector<refcount_ptr<qtx_feature>> rod::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of<qtx_garderobe_I006, rod>(*this, &fill_qtx_alu_rod, params);
}

std::vector<refcount_ptr<qtx_feature>>
rod_lacquered::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    // The part type is named as rod because the fill takes a rod, whereas the object here is a
    // rod_lacquered.
    return qtx_features_of<qtx_garderobe_I006, rod>(*this, &fill_qtx_lacquered_rod, params);
}

std::vector<refcount_ptr<qtx_feature>>
extendable_clothes_hanger::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &fill_qtx_pullout_hanger, params);
}

std::vector<refcount_ptr<qtx_feature>> lift::get_qtx_features(refcount_ptr<qtx_features_params> params) const
{
    return qtx_features_of(*this, &fill_qtx_lift, params);
}

} // namespace zel
