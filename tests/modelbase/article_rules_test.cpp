// Article rules: leaf comparisons, combine, selector, sequence, repositories, factory, cycles.
#include "modelbase/article/booltree_factory.h"
#include "modelbase/article/repositories.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace modelbase_article_rules_test {

using namespace zel::article;

// An object to code, and leaves that read one of its properties.
struct shelf : zel::evaluatable
{
    int type = 0;
    double height = 0;
    bool wheels = false;
    std::string side_type;
};

// Shares only the base class with shelf, so the cast in shelf_leaf gives null for it.
struct other_object : zel::evaluatable
{
};

// A leaf that compares one member of a shelf; any other object is false.
template <auto member> struct shelf_leaf : booltree_leaf
{
    // The object is tested before the stored rule is looked at, so for a foreign object neither
    // the operator nor the negate flag has any influence.
    bool evaluate(const zel::evaluatable& o) const override
    {
        auto* s = dynamic_cast<const shelf*>(&o);
        if (!s) {
            return false;
        }
        // The branch is chosen at compile time from the member's type. The expression yields a
        // const reference, and decay_t strips that so that it can match std::string; without it
        // text members would go to compare().
        if constexpr (std::is_same_v<std::decay_t<decltype(s->*member)>, std::string>) {
            // The second argument says whether case is ignored; false keeps "M" and "m" apart.
            return compare_string(s->*member, false);
        } else {
            return compare(s->*member);
        }
    }
};

using int_leaf = shelf_leaf<&shelf::type>;
using double_leaf = shelf_leaf<&shelf::height>;
using bool_leaf = shelf_leaf<&shelf::wheels>;
using text_leaf = shelf_leaf<&shelf::side_type>;

// A node with a fixed answer, for the combine tables.
struct fixed_node : booltree_node
{
    explicit fixed_node(bool answer) : answer(answer) {}
    bool evaluate(const zel::evaluatable&) const override { return answer; }
    bool answer;
};

// Takes over a newly created leaf and hands it back counted. In the one-line checks the returned
// pointer is a temporary that lives until the end of the full expression, long enough for
// evaluate().
refcount_ptr<booltree_leaf> leaf(booltree_leaf* l, property_operator op, std::string stored,
                                 bool negate = false)
{
    l->set_operator(op);
    l->set_compare_value(std::move(stored));
    l->set_negate(negate);
    return refcount_ptr<booltree_leaf>(l);
}

struct number_case
{
    property_operator op;
    const char* stored;
    bool negate;
    // Used for both the int and the double leaf, so it must be a whole number; the cast to int
    // would otherwise change the row's meaning.
    double value;
    bool expected;
};

TEST(ArticleLeaf, NumberComparisons)
{
    // Negation is applied to the finished answer, so an unknown operator gives false and, negated,
    // true. The stored text is not cut to the member's type: for the int leaf 2 is smaller than
    // "2.5", while a stored value truncated to 2 would give false. Blanks around a number or a
    // list item are ignored, and an empty list has no members, not even 0.
    const number_case cases[] = {
        {PO_EQUAL, "2", false, 2, true},
        {PO_EQUAL, "2", false, 3, false},
        {PO_EQUAL, "2", true, 2, false},
        {PO_EQUAL, " 2 ", false, 2, true},
        {PO_GREATER, "2", false, 3, true},
        {PO_GREATER, "2", false, 2, false},
        {PO_GREATER_EQUAL, "2", false, 2, true},
        {PO_GREATER_EQUAL, "2", false, 1, false},
        {PO_SMALLER, "2", false, 1, true},
        {PO_SMALLER, "2", false, 2, false},
        {PO_SMALLER, "2.5", false, 2, true},
        {PO_SMALLER_EQUAL, "2", false, 2, true},
        {PO_SMALLER_EQUAL, "2", false, 3, false},
        {PO_SMALLER_EQUAL, "2", true, 3, true},
        {PO_UNEQUAL, "2", false, 3, true},
        {PO_UNEQUAL, "2", false, 2, false},
        {PO_MEMBER, "1;2; 3 ", false, 3, true},
        {PO_MEMBER, "1;2;3", false, 4, false},
        {PO_MEMBER, "1;2;3", true, 4, true},
        {PO_MEMBER, "", false, 0, false},
        {PO_EQUAL, "abc", false, 0, false}, // a stored value that is no number equals nothing
        {PO_UNEQUAL, "abc", false, 0, true},
        {PO_GREATER, "abc", false, 5, false},
        {PO_EQUAL, "", false, 0, false},
        {static_cast<property_operator>(3), "2", false, 2, false}, // unknown operator
        {static_cast<property_operator>(3), "2", true, 2, true},
    };
    for (const auto& c : cases) {
        shelf s;
        s.type = static_cast<int>(c.value);
        s.height = c.value;
        EXPECT_EQ(leaf(new int_leaf, c.op, c.stored, c.negate)->evaluate(s), c.expected)
            << "int op " << c.op << " stored '" << c.stored << "' negate " << c.negate << " value "
            << c.value;
        EXPECT_EQ(leaf(new double_leaf, c.op, c.stored, c.negate)->evaluate(s), c.expected)
            << "double op " << c.op << " stored '" << c.stored << "'";
    }
}

