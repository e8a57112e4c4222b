// TfrCatRundvik: the catalogue frame of the Vardun 22 mm wardrobe interiors,
// whose cabinets are Rundvik interiors. From it the user places Rundvik
// interiors (plain, with back panel, with the fixed depth of 394 mm, with
// steel shelves at that depth) through the precise placing tool, end sides,
// fitting and floor panels of a chosen board, the module parts, shelves,
// pull shelves, drawers, drawer boxes and their inserts, rods, racks, hooks,
// section boxes and lights, and colours for cabinets, drawer boxes, back
// walls and profiles.
//
// The products are one table (products()): each row names its control, its
// placing tool, repeat and one-click placing and makes the product with the
// frame's settings. A row whose class, or whose placing tool, the catalogue
// does not have yet leaves its control hidden.
//
// The frame keeps one module-info record that every new interior copies;
// the shelf-distance radios, the width combo and the interior buttons write
// it. The mounting choice (inlaying or onlaying fronts) is one value shown by
// two radio pairs, on the shelves and on the drawers page; the four open
// pull shelves can be chosen only with inlaying fronts.
#pragma once

#include "catalogue/frames/catalogue_frame.h"
#include "catalogue/part_base/module.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QRadioButton;
class TfrGripsAndStrips;
class interior_info;

// The line whose parts a Vardun frame's rows make: the Rundvik parts (the 22
// and 38 mm frames), the Pravik 19 mm parts (the new 19 mm frame) or the old
// Vardun 19 mm parts.
enum class vardun_parts
{
    rundvik,
    pravik19,
    vardun19
};

// What sets one Vardun frame apart: its line, its interior buttons, its
// colour groups, and what its form shows.
struct rundvik_frame_line
{
    // The id of the line policy of the frame's record and drawers.
    const char* policy_id;
    // The 38 mm frame's form: the interior buttons open the board-variants
    // menu (the 22 mm frame's place at once), and the controls are that form's.
    bool side_variants;
    // The key of the lighting page in the accessory list; null: the list offers no lighting page.
    const char* lighting_key;
    // (caption key, colour group) of the cabinet, drawer-box and back-wall lists.
    std::vector<std::pair<const char*, const char*>> cabinet_groups;
    std::vector<std::pair<const char*, const char*>> drawerbox_groups;
    std::vector<std::pair<const char*, const char*>> backwall_groups;
    // The board chosen last and the precise tool's measuring mode, shared by the frame class.
    const board_info** chosen_board;
    int* measure_mode;
    // The width combo writes the record's width and option flag (the door-width
    // items of the Halvo Deluxe and Brekko frames write them there instead).
    bool widths_write_record = true;
    // The parts the rows make.
    vardun_parts parts = vardun_parts::rundvik;
    // The measuring mode the activation gives the interior buttons.
    int activated_measure_mode = 1;
    // The line whose standard widths fill the hidden width combo; null: the frame's own.
    const char* widths_policy_id = nullptr;
    // The board of the "19 mm" item of the board menu.
    const char* board_19mm = "board_interiornew19mm";
    // The product controls the form shows; empty: every control not hidden in the form.
    std::vector<const char*> shown = {};
    // The shelf-distance radios, the shelves page's and the drawers page's mounting pair shown.
    bool shelf_distance = true;
    bool shelf_mounting = true;
    bool drawer_mounting = true;
    // The form's mounting choice: onlaying fronts.
    bool onlaying = false;
    // The profile colour list's groups.
    std::vector<std::pair<const char*, const char*>> profile_groups = {
        {"UICG_Z_KLEUREN", "VARDUN_INTERIOR_PROFILES"}};
};

// The back-wall colour groups of the 22 mm Rundvik-line frames (Vardun 22 mm, Halvo Deluxe, Brekko).
const std::vector<std::pair<const char*, const char*>>& rundvik_backwall_groups();

class TfrCatRundvik : public catalogue_frame
{
public:
    explicit TfrCatRundvik(const char* name, QWidget* parent = nullptr);
    ~TfrCatRundvik() override;

    void translate() override;
    // Releases the buttons, refills the widths, shows the components page,
    // selects the first colour group and accessory page (and shows them), and
    // lets the precise interior buttons ask for the end sides and roof.
    void init_gui() override;

    // The board that the next board product is made of (shared by every
    // instance; the Rundvik 22 mm board at first).
    static const board_info* chosen_board();
    // The measuring mode the two interior buttons hand to the precise tool.
    static int precise_measure_mode();

    // The product rows in table order.
    const std::vector<product_control>& products() const { return m_products; }
    // The product button of that name, or null.
    QToolButton* button(const std::string& name) const;
    // The menu item of that name in any of the frame's menus, or null.
    QAction* menu_item(const std::string& name) const;

    const zel::module_info& module_info() const { return m_info; }
    // True while the fronts are chosen onlaying.
    bool onlaying() const { return m_onlaying; }

    // Handlers that are no product rows.
    void cbModuleWidthsChange();
    void rbStdDistanceClick();
    void rbOfficeDistanceClick();
    // Both pairs show the choice; the open pull shelves follow it.
    void set_onlaying(bool onlaying);
    void lbAccessoriesClick();
    void pmDrawerboxVariantsPopup();
    void sbMatchDoorsClick();
    void sbProfileColorClick();
    // Sets the board-variant captions from the current language.
    void pmSideVariantsPopup();

