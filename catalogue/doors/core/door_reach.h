// The spans in front of a door group's interior that its doors can be slid
// out of: the work of door_group::can_clear_span, apart so that a test
// double of the door group's answer can still hand a real group to it.
#pragma once

namespace zel::doors {

class door_group;

// Every door whose span widened by the door gap meets [a, b] can leave it.
bool clear_span(const door_group& group, int a, int b);

} // namespace zel::doors
