// Door placement strategies: how many rail tracks a door group uses and on
// which track the i-th door of a run of doors slides. A door group shares
// its strategy (refcount_ptr), saves its name and makes it again by name
// through the strategy factory. The catalogue frames' rail-count choice sets
// the system builder's strategy (set_rail_count). The sliding-door model core
// owns these classes and their names; the door-system assembly uses the same
// ones (D-46).
#pragma once

#include "util/refcount_ptr.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zel::doors {

class door_placement_strategy
{
public:
    door_placement_strategy() = default;
    door_placement_strategy(const door_placement_strategy&) = delete;
    door_placement_strategy& operator=(const door_placement_strategy&) = delete;

    // ---- Virtual operations, in slot order ----

    virtual ~door_placement_strategy() = default;
    // The name the door group saves as "placement_id".
    virtual const char* get_name() const = 0;
    virtual unsigned get_track_count() const = 0;
    // The track, from 0, of the door with that index in its run of doors.
    virtual unsigned get_track_for_door(unsigned door_index) const = 0;
};

// Every door on track 0.
class door_strategy1 final : public door_placement_strategy
{
public:
    const char* get_name() const override { return "door_strategy1"; }
    unsigned get_track_count() const override { return 1; }
    unsigned get_track_for_door(unsigned) const override { return 0; }
};

// Even doors on track 0, odd doors on track 1.
class door_strategy2 final : public door_placement_strategy
{
public:
    const char* get_name() const override { return "door_strategy2"; }
    unsigned get_track_count() const override { return 2; }
    unsigned get_track_for_door(unsigned door_index) const override { return door_index & 1U; }
};

// Tracks 0, 1, 2, 0, 1, 2 ...
class door_strategy3 final : public door_placement_strategy
{
public:
    const char* get_name() const override { return "door_strategy3"; }
    unsigned get_track_count() const override { return 3; }
    unsigned get_track_for_door(unsigned door_index) const override { return door_index % 3U; }
};

// A map from a key to a creator of a new T; one instance per T and Key,
// made on first use and destroyed by destroy().
template <class T, class Key> class factory
{
public:
    using creator = std::function<T*()>;

    static factory& instance()
    {
        std::unique_ptr<factory>& f = slot();
        if (!f) {
            f.reset(new factory);
        }
        return *f;
    }
    // Destroys the instance when it exists.
    static void destroy() { slot().reset(); }
    static bool exists() { return slot() != nullptr; }

    // A key registered again gets the new creator.
    void register_creator(const Key& key, creator make) { m_creators[key] = std::move(make); }
    // A new T of the key's creator, or null for a key not registered.
    T* create(const Key& key) const
    {
        auto found = m_creators.find(key);
        return found == m_creators.end() ? nullptr : found->second();
    }
    std::size_t size() const { return m_creators.size(); }

private:
    factory() = default;
    static std::unique_ptr<factory>& slot()
    {
        static std::unique_ptr<factory> the_factory;
        return the_factory;
    }

    std::map<Key, creator> m_creators;
};

using placement_strategy_factory = factory<door_placement_strategy, std::string>;

// A new strategy of the name, or an empty pointer for a name not registered.
refcount_ptr<door_placement_strategy> create_placement_strategy(const std::string& name);

// Registers the three strategies under their names, in the order 1, 2, 3
// (at plug-in start); release_placement_strategies destroys the factory (at
// plug-in unload; the strategies made live on in their holders).
void register_placement_strategies();
void release_placement_strategies();

// The catalogue frames' rail-count choice (rails - 1): 0, 1 or 2 give the
// system builder 1, 2 or 3 tracks and door_strategy1, 2 or 3; any other value
// changes nothing.
void set_rail_count(int choice);

} // namespace zel::doors