    // Controls.
    QLabel* lblModuleWidths;
    QLabel* lblInterior;
    QLabel* lblShelfDist;
    QComboBox* cbModuleWidths;
    QRadioButton* rbStdDistance;
    QRadioButton* rbOfficeDistance;
    QToolButton* sbMatchDoors;
    platform::ui::tab_control* pcCabParts;
    QWidget* tsModuleFilling;
    QWidget* tsAccessories;
    QWidget* tsColors;
    QWidget* tsDrawerboxColors;
    QWidget* tsBackwallColors;
    QWidget* tsProfileColors;
    QListWidget* lbAccessories;
    QStackedWidget* pcAccessories;
    QWidget* tsShelves;
    QWidget* tsDrawers;
    QWidget* tsWardrobe;
    QWidget* tsOtherAccessories;
    QWidget* tsLighting;
    QWidget* tsOffice;
    // The 22 mm frame's empty pull-shelf page; null in the 38 mm frame.
    QWidget* tsPullShelves;
    QRadioButton* rbShelfInlaying;
    QRadioButton* rbShelfOnlaying;
    QRadioButton* rbInlaying;
    QRadioButton* rbOnlaying;
    TfrGripsAndStrips* frGripsAndStrips1;
    // The 22 mm frame's interior and drawer-box menus; null in the 38 mm frame.
    QMenu* pmInteriorPrecise;
    // The board variants of the 38 mm frame's interiors; null in the 22 mm frame.
    QMenu* pmSideVariants = nullptr;
    QMenu* pmEndSides;
    QMenu* pmFoldoutBed;
    QMenu* pmShelfLight;
    QMenu* pmRod;
    QMenu* pmQuarterElement;
    QMenu* pmDrawerboxVariants = nullptr;
    color_row cabinet_colors;
    color_row drawerbox_colors;
    color_row backwall_colors;
    color_row profile_colors;

protected:
    TfrCatRundvik(const char* name, QWidget* parent, const rundvik_frame_line& line);
    // The board in the slot, the Rundvik 22 mm board until one is chosen.
    static const board_info* shared_board(const board_info** slot);

    // For the frames of the other Rundvik-line interiors, which share this
    // frame's form: their constructors change the rows and controls, then
    // call show_offered_controls.
    zel::module_info& record() { return m_info; }
    // Replaces the row of that name, or adds it.
    void set_product(product_control row);
    // The button does this instead of placing its row's product; it is shown
    // while `offered` answers true (always without it).
    void set_button_action(const char* name, std::function<void(QToolButton*)> action,
                           std::function<bool()> offered = nullptr);
    // Controls (buttons and menu items) that this frame's form never shows.
    void leave_out(std::initializer_list<const char*> names);
    // A product button of the top area ('T') or of a product page.
    QToolButton* add_product_button(const char* name, char tab, const char* face);
    // A menu of the frame, and an item of it that places the product row of its name.
    QMenu* add_menu(const char* name, QWidget* parent = nullptr);
    QAction* add_product_item(QMenu* menu, const char* name);
    // Shows each control whose product, menu or action is offered and lays the buttons out.
    void show_offered_controls();
    // Runs the button's action or places its row's product.
    void press(const std::string& name, QToolButton* button);

private:
    // The board the next board product is made of, and the frame's line policy.
    const board_info* current_board() const;
    const interior_info& policy() const;
    // The line whose standard widths the width combo lists.
    const char* widths_policy() const;
    std::vector<std::string> accessory_tab_keys() const;
    // The rounded corner element of the frame's line: 0 without sides, 1 with.
    zel::object* make_quarter_element(int variant);
    // An interior of one board variant, sized by the variant's policy.
    zel::object* make_side_variant(bool rundvik38_class, const char* policy_id);
    void open_side_variants(QToolButton* button, bool backpanel);
    void build_products();
    void build_controls();
    void build_menus();
    void build_color_rows();
    // Opens the board menu for the product row the chosen board item then places.
    void open_board_menu(QToolButton* button, const char* product_row);
    // An interior with the record's flags (kept for later interiors).
    zel::object* make_interior(bool backpanel, bool steel, bool fixed_depth);
    // Refills the width combo (the record's option flag only where the combo writes it).
    void fill_widths();
    // The precise tool takes the frame's measuring mode.
    void hand_over_measure_mode() const;
    // The module-side and drawer front rules.
    zel::object* make_variable_drawer(int front_height);
    // The rows in which the 19 mm frames differ from the Rundvik frames.
    void build_19mm_products();
    QWidget* page(char tab) const;

    const rundvik_frame_line& m_line;
    zel::module_info m_info;
    bool m_onlaying = false;
    std::vector<QToolButton*> m_buttons;
    // Each button's page and whether the form hides it, in button order.
    std::vector<std::pair<char, bool>> m_button_places;
    struct button_action
    {
        std::function<void(QToolButton*)> run;
        std::function<bool()> offered;
    };
    std::map<std::string, button_action> m_button_actions;
    std::set<std::string> m_left_out;
    std::vector<QMenu*> m_menus;
};

// TfrCatRundvik38: the catalogue frame of the Vardun 38 mm wardrobe interiors,
// built from the Rundvik 38 classes. It shares the 22 mm frame's product rows
// but offers its own form's controls: no shoe shelf, second steel shelf,
// interior or drawer-box menus, and a (hidden) pull shelf of its own; its
// shelf distance is hidden. Its two interior buttons open a menu of three
// board variants (22 mm sides with 38 mm shelves, 38 mm sides with 38 mm
// shelves, 38 mm sides with 22 mm shelves), each placed with its own line
// policy.
class TfrCatRundvik38 : public TfrCatRundvik
{
public:
    explicit TfrCatRundvik38(const char* name, QWidget* parent = nullptr);
    ~TfrCatRundvik38() override;

    // The board and measuring mode of the 38 mm frame, apart from the 22 mm frame's.
    static const board_info* chosen_board();
    static int precise_measure_mode();
};
