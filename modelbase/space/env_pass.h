// What the object space keeps between its environment passes: for every object
// the box it stood in and the boxes its check searched at its last check, the
// objects changed since (moved or resized, or otherwise changed), the boxes
// of objects that left, and the conflict index of the running pass with what
// moved since it was built or refreshed.
#pragma once

#include "modelbase/space/conflict_index.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zel {

class object;

struct env_record
{
    // The pass that checked the object last, and its place in that pass.
    std::uint64_t pass = 0;
    std::size_t order = 0;
    world_box own;
    // What the check searched (conflict searches of the space, and the
    // objects it named as depended on).
    std::vector<world_box> looked_at;
};

struct env_pass_state
{
    bool whole = true; // the next pass checks every object
    bool incremental = true;
    bool running = false;
    std::unordered_set<const object*> changed; // changed otherwise since the last pass
    std::unordered_set<const object*> moved;   // moved, turned, resized, added, re-parented
    std::vector<world_box> vacated;            // boxes of objects that left the space
    std::unordered_map<const object*, env_record> records;
    // Objects whose verdict (error state or message) a pass changed: the
    // checks made before them in that pass saw the old verdict, so the next
    // pass re-checks those of them that looked where the object stands.
    struct verdict
    {
        const object* changed;
        world_box box;
        std::uint64_t pass;
        std::size_t order;
    };
    std::vector<verdict> verdicts;
    // Objects a check moved (or brought in) while the pass ran, with the
    // place in the pass of the check that did it: the checks made before it
    // saw the object where it stood before.
    struct move
    {
        const object* moved;
        std::size_t order;
    };
    std::vector<move> moves;
    // Objects that left the space while a pass ran: what the pass noted of
    // them is passed over from then on.
    std::unordered_set<const object*> left_in_pass;
    bool settling = false;   // the pass's second round runs
    std::size_t order = 0;   // the place in the pass of the running check
    std::uint64_t passes = 0;
    env_record* current = nullptr; // the record of the object being checked
    std::uint64_t room_fingerprint = 0;
    std::size_t last_checked = 0;

    std::uint64_t geometry_revision = 1;
    std::uint64_t index_revision = 0; // the revision the index was built or refreshed at, 0: none
    // Raised when the trees change (objects added, removed, given another
    // parent, id or place among the top-level ones): the index is built again;
    // a move, turn or resize alone refreshes it.
    std::uint64_t tree_revision = 1;
    std::uint64_t index_tree_revision = 0;
    std::vector<const object*> index_moves; // moved, turned or resized in the running pass since
    std::size_t index_builds = 0;
    std::size_t index_refreshes = 0;
    conflict_index index;
};

} // namespace zel
