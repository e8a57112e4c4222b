// Properties of extra orderable objects: zel::eoo_property (an id, a
// translation id for its name, active and valid flags, the owning object and
// an updating flag for its editor), the integer property zel::eoo_int_property
// and the colour property zel::eoo_color_property. A property tells its owner
// when its value changed (eo_object::trigger_on_changed). Editors are made by
// the user-interface side; the model only hands them around.
#pragma once

#include "modelbase/colors/color_group.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace xml {
class tag;
}

namespace zel {

class eo_object;
class eoo_property;
class translation_repository;
class version;

// Property ids of the sizes and the colour of extra orderable objects.
inline constexpr const char EOO_WIDTH[] = "EOO_WIDTH";
inline constexpr const char EOO_HEIGHT[] = "EOO_HEIGHT";
inline constexpr const char EOO_DEPTH[] = "EOO_DEPTH";
inline constexpr const char EOO_COLOR[] = "EOO_COLOR";

// An editor of one property, shown by the extra-orderable-objects dialog.
class eoo_property_editor
{
public:
    virtual ~eoo_property_editor();
    // The control that holds the editor's widgets, or null.
    virtual QWidget* get_editor_panel() = 0;
    virtual void set_panel_size(int width, int height) = 0;
    virtual void set_visible(bool visible) = 0;
};

// An editor choosing one of a list of texts; index -1: none chosen.
class eoo_combo_property_editor : public eoo_property_editor
{
public:
    virtual void set_items(const std::vector<std::string>& items) = 0;
    virtual void set_index(int index) = 0;
    virtual int get_index() const = 0;
};

// An editor of a typed whole number.
class eoo_int_property_editor : public eoo_property_editor
{
public:
    virtual void set_value(int value) = 0;
    virtual int get_value() const = 0;
};

// Makes the editors' controls (the user-interface side installs one). An
// editor calls `changed` when the user has chosen an item, or has confirmed
// a typed number (Enter or leaving the field).
class eoo_editor_factory
{
public:
    virtual ~eoo_editor_factory();
    virtual eoo_combo_property_editor* make_combo_editor(QWidget* parent, std::function<void()> changed) = 0;
    // Values from `low` to `high`, shown divided by `scale`. A typed value
    // that the object did not take as typed is told, with the property's
    // name (`property`, not owned) and what it took.
    virtual eoo_int_property_editor* make_int_editor(QWidget* parent, const eoo_property* property, int low,
                                                     int high, int scale, std::function<void()> changed) = 0;
};

// The installed factory (not owned); null: properties make no editors.
void set_eoo_editor_factory(eoo_editor_factory* factory);
eoo_editor_factory* get_eoo_editor_factory();

class eoo_property
{
public:
    explicit eoo_property(translation_repository* repository);
    // The copy has no owner.
    eoo_property(const eoo_property& other);
    eoo_property& operator=(const eoo_property&) = delete;
    virtual ~eoo_property();

    // ---- Virtual operations, in slot order ----

    // The translated name.
    virtual std::string get_name() const;
    virtual std::string get_value_text() const;
    virtual bool is_valid() const;
    // Null: the property has no editor (the base).
    virtual eoo_property_editor* create_editor(QWidget* parent);
    virtual void update_editor(eoo_property_editor* editor);
    // Answers whether the value changed; the base changes nothing.
    virtual bool update_from_editor(eoo_property_editor* editor);
    virtual eoo_property* clone() const = 0;
    virtual void do_write_to_xml(xml::tag& element) const;
    virtual void do_read_from_xml(const xml::tag& element, const version& application,
                                  const version& collection);

    // ---- Data ----