TEST(ArticleLeaf, FractionalNumbersCompareExactly)
{
    shelf s;
    // Small enough that a comparison with a tolerance such as 1e-6 would call it equal to 0 and
    // fail the greater-than check below.
    s.height = 1e-7;
    EXPECT_TRUE(leaf(new double_leaf, PO_EQUAL, "1e-7")->evaluate(s));
    EXPECT_TRUE(leaf(new double_leaf, PO_GREATER, "0")->evaluate(s));
    s.height = 0.1;
    // 0.1 has no exact binary form, so this holds only if the stored text is parsed to the same
    // nearest double as the literal.
    EXPECT_TRUE(leaf(new double_leaf, PO_EQUAL, "0.1")->evaluate(s));
    EXPECT_TRUE(leaf(new double_leaf, PO_MEMBER, "0.2;0.1")->evaluate(s));
}

TEST(ArticleLeaf, FlagComparisons)
{
    struct flag_case
    {
        property_operator op;
        const char* stored;
        bool negate;
        bool value;
        bool expected;
    };
    // The negated "yes" row shows that the word is understood: yes equals true, and negation turns
    // that into false. Were it unknown, the comparison would be false and the negated answer true,
    // which is how "maybe" differs: it equals nothing. Upper and lower case are both accepted.
    const flag_case cases[] = {
        {PO_EQUAL, "TRUE", false, true, true},    {PO_EQUAL, "False", false, false, true},
        {PO_EQUAL, "1", false, true, true},       {PO_EQUAL, "-1", false, true, true}, // the database's yes
        {PO_EQUAL, "0", false, true, false},      {PO_EQUAL, "yes", true, true, false},
        {PO_UNEQUAL, "true", false, false, true}, {PO_EQUAL, "maybe", false, true, false},
    };
    for (const auto& c : cases) {
        shelf s;
        s.wheels = c.value;
        EXPECT_EQ(leaf(new bool_leaf, c.op, c.stored, c.negate)->evaluate(s), c.expected)
            << "op " << c.op << " stored '" << c.stored << "' value " << c.value;
    }
}

