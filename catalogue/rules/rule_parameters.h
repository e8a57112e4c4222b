// The registration of the catalogue's rule leaves in the leaf factory of
// modelbase, by property name. The article-code rules can only be read while
// their names are registered: the collection registers them before it reads
// the catalogue and takes them back when it is freed, before the plug-in
// (whose code the leaves are) is unloaded.
//
// "PT_OBJECT_COLOR" is registered last, over the leaf that was registered
// under it before (modelbase's own); taking the names back puts that leaf
// back, so that the program can read rules with it while no catalogue is
// loaded.
#pragma once

#include "modelbase/article/booltree_factory.h"

#include <string>
#include <utility>
#include <vector>

using rule_parameter_table = std::vector<std::pair<std::string, zel::article::booltree_leaf_creator>>;

// Every property name of the plug-in's leaves with the creator the plug-in
// registers, in the order of registration.
const rule_parameter_table& rule_parameters();

// Registering again while registered changes nothing; so does taking back
// what is not registered.
void register_rule_parameters();
void unregister_rule_parameters();
