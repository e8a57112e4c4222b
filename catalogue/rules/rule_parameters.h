// The registration of the catalogue's rule leaves in the leaf factory of
// modelbase, by property name. The article-code rules can only be read while
// their names are registered: the collection registers them before it reads
// the catalogue and takes them back when it is freed, before the plug-in
// (whose code the leaves are) is unloaded.
//
// A leaf joins the plug-in together with the classes it reads. Until then the
// plug-in registers its name with a leaf that gives, for every object, the
// answer the real leaf gives for an object of none of its classes: since no
// object of those classes can exist in the plug-in, both answer alike. The
// library of part leaves (catalogue/rules/part_rule_leaves.cpp) registers the
// real leaves over them.
#pragma once

#include "modelbase/article/booltree_factory.h"

#include <string>
#include <utility>
#include <vector>

using rule_parameter_table = std::vector<std::pair<std::string, zel::article::booltree_leaf_creator>>;

// Every property name of the plug-in's leaves with the creator the plug-in
// registers, in the order of registration.
const rule_parameter_table& rule_parameters();

void register_rule_parameters();
void unregister_rule_parameters();