TEST(ArticleLeaf, TextComparisons)
{
    struct text_case
    {
        property_operator op;
        const char* stored;
        bool negate;
        const char* value;
        bool expected;
    };
    // Ordering goes character by character: "9" is greater than "10" because '9' comes after '1',
    // though as numbers it would be the reverse. Blanks are dropped around the items of a stored
    // list, but a blank in the object's own value counts, so "M " is not "M". Unlike with numbers,
    // an empty list does contain the empty text.
    const text_case cases[] = {
        {PO_EQUAL, "PV_TOP_CLOSED", false, "PV_TOP_CLOSED", true},
        {PO_EQUAL, "PV_TOP_CLOSED", false, "pv_top_closed", false}, // case matters
        {PO_EQUAL, "PV_TOP_CLOSED", true, "PV_TOP_CLOSED", false},
        {PO_EQUAL, "", false, "", true}, // the empty text compared
        {PO_EQUAL, "M", false, "M ", false},
        {PO_UNEQUAL, "M", false, "R", true},
        {PO_UNEQUAL, "M", false, "M", false},
        {PO_GREATER, "B", false, "C", true},
        {PO_SMALLER, "B", false, "A", true},
        {PO_GREATER_EQUAL, "10", false, "9", true}, // texts compare as texts
        {PO_MEMBER, "M;R", false, "R", true},
        {PO_MEMBER, "M; R ;I", false, "R", true},
        {PO_MEMBER, "M;R", false, "L", false},
        {PO_MEMBER, "M;R", true, "L", true},
        {PO_MEMBER, "", false, "", true},
        {static_cast<property_operator>(7), "M", false, "M", false},
    };
    for (const auto& c : cases) {
        shelf s;
        s.side_type = c.value;
        EXPECT_EQ(leaf(new text_leaf, c.op, c.stored, c.negate)->evaluate(s), c.expected)
            << "op " << c.op << " stored '" << c.stored << "' negate " << c.negate << " value '" << c.value
            << "'";
    }
    // The same leaf is asked twice, which shows that ignoring case is decided per call and not
    // stored in the leaf.
    auto l = leaf(new text_leaf, PO_EQUAL, "HALVO_STANDARD");
    EXPECT_TRUE(l->compare_string("halvo_standard", true));
    EXPECT_FALSE(l->compare_string("halvo_standard", false));
}

TEST(ArticleLeaf, AnOtherObjectIsTheLeafsOwnAnswer)
{
    // PO_UNEQUAL is used because a comparison might well answer true here; a false must come from
    // the leaf's check of the object's type.
    EXPECT_FALSE(leaf(new int_leaf, PO_UNEQUAL, "1")->evaluate(other_object()));
}

// Supplies short builders for rule trees and a shelf to evaluate them on. Rules are built
// unregistered unless a test puts them in a repository, and the repositories outlive a single
// test.
class ArticleRules : public testing::Test
{
protected:
    // Runs even when an ASSERT has ended the test early. Entries left behind would win over those
    // of a later test, because inserting under a known id keeps the old entry.
    void TearDown() override
    {
        clear_subcode_repositories();
        clear_booltree_node_repositories();
    }

    static refcount_ptr<booltree_node> node(bool answer)
    {
        return refcount_ptr<booltree_node>(new fixed_node(answer));
    }

    // Either node may be empty, which evaluates as false before its negation. The operator is an
    // int so that values outside the enumeration can be passed as well.
    static refcount_ptr<booltree_combine> combine(refcount_ptr<booltree_node> a, bool neg_a,
                                                  refcount_ptr<booltree_node> b, bool neg_b, int op)
    {
        refcount_ptr<booltree_combine> c(new booltree_combine);
        c->set_node1(std::move(a));
        c->set_negate_node1(neg_a);
        c->set_node2(std::move(b));
        c->set_negate_node2(neg_b);
        c->set_logical_operator(static_cast<logical_operator>(op));
        return c;
    }

    // With an id the same object goes into two repositories, so that it is found both as an atomic
    // subcode and as a general one. Without an id it lives only as long as something refers to it.
    static refcount_ptr<subcode> atomic(const std::string& code, const std::string& id = {})
    {
        refcount_ptr<subcode_type_atomic> a(new subcode_type_atomic);
        a->set_code_string(code);
        if (!id.empty()) {
            get_atomic_subcode_repos().insert({id, a});
            get_all_subcodes_repos().insert({id, refcount_ptr<subcode>::dynamic_cast_from(a)});
        }
        return refcount_ptr<subcode>::dynamic_cast_from(a);
    }

