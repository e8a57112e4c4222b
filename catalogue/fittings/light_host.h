// What the interior lights ask of the design assistants: the
// light-accessories assistant counts switches and transformers again.
// Defined in catalogue/assistants/light_host.cpp.
#pragma once

namespace zel {

class object;
class object_space;

// The design's light-accessories assistant, made when missing (while the
// design uses assistants), is marked to evaluate again. Nothing without a
// space or an assistant manager.
void mark_light_accessories_for_evaluation(object_space* space);
// A shelf light or LED strip leaves the design (called from its
// destructor): its light-accessories assistant, when there is one, counts
// again at its next pass (the light is gone by then). Only while a part
// above the light is still whole: a light deleted alone or with its shelf,
// module or interior tells; a light torn down with the whole design does
// not (D-964).
void light_left_design(const object& light);

} // namespace zel
