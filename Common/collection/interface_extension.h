// interface_extension: the common base of the named extensions that a
// collection interface hands out; the program narrows them to their kind.
#pragma once

#include <string>

class interface_extension
{
public:
    explicit interface_extension(const std::string& name);
    virtual ~interface_extension();

    virtual std::string get_name() const;

private:
    std::string m_name;
};

// The extension of that name narrowed to the kind E; null when the plug-in
// offers none or offers an object of another kind under the name.
template <class E, class Interface>
E* find_extension(Interface* collection_interface, const std::string& name)
{
    if (!collection_interface) {
        return nullptr;
    }
    return dynamic_cast<E*>(collection_interface->get_extension(name));
}
