// zel::brantel_turning_door: the turning door that the user hangs in the
// module of an open Brantel element. It keeps the turning door's behaviour
// and changes where it may be placed and how it is sized there (over half
// the element's side and bottom boards, as high as the element less a board,
// two leaves from a 556 mm module on, none wider than high), its order text
// and its article code; it has no aluminium frame. The Brantel line owns
// this class and its operation names.
#pragma once

#include "catalogue/turning_doors/turning_door.h"

#include <string>

namespace zel {

class brantel_turning_door : public turning_door
{
public:
    // Named "brantel_turning_door", on the fronts layer, without aluminium frame.
    explicit brantel_turning_door(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brantel_turning_door, turning_door>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The base's values, on the Brantel line whatever line the file names.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // The turning door's, and its error after " / ".
    std::string get_extra_text() const override;
    // The turning door's place, then half a board left of the module's inner
    // left edge and half a board above its bottom.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // Only in the module of a Brantel element: false for an element too low
    // for the line's shortest door, or for a leaf wider than high.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_article_code() const override;
};

} // namespace zel
