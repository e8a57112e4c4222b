// Key function of interface_extension: its type information lives in this
// shared library, so the program and the plug-in agree on it.
#include "Common/collection/interface_extension.h"

interface_extension::interface_extension(const std::string& name) : m_name(name) {}

interface_extension::~interface_extension() = default;

std::string interface_extension::get_name() const
{
    return m_name;
}
