// The class registry: files a creator for every catalogue class in the three
// factories of modelbase (objects, extra orderable objects, design
// assistants), so that reading a design or an undo snapshot recreates the
// catalogue's objects from their type identifiers. Every creator constructs
// its object with the catalogue translations, whatever repository the reader
// uses. A class with alternative identifiers is filed under each of them and
// answers its primary identifier from class_id(), so that a design read under
// an old identifier is written back under the primary one.
//
// Each folder holding catalogue classes files its own through its
// register_<folder>_classes (<folder>/<folder>_classes.h); the three
// registrations call every folder's function.
//
// The creators' code lies in the plug-in: before the plug-in is unloaded,
// unregister_all_classes takes every key it filed out of the factories again
// and puts back a creator of the program's that a key had replaced.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "modelbase/objects/factories.h"

#include <vector>

// The three registrations, called once each by the collection's construction
// in this order; each files the plug-in's classes of its factory.
void register_all_classes(zel::object_factory& factory);
void register_eo_classes(zel::eo_object_factory& factory);
void register_assistant_classes(zel::assistant_factory& factory);

// Takes back everything the three registrations filed. Safe to repeat.
void unregister_all_classes();

namespace zel::doors {
class door_factory;
}

// The factories of the built door styles, which the plug-in's start registers
// by name; a style adds its factory when it is built.
std::vector<zel::doors::door_factory*> door_style_factories();
