// What the catalogue frames ask of the placing tools and of the collection
// that holds them. The interior-editing tools (mouse_std_add and its kinds)
// implement object_placing_tool; the multi-object tool also implements
// multi_object_placing_tool. Both interfaces are inherited virtually, so that
// a tool derived from another tool keeps one set of the shared operations.
//
// The frames and their helpers reach the collection through
// current_frame_collection(): the plug-in's collection object, or the one a
// test installs with scoped_frame_collection.
#pragma once

#include "util/refcount_ptr.h"

#include <vector>

class mouse_handler;
class std_color_visitor;

namespace zel {
class object_color;
class object;
class p_interface;
class sized_object;
} // namespace zel

class object_placing_tool
{
public:
    virtual ~object_placing_tool();

    // The tool as the host installs it.
    virtual mouse_handler* get_mouse_handler() = 0;
    // Takes the object over (deleting the one it held) and shows a copy under
    // the cursor; resets conflict search, bounding-box picking, visible layers
    // only and attach as child to true. repeat: go on placing copies after each
    // added object; single_click: the click that fixes the position adds it.
    virtual void set_object_to_add(zel::object* o, bool repeat, bool single_click) = 0;
    // Placement references on switched-off layers are dropped.
    virtual void set_layer_filter(bool visible_only) = 0;
    virtual void set_conflict_search_flag(bool search) = 0;
    // The added object becomes a child of the reference under the cursor;
    // otherwise it goes to the object space at its world position.
    virtual void set_attach_as_child(bool attach) = 0;
    // The precise tool's measuring dialog: 2 interiors, 3 boards; others ignore it.
    virtual void set_measure_mode(int mode);
    // The precise tool's measuring dialog: 1 turns the object by a quarter
    // turn; cleared by set_object_to_add; others ignore it.
    virtual void set_turn_mode(int mode);
    // Picks the reference by its bounding box (true) or by its shape; a tool
    // that picks one way only ignores it.
    virtual void set_bbox_picking(bool by_bounding_box);
    // The copy that follows the cursor and becomes the added object; null
    // when the tool shows none (the base).
    virtual zel::object* get_current_object();
};

// The collection's colouring tool (mouse_std_color): a click on an object
// gives it the colour.
class object_coloring_tool
{
public:
    virtual ~object_coloring_tool();
    virtual mouse_handler* get_mouse_handler() = 0;
    virtual void set_color(const refcount_ptr<zel::object_color>& color) = 0;
    // Takes the visitor over (a door or profile colour visitor) in place of
    // the one held.
    virtual void set_visitor(std_color_visitor* visitor) = 0;
};

class multi_object_placing_tool : public virtual object_placing_tool
{
public:
    ~multi_object_placing_tool() override;

    // The objects (owned by the tool until each is added) are placed one after
    // the other, the first at once; repeat is off.
    virtual void set_objects(std::vector<zel::sized_object*> objects, bool single_click) = 0;
};

// The collection as the frames see it: the host interface and the placing
// tools, which live as long as the plug-in. A tool that the collection does
// not offer is null.
class frame_collection
{
public:
    virtual ~frame_collection();

    virtual zel::p_interface* get_frame_host() = 0;
    // The collection's interior placing tool (mouse_add_interior).
    virtual object_placing_tool* get_interior_tool() = 0;
    // The interiors subcollection's width-and-position tool
    // (mouse_add_interior_measure_width), for parts hung under a shelf.
    virtual object_placing_tool* get_interior_measure_width_tool() = 0;
    // The collection's precise interior tool (mouse_add_precise_interior).
    virtual object_placing_tool* get_precise_interior_tool() = 0;
    // The collection's multi-object tool (mouse_add_multiple_objects).
    virtual multi_object_placing_tool* get_multiple_objects_tool() = 0;
    // The collection's colouring tool; none here.
    virtual object_coloring_tool* get_color_tool();
    // The collection's precise placing tool for wall objects
    // (mouse_add_precise_object_wall); none here.
    virtual object_placing_tool* get_precise_wall_tool();
    // The collection's precise placing tool for hanging elements
    // (mouse_add_precise_object_hanging_elements); none here.
    virtual object_placing_tool* get_hanging_element_tool();
    // The collection's standard placing tool (mouse_std_add), with which most
    // product buttons place their product; none here.
    virtual object_placing_tool* get_std_add_tool();
};

// The installed collection view; by default the plug-in's collection object
// (its host, no tools before the collection exists).
frame_collection& current_frame_collection();

// Installs a collection view for the lifetime of the object (tests); not owned.
class scoped_frame_collection
{
public:
    explicit scoped_frame_collection(frame_collection& collection);
    ~scoped_frame_collection();
    scoped_frame_collection(const scoped_frame_collection&) = delete;
    scoped_frame_collection& operator=(const scoped_frame_collection&) = delete;

private:
    frame_collection* m_previous;
};