    const std::string& get_id() const { return m_id; }
    void set_id(const std::string& id) { m_id = id; }
    const std::string& get_translation_id() const { return m_translation_id; }
    void set_translation_id(const std::string& id) { m_translation_id = id; }
    bool is_active() const { return m_active; }
    void set_active(bool active) { m_active = active; }
    void set_valid(bool valid) { m_valid = valid; }
    eo_object* get_owner() const { return m_owner; }
    void set_owner(eo_object* owner) { m_owner = owner; }
    // Set while the property fills its editor: the editor's change is not taken back.
    bool is_updating() const { return m_updating; }
    void set_updating(bool updating) { m_updating = updating; }
    translation_repository* get_repository() const { return m_repository; }

    // An element named "mb_property" with the id and the property's values.
    void write_to_xml(xml::tag& element) const;
    void read_from_xml(const xml::tag& element, const version& application, const version& collection);

protected:
    // Tells the owner (when there is one) that the value changed.
    void changed();
    bool stored_valid() const { return m_valid; }
    // A combo editor of the installed factory whose choice goes through
    // update_from_editor (not while the property fills it); null without a factory.
    eoo_combo_property_editor* make_combo_editor(QWidget* parent);
    // Fills a combo editor with the items and the index, the change event held back.
    void fill_combo_editor(eoo_property_editor* editor, const std::vector<std::string>& items, int index);

private:
    translation_repository* m_repository;
    std::string m_id;
    std::string m_translation_id;
    bool m_active = true;
    bool m_valid = true;
    bool m_updating = false;
    eo_object* m_owner = nullptr;
};

class eoo_int_property : public eoo_property
{
public:
    explicit eoo_int_property(translation_repository* repository, int value = 0);
    eoo_int_property(const eoo_int_property& other);

    int get_value() const { return m_value; }
    // Tells the owner when the value changed.
    void set_value(int value);
    // The editor shows the value divided by the scale (10: tenths of a
    // millimetre shown as millimetres) and takes values up to the maximum.
    void set_editor_scale(int scale) { m_scale = scale > 0 ? scale : 1; }
    int get_editor_scale() const { return m_scale; }
    void set_editor_max(int max) { m_max = max; }

    std::string get_value_text() const override;
    // A number editor of the installed factory.
    eoo_property_editor* create_editor(QWidget* parent) override;
    void update_editor(eoo_property_editor* editor) override;
    bool update_from_editor(eoo_property_editor* editor) override;
    eoo_property* clone() const override;
    void do_write_to_xml(xml::tag& element) const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

private:
    int m_value;
    int m_scale = 1;
    int m_max = 100000000;
};

class eoo_color_property : public eoo_property
{
public:
    explicit eoo_color_property(translation_repository* repository);
    eoo_color_property(const eoo_color_property& other);

    const refcount_ptr<object_color>& get_color() const { return m_color; }
    // Tells the owner when the colour changed.
    void set_color(const refcount_ptr<object_color>& color);
    // The group whose colours the dialog offers, and the group the colour must lie in (empty: any).
    void set_display_group(const refcount_ptr<color_group>& group) { m_display_group = group; }
    const refcount_ptr<color_group>& get_display_group() const { return m_display_group; }
    void set_master_group(const refcount_ptr<color_group>& group) { m_master_group = group; }
    const refcount_ptr<color_group>& get_master_group() const { return m_master_group; }

    // The colour's display name; empty without a colour.
    std::string get_value_text() const override;
    // A combo editor of the display group's colours (the master group's when
    // there is no display group), by display name.
    eoo_property_editor* create_editor(QWidget* parent) override;
    void update_editor(eoo_property_editor* editor) override;
    bool update_from_editor(eoo_property_editor* editor) override;
    // A colour is set and lies in the master group (when there is one), and the stored flag allows it.
    bool is_valid() const override;
    eoo_property* clone() const override;
    void do_write_to_xml(xml::tag& element) const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

private:
    refcount_ptr<object_color> m_color;
    // The colours offered by the editor, as the editor lists them.
    std::vector<refcount_ptr<object_color>> offered_colors() const;

    refcount_ptr<color_group> m_display_group;
    refcount_ptr<color_group> m_master_group;
};

} // namespace zel
