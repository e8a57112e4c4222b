// zel::doors::door_factory: how the rest of the system knows a door style
// (one product line in one mounting kind): it makes the style's door,
// filling, side, bottom and top profiles, divider profiles and back-wall
// attachment, and answers a few questions about the style. Every style has
// one factory object, registered by name in the one door_factory_registry.
// The profile kind is state of the shared factory: callers set it before
// they use the factory. The sliding-door model core owns these classes and
// their operation names.
#pragma once

#include <string>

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
    virtual sized_object* create_backwall_attachment(translation_repository* repository) = 0;
    // The registry key, such as "tarvel_b".
    virtual std::string get_name() const = 0;
    // The collection id of the style's line descriptor.
    virtual std::string get_info_name() const = 0;
    virtual base_profile* create_side_profile() = 0;
    virtual div_profile* create_div_profile() = 0;
    virtual div_profile* create_div_profile_for(int profile_kind) = 0;
    virtual std::string get_default_door_colors() const = 0;
    virtual std::string get_default_backside_colors() const = 0;
    // The depth the system's tracks take: the descriptor's rail depth for the
    // track count and the factory's profile kind.
    virtual int get_info_value(int track_count) const = 0;
    // Adapts a built or re-profiled door system to the style (nothing in most styles).
    virtual void adapt_system(object* door_system) = 0;
    virtual door* create_door() = 0;
    virtual base_bottom_profile* create_bottom_profile() = 0;
    virtual base_top_profile* create_top_profile() = 0;
    virtual filling* create_filling() = 0;

    // ---- Non-virtual operations ----

    int get_profile_kind() const;
    void set_profile_kind(int kind);
    void set_default_door_colors(const std::string& key);
    void set_default_backside_colors(const std::string& key);
    // A complete door of the style with filling, profiles and default colours.
    door* build_door();
};

class door_factory_registry
{
public:
    static door_factory_registry& instance();
    void add(door_factory* factory);
    door_factory* find(const std::string& name) const;
};

} // namespace zel::doors