    // An empty condition is allowed and makes an alternative that is never chosen.
    static refcount_ptr<conditional_subcode> when(refcount_ptr<booltree_node> condition,
                                                  refcount_ptr<subcode> code)
    {
        refcount_ptr<conditional_subcode> c(new conditional_subcode);
        c->set_subcode(std::move(code));
        c->set_condition(std::move(condition));
        return c;
    }

    shelf object;
};

TEST_F(ArticleRules, CombineAppliesNegationsThenTheOperator)
{
    struct combine_case
    {
        int first; // 1 true, 0 false, -1 missing
        bool negate_first;
        int second;
        bool negate_second;
        int op;
        bool expected;
    };
    // A missing node counts as false and is then negated like any other: true AND NOT missing
    // gives true, while true AND missing gives false. The row with operator 7 combines false and
    // true to true, so an unknown operator acts like LO_OR there, not like LO_AND.
    const combine_case cases[] = {
        {1, false, 1, false, LO_AND, true}, {1, false, 0, false, LO_AND, false},
        {0, true, 1, false, LO_AND, true},  {1, false, 1, true, LO_AND, false},
        {0, false, 1, false, LO_OR, true},  {0, false, 0, false, LO_OR, false},
        {1, true, 0, false, LO_OR, false},  {0, false, 0, true, LO_OR, true},
        {0, false, 1, false, 7, true},      {1, false, -1, false, LO_AND, false},
        {-1, false, 1, false, LO_OR, true}, {1, false, -1, true, LO_AND, true},
    };
    for (const auto& c : cases) {
        // Maps -1 to an empty pointer, standing for a node that was never set.
        auto make = [&](int v) { return v < 0 ? refcount_ptr<booltree_node>() : node(v == 1); };
        auto tree = combine(make(c.first), c.negate_first, make(c.second), c.negate_second, c.op);
        EXPECT_EQ(tree->evaluate(object), c.expected)
            << c.first << c.negate_first << " op " << c.op << " " << c.second << c.negate_second;
    }
}

TEST_F(ArticleRules, CombineMayReferToACombineMadeLater)
{
    // Created in row order (both registered first), then linked: "outer" uses "inner" from a later row.
    auto outer = combine({}, false, {}, false, LO_AND);
    auto inner = combine({}, false, {}, false, LO_AND);
    get_booltree_nodes_repos().insert({"outer", refcount_ptr<booltree_node>::dynamic_cast_from(outer)});
    get_booltree_nodes_repos().insert({"inner", refcount_ptr<booltree_node>::dynamic_cast_from(inner)});
    // The outer node keeps a reference to the inner object itself, so the children given to inner
    // afterwards are seen through outer too.
    outer->set_node1(find_booltree_node("inner"));
    outer->set_node2(node(true));
    inner->set_node1(node(true));
    inner->set_node2(node(false));
    inner->set_negate_node2(true);
    // Inner gives true AND NOT false = true, and outer gives true AND true = true.
    EXPECT_TRUE(find_booltree_node("outer")->evaluate(object));
    EXPECT_TRUE(find_rule_cycles().empty());
}

TEST_F(ArticleRules, SelectorTakesTheFirstAlternativeThatHoldsElseTheDefault)
{
    refcount_ptr<subcode_type_selector> selector(new subcode_type_selector);
    selector->add_conditional_subcode(when(node(false), atomic("A")));
    selector->add_conditional_subcode(when(node(true), atomic("B")));
    // This condition holds as well, so the expected "B" depends on the order of adding.
    selector->add_conditional_subcode(when(node(true), atomic("C")));
    EXPECT_EQ(selector->get_code_string(object), "B");

    refcount_ptr<subcode_type_selector> none(new subcode_type_selector);
    none->add_conditional_subcode(when(node(false), atomic("A")));
    none->add_conditional_subcode(when({}, atomic("X"))); // no condition never holds
    // Without a default the result is an empty text, not an error.
    EXPECT_EQ(none->get_code_string(object), "");
    none->set_default_subcode(atomic("D"));
    EXPECT_EQ(none->get_code_string(object), "D");
}

