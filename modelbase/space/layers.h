// zel::layers: the program's one layer registry. Layers are numbered from 0
// in the order of registration (the program registers "UI_ROOM_LAYER" first,
// the plug-in its own through the host); each has a name (a translation key),
// the repository that translates it, an enabled state and a second flag that
// is kept for the registering side. Objects carry a layer index; the views
// ghost or hide the objects of a disabled layer. A memento keeps the enabled
// states to restore them later (the 3D window does so around its showing).
#pragma once

#include <string>
#include <vector>

namespace zel {

class translation_repository;

class layers
{
public:
    // The enabled states of the layers that existed when it was taken.
    class memento
    {
    public:
        memento() = default;

    private:
        friend class layers;
        std::vector<bool> m_enabled;
    };

    layers();
    ~layers();

    // Appends a layer and answers its index. The registry keeps the
    // repository pointer (not owned) to translate the name.
    int register_layer(std::string name, translation_repository* repository, bool enabled, bool flag);
    // Takes a layer back (a plug-in does so before it is unloaded, since the
    // registry refers to its repository): its slot stays, nameless, enabled
    // and without repository, so that the other layers keep their indices and
    // no index is given out twice. An index outside the registry is ignored.
    void unregister_layer(int index);
    // Whether the index names a layer that was registered and not taken back.
    bool is_registered(int index) const;

    // An index outside the registry or of a layer taken back is ignored (no
    // failure is reported).
    void enable(int index);
    void disable(int index);
    void enable_all();
    // False only for a registered layer that is disabled: an object on an
    // unknown layer is not hidden.
    bool enabled(int index) const;
    int size() const { return static_cast<int>(m_layers.size()); }
    // The name as registered; empty for an unknown index.
    std::string get_name(int index) const;
    // The translation of the name (the name itself without a repository).
    std::string get_display_name(int index) const;
    bool get_flag(int index) const;

    memento create_memento() const;
    // Sets the layers that existed when the memento was taken to their
    // states then; layers registered later keep their states.
    void restore_memento(const memento& m);

private:
    struct layer
    {
        std::string name;
        translation_repository* repository;
        bool enabled;
        bool flag;
        bool registered = true;
    };

    bool valid(int index) const { return index >= 0 && index < size(); }

    std::vector<layer> m_layers;
};

} // namespace zel
