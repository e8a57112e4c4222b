// The door catalogue frame and the tables of the door lines.
#include "catalogue/frames/door_catalogue_frame.h"

#include "catalogue/boards/board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/assembly/doors_mouse_tools.h"
#include "catalogue/doors/styles/selvi/selvi_grip.h"
#include "catalogue/doors/hardware/side_objects.h"
#include "catalogue/editing/caravo_extra_filling_tool.h"
#include "catalogue/editing/door_part_tools.h"
#include "catalogue/editing/dornik_profile_commands.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/editing/rundvik_profile_commands.h"
#include "catalogue/frames/accessories_dialog.h"
#include "catalogue/frames/door_part_commands.h"
#include "catalogue/frames/doors_start_panel.h"
#include "catalogue/frames/edit_custom_color_form.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/colors/color_extension.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/p_interface.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/TColorPanel.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "util/zel_exception.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

using data = door_line_frame_data;
using kind = data::list_kind;

profile_color_visitor_maker& profile_maker()
{
    static profile_color_visitor_maker maker;
    return maker;
}

QString frame_text(const std::string& key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

zel::doors::door_factory* filed_factory(const char* name)
{
    return zel::doors::door_factory_registry::exists() ? zel::doors::door_factory_registry::instance().find(name)
                                                       : nullptr;
}

void set_profile_kind(const char* factory, int profile_kind)
{
    if (zel::doors::door_factory* f = filed_factory(factory)) {
        f->set_profile_kind(profile_kind);
    }
}

void set_background(QWidget* w, const graphics::color& c)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, zel::ui::to_qcolor(c));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// The picture of a product button by its face: a door (a framed panel) with
// the part drawn on it; none for a face without picture.
QIcon product_glyph(const std::string& face)
{
    QPixmap picture(36, 36);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(70, 70, 70), 2);
    const QColor part(200, 60, 40);
    auto door = [&] {
        p.setPen(outline);
        p.setBrush(QColor(190, 210, 235));
        p.drawRect(9, 2, 18, 32);
    };
    auto bar = [&](int x, int y, int w, int h) {
        p.setPen(Qt::NoPen);
        p.setBrush(part);
        p.drawRect(x, y, w, h);
    };
    if (face == "DV" || face == "DP") {
        door();
        bar(9, 16, 18, face == "DV" ? 3 : 1);
    } else if (face == "DV|") {
        door();
        bar(17, 2, 3, 32);
    } else if (face == "H^" || face == "Hv") {
        door();
        bar(9, face == "H^" ? 10 : 23, 18, 3);
    } else if (face == "V<" || face == "V>" || face == "G<" || face == "G>") {
        door();
        const int x = face[1] == '<' ? 13 : 20;
        bar(x, 2, 3, 32);
        if (face[0] == 'G') {
            p.setBrush(QColor(40, 40, 40));
            p.drawEllipse(QPoint(x + 1, 18), 3, 3);
        }
    } else if (face == "DB") {
        p.setPen(outline);
        p.setBrush(QColor(170, 170, 175));
        p.drawRect(4, 12, 28, 6);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        for (int x = 6; x <= 30; x += 3) {
            p.drawLine(x, 18, x, 26);
        }
    } else if (face == "SC") {
        door();
        p.setPen(QPen(part, 2));
        p.drawLine(2, 18, 8, 18);
        p.drawLine(2, 18, 5, 15);
        p.drawLine(2, 18, 5, 21);
        bar(28, 14, 6, 8);
    } else if (face == "GR") {
        door();
        p.setPen(outline);
        p.setBrush(QColor(150, 150, 155));
        p.drawRoundedRect(11, 12, 4, 12, 1, 1);
    } else if (face == "CP") {
        door();
        bar(28, 2, 5, 32);
    } else if (face == "LK") {
        p.setPen(QPen(QColor(70, 70, 70), 3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(11, 4, 14, 16, 0, 180 * 16);
        p.setPen(outline);
        p.setBrush(QColor(220, 180, 60));
        p.drawRect(8, 13, 20, 17);
    } else {
        return {};
    }
    return QIcon(picture);
}

// ---- Actions of the tables ----

data::action once(zel::object* (*make)())
{
    return [make](door_catalogue_frame& frame, QObject*) { frame.place_once(make()); };
}

data::action repeatedly(zel::object* (*make)(), bool exact)
{
    return [make, exact](door_catalogue_frame& frame, QObject* sender) {
        frame.place_repeatedly(make(), sender, exact);
    };
}

data::action command(void (*run)())
{
    return [run](door_catalogue_frame&, QObject*) { run(); };
}

data::action tool(mouse_handler& (*get)())
{
    return [get](door_catalogue_frame&, QObject*) { door_catalogue_frame::install_tool(&get()); };
}

data::action popup(const char* menu)
{
    return [menu](door_catalogue_frame& frame, QObject* sender) { frame.popup_menu(menu, sender); };
}

zel::object* new_dust_brush()
{
    return new zel::doors::std_dust_brush(&catalogue_translations);
}

zel::object* new_blende()
{
    return new zel::doors::hanging_rail_blende(&catalogue_translations);
}

mouse_handler& damper_tool()
{
    return zel::doors::toggle_damper_tool();
}

mouse_handler& locks_tool()
{
    return zel::doors::system_locks_tool();
}

mouse_handler& extra_filling_tool()
{
    return zel::doors::caravo::caravo_extra_filling_tool();
}

// The style on the one Teskel front-style tool, which the host installs.
data::action front_style(int style)
{
    return [style](door_catalogue_frame&, QObject*) {
        zel::doors::teskel_b::mouse_change_teskel_door_style& styles = zel::doors::teskel_door_style_tool();
        styles.set_style(style);
        door_catalogue_frame::install_tool(&styles);
    };
}

const data::action dust_brush = repeatedly(new_dust_brush, true);
const data::action blende = once(new_blende);
const data::action soft_close = tool(damper_tool);
const data::action system_locks = tool(locks_tool);
const data::action lighting = popup("pmLightRail");
const data::action decor = [](door_catalogue_frame&, QObject*) { zel::doors::start_add_decor_profile(false); };
const data::action decor_14mm = [](door_catalogue_frame&, QObject*) {
    zel::doors::start_add_decor_profile_14mm(false);
};

std::vector<data::menu_item> light_rail_items()
{
    return {{"pmLightRail", "miColdLight", "_Cold light", command(zel::doors::add_light_rail_cold), true},
            {"pmLightRail", "miWarmLight", "_Warm Light", command(zel::doors::add_light_rail_warm), true}};
}

// A new part of the class (a grip, a closing post) with the catalogue's texts.
template <class Part>
zel::object* new_part()
{
    return new Part(&catalogue_translations);
}

// The Lumo and Lumoplus grip button: a version 3 Lumo grip, placed repeatedly.
const data::action lumo_grip_button = repeatedly(new_part<zel::doors::lumo_grip_v3>, false);

// Which inlaying grips a line's grip menu places.
enum class inlaying_grips
{
    tarvel,
    teskel
};

// The items of a grip menu, in the order named, each with its form caption
// and shown or hidden as the line's form has it: a grip placed repeatedly
// (the sender is a menu item, so every button of the frame is released).
std::vector<data::menu_item> grip_items(const std::vector<std::pair<std::string, bool>>& names, inlaying_grips kind)
{
    const bool tarvel = kind == inlaying_grips::tarvel;
    const struct
    {
        const char* name;
        const char* caption;
        zel::object* (*make)();
    } all[] = {
        {"miGripFlat", "_Flat grip", new_part<zel::doors::tarvel_grip_flat>},
        {"miGripBugle", "_Bugle grip", new_part<zel::doors::tarvel_grip_bugle>},
        {"miGripROund", "_Round grip", new_part<zel::doors::selvi_grip_round>},
        {"miGripInlayingCovered", "_Inlaying grip with cover",
         tarvel ? new_part<zel::doors::tarvel_grip_inlaying_closed> : new_part<zel::doors::teskel_grip_inlaying_closed>},
        {"miGripInlayingNoCover", "_Inlaying grip open",
         tarvel ? new_part<zel::doors::tarvel_grip_inlaying_open> : new_part<zel::doors::teskel_grip_inlaying_open>},
        {"miGripInlayingOpenRal", "_Inlaying grip open Ral", new_part<zel::doors::grip_inlaying_open_ral>},
    };
    std::vector<data::menu_item> items;
    for (const auto& [name, shown] : names) {
        for (const auto& item : all) {
            if (name == item.name) {
                items.push_back({"pmGrips", item.name, item.caption,
                                 item.make ? repeatedly(item.make, false) : data::action(), shown});
            }
        }
    }
    return items;
}

// The handlers a line's form publishes without binding a control to them
// (D-3704): each is a hidden control of the table that runs its command,
// reached by name. Every line frame but Teskel's has the adapter rail, the
// fixed and lever grips, the swivel and floor locks and the decor sticker;
// some also the wall attachment, the light rail and the spot-light sets.
struct unbound_handlers
{
    bool closer = false;
    bool light_rail = false;
    bool spot_sets = false;
};
std::vector<data::control> with_unbound(std::vector<data::control> controls, unbound_handlers has)
{
    using namespace zel::doors;
    if (has.closer) {
        controls.push_back({"sbCloser", command(start_place_wall_attachment), false, "CP"});
    }
    if (has.light_rail) {
        controls.push_back({"sbLightRail", command(add_light_rail), false, "LR"});
    }
    controls.push_back({"sbAdapter", command(start_add_adapter_rail), false, "AD"});
    controls.push_back({"sbFixedGrip", command(start_add_fixed_grip), false, "FG"});
    controls.push_back({"sbLeverGrip", command(start_add_lever_grip), false, "LG"});
    controls.push_back({"sbSwivelLock", command(start_add_swivel_lock), false, "SL"});
    controls.push_back({"sbFloorLock", command(start_add_floor_lock), false, "FL"});
    controls.push_back(
        {"sbDecor_stick", [](door_catalogue_frame&, QObject*) { start_add_decor_sticker(false); }, false, "DS"});
    if (has.spot_sets) {
        controls.push_back(
            {"sbSpotSet2", [](door_catalogue_frame&, QObject*) { show_accessories_dialog("ACC_SPOTLIGHT_2"); }, false,
             "S2"});
        controls.push_back(
            {"sbSpotSet3", [](door_catalogue_frame&, QObject*) { show_accessories_dialog("ACC_SPOTLIGHT_3"); }, false,
             "S3"});
    }
    return controls;
}

// ---- Colour lists ----

const std::vector<const char*> end_side_boards = {"board_interior18mm", "board_interiornew19mm", "board_rundvik",
                                                  "board_rundvik38mm"};

// The panel colours of the lines: which of the full list (group, caption
// key) each line offers, in this order.
struct panel_color
{
    const char* group;
    const char* caption_key;
};
const panel_color all_panel_colors[] = {
    {"MELAMINE_UNI_8MM", "UICG_MELAMINE_UNI"},
    {"MELAMINE_DECOR", "UICG_MELAMINE_DECOR"},
    {"CLEAF_PG1", "UICG_CLEAF_01"},
    {"CLEAF_PG2", "UICG_CLEAF_02"},
    {"SIBU_ALL", "UICG_SIBU"},
    {"SPIEGEL_BLANK", "UICG_SPIEGEL_BLANK"},
    {"SPIEGEL_BRONS_GRIJS", "UICG_SPIEGEL_BRONS_GRIJS"},
    {"SPIEGEL_MIRALITE_BLANK", "UICG_SPIEGEL_MIRALITE_BLANK"},
    {"SPIEGEL_MIRALITE_BRONS_GRIJS", "UICG_SPIEGEL_MIRALITE_BRONS_GRIJS"},
    {"GELAKT_GLAS_01", "UICG_GELAKT_GLAS_01"},
    {"GELAKT_GLAS_EXTRA_GEEN_SATIMAT", "UICG_GELAKT_GLAS_EXTRA"},
    {"GELAKT_GLAS_SATIMAT", "UICG_SATIMAT"},
    {"GELAAGD_GLAS_BLANK", "UICG_GELAAGD_GLAS_BLANK"},
    {"GELAAGD_GLAS_MAT_WIT", "UICG_GELAAGD_GLAS_MAT_WIT"},
    {"GLAS_BLANK_GEHARD_R040", "COL_R040_BLANK"},
    {"GLAS_PARSOL", "UICG_GLAS_PARSOL"},
    {"RAL_CUSTOM", "UICG_RAL"},
    {"EIGEN_VULLING", "UICG_EIGEN_VULLING"},
};

// The entries of the full list whose group is not left out; the melamine
// entries take the middle-panel captions where asked.
std::vector<data::color_entry> panel_colors(std::vector<std::string> left_out, bool middle_panel = false)
{
    std::vector<data::color_entry> entries;
    for (const panel_color& c : all_panel_colors) {
        if (std::find(left_out.begin(), left_out.end(), c.group) != left_out.end()) {
            continue;
        }
        const char* caption = c.caption_key;
        if (middle_panel && std::string(c.group) == "MELAMINE_UNI_8MM") {
            caption = "UICG_MELAMINE_UNI_MIDPANEL";
        } else if (middle_panel && std::string(c.group) == "MELAMINE_DECOR") {
            caption = "UICG_MELAMINE_DECOR_MIDPANEL";
        }
        entries.push_back({c.group, caption});
    }
    return entries;
}

data::color_list panel_list(std::vector<data::color_entry> entries)
{
    return {kind::door, "tsPanelColors", "lbColorGroup", "pnlColors", "_PanelColors", std::move(entries)};
}

data::color_list profile_list(const char* group, const char* caption_key = "UICG_ALL_COLORS")
{
    return {kind::profile, "tsProfileColors", "lbProfileColorGroups", "pnlProfileColors", "_ProfileColors",
            {{group, caption_key}}};
}

data::color_list grip_list(std::vector<data::color_entry> entries)
{
    return {kind::grip, "tsGripColors", "lbGripColorGroups", "pnlGripColors", "_GripColors", std::move(entries)};
}

const std::vector<data::color_entry> inlaying_grip_colors = {
    {"ALLOWED_PROFILE_COLORS_GRIP_INLAYING_CLOSED", "ODN_DOORGRIP_INLAYING_CLOSED"},
    {"ALLOWED_PROFILE_COLORS_GRIP_INLAYING_OPEN", "ODN_DOORGRIP_INLAYING_OPEN"},
    {"GRIP_INLAYING_OPEN_RAL", "ODN_DOORGRIP_INLAYING_OPEN_RAL"},
};

// The keys every translated frame sets; the line's door keys follow.
std::vector<data::text_key> common_keys(const char* door_key, const char* extra_door_key)
{
    return {{"tsPanelColors", "UITAB_COLORS", nullptr},
            {"tsProfileColors", "UITAB_PROFILE_COLORS", nullptr},
            {"tsAccessories", "UITAB_OPTIONS", nullptr},
            {"sbDecor", "ODN_DECOR_PROFILE", nullptr},
            {"frDoors1/sbDoorMeasure", door_key, nullptr},
            {"frDoors1/sbExtraDoor", extra_door_key, nullptr},
            {"sbBlende", "ODN_HANGING_RAIL_BLENDE", nullptr},
            {"sbStdDustBrush", "ODN_DUST_BRUSH", nullptr},
            {"miColdLight", "ODN_COLD_LIGHT", nullptr},
            {"miWarmLight", "ODN_WARM_LIGHT", nullptr}};
}

std::vector<data::text_key> with(std::vector<data::text_key> keys, std::vector<data::text_key> more)
{
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

} // namespace

// ---- The line tables ----

const door_line_frame_data& tarvel_frameless_frame_data()
{
    static const data table = [] {
        data d;
        d.door_types = {{"UITAB_ROLLING", "tarvel_frameless_b"}, {"UITAB_HANGING", "tarvel_frameless_h"}};
        d.end_side_boards = end_side_boards;
        d.lists = {panel_list(panel_colors({"CLEAF_PG1", "CLEAF_PG2", "SIBU_ALL", "GELAAGD_GLAS_BLANK",
                                            "GELAAGD_GLAS_MAT_WIT", "GLAS_BLANK_GEHARD_R040", "GLAS_PARSOL",
                                            "EIGEN_VULLING"},
                                           true)),
                   profile_list("TARVEL_PROFILES"),
                   grip_list({{"GRIP_INLAYING_OPEN_RAL", "ODN_DOORGRIP_INLAYING_OPEN_RAL"}})};
        d.hidden_pages = {"tsGripColors"};
        d.controls = {{"sbCloser", once(new_part<zel::doors::tarvel::tarvel_closing_post>), true, "CP"},
                      {"sbDecor", decor, false, "DP"},
                      {"sbBlende", blende, false, "BL"},
                      // The Tarvel doors take the Tarvel divider (D-2506).
                      {"sbSegment", command(zel::doors::start_add_div_profile_tarvel), true, "DV"},
                      {"sbStdDustBrush", dust_brush, true, "DB"},
                      {"sbLighting", lighting, false, "LR"},
                      {"sbSoftClose", soft_close, true, "SC"},
                      {"sbGrip", popup("pmGrips"), true, "GR"}};
        d.controls = with_unbound(std::move(d.controls), {false, true, false});
        d.menu_items = light_rail_items();
        for (data::menu_item& grip : grip_items({{"miGripFlat", true},
                                                  {"miGripBugle", false},
                                                  {"miGripInlayingCovered", true},
                                                  {"miGripInlayingNoCover", true},
                                                  {"miGripInlayingOpenRal", false}},
                                                 inlaying_grips::tarvel)) {
            d.menu_items.push_back(std::move(grip));
        }
        d.menu_items.push_back({"pmDoorVariants", "miSingleSided", "_Single Sided",
                                [](door_catalogue_frame& frame, QObject*) {
                                    set_profile_kind("tarvel_frameless_b", 3);
                                    set_profile_kind("tarvel_frameless_h", 3);
                                    frame.frDoors1->sbDoorMeasureClick();
                                },
                                true});
        d.menu_items.push_back({"pmDoorVariants", "miDoubleSided", "_Double Sided",
                                [](door_catalogue_frame& frame, QObject*) {
                                    set_profile_kind("tarvel_frameless_b", 4);
                                    set_profile_kind("tarvel_frameless_h", 4);
                                    frame.frDoors1->sbDoorMeasureClick();
                                },
                                true});
        d.keys = with(common_keys("UITAB_TARVEL_DOOR", "UITAB_TARVEL_EXTRADOOR"),
                      {{"tsGripColors", "UITAB_COLORS", "UITAB_GRIPS"},
                       {"sbCloser", "ODN_CLOSING_POST", nullptr},
                       {"sbSoftClose", "ODN_RAIL_DAMPER", nullptr},
                       {"sbGrip", "UITAB_GRIPS", nullptr},
                       {"sbSegment", "ODN_DIVPROFILE_STD", nullptr},
                       {"lWallAttachments", "UISMF_ATTACHMENT", nullptr},
                       {"miSingleSided", "GT_SINGLE_SIDED", nullptr},
                       {"miDoubleSided", "GT_DOUBLE_SIDED", nullptr},
                       {"miGripFlat", "ODN_DOORGRIP_FLAT", nullptr},
                       {"miGripBugle", "ODN_DOORGRIP_BUGLE", nullptr},
                       {"miGripInlayingCovered", "ODN_DOORGRIP_INLAYING_CLOSED", nullptr},
                       {"miGripInlayingNoCover", "ODN_DOORGRIP_INLAYING_OPEN", nullptr},
                       {"miGripInlayingOpenRal", "ODN_DOORGRIP_INLAYING_OPEN_RAL", nullptr}});
        d.translated = true;
        d.measure = data::measuring::door_variants;
        return d;
    }();
    return table;
}

const door_line_frame_data& arlen_frame_data()
{
    static const data table = [] {
        data d;
        d.door_types = {{"UITAB_ROLLING", "arlen_b"}};
        d.end_side_boards = end_side_boards;
        d.lists = {panel_list(panel_colors({"CLEAF_PG1", "CLEAF_PG2", "SIBU_ALL", "GELAAGD_GLAS_BLANK",
                                            "GELAAGD_GLAS_MAT_WIT", "GLAS_BLANK_GEHARD_R040", "GLAS_PARSOL",
                                            "EIGEN_VULLING"},
                                           true)),
                   profile_list("ARLEN_PROFILES_WITHOUT_POWDER_TEMP")};
        d.controls = {{"sbDecor", decor_14mm, false, "DP"},
                      {"sbBlende", blende, false, "BL"},
                      {"sbSegment", command(zel::doors::start_add_div_profile_14mm), false, "DV"},
                      {"sbStdDustBrush", dust_brush, false, "DB"},
                      {"sbLighting", lighting, false, "LR"},
                      {"sbSoftClose", soft_close, true, "SC"}};
        d.controls = with_unbound(std::move(d.controls), {true, true, false});
        d.menu_items = light_rail_items();
        d.keys = with(common_keys("UITAB_ARLEN_DOOR", "UITAB_ARLEN_EXTRADOOR"),
                      {{"sbSoftClose", "ODN_RAIL_DAMPER", nullptr}});
        d.translated = true;
        return d;
    }();
    return table;
}

const door_line_frame_data& ostrel_frame_data()
{
    static const data table = [] {
        data d;
        d.door_types = {{"UITAB_ROLLING", "ostrel_b"}, {"UITAB_HANGING", "ostrel_h"}};
        d.end_side_boards = end_side_boards;
        d.lists = {panel_list(panel_colors({})), profile_list("OSTREL_PROFILES")};
        d.controls = {{"sbDecor", decor, false, "DP"},
                      {"sbBlende", blende, false, "BL"},
                      {"sbSegment", command(zel::doors::start_add_div_profile_14mm), true, "DV"},
                      {"sbStdDustBrush", dust_brush, true, "DB"},
                      {"sbLighting", lighting, false, "LR"},
                      {"sbSoftClose", soft_close, true, "SC"},
                      {"sbLock", system_locks, true, "LK"}};
        d.controls = with_unbound(std::move(d.controls), {true, false, false});
        d.menu_items = light_rail_items();
        d.keys = with(common_keys("UITAB_OSTREL_DOOR", "UITAB_OSTREL_EXTRADOOR"),
                      {{"sbSoftClose", "ODN_RAIL_DAMPER", nullptr},
                       {"sbSegment", "ODN_DIVPROFILE_STD", nullptr},
                       {"sbLock", "ODN_SLIDING_DOOR_LOCK", nullptr}});
        d.translated = true;
        return d;
    }();
    return table;
}

const door_line_frame_data& lumo_frame_data()
{
    static const data table = [] {
        data d;
        d.door_types = {{"UITAB_ROLLING", "lumo_b"}};
        d.end_side_boards = end_side_boards;
        d.lists = {panel_list(panel_colors({"SIBU_ALL", "GLAS_BLANK_GEHARD_R040"})), profile_list("LUMO_PROFILES")};
        d.controls = {{"sbDecor", decor_14mm, false, "DP"},
                      {"sbBlende", blende, false, "BL"},
                      {"sbSegment", command(zel::doors::start_add_div_profile_14mm), true, "DV"},
                      {"sbStdDustBrush", dust_brush, true, "DB"},
                      {"sbLighting", lighting, false, "LR"},
                      {"sbGrip", lumo_grip_button, true, "GR"}};
        d.controls = with_unbound(std::move(d.controls), {true, true, false});
        d.menu_items = light_rail_items();
        return d;
    }();
    return table;
}

const door_line_frame_data& teskel_frame_data()
{
    static const data table = [] {
        data d;
        d.door_types = {{"UITAB_ROLLING", "teskel_b"}};
        d.end_side_boards = end_side_boards;
        d.lists = {panel_list({{"MELAMINE_UNI_TESKEL", "UICG_MELAMINE_UNI"}, {"MELAMINE_DECOR", "UICG_MELAMINE_DECOR"}}),
                   {kind::country,
                    "tsPanelCountryColors",
                    "lbCountryColorGroup",
                    "pnlCountryColors",
                    "_Country",
                    {{"TESKEL_COUNTRY", "UICG_MELAMINE"},
                     {"SPIEGEL_BLANK", "UICG_SPIEGEL_BLANK"},
                     {"SPIEGEL_BRONS_GRIJS", "UICG_SPIEGEL_BRONS_GRIJS"},
                     {"SPIEGEL_MIRALITE_BLANK", "UICG_SPIEGEL_MIRALITE_BLANK"},
                     {"SPIEGEL_MIRALITE_BRONS_GRIJS", "UICG_SPIEGEL_MIRALITE_BRONS_GRIJS"},
                     {"GELAKT_GLAS_01", "UICG_GELAKT_GLAS_01"},
                     {"GELAKT_GLAS_EXTRA_GEEN_SATIMAT", "UICG_GELAKT_GLAS_EXTRA"},
                     {"GELAKT_GLAS_SATIMAT", "UICG_SATIMAT"}}},
                   profile_list("TESKEL_RAILSET", "ODN_RAILSET"),
                   grip_list(inlaying_grip_colors)};
        d.controls = {{"sbDecor", decor, false, "DP"},
                      {"sbBlende", blende, false, "BL"},
                      {"sbSegment", command(zel::doors::start_add_div_profile_std), false, "DV"},
                      {"sbLighting", lighting, false, "LR"},
                      {"sbStdDustBrush", dust_brush, true, "DB"},
                      {"sbGrip", popup("pmGrips"), true, "GR"},
                      {"sbTeskelStyleNone", front_style(0), true, "-"},
                      {"sbTeskelStyleA", front_style(1), true, "A"},
                      {"sbTeskelStyleB", front_style(2), true, "B"},
                      {"sbTeskelStyleC", front_style(3), true, "C"},
                      {"sbTeskelStyleD", front_style(4), true, "D"},
                      {"sbTeskelStyleE", front_style(5), true, "E"},
                      {"sbSoftClose", soft_close, true, "SC"}};
        d.menu_items = light_rail_items();
        for (data::menu_item& grip :
             grip_items({{"miGripInlayingCovered", true}, {"miGripInlayingNoCover", true}, {"miGripInlayingOpenRal", true}},
                        inlaying_grips::teskel)) {
            d.menu_items.push_back(std::move(grip));
        }
        return d;
    }();
    return table;
}

const door_line_frame_data& lumoplus_frame_data()
{
    static const data table = [] {
        data d;
        d.door_types = {{"UITAB_ROLLING", "lumoplus_b"}, {"UITAB_HANGING", "lumoplus_h"}};
        d.end_side_boards = end_side_boards;
        d.lists = {panel_list(panel_colors({})), profile_list("LUMOPLUS_PROFILES_WITHOUT_POWDER_TEMP")};
        d.controls = {{"sbDecor",
                       [](door_catalogue_frame&, QObject*) {
                           zel::doors::start_add_decor_profile_lumo_vert_segmented(false);
                       },
                       true, "DP"},
                      {"sbBlende", blende, false, "BL"},
                      {"sbSegment", command(zel::doors::start_add_div_profile_14mm), true, "DV"},
                      {"sbStdDustBrush", dust_brush, true, "DB"},
                      {"sbLighting", lighting, false, "LR"},
                      {"sbGrip", lumo_grip_button, true, "GR"},
                      {"sbSoftClose", soft_close, true, "SC"},
                      {"sbSegmentVertical", command(zel::doors::start_add_div_profile_lumo_vertical), true, "DV|"},
                      {"sbLock", system_locks, true, "LK"}};
        d.controls = with_unbound(std::move(d.controls), {true, true, false});
        d.menu_items = light_rail_items();
        d.keys = with(common_keys("UITAB_LUMO_DOOR", "UITAB_LUMO_EXTRADOOR"),
                      {{"sbSegmentVertical", "ODN_DIVPROFILE_VERTICAL", nullptr},
                       {"sbSegment", "ODN_DIVPROFILE_STD", nullptr},
                       {"sbSoftClose", "ODN_RAIL_DAMPER", nullptr},
                       {"sbGrip", "UITAB_GRIPS", nullptr},
                       {"sbLock", "ODN_SLIDING_DOOR_LOCK", nullptr}});
        d.translated = true;
        return d;
    }();
    return table;
}

const door_line_frame_data& selvi_frame_data()
{
    static const data table = [] {
        data d;
        d.door_types = {{"UITAB_ROLLING", "selvi_b"}};
        d.end_side_boards = end_side_boards;
        d.lists = {panel_list(panel_colors({"SIBU_ALL", "GELAAGD_GLAS_BLANK", "GELAAGD_GLAS_MAT_WIT",
                                            "GLAS_BLANK_GEHARD_R040", "GLAS_PARSOL"})),
                   profile_list("SELVI_PROFILES"), grip_list(inlaying_grip_colors)};
        d.controls = {{"sbDecor", decor, false, "DP"},
                      {"sbBlende", blende, false, "BL"},
                      {"sbSegment", command(zel::doors::start_add_div_profile_14mm), false, "DV"},
                      {"sbStdDustBrush", dust_brush, true, "DB"},
                      {"sbLighting", lighting, false, "LR"},
                      {"sbGrip", popup("pmGrips"), true, "GR"},
                      {"sbSoftClose", soft_close, true, "SC"},
                      {"sbGripOld", nullptr, false, "GO"}};
        d.controls = with_unbound(std::move(d.controls), {true, false, false});
        d.menu_items = light_rail_items();
        for (data::menu_item& grip : grip_items({{"miGripROund", true},
                                                  {"miGripInlayingCovered", true},
                                                  {"miGripInlayingNoCover", true},
                                                  {"miGripInlayingOpenRal", true}},
                                                 inlaying_grips::tarvel)) {
            d.menu_items.push_back(std::move(grip));
        }
        d.keys = with(common_keys("UITAB_SELVI_DOOR", "UITAB_SELVI_EXTRADOOR"),
                      {{"tsGripColors", "UITAB_COLORS", "UITAB_GRIPS"},
                       {"sbSoftClose", "ODN_RAIL_DAMPER", nullptr},
                       {"sbGrip", "UITAB_GRIPS", nullptr},
                       {"miGripROund", "ODN_DOORGRIP_ROUND", nullptr},
                       {"miGripInlayingCovered", "ODN_DOORGRIP_INLAYING_CLOSED", nullptr},
                       {"miGripInlayingNoCover", "ODN_DOORGRIP_INLAYING_OPEN", nullptr},
                       {"miGripInlayingOpenRal", "ODN_DOORGRIP_INLAYING_OPEN_RAL", nullptr}});
        d.translated = true;
        return d;
    }();
    return table;
}

const door_line_frame_data& caravo_frame_data()
{
    static const data table = [] {
        data d;
        d.door_types = {{"UITAB_ROLLING", "caravo_b"}};
        d.end_side_boards = end_side_boards;
        d.lists = {panel_list(panel_colors({"SIBU_ALL", "EIGEN_VULLING"})), profile_list("CARAVO_PROFILES")};
        auto horizontal = [](int variant) -> data::action {
            return [variant](door_catalogue_frame&, QObject*) { zel::doors::start_add_caravo_h_divider(variant); };
        };
        auto vertical = [](int variant) -> data::action {
            return [variant](door_catalogue_frame&, QObject*) { zel::doors::start_add_caravo_v_divider(variant); };
        };
        auto vertical_grip = [](int variant) -> data::action {
            return [variant](door_catalogue_frame&, QObject*) {
                zel::doors::start_add_caravo_v_grip_divider(variant);
            };
        };
        d.controls = {{"sbDecor", decor_14mm, false, "DP"},
                      {"sbBlende", blende, false, "BL"},
                      {"sbSegmentHTopFront", horizontal(2), true, "H^"},
                      {"sbStdDustBrush", dust_brush, true, "DB"},
                      {"sbLighting", lighting, false, "LR"},
                      {"sbSoftClose", soft_close, true, "SC"},
                      {"sbSegmentHBottomFront", horizontal(1), true, "Hv"},
                      {"sbSegmentVLeftFront", vertical(3), true, "V<"},
                      {"sbSegmentVRightFront", vertical(4), true, "V>"},
                      {"sbSegmentVGripLeftFront", vertical_grip(3), true, "G<"},
                      {"sbSegmentVGripRightFront", vertical_grip(4), true, "G>"},
                      {"sbAdditionalFilling", tool(extra_filling_tool), true, "EF"},
                      {"sbAngledGrip", command(zel::doors::start_add_caravo_angled_grip), true, "AG"}};
        d.controls = with_unbound(std::move(d.controls), {true, true, false});
        d.menu_items = light_rail_items();
        return d;
    }();
    return table;
}

const door_line_frame_data& dornik_frame_data()
{
    static const data table = [] {
        data d;
        d.door_types = {{"UITAB_ROLLING", "dornik_b"}};
        d.end_side_boards = end_side_boards;
        d.lists = {panel_list(panel_colors({"SIBU_ALL", "GLAS_BLANK_GEHARD_R040", "EIGEN_VULLING"}))};
        d.controls = {{"sbSegment", command(zel::doors::start_add_div_profile_dornik), true, "DV"},
                      {"sbStdDustBrush", dust_brush, true, "DB"},
                      {"sbLighting", lighting, false, "LR"},
                      {"sbSoftClose", soft_close, true, "SC"},
                      {"sbDornik", command(zel::doors::dornik::start_change_to_dornik_profile), false, "DN"},
                      {"sbDornikReduced", command(zel::doors::dornik::start_change_to_dornik_reduced_profile), false,
                       "DR"}};
        // The Dornik form's decor profile and blende handlers, bound to no control.
        d.controls.push_back({"sbDecor", decor, false, "DP"});
        d.controls.push_back({"sbBlende", blende, false, "BL"});
        d.controls = with_unbound(std::move(d.controls), {true, true, true});
        d.menu_items = light_rail_items();
        // The door variants: no control opens the menu; each item sets its
        // profile kind on the Dornik factory and measures.
        for (const auto& [name, caption, profile_kind] :
             {std::tuple{"miDornik", "Dornik", 1}, std::tuple{"miDornikReduced", "Dornik Reduced", 2}}) {
            const int chosen = profile_kind;
            d.menu_items.push_back({"pmDoorVariants", name, caption,
                                    [chosen](door_catalogue_frame& frame, QObject*) {
                                        set_profile_kind("dornik_b", chosen);
                                        frame.frDoors1->sbDoorMeasureClick();
                                    },
                                    true});
        }
        d.keys = {{"tsPanelColors", "UITAB_COLORS", nullptr},
                  {"tsAccessories", "UITAB_OPTIONS", nullptr},
                  {"frDoors1/sbDoorMeasure", "UITAB_DORNIK_DOOR", nullptr},
                  {"frDoors1/sbExtraDoor", "UITAB_DORNIK_EXTRADOOR", nullptr},
                  {"sbSegment", "ODN_DIVPROFILE_STD", nullptr},
                  {"sbSoftClose", "ODN_RAIL_DAMPER", nullptr},
                  {"sbLighting", "ODN_LIGHT_RAIL", nullptr},
                  {"sbStdDustBrush", "ODN_DUST_BRUSH", nullptr},
                  {"sbDornik", "ODN_DORNIK", nullptr},
                  {"sbDornikReduced", "ODN_DORNIK_REDUCED", nullptr},
                  {"miColdLight", "ODN_COLD_LIGHT", nullptr},
                  {"miWarmLight", "ODN_WARM_LIGHT", nullptr}};
        d.translated = true;
        d.measure = data::measuring::dornik_reduced;
        return d;
    }();
    return table;
}

const door_line_frame_data& quellin_frame_data()
{
    static const data table = [] {
        data d;
        d.door_types = {{"UITAB_ROLLING", "quellin_b"}, {"UITAB_HANGING", "quellin_h"}};
        d.end_side_boards = end_side_boards;
        d.lists = {panel_list(panel_colors({"SIBU_ALL", "GLAS_BLANK_GEHARD_R040"})), profile_list("QUELLIN_PROFILES")};
        d.controls = {{"sbCloser", once(new_part<zel::doors::quellin::quellin_closing_post>), true, "CP"},
                      {"sbDecor", decor, false, "DP"},
                      {"sbBlende", blende, false, "BL"},
                      {"sbSegment", command(zel::doors::start_add_div_profile_adaptive), true, "DV"},
                      {"sbLighting", lighting, false, "LR"},
                      {"sbSoftClose", soft_close, true, "SC"}};
        d.controls = with_unbound(std::move(d.controls), {false, false, true});
        d.menu_items = light_rail_items();
        return d;
    }();
    return table;
}

const door_line_frame_data& rundvik_frame_data()
{
    static const data table = [] {
        data d;
        d.door_types = {{"UITAB_ROLLING", "rundvik_b"}};
        d.end_side_boards = end_side_boards;
        d.lists = {panel_list(panel_colors({"SIBU_ALL"})), profile_list("RUNDVIK_55_PROFILES", "UICG_PROFILE_COLORS_RV55"),
                   grip_list(inlaying_grip_colors)};
        using namespace zel::doors;
        // Covers, dust brush and T-grip: placed repeatedly, the other buttons
        // released; only the dust brush is picked by its shape.
        d.controls = {{"sbSegment", command(start_add_div_profile_14mm), true, "DV"},
                      {"sbGrip", popup("pmGrips"), true, "GR"},
                      {"sbStdDustBrush", dust_brush, true, "DB"},
                      {"sbSoftClose", soft_close, true, "SC"},
                      {"sbDecorStrip", decor_14mm, false, "DP"},
                      {"sbBlende", blende, false, "BL"},
                      {"sbLighting", lighting, false, "LR"},
                      {"sbTGrip", repeatedly(new_part<rundvik_tgrip>, false), false, "TG"},
                      {"sbCoverClosed", repeatedly(new_part<cover_closed>, false), false, "CC"},
                      {"sbCoverShortTube", repeatedly(new_part<cover_short_tube>, false), false, "CS"},
                      {"sbCoverLongTube", repeatedly(new_part<cover_long_tube>, false), false, "CL"},
                      {"sbCoverCupGrip", repeatedly(new_part<cover_cup_grips>, false), false, "CG"},
                      {"sbCoverBracketGrip", repeatedly(new_part<cover_bugle_grip>, false), false, "CB"},
                      {"sbCoverDustStrip", repeatedly(new_part<cover_dust_brush>, false), false, "CD"},
                      {"sbCoverLock", repeatedly(new_part<cover_lock_new>, false), false, "CK"},
                      {"sbCoverDustBrushLock", repeatedly(new_part<cover_dust_brush_lock>, false), false, "CX"},
                      {"sbCoverHorizontal", repeatedly(new_part<horizontal_cover_cup_grips>, false), false, "CH"},
                      // The side-profile sets, hidden by the form.
                      {"sbRV25L", command(rundvik::start_change_profiles_rv25l), false, "25L"},
                      {"sbRV25U", command(rundvik::start_change_profiles_rv25u), false, "25U"},
                      {"sbRV35", command(rundvik::start_change_profiles_rv35), false, "35"},
                      {"sbRV45", command(rundvik::start_change_profiles_rv45), false, "45"},
                      {"sbRV55", command(rundvik::start_change_profiles_rv55), false, "55"}};
        d.controls = with_unbound(std::move(d.controls), {true, true, true});
        d.menu_items = {
            {"pmGrips", "miGripTolvek", "_Tolvek grip (endofLife)", repeatedly(new_part<rv55_grip>, false), true},
            {"pmGrips", "miGripInlayingCovered", "_Inlaying grip with cover",
             repeatedly(new_part<rv55_grip_inlaying_closed>, false), true},
            {"pmGrips", "miGripInlayingNoCover", "_Inlaying grip open",
             repeatedly(new_part<rv55_grip_inlaying_open>, false), true},
            {"pmGrips", "miGripInlayingOpenRal", "_Inlaying grip open Ral",
             repeatedly(new_part<grip_inlaying_open_ral>, false), true}};
        for (data::menu_item& light : light_rail_items()) {
            d.menu_items.push_back(std::move(light));
        }
        // No control opens the divider and decor-strip variant menus.
        d.menu_items.push_back(
            {"pmDivProfileVariants", "miDivProf14mm", "14 mm (RV35)", command(start_add_div_profile_14mm), true});
        d.menu_items.push_back({"pmDivProfileVariants", "miDivProv33mm", "14/28 mm (RV55)",
                                command(start_add_div_profile_adaptive), true});
        d.menu_items.push_back({"pmDecStripVariants", "miDecStrip14mm", "14 mm (RV35)", decor_14mm, true});
        d.menu_items.push_back({"pmDecStripVariants", "miDecStrip20mm", "20 mm (RV55)", decor, true});
        d.custom_panel_colors = true;
        return d;
    }();
    return table;
}

// ---- The profile colour visitor ----

void set_profile_color_visitor_maker(profile_color_visitor_maker maker)
{
    profile_maker() = std::move(maker);
}

bool has_profile_color_visitor_maker()
{
    return static_cast<bool>(profile_maker());
}

// ---- The frame ----

door_catalogue_frame::door_catalogue_frame(const char* name, const door_line_frame_data& table, QWidget* parent)
    : catalogue_frame(name, parent), frDoors1(new TfrDoors(this)), pcSubTabs(new QTabWidget(this)),
      tsAccessories(new QWidget), pnlAccessories(new QFrame(tsAccessories)), lWallAttachments(new QLabel(this)),
      m_data(table)
{
    resize(1028, 133);
    frDoors1->setGeometry(4, 0, 270, 121);
    pcSubTabs->setObjectName("pcSubTabs");
    pcSubTabs->setGeometry(388, 0, 621, 113);
    pcSubTabs->setDocumentMode(true);
    set_background(pcSubTabs, UI::clTabLvl3Inactive);
    tsAccessories->setObjectName("tsAccessories");
    pcSubTabs->addTab(tsAccessories, "_Accessories");
    pnlAccessories->setObjectName("pnlAccessories");
    static_cast<QFrame*>(pnlAccessories)->setFrameShape(QFrame::StyledPanel);
    auto* accessories_layout = new QHBoxLayout(tsAccessories);
    accessories_layout->setContentsMargins(0, 0, 0, 0);
    accessories_layout->addWidget(pnlAccessories);
    set_background(pnlAccessories, UI::clTabLvl3Active);
    lWallAttachments->setObjectName("lWallAttachments");
    lWallAttachments->setWordWrap(true);
    lWallAttachments->setGeometry(282, 4, 100, 32);

    if (m_data.measure != data::measuring::plain) {
        // The frame's own measuring handler in place of the panel's.
        QObject::disconnect(frDoors1->sbDoorMeasure, &QToolButton::clicked, frDoors1, nullptr);
        zel::ui::connect_guarded(frDoors1->sbDoorMeasure, &QToolButton::clicked, this,
                                 [this] { frDoors1sbDoorMeasureClick(); });
    }
    take_door_types();
    build_menus();
    build_controls();
    // The label stands over the closing-post button of the frames that have one.
    if (control("sbCloser")) {
        lWallAttachments->setText("_Wall Attachments");
    }
    lWallAttachments->setVisible(control("sbCloser") && !control("sbCloser")->isHidden());
    build_lists();
    fill_lists();
    pcSubTabs->setCurrentIndex(0);
}

door_catalogue_frame::~door_catalogue_frame() = default;

void door_catalogue_frame::take_door_types()
{
    std::vector<TfrDoors::door_type> types;
    for (const data::door_type& type : m_data.door_types) {
        if (zel::doors::door_factory* factory = filed_factory(type.factory)) {
            types.emplace_back(type.caption_key, factory);
        } else {
            get_debug().log(DEBUG_TRACE, objectName().toStdString() + ": no door factory " + type.factory);
        }
    }
    frDoors1->set_door_types(types);
    bool first = true;
    for (const char* name : m_data.end_side_boards) {
        const board_info* board = find_board_info(name);
        if (!board) {
            get_debug().log(DEBUG_ERROR, objectName().toStdString() + ": no end-side board " + name);
            continue;
        }
        if (first) {
            frDoors1->set_end_side_board(board);
            first = false;
        } else {
            frDoors1->add_end_side_board(board);
        }
    }
}

void door_catalogue_frame::build_lists()
{
    for (const data::color_list& list : m_data.lists) {
        auto* page = new QWidget;
        page->setObjectName(list.page);
        auto* layout = new QHBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        auto row = std::make_unique<color_row>();
        row->list = new QListWidget(page);
        row->list->setObjectName(list.list);
        row->list->setFixedWidth(153);
        row->host = new QFrame(page);
        row->host->setObjectName(list.panel);
        set_background(page, UI::clTabLvl3Active);
        layout->addWidget(row->list);
        layout->addWidget(row->host, 1);
        for (const data::color_entry& entry : list.entries) {
            row->groups.emplace_back(new ui_cg_def(entry.group, entry.caption_key));
        }
        const kind list_kind = list.kind;
        row->on_color = [this, list_kind](const refcount_ptr<zel::object_color>& color) {
            color_chosen(list_kind, color);
        };
        color_row* r = row.get();
        zel::ui::connect_guarded(r->list, &QListWidget::itemClicked, this, [this, r] { lbColorGroupSelect(*r); });
        zel::ui::connect_guarded(r->list, &QListWidget::currentRowChanged, this, [this, r] { lbColorGroupSelect(*r); });
        pcSubTabs->addTab(page, list.caption);
        m_pages.push_back(page);
        m_rows.push_back(std::move(row));
    }
    show_pages();
}

void door_catalogue_frame::show_pages()
{
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        const data::color_list& list = m_data.lists[i];
        const bool hidden =
            std::any_of(m_data.hidden_pages.begin(), m_data.hidden_pages.end(),
                        [&](const char* p) { return std::string(p) == list.page; }) ||
            (list.kind == kind::profile && !has_profile_color_visitor_maker());
        pcSubTabs->setTabVisible(pcSubTabs->indexOf(m_pages[i]), !hidden);
    }
}

