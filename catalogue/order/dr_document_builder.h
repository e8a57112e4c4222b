// printer::dr_document_builder: the catalogue's printable documents of the
// current design, by kind. "ORDER" is the priced order document: warnings,
// the sections of the design's objects, accessories, extra orderable objects,
// the remarks no section printed, then transport cost, installation cost and
// the totals with VAT, in exact money. "ORDER_DRAWINGS",
// "ORDER_DRAWINGS_CONSTRUCTION" and "DOC_PRODUCTION" come from the order
// drawings, which the builder is given (drawing_services). The builder keeps
// the orderable objects in object-number order and letters them ("A", "B",
// ... "AA") for the documents and the drawings.
//
// A request starts by readying the design for listing and refreshing the
// object lists; it ends with the builder holding no pointer into the design
// (the section trees are handed out by collect_section_trees only).
#pragma once

#include "catalogue/order/article_entry.h"
#include "graphics/vector3.h"
#include "util/decimal.h"
#include "util/refcount_ptr.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zel {
class module;
class object;
class object_color;
class object_space;
class sized_object;
} // namespace zel

namespace printer {

class document;
class document_header;
class order_table;

// Objects that the drawings show together; the builder reads only the
// objects. min and max: the group's box in the first member's frame, left at
// zero until a view computes it.
struct drawing_obj_group
{
    std::vector<zel::sized_object*> objects;
    vector3<int> min;
    vector3<int> max;
};

// The options of the production drawings (the print options frame).
struct production_options
{
    bool sloped_doors = false;
    bool production_variant = false;
    bool glass_order_variant = false;
};

class dr_document_builder;

// What the order drawings give the builder. A function left empty gives
// nothing: no groups, a null document, no production options ticked.
struct drawing_services
{
    std::function<std::vector<drawing_obj_group>(zel::object_space&)> build_drawing_groups;
    std::function<refcount_ptr<document>(dr_document_builder&)> build_order_drawing_document;
    std::function<refcount_ptr<document>(dr_document_builder&)> build_construction_drawing_document;
    // variant 0: the production print of the sloped doors; 1: their glass order.
    std::function<refcount_ptr<document>(dr_document_builder&, int)> build_sloped_door_production_document;
    std::function<production_options()> options;
};

class dr_document_builder
{
public:
    explicit dr_document_builder(drawing_services services = {});
    virtual ~dr_document_builder();
    dr_document_builder(const dr_document_builder&) = delete;
    dr_document_builder& operator=(const dr_document_builder&) = delete;

    // "DOC_PRODUCTION": the production drawings the options ask for (none,
    // one or two, the production print first); any other kind: none.
    virtual std::vector<refcount_ptr<document>> create_documents(const std::string& kind);
    // "ORDER", "ORDER_DRAWINGS", "ORDER_DRAWINGS_CONSTRUCTION"; null for any other kind.
    virtual refcount_ptr<document> create_document(const std::string& kind);

    refcount_ptr<document> build_order();
    // The design's listing states and the collection's order marks.
    void prepare_listing();
    // The listed door systems, interiors and corner modules and the top-level
    // stepped objects, by object number; the drawing groups.
    void refresh_object_lists();
    // The tree of every table of a fresh ORDER document, in writing order.
    std::vector<refcount_ptr<article_entry_tree_builder>> collect_section_trees();
    unsigned order_object_count() const { return static_cast<unsigned>(order_objects.size()); }
    zel::object* order_object_at(unsigned i) const { return i < order_objects.size() ? order_objects[i] : nullptr; }
    const std::vector<drawing_obj_group>& get_drawing_groups() const { return drawing_groups; }
    // "A", "B", ...: lettered objects by their place, corner modules by their
    // sides ("A-B", "-B", "-"), drawing groups after the lettered objects;
    // the empty text for any other object.
    std::string object_letter_code(const zel::object* o) const;
    // The nearest ancestor that is a module; null for a null object or none.
    static zel::module* find_parent_module(const zel::object* o);
    static bool object_number_order(const zel::object* a, const zel::object* b);
    // Parts by their module (modules by turn, then left to right), then top
    // to bottom and left to right in the module's frame, then object number:
    // one key per object, so the order is a strict weak ordering.
    static bool module_position_order(const zel::object* a, const zel::object* b);
    // std::stable_sort by module_position_order.
    static void sort_by_module_position(std::vector<zel::object*>& objects);

