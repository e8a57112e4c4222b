// zel::evaluatable: what article rules evaluate; placed objects and extra
// orderable objects derive from it, and rule leaves narrow it by dynamic_cast.
#pragma once

namespace zel {

class evaluatable
{
public:
    evaluatable();
    evaluatable(const evaluatable&) = default;
    evaluatable& operator=(const evaluatable&) = default;
    virtual ~evaluatable();
};

} // namespace zel
