// The production drawings of sloped sliding doors: per sloped door of a
// sloped door system a production print (every segment's outline with its
// sizes, slope angles and corner numbers, and the cut list of the door's
// frame profiles) and, for a door that holds sloped glass, a glass-order
// drawing (its sloped glass segments with their sizes and the glass colour).
// The documents are printed as "DOC_PRODUCTION" and saved as JPEG images,
// one per drawing, from the production drawings dialog and the command line.
//
// Source coordinates of every drawing are the door's own frame: x to the
// right from its left edge, y up from its bottom edge, in 0.1 mm. A slope
// counts only when both its run and its drop are above zero, so no division
// by a zero run, drop or angle is ever made and no text shows "inf" or "nan".
#pragma once

#include "catalogue/drawings/drawing_overlays.h"

#include <string>
#include <vector>

namespace printer {
class document;
class dr_document_builder;
} // namespace printer

namespace zel {
class object_space;
class p_interface;
class sloped_object;
} // namespace zel

namespace zel::doors {
class door;
class segment;
class system;
} // namespace zel::doors

namespace zel::drawings {

// What is wrong with the object's outline for a drawing: a drop that
// reaches its foot, or slopes whose runs leave no top edge; empty when
// the outline can be drawn.
std::string get_outline_problem(const sloped_object& o);

// Whether the segment's colour or back colour belongs to "GLASS_ALL" (none
// without the group).
bool is_glass_segment(const doors::segment& s);

class production_drawing_generator
{
public:
    // Builds the wanted variants of the host's design and saves every drawing
    // through the host as <folder>/<title>.jpg: the location names the
    // folder (a separator is added), an empty one the folder "Drawings" of
    // the program's writable root. Each step is reported (progress may be
    // null); a drawing is reported " saved" only when its file was written
    // by this run, and a variant without a drawing says so. False, after
    // telling the user, when there is no design, when nothing asked for was
    // saved, or when a drawing could not be saved or a door was left out.
    bool generate(bool production, bool glass_order, const std::string& location,
                  std::vector<std::string>* progress, p_interface* host);

    // The named document of the variant: one drawing per sloped door of the
    // sloped door systems of the space (in the glass-order variant only the
    // doors with sloped glass), in object-map order; no part when there is
    // none. Clears the space's selection first. Doors whose outline cannot
    // be drawn are left out with a log line and a problem text.
    refcount_ptr<printer::document> create_document(const printer::dr_document_builder& builder,
                                                    bool glass_order, object_space& space);
    // The door's drawing: title, camera, margins and size of the variant,
    // the segments, and in the production variant the profile list.
    drawing_ptr create_door_drawing(const doors::door& d, bool glass_order) const;
    // "<letter>-<door number>-D-<line>" (G- in the glass-order variant),
    // made a file name; empty for a door without a door group and system.
    std::string make_door_title(const doors::door& d, bool glass_order) const;

    // One segment's outline, sizes, angles, colour code and corner numbers
    // (production) or glass colour (glass order; only a sloped segment).
    static void draw_segment(const drawing_ptr& d, const doors::door& door, const doors::segment& s,
                             bool glass_order);
    // The cut list of the door's frame profiles under the door.
    static void draw_profile_list(const drawing_ptr& d, const doors::door& door);
    // Appends the text to the progress lines (when given) and to the debug log.
    static void report_progress(std::vector<std::string>* progress, const std::string& text);

    // Why create_document left doors out in its last call, one text each.
    const std::vector<std::string>& problems() const { return m_problems; }

private:
    const printer::dr_document_builder* m_builder = nullptr;
    object_space* m_space = nullptr;
    std::vector<std::string> m_problems;
};

// The document names of the two variants.
inline constexpr char production_document_name[] = "Productieprint Schuine Deuren";
inline constexpr char glass_order_document_name[] = "Besteltekening Schuine Deuren Glas";

// The sloped doors of the space's sloped door systems, in object-map order.
std::vector<doors::door*> find_sloped_doors(object_space& space);

} // namespace zel::drawings
