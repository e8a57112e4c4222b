// A row of sized blocks edited through a size model: apply writes each
// entry's value, truncated, into its block's width and counts the calls.
#pragma once

#include "catalogue/part_base/edit_sizes.h"
#include "modelbase/objects/sized_object.h"

#include <memory>
#include <string>
#include <vector>

namespace size_rows {

class block : public zel::sized_object
{
public:
    block() : zel::sized_object(nullptr) { set_size(vector3<int>(5000, 20000, 6000)); }
    block(const block&) = default;
    object* do_clone() const override { return new block(*this); }
    std::string class_id() const override { return "block"; }
};

class row_model : public zel::edit_sizes
{
public:
    row_model(std::vector<double> values, double min, double max, int total, bool round)
        : zel::edit_sizes("ODN_WALLED_MODULE")
    {
        for (double v : values) {
            util::bounded_size e;
            e.min = min;
            e.max = max;
            e.value = v;
            blocks.push_back(std::make_unique<block>());
            add_entry(e, blocks.back().get());
        }
        set_total(total);
        set_round_to_mm(round);
    }
    // The blocks go before the model's own destructor clears their highlights.
    ~row_model() override { clear(); }
    row_model(const row_model&) = delete;
    row_model& operator=(const row_model&) = delete;
    void highlight_entry(int index) override { show_highlight(index, highlight_offset, highlight_margin); }
    void apply() override
    {
        ++applied;
        for (unsigned i = 0; i < size() && i < blocks.size(); ++i) {
            vector3<int> s = blocks[i]->get_size();
            s.x = static_cast<int>(get_entry(i).value);
            blocks[i]->set_size(s);
        }
    }
    std::vector<double> values()
    {
        std::vector<double> v;
        for (unsigned i = 0; i < size(); ++i) {
            v.push_back(get_entry(i).value);
        }
        return v;
    }
    void conflict(bool on) { m_conflict = on ? 1 : 0; }

    std::vector<std::unique_ptr<block>> blocks;
    int applied = 0;
};

} // namespace size_rows
