// Three hover tools that change parts already placed instead of adding a new
// product. mouse_add_module_filling builds one of the five standard fillings
// (1 shelves, 2 high hanging rail, 3 double hanging, 4 shelves and hanging, 5
// drawers and shelves) in the module under the cursor; the box covers the
// module and is refused where the module does not offer that kind.
// mouse_add_gandor_shelf_light puts a light on the Gandor shelf under the
// cursor where its Gandor module allows a new one.
// mouse_change_brantel_drawer_variant switches the drawer variant of the
// Brantel drawer element under the cursor, which must be 600 mm high. Where a
// tool finds nothing, its box is refused at the cursor with a fixed size. A
// click changes the target as one undo step; the tools stay installed for the
// next target until the right button. Each forgets its target on activation
// and applies a click only to a target the design still holds, so a click
// after an undo or a reinstall never reaches a part that has gone. One
// instance of each, made on first use and freed before the plug-in goes
// (release_object_change_tools). UI thread.
#pragma once

#include "catalogue/editing/mouse_add_entity.h"

#include <string>

namespace zel {
class brantel_hanging_element_drawer;
class gandor_shelf;
class module;
class object;
} // namespace zel

class mouse_add_module_filling : public mouse_add_entity
{
public:
    // The box's size where the cursor is over no module.
    static vector3<int> placeholder_size() { return {7500, 20000, 4000}; }

    // The kind of filling a click builds, 1 to 5 (0 after construction).
    void set_filling_kind(int kind) { filling_kind = kind; }
    int get_filling_kind() const { return filling_kind; }
    // The module under the cursor at the last move, or null.
    zel::module* get_module() const { return module; }
    // The cursor point in that module's coordinates at the last move.
    vector3<int> get_cursor_in_module() const { return cursor_in_module; }

    // The base's activation, with no module.
    void activate() override;

protected:
    // The first top-level candidate that is an interior, and the first of its
    // modules among the candidates: the box covers the module, refused when
    // the module does not offer the filling kind. Elsewhere the refused
    // placeholder at the cursor.
    void hover(int x, int y, vector3<int> point, std::vector<zel::sized_object*> candidates) override;
    // The module builds its filling of the kind for the room's height at the
    // cursor point, then one undo step.
    void apply() override;

private:
    zel::module* module = nullptr;
    int filling_kind = 0;
    vector3<int> cursor_in_module;
    // The module's id: a click fills it only while the design holds it.
    std::string m_module_id;
};

class mouse_add_gandor_shelf_light : public mouse_add_entity
{
public:
    // The box's size where the cursor is over no Gandor shelf.
    static vector3<int> placeholder_size() { return {7000, 180, 6000}; }

    // Whether the shelf's parent is a Gandor module that allows a new light
    // on the shelf.
    static bool may_add_light(const zel::gandor_shelf* shelf);
    zel::gandor_shelf* get_shelf() const { return shelf; }

    void activate() override;

protected:
    // The first candidate that is a Gandor shelf: the box covers it, refused
    // unless may_add_light; elsewhere the refused placeholder at the cursor.
    void hover(int x, int y, vector3<int> point, std::vector<zel::sized_object*> candidates) override;
    // The shelf's new light, then one undo step.
    void apply() override;

private:
    zel::gandor_shelf* shelf = nullptr;
    std::string m_shelf_id;
};

class mouse_change_brantel_drawer_variant : public mouse_add_entity
{
public:
    static vector3<int> placeholder_size() { return {7000, 180, 6000}; }
    // The only height whose drawer variant switches.
    static constexpr int switching_height = 6000;

    zel::brantel_hanging_element_drawer* get_drawer_element() const { return drawer_element; }

    void activate() override;

protected:
    // The first candidate that is a Brantel drawer element: the box covers
    // it, refused unless it is switching_height high; elsewhere the refused
    // placeholder at the cursor.
    void hover(int x, int y, vector3<int> point, std::vector<zel::sized_object*> candidates) override;
    // The element's other drawer variant, then one undo step.
    void apply() override;

private:
    zel::brantel_hanging_element_drawer* drawer_element = nullptr;
    std::string m_element_id;
};

namespace zel::interiors {
// The instances, made on first use.
mouse_add_module_filling& module_filling_tool();
mouse_add_gandor_shelf_light& gandor_shelf_light_tool();
mouse_change_brantel_drawer_variant& brantel_drawer_variant_tool();
// Frees them before the plug-in is unloaded; one still installed is first
// replaced by the view's neutral tool.
void release_object_change_tools();
// A filling button: the kind (1 to 5) set and the filling tool installed
// through the catalogue's host. Another kind, or no host, throws (the
// button's guard tells it).
void start_module_filling(int kind);
} // namespace zel::interiors
