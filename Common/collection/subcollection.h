// subcollection: one tab group of a catalogue collection with its category
// tabs. The plug-in derives its subcollections from it and owns them; the
// program reads them through the collection's subcollection map.
#pragma once

#include "Common/collection/parts_category.h"
#include "util/refcount_ptr.h"

#include <map>
#include <string>
#include <vector>

namespace zel {
class translation_repository;
}

class subcollection
{
public:
    // The translation repository (not owned) translates the display name; null leaves it untranslated.
    subcollection(std::string name_id, zel::translation_repository* translations);
    virtual ~subcollection();

    // Index of the category page shown first; -1 for none.
    virtual int get_default_category_index();
    // Re-translates the plug-in's own captions after a change of language.
    virtual void relabel();
    // Sets up the plug-in's own controls of this subcollection.
    virtual void init_gui();
    // The subcollection's page was brought forward.
    virtual void on_show();
    // Whether the subcollection switches the layers itself when the category is shown.
    virtual bool handles_layers(refcount_ptr<parts_category> category);
    virtual void manage_layer_activation(refcount_ptr<parts_category> category);

    const std::string& get_name_id() const { return m_name_id; }
    // The tab caption: the translation of the name id.
    std::string get_display_name() const;
    void set_layer_index(int index) { m_layer_index = index; }
    int get_layer_index() const { return m_layer_index; }
    // An integer the plug-in's subcollections set after registering their
    // categories; kept and answered, -1 until set.
    void set_int_property(int value) { m_int_property = value; }
    int get_int_property() const { return m_int_property; }

    // Categories in the order of registration (the order of their tabs).
    void register_category(refcount_ptr<parts_category> category);
    const std::vector<refcount_ptr<parts_category>>& get_categories() const { return m_categories; }

private:
    std::string m_name_id;
    zel::translation_repository* m_translations;
    int m_layer_index = -1;
    int m_int_property = -1;
    std::vector<refcount_ptr<parts_category>> m_categories;
};

// The plug-in's subcollections by name id; what _get_map hands out.
using subcollection_map = std::map<std::string, refcount_ptr<subcollection>>;