TEST_F(ArticleRules, SequenceJoinsItsElementsInOrder)
{
    // One object placed twice in the sequence below; repeated use side by side must not be taken
    // for a cycle.
    auto shared = atomic("-");
    refcount_ptr<subcode_type_selector> size(new subcode_type_selector);
    // Makes the selector depend on the object: "W" from type 2 upwards, otherwise the default "N".
    auto wide = leaf(new int_leaf, PO_GREATER_EQUAL, "2");
    size->add_conditional_subcode(when(refcount_ptr<booltree_node>::dynamic_cast_from(wide), atomic("W")));
    size->set_default_subcode(atomic("N"));

    refcount_ptr<subcode_type_sequence> inner(new subcode_type_sequence);
    inner->add_subcode(atomic("1"));
    inner->add_subcode(atomic("2"));

    refcount_ptr<subcode_type_sequence> code(new subcode_type_sequence);
    for (auto element : {atomic("QV"), shared, refcount_ptr<subcode>::dynamic_cast_from(size), shared,
                         refcount_ptr<subcode>::dynamic_cast_from(inner), atomic("3")}) {
        code->add_subcode(element);
    }
    // The parts are "QV", "-", "W", "-", "12" from the nested sequence, and "3".
    object.type = 2;
    EXPECT_EQ(code->get_code_string(object), "QV-W-123");
    // The code is composed anew on each call, so the same rules follow the changed object: 1 >= 2
    // fails and the selector falls back to "N".
    object.type = 1;
    EXPECT_EQ(code->get_code_string(object), "QV-N-123");
    EXPECT_EQ(refcount_ptr<subcode_type_sequence>(new subcode_type_sequence)->get_code_string(object), "");
}

TEST_F(ArticleRules, RepositoriesKeepTheFirstEntryAndAnswerEmptyForUnknownIds)
{
    auto first = atomic("FIRST", "S1");
    auto second = atomic("SECOND", "S2");
    get_master_code_repos().insert({"qrv_shelf", first});
    get_master_code_repos().insert({"qrv_shelf", second}); // a second row for the type is dropped
    // An ASSERT, since the next line dereferences the result and would crash on an empty pointer.
    ASSERT_TRUE(find_master_code("qrv_shelf"));
    EXPECT_EQ(find_master_code("qrv_shelf")->get_code_string(object), "FIRST");
    EXPECT_FALSE(find_master_code("qrv_unknown"));
    EXPECT_FALSE(find_subcode("S3"));
    EXPECT_FALSE(find_booltree_node("N1"));
    // The id exists, but a typed lookup answers only for its own kind of subcode.
    EXPECT_FALSE(find_selector_subcode("S1")); // an atomic subcode is not a selector
    EXPECT_EQ(find_atomic_subcode("S2")->get_code(), "SECOND");
    // Comparing addresses shows that the repository shares the object and does not hold a copy.
    EXPECT_EQ(find_subcode("S1").get(), first.get());
}

TEST_F(ArticleRules, LeafFactoryCreatesRegisteredLeaves)
{
    booltree_factory& factory = get_booltree_factory();
    // An unregistered type yields null, so callers must check before using the leaf.
    EXPECT_EQ(factory.create("PT_TEST_TYPE"), nullptr);
    // The cast gives the lambda the base class as its return type. The factory hands out a raw new
    // leaf, and the caller must take ownership, here through refcount_ptr.
    factory.register_leaf("PT_TEST_TYPE", [] { return static_cast<booltree_leaf*>(new int_leaf); });
    refcount_ptr<booltree_leaf> created(factory.create("PT_TEST_TYPE"));
    ASSERT_TRUE(created);
    EXPECT_NE(dynamic_cast<int_leaf*>(created.get()), nullptr);

    // Registering a known type again replaces its creator, the opposite of the repositories, where
    // the first entry stays.
    factory.register_leaf("PT_TEST_TYPE", [] { return static_cast<booltree_leaf*>(new text_leaf); });
    refcount_ptr<booltree_leaf> replaced(factory.create("PT_TEST_TYPE"));
    EXPECT_NE(dynamic_cast<text_leaf*>(replaced.get()), nullptr);

    // The fixture's TearDown clears repositories only, so the test removes its own registration.
    factory.unregister_leaf("PT_TEST_TYPE");
    EXPECT_FALSE(factory.is_registered("PT_TEST_TYPE"));
    EXPECT_EQ(factory.create("PT_TEST_TYPE"), nullptr);
    factory.unregister_leaf("PT_TEST_TYPE"); // twice is harmless
}