    // ---- What the sections share ----
    // Writes the section's tree into a new order table with the running line
    // number and letter code, adds its total, installation share and
    // on-request state to the running values, and adds the table to the document.
    void write_section_table(const refcount_ptr<article_entry_tree_builder>& tree, const refcount_ptr<document>& d);
    // amount × rate / 100 (rounded up to the millionth) when the amount is above 0; else 0.
    util::decimal installation_cost_of(const util::decimal& amount) const;
    void add_transport_cost(const refcount_ptr<document>& d);
    void add_installation_cost(const refcount_ptr<document>& d);
    void add_total_price(const refcount_ptr<document>& d);

    int count_remarks_of_object(const zel::object* o) const;
    int count_remarks_of_objects(const std::vector<zel::sized_object*>& objects) const;
    void add_remarks_of_object(const zel::object* o, article_entry_tree_builder& tree);
    void add_object_remarks(const zel::object* o, article_entry_tree_builder& tree);
    void add_remarks_of_objects(const std::vector<zel::sized_object*>& objects, article_entry_tree_builder& tree);
    static void append_error_texts(article_entry& entry, const zel::object& o);
    // Takes the sized objects of the class id out of the list, one line each (with their error texts).
    void add_lines_of_class(std::vector<zel::object*>& objects, const std::string& class_id,
                            article_entry_tree_builder& tree, int flags);
    // The same, each line under the parent entry, without error texts, with
    // the powder-coating charge under a powder-coated section divider.
    void add_lines_of_class_under(std::vector<zel::object*>& objects, const std::string& class_id,
                                  article_entry_tree_builder& tree, article_entry& parent, int flags);
    static void add_section_title(const refcount_ptr<document>& d, const std::string& title);
    static void add_section_spacing(const refcount_ptr<document>& d);

    // ---- Sections ----
    void add_warnings_section(const refcount_ptr<document>& d);
    void add_accessories_section(const refcount_ptr<document>& d);
    void add_extra_orderable_objects_section(const refcount_ptr<document>& d);
    // The remarks that no section printed: those of no object and those of
    // objects no section lists; their amounts count like every line's.
    void add_remaining_remarks_section(const refcount_ptr<document>& d);
    void add_surcharges_section(const refcount_ptr<document>& d);

    static refcount_ptr<document_header> make_plain_header();
    refcount_ptr<document_header> make_dealer_header() const;

    // Running values of the ORDER document.
    util::decimal total_price;
    util::decimal installation_cost;
    int next_line_number = 0;
    std::string current_letter_code;
    bool price_on_request = false;
    // The main colour of the walled interior being listed: part lines of this
    // very colour object print an empty colour cell.
    refcount_ptr<zel::object_color> current_main_color;
    std::vector<zel::object*> order_objects;
    std::vector<drawing_obj_group> drawing_groups;
    std::vector<zel::object*> lettered_objects;
    std::vector<refcount_ptr<article_entry_tree_builder>> section_trees;

private:
    // Ends a request: no pointer into the design stays.
    void release_design();
    static std::string tr_order(const char* key);

    drawing_services m_services;
    // The remarks (by index) that a section printed in this document.
    std::set<int> m_printed_remarks;
};

// The object space of the current design, or null.
zel::object_space* design_space();

// The letters of n >= 0 in bijective base 26: 0 "A", 25 "Z", 26 "AA", 701 "ZZ", 702 "AAA".
std::string get_letter_code(int n);

} // namespace printer
