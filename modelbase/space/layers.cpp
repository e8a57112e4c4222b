// zel::layers: registration, switching and the memento.
#include "modelbase/space/layers.h"

#include "modelbase/translation_repository.h"

#include <algorithm>

namespace zel {

// Keeps the layers in a vector whose positions are the indices handed out, so slots are added at
// the end and never erased. Queries accept an index outside it and answer with a default, while
// enable and disable pass over slots that were taken back.
layers::layers() = default;
layers::~layers() = default;

int layers::register_layer(std::string name, translation_repository* repository, bool enabled, bool flag)
{
    m_layers.push_back(layer{std::move(name), repository, enabled, flag});
    return size() - 1;
}

void layers::unregister_layer(int index)
{
    if (valid(index)) {
        m_layers[index] = layer{std::string(), nullptr, true, false, false};
    }
}

bool layers::is_registered(int index) const
{
    return valid(index) && m_layers[index].registered;
}

void layers::enable(int index)
{
    if (is_registered(index)) {
        m_layers[index].enabled = true;
    }
}

void layers::disable(int index)
{
    if (is_registered(index)) {
        m_layers[index].enabled = false;
    }
}

void layers::enable_all()
{
    for (layer& l : m_layers) {
        l.enabled = true;
    }
}

bool layers::enabled(int index) const
{
    // An index such as -1 counts as enabled, and so does a slot taken back, since unregister_layer
    // leaves it enabled.
    return !valid(index) || m_layers[index].enabled;
}

std::string layers::get_name(int index) const
{
    return valid(index) ? m_layers[index].name : std::string();
}

std::string layers::get_display_name(int index) const
{
    if (!valid(index)) {
        return {};
    }
    const layer& l = m_layers[index];
    return l.repository ? l.repository->get_string(l.name) : l.name;
}

bool layers::get_flag(int index) const
{
    return valid(index) && m_layers[index].flag;
}

layers::memento layers::create_memento() const
{
    memento m;
    for (const layer& l : m_layers) {
        m.m_enabled.push_back(l.enabled);
    }
    return m;
}

void layers::restore_memento(const memento& m)
{
    // The shorter length bounds the walk: with 2 saved states and 3 layers, the third is left
    // alone.
    const std::size_t n = std::min(m.m_enabled.size(), m_layers.size());
    for (std::size_t i = 0; i < n; ++i) {
        // A slot taken back since the memento must stay enabled, or objects still carrying its
        // index would count as disabled.
        if (m_layers[i].registered) {
            m_layers[i].enabled = m.m_enabled[i];
        }
    }
}

} // namespace zel
