// door_catalogue_frame: the catalogue frame of one sliding-door line. At the
// left the start panel frDoors1 (TfrDoors) with the line's door types and
// end-side boards; beside it the page control pcSubTabs with the Options tab
// (tsAccessories: the line's product buttons) and one tab per colour list
// (panel, country, profile and grip colours). Every line's frame is this one
// class, set up from its line's table (door_line_frame_data); the frame
// classes TfrOstrelDoors, TfrTarvelFramelessDoors... only name their table.
//
// Colour lists: a click on a colour of the panel or country list arms the
// collection's colouring tool with a door colour visitor for it, the profile
// list with the profile colour visitor, the grip list with the plain colour.
// A door type whose factory is not filed, a product whose part or tool is not
// built and the profile list while no profile colour visitor is registered
// are left out (their controls hidden), so that no control does nothing.
#pragma once

#include "catalogue/frames/catalogue_frame.h"
#include "util/refcount_ptr.h"

#include <functional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QTabWidget;
class TfrDoors;
class door_catalogue_frame;
class mouse_handler;
class std_color_visitor;

namespace zel {
class color_extension;
class object_color;
}

// One line's frame, as data.
struct door_line_frame_data
{
    struct door_type
    {
        const char* caption_key;
        // The factory's registry name.
        const char* factory;
    };
    struct color_entry
    {
        const char* group;
        const char* caption_key;
    };
    enum class list_kind
    {
        door,
        country,
        profile,
        grip
    };
    struct color_list
    {
        list_kind kind;
        // The page, its list box, its panel and the form's placeholder caption.
        const char* page;
        const char* list;
        const char* panel;
        const char* caption;
        std::vector<color_entry> entries;
    };
    // What a product control does; null: its part or tool is not built, so
    // the control stays hidden.
    using action = std::function<void(door_catalogue_frame& frame, QObject* sender)>;
    struct control
    {
        const char* name;
        action run;
        bool shown;
        // The button's face (a short text while the glyphs are drawn ones).
        const char* face;
    };
    struct menu_item
    {
        const char* menu;
        const char* name;
        const char* caption;
        action run;
        bool shown;
    };
    // A caption or hint set by translate: a page's tab, a button's hint, a
    // label's or a menu item's caption; "frDoors1/..." names a control of
    // the start panel. A second key joins the first's text with ": ".
    struct text_key
    {
        const char* object;
        const char* key;
        const char* second_key;
    };
    // What the door-measure button does before the panel measures.
    enum class measuring
    {
        plain,
        // The door-variant menu, then profile kind 3 (Tarvel frameless).
        door_variants,
        // Profile kind 2 on the Dornik rolling factory.
        dornik_reduced
    };

    std::vector<door_type> door_types;
    // Board names, in menu order.
    std::vector<const char*> end_side_boards;
    // In fill order.
    std::vector<color_list> lists;
    std::vector<control> controls;
    std::vector<menu_item> menu_items;
    // Empty for a frame without translate and init_gui.
    std::vector<text_key> keys;
    bool translated = false;
    measuring measure = measuring::plain;
    // Pages that stay hidden (the Tarvel frameless grip page).
    std::vector<const char*> hidden_pages;
    // A panel colour of the extensible group ("PROP_EXTENSIBLE") first asks
    // for its custom-colour details; Cancel beeps and arms nothing.
    bool custom_panel_colors = false;
};

class door_catalogue_frame : public catalogue_frame
{
public:
    door_catalogue_frame(const char* name, const door_line_frame_data& data, QWidget* parent = nullptr);
    ~door_catalogue_frame() override;

    // Frames with keys: the key table's texts, the start panel's, then every
    // colour list back on its first entry. Others keep their form captions.
    void translate() override;
    // Frames with keys: the second rails entry (without running its change
    // handler when there is one), the Options tab, the panel list's first entry.
    void init_gui() override;

    // The start panel's door types from the factories filed now.
    void take_door_types();

