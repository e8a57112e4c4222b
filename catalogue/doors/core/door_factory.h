// zel::doors::door_factory: how the rest of the system knows a door style
// (one product line in one mounting kind): it makes the style's door,
// filling, side, bottom and top profiles, divider profiles and back-wall
// attachment, and answers a few questions about the style. Every style has
// one factory object, registered by name in the one door_factory_registry.
// The profile kind is state of the shared factory: callers set it before
// they use the factory. The sliding-door model core owns these classes and
// their operation names.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zel {
class object;
class sized_object;
class translation_repository;
} // namespace zel

namespace zel::doors {

class base_bottom_profile;
class base_profile;
class base_top_profile;
class div_profile;
class door;
class filling;

class door_factory
{
public:
    door_factory() = default;
    door_factory(const door_factory&) = delete;
    door_factory& operator=(const door_factory&) = delete;

    // ---- Virtual operations, in slot order ----

    virtual ~door_factory() = default;
    // Null except for the top-hung styles.
    virtual sized_object* create_backwall_attachment(translation_repository* repository);
    // The registry key, such as "tarvel_b".
    virtual std::string get_name() const = 0;
    // The collection id of the style's line descriptor; get_name in the base.
    virtual std::string get_info_name() const;
    virtual base_profile* create_side_profile() = 0;
    // None in the base.
    virtual div_profile* create_div_profile();
    // create_div_profile in the base.
    virtual div_profile* create_div_profile_for(int profile_kind);
    virtual std::string get_default_door_colors() const;
    virtual std::string get_default_backside_colors() const;
    // The depth the system's tracks take: the descriptor's rail depth for the
    // track count and the factory's profile kind.
    virtual int get_info_value(int track_count) const = 0;
    // Adapts a built or re-profiled door system to the style (nothing in the base).
    virtual void adapt_system(object* door_system);
    virtual door* create_door() = 0;
    // None for a style without bottom profile.
    virtual base_bottom_profile* create_bottom_profile() = 0;
    // None in the base.
    virtual base_top_profile* create_top_profile();
    // A segmented filling with one segment, or a double filling whose front
    // and back are segmented fillings with one segment each.
    virtual filling* create_filling() = 0;

    // ---- Non-virtual operations ----

    int get_profile_kind() const { return m_profile_kind; }
    void set_profile_kind(int kind) { m_profile_kind = kind; }
    void set_default_door_colors(const std::string& key) { m_default_door_colors = key; }
    void set_default_backside_colors(const std::string& key) { m_default_backside_colors = key; }
    // A complete door of the style with filling, profiles and default colours;
    // no size, position, track or subgroup. The caller owns it.
    door* build_door();

private:
    int m_profile_kind = 0;
    std::string m_default_door_colors = "DEFAULT_DOORS";
    // Empty: the doors get no back colour of their own.
    std::string m_default_backside_colors;
};

// The factories by name. It does not own them; the registry is made on the
// first instance() and destroyed by release() at plug-in unload.
class door_factory_registry
{
public:
    static door_factory_registry& instance();
    // Destroys the registry when it was made.
    static void release();
    static bool exists();

    // Registers under get_name(); a second factory of the same name replaces the first.
    void add(door_factory* factory);
    // The factory of the name, or null.
    door_factory* find(const std::string& name) const;
    std::size_t size() const { return m_factories.size(); }
    // The registered names in order.
    std::vector<std::string> names() const;

private:
    door_factory_registry() = default;
    std::map<std::string, door_factory*> m_factories;
};

// Registers a style's factory when constructed.
class door_factory_registration
{
public:
    explicit door_factory_registration(door_factory* factory)
    {
        door_factory_registry::instance().add(factory);
    }
};

// Registers the factories of the built door styles (at plug-in start), and
// destroys the registry (at plug-in unload). The plug-in registers them here,
// not through static registration objects, so that a plug-in freed and
// started again in one load finds them again (D-460).
void register_door_factories(const std::vector<door_factory*>& factories);
void release_door_factories();

} // namespace zel::doors
