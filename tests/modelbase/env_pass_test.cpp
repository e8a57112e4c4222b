// The environment pass: its conflict searches find through the index what a
// walk over every object finds, and a pass after a change checks what the
// change touched, with the results a pass over every object gives.
#include "space_fixtures.h"

#include "modelbase/objects/collision.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/space_queries.h"

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace modelbase_env_pass_test {

// A part whose check searches the space in front of it (as far as its
// reach) and around it, notes what it found, and is in error when anything
// outside its own tree stands in front of it. Parts of the "L" kind answer
// two detailed boxes (the lower half and a post at the left) instead of
// their bounding box.
class env_part : public zel::sized_object
{
public:
    explicit env_part(bool l_shaped = false) : sized_object(nullptr), m_l_shaped(l_shaped) { set_id("env_part"); }
    env_part(const env_part&) = default;
    object* do_clone() const override { return new env_part(*this); }
    std::string class_id() const override { return "env_part"; }
    // The id as given (parts of two designs built alike carry the same ids).
    void name(const std::string& id) { set_exact_id(id); }

    std::vector<zel::collision_box> get_collision_boxes() const override
    {
        if (boxed_in) {
            // Reckoned in another object's frame: that object's moves move it.
            return {zel::collision_box(boxed_in, {0.0, 0.0, 0.0}, vector3<double>(get_size()))};
        }
        if (!m_l_shaped) {
            return sized_object::get_collision_boxes();
        }
        const vector3<double> s(get_size());
        return {zel::collision_box(this, {0.0, 0.0, 0.0}, {s.x, s.y / 2.0, s.z}),
                zel::collision_box(this, {0.0, 0.0, 0.0}, {s.x / 4.0, s.y, s.z})};
    }

    void calc_env_dependencies() override
    {
        ++checks;
        found.clear();
        zel::object_space* space = get_object_space();
        const vector3<double> s(get_size());
        const zel::collision_box front(this, {0.0, 0.0, s.z}, {s.x, s.y, reach});
        for (zel::sized_object* o : zel::find_conflicting_objects(front, *space, false)) {
            found.push_back(o->get_id());
        }
        found.push_back("|");
        for (zel::sized_object* o : zel::find_conflicting_objects(this, true)) {
            found.push_back(o->get_id());
        }
        if (depends_on) {
            space->env_depends_on(*depends_on);
            found.push_back(depends_on->get_error_state() ? "depends:error" : "depends:fine");
        }
        reset_error_state(1);
        for (zel::sized_object* o : zel::find_conflicting_objects(front, *space, false)) {
            if (!zel::is_part_of(this, o) && !zel::is_part_of(o, this)) {
                set_error_state(1);
            }
        }
        if (on_check) {
            on_check(*this);
        }
    }

    double reach = 3000.0;
    int checks = 0;
    std::vector<std::string> found;
    const zel::object* depends_on = nullptr;
    // The object whose frame its detailed box is reckoned in (null: its own).
    const zel::object* boxed_in = nullptr;
    std::function<void(env_part&)> on_check;

private:
    bool m_l_shaped = false;
};

// A design of parts in rows, some turned, some with children (some of them
// far outside their parent, some with children of their own), one place
// box with a part in it.
struct design
{
    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    std::vector<env_part*> parts;

    explicit design(unsigned seed, int count = 120)
    {
        zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
        std::mt19937 random(seed);
        const auto between = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        for (int i = 0; i < count; ++i) {
            auto* p = make_part(between(0, 4) == 0);
            p->set_position({1000 + (i % 12) * 3000 + between(-600, 600), 0, 1000 + (i / 12) * 2600});
            p->set_rotation(between(0, 5) == 0 ? between(0, 359) : 0.0);
            p->set_size({between(800, 3500), between(2000, 9000), between(600, 2800)});
            space->add_object(p);
            for (int c = between(0, 3); c > 0; --c) {
                auto* child = make_part(false);
                // Some children stand far outside their parent's box.
                const int away = between(0, 3) == 0 ? 9000 : 0;
                child->set_position({between(-500, 1500) + away, between(0, 4000), between(-400, 1200)});
                child->set_rotation(between(0, 3) == 0 ? 90.0 : 0.0);
                child->set_size({between(300, 1500), between(300, 2000), between(300, 1500)});
                p->add_child_object(child);
                if (between(0, 2) == 0) {
                    auto* grandchild = make_part(true);
                    grandchild->set_position({between(0, 500), between(0, 500), between(0, 900)});
                    grandchild->set_size({between(200, 900), between(200, 900), between(200, 900)});
                    child->add_child_object(grandchild);
                }
            }
        }
        // Every fifth top-level part reads the verdict of another one.
        std::vector<env_part*> tops;
        for (zel::object* o : space->get_toplevel_objects()) {
            if (auto* p = dynamic_cast<env_part*>(o)) {
                tops.push_back(p);
            }
        }
        for (std::size_t i = 0; i < tops.size(); i += 5) {
            tops[i]->depends_on = tops[static_cast<std::size_t>(between(0, static_cast<int>(tops.size()) - 1))];
        }
        auto* box = new zel::placebox(nullptr);
        box->set_position({20000, 0, 20000});
        box->set_size({4000, 4000, 4000});
        space->add_object(box);
        auto* inside = make_part(false);
        inside->set_size({1000, 1000, 1000});
        box->add_child_object(inside);
        helpers.emplace_back(box);
    }

    env_part* make_part(bool l_shaped)
    {
        auto* p = new env_part(l_shaped);
        p->name("p" + std::to_string(parts.size()));
        parts.push_back(p);
        return p;
    }

    // Every part's error state and what its check found, by id.
    std::map<std::string, std::string> results() const
    {
        std::map<std::string, std::string> out;
        for (const auto& [id, o] : space->get_objects()) {
            if (const auto* p = dynamic_cast<const env_part*>(o)) {
                std::string line = std::to_string(p->get_error_state()) + ":";
                for (const std::string& f : p->found) {
                    line += " " + f;
                }
                out[id] = line;
            }
        }
        return out;
    }

    std::vector<std::unique_ptr<zel::placebox>> helpers;
};

class EnvPass : public zeltest::space_test
{
};

// Inside the pass the searches test only what the index finds near the
// box; they must find what the walk over every object finds, in its order,
// with the detailed boxes and without, and leaving out a tree.
TEST_F(EnvPass, ConflictSearchesInThePassFindWhatTheWalkFinds)
{
    design d(7);
    std::mt19937 random(11);
    int searches = 0, found = 0;
    const auto compare_searches = [&](env_part& p) {
        std::vector<zel::object*> roots;
        for (const auto& [id, w] : d.space->get_walls()) {
            roots.push_back(w);
        }
        const std::vector<zel::object*> tops = d.space->get_toplevel_objects();
        roots.insert(roots.end(), tops.begin(), tops.end());
        const zel::object* top = &p;
        while (top->get_parent()) {
            top = top->get_parent();
        }
        for (int k = 0; k < 4; ++k) {
            const vector3<double> at(std::uniform_real_distribution<double>(-3000.0, 3000.0)(random), 0.0,
                                     std::uniform_real_distribution<double>(-3000.0, 3000.0)(random));
            zel::collision_box box(&p, at, {2500.0, 3000.0, -2000.0});
            box.set_rotation(k * 20.0);
            const bool detailed = k % 2 == 1;
            const zel::object* excluded = k == 3 ? top : nullptr;
            std::vector<zel::object*> walked_roots;
            for (zel::object* r : roots) {
                if (r != excluded) {
                    walked_roots.push_back(r);
                }
            }
            const std::vector<zel::sized_object*> walked = zel::find_conflicting_objects(box, walked_roots, detailed);
            const std::vector<zel::sized_object*> indexed = d.space->find_conflicts(box, detailed, excluded);
            EXPECT_EQ(indexed, walked) << p.get_id() << " search " << k;
            ++searches;
            found += static_cast<int>(walked.size());
        }
    };
    for (env_part* p : d.parts) {
        p->on_check = compare_searches;
    }
    // Some checks move, turn or resize another part, a part with children
    // (and grandchildren), the place box, or the object another part's box
    // is reckoned in: the index follows each change. One moves a part into
    // another tree: the index is built again.
    env_part* parent = nullptr;
    env_part* child = nullptr;
    env_part* grown = nullptr;
    for (zel::object* o : d.space->get_toplevel_objects()) {
        auto* top = dynamic_cast<env_part*>(o);
        for (zel::object* c : top ? top->get_child_objects() : zel::object::child_list{}) {
            if (!c->get_child_objects().empty() && !parent) {
                parent = top;
                grown = dynamic_cast<env_part*>(c);
            } else if (!child && top != parent) {
                child = dynamic_cast<env_part*>(c);
            }
        }
    }
    ASSERT_TRUE(parent && child && grown);
    std::vector<env_part*> tops;
    for (env_part* p : d.parts) {
        if (!p->get_parent() && p != parent) {
            tops.push_back(p);
        }
    }
    ASSERT_GT(tops.size(), 10u);
    zel::object* box = d.helpers.front().get();
    tops[7]->boxed_in = tops[9];
    const std::vector<std::function<void()>> changes = {
        [&] { d.parts[40]->set_position(d.parts[40]->get_position() + vector3<int>(2500, 0, 0)); },
        [&] { parent->set_position(parent->get_position() + vector3<int>(0, 0, 3100)); },
        [&] { parent->set_rotation(parent->get_rotation() + 35.0); },
        [&] { child->set_rotation(child->get_rotation() + 90.0); },
        [&] { grown->set_size(grown->get_size() + vector3<int>(1800, 0, 900)); },
        [&] { box->set_position(box->get_position() + vector3<int>(-6000, 0, 0)); },
        [&] { tops[9]->set_position(tops[9]->get_position() + vector3<int>(-4000, 0, 2000)); },
        [&] { tops[2]->add_child_object(tops[6]); },
        [&] { tops[6]->set_position(tops[6]->get_position() + vector3<int>(1200, 0, 0)); },
    };
    for (std::size_t k = 0; k < changes.size(); ++k) {
        d.parts[5 + 10 * k]->on_check = [&, k](env_part& p) {
            changes[k]();
            compare_searches(p);
        };
    }
    d.space->calc_env_dependencies();
    EXPECT_GT(searches, 400);
    EXPECT_GT(found, searches) << "the searches find something";
    EXPECT_GE(d.space->conflict_index_refreshes(), 2u) << "moves, turns and resizes refresh the index";
    EXPECT_GE(d.space->conflict_index_builds(), 2u) << "a part moved into another tree builds it again";
}

// A pass after changes checks fewer objects and leaves every part as a pass
// over every object leaves it: moves, turns, resizes, new parts, deleted
// parts, flags, a part that asks for a new picture, and a part moved into
// another tree.
TEST_F(EnvPass, APassAfterChangesEndsAsAPassOverEveryObject)
{
    design changed(3);
    design whole(3);
    whole.space->set_incremental_env_pass(false);
    changed.space->calc_env_dependencies();
    whole.space->calc_env_dependencies();
    ASSERT_EQ(changed.results(), whole.results());

    std::mt19937 random(5);
    std::size_t checked = 0, passes = 0;
    for (int step = 0; step < 60; ++step) {
        const int kind = std::uniform_int_distribution<int>(0, 7)(random);
        const std::size_t index = std::uniform_int_distribution<std::size_t>(0, changed.parts.size() - 1)(random);
        const int dx = std::uniform_int_distribution<int>(-2500, 2500)(random);
        for (design* d : {&changed, &whole}) {
            // Both designs hold the same parts under the same ids.
            env_part* p = dynamic_cast<env_part*>(d->space->find_object("p" + std::to_string(index)));
            if (!p) {
                continue;
            }
            switch (kind) {
            case 0:
                p->set_position(p->get_position() + vector3<int>(dx, 0, dx / 3));
                break;
            case 1:
                p->set_rotation(p->get_rotation() + 90.0);
                break;
            case 2:
                p->set_size(p->get_size() + vector3<int>(dx / 2 + 2600, 0, 0));
                break;
            case 3: {
                auto* n = d->make_part(false);
                n->set_position(p->get_position() + vector3<int>(0, 0, 2000));
                n->set_size({1500, 3000, 1000});
                d->space->add_object(n);
                break;
            }
            case 4:
                // What read the part's verdict reads nothing from now on.
                for (const auto& [id, o] : d->space->get_objects()) {
                    auto* reader = dynamic_cast<env_part*>(o);
                    if (reader && reader->depends_on && zel::is_part_of(p, reader->depends_on)) {
                        reader->depends_on = nullptr;
                        reader->env_changed();
                    }
                }
                if (p->get_parent()) {
                    p->get_parent()->delete_child(p);
                } else {
                    delete d->space->remove_object(p);
                }
                break;
            case 5:
                p->reach = p->reach > 3000.0 ? 3000.0 : 6000.0;
                p->env_changed();
                break;
            case 6:
                p->set_need_prim_update();
                break;
            case 7: {
                // Into the tree of the first top-level part.
                auto* top = dynamic_cast<env_part*>(d->space->get_toplevel_objects().front());
                if (top && p != top && !p->get_parent() && !zel::is_part_of(p, top)) {
                    d->space->remove_object(p);
                    top->add_child_object(p);
                }
                break;
            }
            }
        }
        changed.space->calc_env_dependencies();
        whole.space->calc_env_dependencies();
        ASSERT_EQ(changed.results(), whole.results()) << "after step " << step << " (change " << kind << ")";
        checked += changed.space->last_env_pass_checked();
        ++passes;
        EXPECT_EQ(whole.space->last_env_pass_checked(), whole.space->get_walls().size() + whole.space->get_objects().size());
    }
    EXPECT_LT(checked, passes * changed.space->get_objects().size() / 4) << "a change re-checks its surroundings only";
}

// What a pass after one change checks: the changed part, the parts above it,
// those that stand or look where it stands or stood; nothing far away. A
// change of a wall checks everything, as does a pass asked to.
TEST_F(EnvPass, APassChecksWhatTheChangeTouched)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    // Named so that the pass checks them in a known order: the watcher, the
    // cupboard, the row, the shelf.
    std::vector<env_part*> row;
    for (int i = 0; i < 8; ++i) {
        auto* p = new env_part;
        p->name("r" + std::to_string(i));
        p->set_position({2000 + i * 4000, 0, 2000});
        p->set_size({3000, 5000, 1000});
        p->reach = 2000.0;
        space->add_object(p);
        row.push_back(p);
    }
    auto* shelf = new env_part;
    shelf->name("s");
    shelf->set_position({100, 1000, 100});
    shelf->set_size({2800, 200, 800});
    row[1]->add_child_object(shelf);
    // A cupboard in front of the fifth part, which it blocks, and far away a
    // part whose check reads the cupboard's state.
    auto* cupboard = new env_part;
    cupboard->name("c");
    cupboard->set_position({18000, 0, 4000});
    cupboard->set_size({3000, 5000, 1000});
    space->add_object(cupboard);
    auto* watcher = new env_part;
    watcher->name("a_watcher");
    watcher->set_position({30000, 0, 25000});
    watcher->set_size({1000, 1000, 1000});
    watcher->depends_on = row[4];
    space->add_object(watcher);
    space->calc_env_dependencies();
    const std::size_t all = space->get_walls().size() + space->get_objects().size();
    EXPECT_EQ(space->last_env_pass_checked(), all);
    EXPECT_EQ(row[4]->get_error_state(), 1);
    // The fifth part's verdict of the first pass is news for the watcher,
    // checked before it: the same pass checks the watcher again, so the
    // next one has nothing left to do.
    EXPECT_EQ(watcher->checks, 2);
    EXPECT_EQ(watcher->found.back(), "depends:error");
    space->calc_env_dependencies();
    EXPECT_EQ(space->last_env_pass_checked(), 0u);

    const auto checks = [&] {
        std::vector<int> n;
        for (env_part* p : row) {
            n.push_back(p->checks);
        }
        n.push_back(shelf->checks);
        n.push_back(cupboard->checks);
        n.push_back(watcher->checks);
        return n;
    };
    const auto more = [](const std::vector<int>& after, const std::vector<int>& before) {
        std::vector<int> d;
        for (std::size_t i = 0; i < after.size(); ++i) {
            d.push_back(after[i] - before[i]);
        }
        return d;
    };

    // Nothing changed: nothing is checked.
    std::vector<int> before = checks();
    space->calc_env_dependencies();
    EXPECT_EQ(space->last_env_pass_checked(), 0u);

    // The cupboard goes away from the fifth part: the cupboard and the part it
    // stood in front of, and in the same pass the watcher of that part's state.
    cupboard->set_position({18000, 0, 12000});
    space->calc_env_dependencies();
    EXPECT_EQ(more(checks(), before), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1}))
        << "the part's new verdict re-checks what depends on it and did not see it yet";
    EXPECT_EQ(row[4]->get_error_state(), 0);
    EXPECT_EQ(watcher->found.back(), "depends:fine");
    before = checks();
    space->calc_env_dependencies();
    EXPECT_EQ(more(checks(), before), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // The shelf changes: it and the part above it.
    before = checks();
    shelf->set_need_prim_update();
    space->calc_env_dependencies();
    EXPECT_EQ(more(checks(), before), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0}));

    // The second part moves: it, its shelf, and its neighbours it now touches.
    // Now the first part stands in front of the shelf. The first and the
    // second part, which look at the shelf, were checked before it and saw
    // its old verdict: the same pass checks them again, the next one nothing.
    before = checks();
    row[1]->set_position({3500, 0, 2000});
    space->calc_env_dependencies();
    EXPECT_EQ(more(checks(), before), (std::vector<int>{2, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(shelf->get_error_state(), 1);
    before = checks();
    space->calc_env_dependencies();
    EXPECT_EQ(more(checks(), before), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // A part that is deleted: what stood beside it or looked at it.
    env_part* gone = row[6];
    row.erase(row.begin() + 6);
    before = checks();
    delete space->remove_object(gone);
    space->calc_env_dependencies();
    EXPECT_EQ(more(checks(), before), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(space->last_env_pass_checked(), 0u) << "nothing stood within reach of the deleted part";

    // A wall moves: everything.
    space->get_wall("W2")->set_position(space->get_wall("W2")->get_position() + vector3<int>(1000, 0, 0));
    space->calc_env_dependencies();
    EXPECT_EQ(space->last_env_pass_checked(), space->get_walls().size() + space->get_objects().size());

    // Asked for: everything.
    space->request_whole_env_pass();
    space->calc_env_dependencies();
    EXPECT_EQ(space->last_env_pass_checked(), space->get_walls().size() + space->get_objects().size());
}

// A check that moves another part (a module fitting its door to the
// opening) changes what the checks before it saw: the same pass checks
// again what looked at the part's old or new place, and the part itself
// when it was checked before the move.
TEST_F(EnvPass, WhatACheckMovesIsSettledInTheSamePass)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    const auto part = [&](const std::string& id, const vector3<int>& at, const vector3<int>& size) {
        auto* p = new env_part;
        p->name(id);
        p->set_position(at);
        p->set_size(size);
        p->reach = 2000.0;
        space->add_object(p);
        return p;
    };
    // Checked in the order of their names: the door, the shelf it stands in
    // front of, a part far away, then the fitter, which moves the door.
    env_part* door = part("a_door", {2000, 0, 3500}, {3000, 2000, 500});
    env_part* shelf = part("b_shelf", {2000, 0, 2000}, {3000, 2000, 1000});
    env_part* far = part("c_far", {20000, 0, 2000}, {3000, 2000, 1000});
    env_part* fitter = part("d_fitter", {30000, 0, 20000}, {1000, 1000, 1000});
    vector3<int> fitted(12000, 0, 3500);
    fitter->on_check = [&](env_part&) { door->set_position(fitted); };

    // The first pass: the shelf saw the door in front of it, then the
    // fitter moved the door in front of the far part.
    space->calc_env_dependencies();
    EXPECT_EQ(shelf->get_error_state(), 0) << "nothing stands in front of the shelf any more";
    EXPECT_EQ(door->get_position(), fitted);
    // (A part's search around itself finds the part.)
    EXPECT_EQ(door->found, (std::vector<std::string>{"|", "a_door"})) << "the door checked again where it stands now";
    const std::size_t all = space->get_walls().size() + space->get_objects().size();
    EXPECT_EQ(space->last_env_pass_checked(), all);
    EXPECT_EQ(shelf->checks, 2);
    EXPECT_EQ(far->checks, 1) << "the door's new place is not in front of it";
    // The next pass checks the moved door once more (a check may move what
    // its own result depends on), which changes nothing; then nothing is left.
    space->calc_env_dependencies();
    EXPECT_EQ(space->last_env_pass_checked(), 1u);
    EXPECT_EQ(shelf->get_error_state(), 0);
    space->calc_env_dependencies();
    EXPECT_EQ(space->last_env_pass_checked(), 0u);

    // The far part grows towards the door's next place; the fitter, changed,
    // moves the door in front of the shelf again: the shelf, checked before
    // the fitter in this pass, sees it there.
    const std::vector<int> before{door->checks, shelf->checks, far->checks, fitter->checks};
    fitted = vector3<int>(2000, 0, 3500);
    fitter->env_changed();
    space->calc_env_dependencies();
    EXPECT_EQ(shelf->get_error_state(), 1);
    EXPECT_EQ(shelf->found, (std::vector<std::string>{"a_door", "|", "b_shelf"}));
    EXPECT_EQ((std::vector<int>{door->checks, shelf->checks, far->checks, fitter->checks}),
              (std::vector<int>{before[0] + 1, before[1] + 1, before[2], before[3] + 1}))
        << "the door and the shelf once each, after the fitter moved the door";
    space->calc_env_dependencies();
    EXPECT_EQ(space->last_env_pass_checked(), 2u) << "the moved door and the shelf it stands in front of";
    EXPECT_EQ(shelf->get_error_state(), 1);
    space->calc_env_dependencies();
    EXPECT_EQ(space->last_env_pass_checked(), 0u);
}

// A part taken away changes what held it: the next pass checks the holder
// and what lies above it, even where none of them stands near the part (a
// part far below in a damaged tree), as a pass over every object would.
TEST_F(EnvPass, APartTakenAwayReChecksWhatHeldItAndWhatLiesAbove)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    const auto part = [](const std::string& id, const vector3<int>& at) {
        auto* p = new env_part;
        p->name(id);
        p->set_position(at);
        p->set_size({1000, 1000, 1000});
        return p;
    };
    // The top part is in error while a part hangs two levels below it.
    env_part* top = part("top", {2000, 0, 2000});
    env_part* middle = part("middle", {0, 0, 0});
    env_part* far_below = part("far_below", {20000, 0, 20000});
    space->add_object(top);
    top->add_child_object(middle);
    middle->add_child_object(far_below);
    top->on_check = [](env_part& self) {
        self.reset_error_state(2);
        const auto& children = self.get_child_objects();
        if (!children.empty() && !children.front()->get_child_objects().empty()) {
            self.set_error_state(2);
        }
    };
    space->calc_env_dependencies();
    ASSERT_EQ(top->get_error_state() & 2, 2);

    const int top_checks = top->checks;
    middle->delete_child(far_below);
    space->calc_env_dependencies();
    EXPECT_EQ(top->checks, top_checks + 1);
    EXPECT_EQ(top->get_error_state() & 2, 0);
    space->calc_env_dependencies();
    EXPECT_EQ(space->last_env_pass_checked(), 0u);
}

// In the pass's second round a check deletes a part that a check of the
// first round moved, and a part above the moved one comes later in that
// round: the round passes over the deleted part (a sanitizer build reports
// a look at it). Every round of a pass has a number of its own.
TEST_F(EnvPass, APartMovedInAPassAndDeletedInItsSecondRoundIsPassedOver)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    const auto part = [&](const std::string& id, const vector3<int>& at, const vector3<int>& size) {
        auto* p = new env_part;
        p->name(id);
        p->set_position(at);
        p->set_size(size);
        p->reach = 2000.0;
        return p;
    };
    // In the order of their names: the deleter in front of the moved part's
    // new place, the holder of the moved part, the fitter that moves it there
    // (after both saw it at its old place).
    env_part* deleter = part("a_deleter", {12000, 0, 1000}, {3000, 2000, 1000});
    env_part* holder = part("b_holder", {2000, 0, 8000}, {3000, 2000, 1000});
    env_part* fitter = part("c_fitter", {30000, 0, 20000}, {1000, 1000, 1000});
    env_part* moved = part("d_moved", {0, 0, 0}, {3000, 2000, 500});
    for (env_part* p : {deleter, fitter, holder}) {
        space->add_object(p);
    }
    holder->add_child_object(moved);
    const vector3<int> fitted = vector3<int>(12000, 0, 2500) - holder->get_position();
    std::vector<std::uint64_t> rounds;
    fitter->on_check = [&](env_part& self) {
        rounds.push_back(self.get_object_space()->env_pass_round());
        if (zel::object* m = holder->get_child_object("d_moved")) {
            m->set_position(fitted);
        }
    };
    deleter->on_check = [&](env_part& self) {
        rounds.push_back(self.get_object_space()->env_pass_round());
        zel::object* m = holder->get_child_object("d_moved");
        if (m && m->get_position() == fitted) {
            holder->delete_child(m);
        }
    };
    EXPECT_EQ(space->env_pass_round(), 0u) << "no pass runs";
    space->calc_env_dependencies();
    EXPECT_EQ(holder->get_child_object("d_moved"), nullptr) << "deleted where the fitter moved it";
    ASSERT_EQ(rounds.size(), 3u) << "the deleter, the fitter, the deleter again in the second round";
    EXPECT_NE(rounds[0], 0u);
    EXPECT_EQ(rounds[0], rounds[1]);
    EXPECT_NE(rounds[2], rounds[1]);
    space->calc_env_dependencies();
    for (std::uint64_t r : rounds) {
        EXPECT_NE(r, space->env_pass_round()) << "0 between passes";
    }
}

// A part that, as it goes, moves another part of the design and searches the
// space where it stands.
class leaving_part : public env_part
{
public:
    ~leaving_part() override
    {
        if (moved) {
            moved->set_position({5000, 0, 5000});
        }
        if (zel::object_space* space = get_object_space(); space && found_out) {
            const zel::collision_box where(this, {0.0, 0.0, 0.0}, vector3<double>(get_size()));
            *found_out = static_cast<int>(zel::find_conflicting_objects(where, *space, false).size());
        }
    }
    env_part* moved = nullptr;
    int* found_out = nullptr;
};

// A design whose passes ran goes whole: what its parts do to each other as
// they go (a part moved onto another, a search of the space there) is noted
// for no later pass, and the search finds none of the parts going.
TEST_F(EnvPass, ADesignWhosePassesRanGoesWholeWhileItsPartsMoveAndSearchAsTheyGo)
{
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    auto* going = new leaving_part();
    going->name("a_going");
    going->set_position({5000, 0, 5000});
    going->set_size({2000, 2000, 2000});
    auto* other = new env_part();
    other->name("b_other");
    other->set_position({12000, 0, 12000});
    other->set_size({2000, 2000, 2000});
    going->moved = other;
    space->add_object(going);
    space->add_object(other);
    int found = -1;
    going->found_out = &found;
    // Before the design goes, the same search where the going part stands
    // finds it and, moved there, the other.
    const zel::collision_box where(going, {0.0, 0.0, 0.0}, {2000.0, 2000.0, 2000.0});
    space->calc_env_dependencies();
    space->calc_env_dependencies();
    EXPECT_EQ(zel::find_conflicting_objects(where, *space, false).size(), 1u);
    EXPECT_EQ(going->checks, 1);
    EXPECT_EQ(other->checks, 1);
    space.reset();
    EXPECT_EQ(found, 0);
}

} // namespace modelbase_env_pass_test
