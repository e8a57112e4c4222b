// Composing an article code: a sequence of selectors whose alternatives are
// guarded by leaves and combine nodes.
#include "modelbase/article/repositories.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zel::article;

struct part : zel::evaluatable
{
    int type = 7;
};

// Compares an evaluated object's type against the value and operator that make_code sets on the
// leaf. The pointer form of dynamic_cast gives null for an object that is not a part, so such an
// object fails the condition instead of throwing.
struct type_leaf : booltree_leaf
{
    bool evaluate(const zel::evaluatable& o) const override
    {
        auto* p = dynamic_cast<const part*>(&o);
        return p ? compare(p->type) : false;
    }
};

// Each selector gets the same alternatives, numbered from 0, and each alternative is guarded by
// two leaves under one combine node. With ten alternatives, the part's type 7 equals only the
// value of alternative 7 and is also in that leaf's list, so both leaves hold there, whose text is
// "C7". Fewer than eight alternatives would leave no equal leaf that matches.
refcount_ptr<subcode> make_code(int selectors, int alternatives)
{
    refcount_ptr<subcode_type_sequence> sequence(new subcode_type_sequence);
    for (int s = 0; s < selectors; ++s) {
        refcount_ptr<subcode_type_selector> selector(new subcode_type_selector);
        for (int a = 0; a < alternatives; ++a) {
            refcount_ptr<booltree_leaf> equal(new type_leaf);
            equal->set_operator(PO_EQUAL);
            equal->set_compare_value(std::to_string(a));
            refcount_ptr<booltree_leaf> member(new type_leaf);
            member->set_operator(PO_MEMBER);
            member->set_compare_value("1;3;5;7;9");
            refcount_ptr<booltree_combine> both(new booltree_combine);
            both->set_node1(refcount_ptr<booltree_node>::dynamic_cast_from(equal));
            both->set_node2(refcount_ptr<booltree_node>::dynamic_cast_from(member));
            refcount_ptr<subcode_type_atomic> text(new subcode_type_atomic);
            text->set_code_string("C" + std::to_string(a));
            refcount_ptr<conditional_subcode> alternative(new conditional_subcode);
            alternative->set_condition(refcount_ptr<booltree_node>::dynamic_cast_from(both));
            alternative->set_subcode(refcount_ptr<subcode>::dynamic_cast_from(text));
            selector->add_conditional_subcode(alternative);
        }
        sequence->add_subcode(refcount_ptr<subcode>::dynamic_cast_from(selector));
    }
    return refcount_ptr<subcode>::dynamic_cast_from(sequence);
}

void BM_ArticleCode(benchmark::State& state)
{
    // Built before the loop, so the timing covers composing and freeing the string, not building
    // the tree.
    refcount_ptr<subcode> code = make_code(static_cast<int>(state.range(0)), 10);
    part object;
    for (auto _ : state) {
        std::string text = code->get_code_string(object);
        benchmark::DoNotOptimize(text.data());
    }
}
// Five selectors of ten alternatives: 50 conditions, 100 leaves.
BENCHMARK(BM_ArticleCode)->Arg(5);

} // namespace
