// Extra orderable objects: order lines that are not placed in the room
// (loose boards, extra interiors). zel::eo_object has an id, a base id (the
// catalogue entry it was made from, whose translation names it unless a
// display key is set), an amount, a colour property and a list of typed
// properties that are members of the classes (the list does not own them);
// zel::eo_sized_object adds width, height and depth. Objects are created
// through the extra-orderable-object factory (class id as key), kept by the
// object space in the user's order and written with the design.
#pragma once

#include "modelbase/eo/eoo_property.h"
#include "modelbase/evaluatable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zel {

inline constexpr const char EO_SIMPLE_CLASS_ID[] = "EOO_TYPE_SIMPLE";
inline constexpr const char EO_SIZED_CLASS_ID[] = "EOO_TYPE_SIZED";

class eo_object : public evaluatable
{
public:
    using change_callback = std::function<void(eo_object*, eoo_property*)>;

    explicit eo_object(translation_repository* repository);
    // A copy of the values; the property list is rebuilt by clone().
    eo_object(const eo_object& other);
    eo_object& operator=(const eo_object&) = delete;
    ~eo_object() override;

    // ---- Virtual operations, in slot order ----

    // A new copy of the class made with its copy constructor.
    virtual eo_object* do_clone() const;
    // The factory key of the class.
    virtual std::string class_id() const;
    // Lists the class's properties (each class adds its own after its base's).
    virtual void add_class_properties();
    // A property's value changed: the change callback is called.
    virtual void trigger_on_changed(eoo_property* property);
    // The properties that decide which others apply (shown first); the base has none.
    virtual std::vector<eoo_property*> get_controling_properties() const;
    // The listed properties that are not controlling ones.
    virtual std::vector<eoo_property*> get_standard_properties() const;
    // Whether every active property is valid.
    virtual bool validate_properties();
    virtual std::string get_display_name() const;
    // The master code of the base id (else of the class id) composed for the object.
    virtual std::string get_article_code() const;
    virtual void do_write_to_xml(xml::tag& element) const;
    virtual void do_read_from_xml(const xml::tag& element, const version& application,
                                  const version& collection);

    // ---- Data ----

    const std::string& get_id() const { return m_id; }
    void set_id(const std::string& id) { m_id = id; }
    const std::string& get_base_id() const { return m_base_id; }
    void set_base_id(const std::string& id) { m_base_id = id; }
    // The translation key of the name; the base id when empty.
    const std::string& get_display_key() const { return m_display_key; }
    void set_display_key(const std::string& key) { m_display_key = key; }
    int get_amount() const { return m_amount; }
    void set_amount(int amount) { m_amount = amount; }
    translation_repository* get_repository() const { return m_repository; }

    eoo_color_property* get_color_property() { return &m_color; }
    const eoo_color_property* get_color_property() const { return &m_color; }
    const std::vector<eoo_property*>& get_properties() const { return m_properties; }
    // The listed property with the id, or null.
    eoo_property* find_property(const std::string& id) const;
    // Lists a property the object owns (a member) and becomes its owner.
    void add_class_property(eoo_property* property);
    void set_on_changed(change_callback callback) { m_on_changed = std::move(callback); }

    // The copy made by do_clone with its properties listed; the caller owns it.
    eo_object* clone() const;

    // Names the element by class_id and writes the object with its properties.
    void write_to_xml(xml::tag& element) const;
    void read_from_xml(const xml::tag& element, const version& application, const version& collection);

private:
    translation_repository* m_repository;
    std::string m_id;
    std::string m_base_id;
    std::string m_display_key;
    int m_amount = 1;
    eoo_color_property m_color;
    std::vector<eoo_property*> m_properties;
    change_callback m_on_changed;
};

class eo_sized_object : public eo_object
{
public:
    explicit eo_sized_object(translation_repository* repository);
    eo_sized_object(const eo_sized_object& other);
    ~eo_sized_object() override;

    eoo_int_property* get_width_property() { return &m_width; }
    eoo_int_property* get_height_property() { return &m_height; }
    eoo_int_property* get_depth_property() { return &m_depth; }
    int get_width() const { return m_width.get_value(); }
    int get_height() const { return m_height.get_value(); }
    int get_depth() const { return m_depth.get_value(); }

    eo_object* do_clone() const override;
    std::string class_id() const override;
    void add_class_properties() override;

private:
    eoo_int_property m_width;
    eoo_int_property m_height;
    eoo_int_property m_depth;
};

// A new object of the class filed in the extra-orderable-object factory
// under the key; null when none is filed.
eo_object* create_eo_object(const std::string& key);

} // namespace zel