TEST_F(ArticleRules, CyclicSubcodesAreRefusedWithAnError)
{
    refcount_ptr<subcode_type_sequence> outer(new subcode_type_sequence);
    refcount_ptr<subcode_type_selector> middle(new subcode_type_selector);
    // Both members of the loop are registered, because the error text names a rule by its
    // repository id.
    get_all_subcodes_repos().insert({"SEQ_OUTER", refcount_ptr<subcode>::dynamic_cast_from(outer)});
    get_all_subcodes_repos().insert({"SEL_MIDDLE", refcount_ptr<subcode>::dynamic_cast_from(middle)});
    outer->add_subcode(atomic("A"));
    outer->add_subcode(refcount_ptr<subcode>::dynamic_cast_from(middle));
    // Closes the loop from outer to middle and back to outer. The condition is true so that
    // evaluation really enters it.
    middle->add_conditional_subcode(when(node(true), refcount_ptr<subcode>::dynamic_cast_from(outer)));

    // Caught by hand instead of with EXPECT_THROW because the message is checked too: evaluation
    // starts at SEQ_OUTER and meets it again by way of SEL_MIDDLE, so SEQ_OUTER is the name
    // reported.
    try {
        outer->get_code_string(object);
        FAIL() << "no error for a cycle";
    } catch (const zel_msg_exception& e) {
        EXPECT_NE(std::string(e.what()).find("\"SEQ_OUTER\" refers back to itself"), std::string::npos)
            << e.what();
    }
    auto cycles = find_rule_cycles();
    // Both registered rules lie on the same loop, yet it is reported once.
    ASSERT_EQ(cycles.size(), 1u);
    // The id is left open here: the search may enter the loop at either rule.
    EXPECT_NE(cycles[0].find("refers back to itself"), std::string::npos);

    // The failed evaluation leaves nothing marked: with the loop cut, the code composes.
    middle->unlink();
    // With its alternatives unlinked, the selector has only this default to fall back on.
    middle->set_default_subcode(atomic("B"));
    // If outer were still marked as being evaluated after the exception, this call would be
    // refused as a cycle.
    EXPECT_EQ(outer->get_code_string(object), "AB");
    EXPECT_TRUE(find_rule_cycles().empty());
}

TEST_F(ArticleRules, ASubcodeThatContainsItselfIsRefused)
{
    refcount_ptr<subcode_type_sequence> self(new subcode_type_sequence);
    get_all_subcodes_repos().insert({"SELF", refcount_ptr<subcode>::dynamic_cast_from(self)});
    // The sequence now holds a reference to itself, so its count cannot reach zero until this link
    // is cut.
    self->add_subcode(refcount_ptr<subcode>::dynamic_cast_from(self));
    EXPECT_THROW(self->get_code_string(object), zel_msg_exception);
    // The search finds the loop without evaluating an object, so bad rules can be listed before
    // any code is composed.
    EXPECT_EQ(find_rule_cycles(), std::vector<std::string>{"Article rule \"SELF\" refers back to itself"});
}

TEST_F(ArticleRules, CyclicConditionsAreRefusedWithAnError)
{
    // The first node is true so that LO_AND cannot be decided without the second one, where the
    // loop will be.
    auto a = combine(node(true), false, {}, false, LO_AND);
    auto b = combine(refcount_ptr<booltree_node>::dynamic_cast_from(a), false, node(true), false, LO_AND);
    // The loop can only be closed now, since b needed a to exist first.
    a->set_node2(refcount_ptr<booltree_node>::dynamic_cast_from(b));
    get_booltree_nodes_repos().insert({"N_A", refcount_ptr<booltree_node>::dynamic_cast_from(a)});
    get_booltree_combine_nodes_repos().insert({"N_A", a});
    EXPECT_THROW(a->evaluate(object), zel_msg_exception);
    // The node sits in two repositories and must still count as one cycle.
    EXPECT_EQ(find_rule_cycles().size(), 1u);
}

