// The plug-in's entry point for the catalogue probe (catalogue/probe): the
// program never calls it. A request is a list of words; the answer is text,
// one line per item.
//   "database" <file>   before _init_zellib: open this catalogue database
//                       instead of the one beside the plug-in
//   "counts"            "count <table> <n>" per table the start-up loaded
//                       (also "count pictures" and "count textures")
//   "object" <type id> [<size> [<board>]]
//                       "object <id> [<size>] [@<board>] class <yes|no> code <code|-> price <price|->";
//                       the object made in the board (empty: its own) and given the size (empty: its own)
//   "lines"             also before the start and after the free: "built <n>",
//                       "line <number> <id>|<name>|<thickness>" per line
//                       policy in table order, "cached <n>" colour groups
//   "line" <id word>    "found <id>" or "none": the line a part saved with it gets
//   "cache" <group key> "cached <key>" or "missing <key>": the group looked up
//                       and kept by the policies' cache (released with them)
//   "door_factories"    also before the start and after the free: "none"
//                       without the registry, else "factory <name> <info
//                       name> <descriptor id or ->" per registered door style
//   "trace"             the events of the last build and free of the line
//                       policies, one a line (interior_policy_trace)
// Answers false (and a line saying why) for a request it does not know.
#pragma once

#include <string>
#include <vector>

namespace qrv_probe {

using request_function = bool (*)(const std::vector<std::string>& request, std::string* answer);
inline constexpr const char* request_name = "qrv_probe_request";

} // namespace qrv_probe
