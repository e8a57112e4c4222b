// zel::edit_walled_modules: the widths of the modules of one walled
// interior, one entry per module in the interior's order, kept at their sum:
// a changed width is taken up by the other widths that are not fixed, within
// the line's least and greatest module width. A line without fixed module
// widths works in whole millimetres. apply writes the widths and lets the
// interior lay its modules out again; no undo step is taken here.
#pragma once

#include "catalogue/part_base/edit_sizes.h"

namespace zel {

class walled_interior;

class edit_walled_modules : public edit_sizes
{
public:
    explicit edit_walled_modules(walled_interior* interior);
    ~edit_walled_modules() override;

    void highlight_entry(int index) override;
    // The entries' widths, whole tenths; what the truncation leaves over goes
    // to the last free module, so the row keeps its sum.
    void apply() override;

private:
    walled_interior* m_interior;
};

} // namespace zel