TEST_F(ArticleRules, ASharedNodeIsNoCycle)
{
    // A check that remembered all nodes seen, instead of those currently being evaluated, would
    // wrongly refuse this tree at the second visit.
    auto shared = node(true);
    auto both = combine(shared, false, shared, false, LO_AND);
    refcount_ptr<subcode_type_sequence> seq(new subcode_type_sequence);
    auto twice = atomic("X");
    seq->add_subcode(twice);
    // The same holds for subcodes: "X" is finished before it is entered again, giving "XX".
    seq->add_subcode(twice);
    get_booltree_nodes_repos().insert({"BOTH", refcount_ptr<booltree_node>::dynamic_cast_from(both)});
    get_all_subcodes_repos().insert({"TWICE", refcount_ptr<subcode>::dynamic_cast_from(seq)});
    EXPECT_TRUE(both->evaluate(object));
    EXPECT_EQ(seq->get_code_string(object), "XX");
    EXPECT_TRUE(find_rule_cycles().empty());
}

// Counts destructor calls, the only outside sign that a loop of references was really freed.
int destroyed_sequences = 0;

struct counted_sequence : subcode_type_sequence
{
    ~counted_sequence() override { ++destroyed_sequences; }
};

TEST_F(ArticleRules, ClearingFreesCyclicRules)
{
    // The counter is global, so it is reset in case the test is run repeatedly in one process.
    destroyed_sequences = 0;
    {
        refcount_ptr<subcode_type_sequence> a(new counted_sequence);
        // Reachable only through a, so clearing has to follow the links and not just walk the
        // repository entries.
        refcount_ptr<subcode_type_sequence> hidden(new counted_sequence); // in no repository
        a->add_subcode(refcount_ptr<subcode>::dynamic_cast_from(hidden));
        hidden->add_subcode(refcount_ptr<subcode>::dynamic_cast_from(a));
        get_sequence_subcode_repos().insert({"A", a});
        get_all_subcodes_repos().insert({"A", refcount_ptr<subcode>::dynamic_cast_from(a)});
    }
    // The local pointers are gone, but the two sequences still hold each other and the
    // repositories hold a.
    EXPECT_EQ(destroyed_sequences, 0);
    clear_subcode_repositories();
    // Dropping the entries alone would leave each sequence with one reference from the other and a
    // count of 0 here; the links must be cut as well.
    EXPECT_EQ(destroyed_sequences, 2);
    EXPECT_TRUE(get_all_subcodes_repos().empty());
    EXPECT_TRUE(get_sequence_subcode_repos().empty());
}

TEST_F(ArticleRules, ClearingSubcodesLeavesConditionsIntact)
{
    // Shared by the condition repository and by the conditional subcode, so clearing the one must
    // not damage what the other still uses.
    auto condition = combine(node(true), false, node(true), false, LO_AND);
    get_booltree_nodes_repos().insert({"C", refcount_ptr<booltree_node>::dynamic_cast_from(condition)});
    get_conditional_subcode_repos().insert(
        {"CS", when(refcount_ptr<booltree_node>::dynamic_cast_from(condition), atomic("A", "A"))});
    clear_subcode_repositories();
    EXPECT_TRUE(get_conditional_subcode_repos().empty());
    ASSERT_TRUE(find_booltree_node("C"));
    // Finding the node is not enough: had its children been unlinked they would count as false,
    // and true AND true would no longer hold.
    EXPECT_TRUE(find_booltree_node("C")->evaluate(object));
    clear_booltree_node_repositories();
    EXPECT_FALSE(find_booltree_node("C"));
}

} // namespace modelbase_article_rules_test
