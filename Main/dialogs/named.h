// named: gives a new widget or object its object name (the name tests and the
// translated-caption walk find it by) and returns it, for member initialisers.
#pragma once

template <class W>
W* named(W* object, const char* name)
{
    object->setObjectName(name);
    return object;
}
