// What the interior lights ask of the design assistants: the
// light-accessories assistant counts switches and transformers again.
// Defined in catalogue/assistants/light_host.cpp.
#pragma once

namespace zel {

class object_space;

// The design's light-accessories assistant, made when missing (while the
// design uses assistants), is marked to evaluate again. Nothing without a
// space or an assistant manager.
void mark_light_accessories_for_evaluation(object_space* space);
// A shelf light or LED strip leaves the design: its light-accessories
// assistant, when there is one, counts again at its next pass (the light is
// gone by then). The light calls it only while its parent is whole, never
// while a part or the design is torn down around it (D-964).
void light_left_design(object_space* space);

} // namespace zel
