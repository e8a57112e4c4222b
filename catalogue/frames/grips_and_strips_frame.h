// TfrGripsAndStrips: the row of grip buttons that catalogue frames embed on
// their options or accessories page. Each button starts placing one grip
// model (or a holder of milled grooves) on the fronts with the collection's
// interior placing tool; for most models a menu of the grip's colours opens
// at the button, and the chosen colour goes to the grip and to the copy
// under the cursor, so that every grip of the run takes it.
#pragma once

#include <QFrame>

#include <string>
#include <vector>

class QMenu;
class QToolButton;

namespace zel {
class interior_grip;
struct grip_model_data;
class object;
class translation_repository;
} // namespace zel

class TfrGripsAndStrips : public QFrame
{
public:
    // One button: its component name, hint key, the object it creates,
    // whether the colour menu follows, whether placing looks at visible
    // layers only, and the grip model it places (none: the grooves).
    struct button_def
    {
        const char* name;
        const char* hint_key;
        zel::object* (*make)(zel::translation_repository* repository);
        bool color_menu;
        bool visible_layers_only;
        const zel::grip_model_data* model;
    };
    // The 28 buttons in their order in the frame.
    static const std::vector<button_def>& buttons();

    explicit TfrGripsAndStrips(const char* name, QWidget* parent = nullptr);
    ~TfrGripsAndStrips() override;

    // Sets every button's hint; the embedding frame calls it when the language is applied.
    void translate();
    // The click of any of the buttons: creates the button's object and starts placing it.
    void button_click(QToolButton* button);
    // Embedding frames start the grooves holder through it.
    void sbGroovesClick();
    // Fills the colour menu with the grip's allowed colours and opens it at
    // the anchor's top-left corner; with fewer than two colours the menu stays
    // empty and closed.
    void show_grip_color_menu(zel::interior_grip* grip, QToolButton* anchor);
    // The colour menu's items: the item's colour goes to the grip it carries
    // and to the placing tool's copy under the cursor.
    void apply_grip_color(QObject* sender, zel::object* object);

    QToolButton* button(const std::string& name) const;

    QToolButton* sbGripKnob;
    QToolButton* sbGripDHandleLong;
    QToolButton* sbGripInlaying;
    QToolButton* sbGripDHandleShort;
    QToolButton* sbGripHollinDHandle;
    QToolButton* sbGripHollinTap;
    QToolButton* sbGripHollinKnob;
    QToolButton* sbGripZubor;
    QToolButton* sbGrooves;
    QToolButton* sbGripSquareNarrow;
    QToolButton* sbGripSquareWide;
    QToolButton* sbGripKrellin;
    QToolButton* sbGripDHandle1104;
    QToolButton* sbGripSquareNarrowHorizontal;
    QToolButton* sbGripLeather;
    QToolButton* sbGripPull;
    QToolButton* sbGripSoft;
    QToolButton* sbGripFendro;
    QToolButton* sbGripAsmira;
    QToolButton* sbGripDumarel;
    QToolButton* sbGripCustom;
    QToolButton* sbGripMunsel250;
    QToolButton* sbGripMunsel500;
    QToolButton* sbGripMunsel1150;
    QToolButton* sbKrellinHandle240;
    QToolButton* sbKrellinHandle1040;
    QToolButton* sbGripDWood;
    QToolButton* sbGripKnobWood;
    QMenu* pmGripColors;

private:
    std::vector<QToolButton*> m_buttons;
};
