// zel::doors::arlen::mid_segment: a segment of the mid filling that an Arlen
// door carries inside its frame, listed or not on its own; the Arlen door
// base zel::doors::arlen::door, and the lookups of the door above an object
// and of its mid filling. Only the classes are declared here with the mid
// segment's own copy and type identifier; the Arlen door style owns them and
// their operation names, and the step that builds the style implements the
// rest here.
#pragma once

#include "catalogue/doors/door.h"
#include "catalogue/doors/segment.h"

namespace zel::doors {
class segmented_filling;
}

namespace zel::doors::arlen {

class door : public zel::doors::door
{
public:
    explicit door(translation_repository* repository) : zel::doors::door(repository) {}
};

class mid_segment : public segment
{
public:
    explicit mid_segment(translation_repository* repository) : segment(repository) {}
    object* do_clone() const override;
    std::string class_id() const override;
};

} // namespace zel::doors::arlen

namespace zel::doors {

// The nearest Arlen door above the object; null when none.
arlen::door* find_parent_arlen_door(const object* o);
// The door's mid filling (the segmented filling of class
// "qrv_arlen_mid_filling" below it); null when it has none. Never makes one.
segmented_filling* find_arlen_mid_filling(const object* door);

} // namespace zel::doors