    // The recipes of the product controls. Place once: the part to the
    // standard placing tool, repeat off, no button released. Place
    // repeatedly: the frame's other buttons released (all for a menu item),
    // repeat on; exact: the tool picks by shape, not by bounding box.
    void place_once(zel::object* part);
    void place_repeatedly(zel::object* part, QObject* sender, bool exact);
    // Installs a tool of the door model in the host.
    static void install_tool(mouse_handler* tool);
    // Shows a menu of the frame at the sender's top-left corner.
    void popup_menu(const char* menu, QObject* sender);

    // The frame's door-measure button.
    void frDoors1sbDoorMeasureClick();

    color_row* list(door_line_frame_data::list_kind kind);
    QToolButton* control(const std::string& name) const;
    QAction* menu_item(const std::string& name) const;
    QMenu* menu(const std::string& name) const;

    TfrDoors* frDoors1;
    QTabWidget* pcSubTabs;
    QWidget* tsAccessories;
    QWidget* pnlAccessories;
    QLabel* lWallAttachments;

private:
    void build_lists();
    void build_controls();
    void build_menus();
    void fill_lists();
    // The colour pages shown: not those the table hides, nor the profile
    // page while no profile colour visitor is registered.
    void show_pages();
    void set_text(const door_line_frame_data::text_key& key);
    void color_chosen(door_line_frame_data::list_kind kind, const refcount_ptr<zel::object_color>& color);
    // The custom-colour details of a colour of the extensible group into the
    // extension; false when the dialog was cancelled. Others keep it empty.
    static bool ask_custom_color(const refcount_ptr<zel::object_color>& color, zel::color_extension& extension);

    const door_line_frame_data& m_data;
    // One per list of the table, in its order (the rows' addresses stay put).
    std::vector<std::unique_ptr<color_row>> m_rows;
    std::vector<QWidget*> m_pages;
    std::vector<QToolButton*> m_controls;
    std::vector<QMenu*> m_menus;
};

// How the profile colour list colours: a visitor for the colour, owned by
// the caller. While none is registered the profile page stays hidden; a
// frame looks again when it is translated or set up.
using profile_color_visitor_maker = std::function<std_color_visitor*(const refcount_ptr<zel::object_color>&)>;
void set_profile_color_visitor_maker(profile_color_visitor_maker maker);
bool has_profile_color_visitor_maker();

// The line tables.
const door_line_frame_data& tarvel_frameless_frame_data();
const door_line_frame_data& arlen_frame_data();
const door_line_frame_data& ostrel_frame_data();
const door_line_frame_data& lumo_frame_data();
const door_line_frame_data& teskel_frame_data();
const door_line_frame_data& lumoplus_frame_data();
const door_line_frame_data& selvi_frame_data();
const door_line_frame_data& caravo_frame_data();
const door_line_frame_data& dornik_frame_data();
const door_line_frame_data& quellin_frame_data();
const door_line_frame_data& rundvik_frame_data();

// The frames of the lines.
#define ZEL_DOOR_LINE_FRAME(Class, table)                                                                    \
    class Class : public door_catalogue_frame                                                                \
    {                                                                                                        \
    public:                                                                                                  \
        explicit Class(const char* name, QWidget* parent = nullptr)                                          \
            : door_catalogue_frame(name, table(), parent)                                                    \
        {                                                                                                    \
        }                                                                                                    \
    };
ZEL_DOOR_LINE_FRAME(TfrTarvelFramelessDoors, tarvel_frameless_frame_data)
ZEL_DOOR_LINE_FRAME(TfrArlenDoors, arlen_frame_data)
ZEL_DOOR_LINE_FRAME(TfrLumoDoors, lumo_frame_data)
ZEL_DOOR_LINE_FRAME(TfrTeskelDoors, teskel_frame_data)
ZEL_DOOR_LINE_FRAME(TfrLumoplusDoors, lumoplus_frame_data)
ZEL_DOOR_LINE_FRAME(TfrSelviDoors, selvi_frame_data)
ZEL_DOOR_LINE_FRAME(TfrCaravoDoors, caravo_frame_data)
ZEL_DOOR_LINE_FRAME(TfrDornikDoors, dornik_frame_data)
ZEL_DOOR_LINE_FRAME(TfrQuellinDoors, quellin_frame_data)
ZEL_DOOR_LINE_FRAME(TfrRundvikDoors, rundvik_frame_data)
#undef ZEL_DOOR_LINE_FRAME