void door_catalogue_frame::fill_lists()
{
    for (const std::unique_ptr<color_row>& row : m_rows) {
        // The list shows its first group once, not again for the change of row.
        const QSignalBlocker quiet(row->list);
        fill_color_group_list(*row);
    }
}

void door_catalogue_frame::build_menus()
{
    for (const data::menu_item& item : m_data.menu_items) {
        QMenu* owner = menu(item.menu);
        if (!owner) {
            owner = new QMenu(this);
            owner->setObjectName(item.menu);
            m_menus.push_back(owner);
        }
        QAction* action = owner->addAction(item.caption);
        action->setObjectName(item.name);
        action->setVisible(item.shown && item.run);
        // The Tarvel frameless door variants run from its measuring, after the menu.
        const bool run_by_measuring =
            m_data.measure == data::measuring::door_variants && item.menu == std::string("pmDoorVariants");
        if (item.run && !run_by_measuring) {
            data::action run = item.run;
            zel::ui::connect_guarded(action, &QAction::triggered, this, [this, run, action] { run(*this, action); });
        }
    }
}

void door_catalogue_frame::build_controls()
{
    int x = 4;
    for (const data::control& c : m_data.controls) {
        const bool frame_level = c.name == std::string("sbCloser");
        auto* button = new QToolButton(frame_level ? static_cast<QWidget*>(this) : pnlAccessories);
        button->setObjectName(c.name);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setText(c.face);
        if (const QIcon glyph = product_glyph(c.face); !glyph.isNull()) {
            button->setIcon(glyph);
            button->setIconSize(QSize(36, 36));
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        if (frame_level) {
            button->setGeometry(300, 40, 48, 48);
        } else {
            button->setGeometry(x, 8, 44, 62);
        }
        QMenu* opened = nullptr;
        if (c.name == std::string("sbGrip") || c.name == std::string("sbLighting")) {
            opened = menu(c.name == std::string("sbGrip") ? "pmGrips" : "pmLightRail");
        }
        // A button that opens a menu needs a shown item.
        const QList<QAction*> items = opened ? opened->actions() : QList<QAction*>();
        const bool offers_item =
            !opened || std::any_of(items.begin(), items.end(), [](QAction* a) { return a->isVisible(); });
        const bool shown = c.shown && c.run && offers_item;
        button->setVisible(shown);
        if (shown && !frame_level) {
            x += 48;
        }
        if (c.run) {
            data::action run = c.run;
            zel::ui::connect_guarded(button, &QToolButton::clicked, this, [this, run, button] { run(*this, button); });
        }
        m_controls.push_back(button);
    }
}

catalogue_frame::color_row* door_catalogue_frame::list(door_line_frame_data::list_kind which)
{
    for (std::size_t i = 0; i < m_data.lists.size(); ++i) {
        if (m_data.lists[i].kind == which) {
            return m_rows[i].get();
        }
    }
    return nullptr;
}

QToolButton* door_catalogue_frame::control(const std::string& name) const
{
    for (QToolButton* button : m_controls) {
        if (button->objectName().toStdString() == name) {
            return button;
        }
    }
    return nullptr;
}

QMenu* door_catalogue_frame::menu(const std::string& name) const
{
    for (QMenu* m : m_menus) {
        if (m->objectName().toStdString() == name) {
            return m;
        }
    }
    return nullptr;
}

QAction* door_catalogue_frame::menu_item(const std::string& name) const
{
    for (QMenu* m : m_menus) {
        for (QAction* a : m->actions()) {
            if (a->objectName().toStdString() == name) {
                return a;
            }
        }
    }
    return nullptr;
}

void door_catalogue_frame::set_text(const door_line_frame_data::text_key& key)
{
    QString text = frame_text(key.key);
    if (key.second_key) {
        text += ": " + frame_text(key.second_key);
    }
    const std::string name = key.object;
    const std::string panel_prefix = "frDoors1/";
    if (name.rfind(panel_prefix, 0) == 0) {
        if (auto* button = frDoors1->findChild<QToolButton*>(QString::fromStdString(name.substr(panel_prefix.size())))) {
            button->setToolTip(text);
        }
        return;
    }
    for (int i = 0; i < pcSubTabs->count(); ++i) {
        if (pcSubTabs->widget(i)->objectName().toStdString() == name) {
            pcSubTabs->setTabText(i, text);
            return;
        }
    }
    if (QToolButton* button = control(name)) {
        // Shown or hidden, a control of the key table takes its hint.
        button->setToolTip(text);
    } else if (QAction* item = menu_item(name)) {
        item->setText(text);
    } else if (name == "lWallAttachments") {
        lWallAttachments->setText(text);
    }
}

void door_catalogue_frame::translate()
{
    if (!m_data.translated) {
        return;
    }
    if (color_row* profiles = list(kind::profile); profiles && profiles->panel) {
        profiles->panel->update_hints();
    }
    take_door_types();
    show_pages();
    frDoors1->translate();
    // After the panel's own texts, so that the line's door hints stand.
    for (const data::text_key& key : m_data.keys) {
        set_text(key);
    }
    fill_lists();
}

void door_catalogue_frame::init_gui()
{
    if (!m_data.translated) {
        return;
    }
    catalogue_frame::init_gui();
    take_door_types();
    show_pages();
    frDoors1->select_rails_entry(1);
    pcSubTabs->setCurrentWidget(tsAccessories);
    if (!m_rows.empty()) {
        const QSignalBlocker quiet(m_rows.front()->list);
        m_rows.front()->list->setCurrentRow(0);
    }
}

void door_catalogue_frame::frDoors1sbDoorMeasureClick()
{
    switch (m_data.measure) {
    case data::measuring::door_variants: {
        QMenu* variants = menu("pmDoorVariants");
        QAction* chosen = nullptr;
        if (variants) {
            const QMetaObject::Connection noted =
                QObject::connect(variants, &QMenu::triggered, this, [&chosen](QAction* item) { chosen = item; });
            variants->exec(frDoors1->sbDoorMeasure->mapToGlobal(QPoint(0, 0)));
            QObject::disconnect(noted);
        }
        set_profile_kind("tarvel_frameless_b", 3);
        set_profile_kind("tarvel_frameless_h", 3);
        frDoors1->sbDoorMeasureClick();
        for (const data::menu_item& item : m_data.menu_items) {
            if (chosen && chosen->objectName() == item.name && item.run) {
                item.run(*this, chosen);
            }
        }
        break;
    }
    case data::measuring::dornik_reduced:
        set_profile_kind("dornik_b", 2);
        frDoors1->sbDoorMeasureClick();
        break;
    case data::measuring::plain:
        frDoors1->sbDoorMeasureClick();
        break;
    }
}

void door_catalogue_frame::color_chosen(door_line_frame_data::list_kind which,
                                        const refcount_ptr<zel::object_color>& color)
{
    frame_collection& collection = current_frame_collection();
    object_coloring_tool* colouring = collection.get_color_tool();
    zel::p_interface* host = collection.get_frame_host();
    if (!colouring || !host) {
        ZEL_THROW_MSG("the catalogue offers no colouring tool");
    }
    switch (which) {
    case kind::door:
    case kind::country: {
        zel::color_extension extension;
        if (which == kind::door && m_data.custom_panel_colors && !ask_custom_color(color, extension)) {
            zel::beep_refused_placing();
            return;
        }
        auto* visitor = new door_color_visitor(color);
        visitor->set_color_extension(extension);
        colouring->set_visitor(visitor);
        break;
    }
    case kind::profile:
        if (!profile_maker()) {
            ZEL_THROW_MSG("the catalogue cannot colour door profiles yet");
        }
        colouring->set_visitor(profile_maker()(color));
        break;
    case kind::grip:
        colouring->set_color(color);
        break;
    }
    host->set_mouse_handler(colouring->get_mouse_handler());
}

bool door_catalogue_frame::ask_custom_color(const refcount_ptr<zel::object_color>& color,
                                            zel::color_extension& extension)
{
    const refcount_ptr<zel::color_group> extensible = zel::find_color_group("PROP_EXTENSIBLE");
    if (!extensible || !extensible->contains_color(color)) {
        return true;
    }
    // Modal, owned by the application; deleted when the handler ends.
    const std::unique_ptr<TfEditCustomColor> dialog(new TfEditCustomColor(nullptr, color));
    if (dialog->ShowModal() != TfEditCustomColor::result_ok) {
        return false;
    }
    extension = dialog->get_extension();
    return true;
}

void door_catalogue_frame::place_once(zel::object* part)
{
    start_one_click_placement(part, false, true);
}

void door_catalogue_frame::place_repeatedly(zel::object* part, QObject* sender, bool exact)
{
    std::unique_ptr<zel::object> owned(part);
    release_other_speed_buttons(this, qobject_cast<QToolButton*>(sender));
    start_one_click_placement(owned.release(), true, !exact);
}

void door_catalogue_frame::install_tool(mouse_handler* tool)
{
    zel::p_interface* host = current_frame_collection().get_frame_host();
    if (!host) {
        ZEL_THROW_MSG("no design is open");
    }
    host->set_mouse_handler(tool);
}

void door_catalogue_frame::popup_menu(const char* name, QObject* sender)
{
    QMenu* m = menu(name);
    auto* button = qobject_cast<QToolButton*>(sender);
    if (m && button) {
        popup_at(m, button);
    }
}
