// Design assistants: the manager's order and ownership, evaluation and the
// removal of marked assistants, show points, the icon, the space's
// messenger and the XML round trip through the assistant factory.
#include "object_fixtures.h"

#include "modelbase/assistants/assistant_icon.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/space/object_space.h"

#include <memory>

namespace modelbase_assistants_test {

// Counts its evaluations and destructions; marks itself for removal when told.
class test_assistant : public zel::assistant
{
public:
    // The icon is handed a pointer back to this assistant and lives inside it, so the two end
    // together. A null counter is allowed, and the destruction then goes uncounted, as for the
    // spawned assistants.
    explicit test_assistant(std::string name, int* destroyed = nullptr)
        : assistant(nullptr), m_name(std::move(name)), m_destroyed(destroyed), m_icon(this)
    {
        set_id(m_name);
    }
    // The count is kept outside the object so that it can still be read once the assistant is
    // deleted. The int must therefore outlive every assistant that was given its address.
    ~test_assistant() override
    {
        if (m_destroyed) {
            ++*m_destroyed;
        }
    }
    std::string class_id() const override { return "test_assistant"; }
    std::string get_title() const override { return "title of " + get_id(); }
    // The returned function holds this by plain pointer and a copy of the id, so it may be called
    // only while the assistant lives. Fetching an action records nothing; calling it does.
    zel::assistant_action get_action(const std::string& id) override
    {
        return [this, id](void*) { actions.push_back(id); };
    }
    // Marking sets a flag and deletes nothing here, because the manager is still working with this
    // assistant. The manager takes the marked ones out in eval_assistant_states().
    void evaluate() override
    {
        ++evaluations;
        set_active(activate);
        if (remove_on_eval) {
            set_marked_for_removal(true);
        }
        // The child joins the manager's list while the manager is in the middle of its evaluation
        // pass, so that pass has to cope with a list that grows under it. Without a manager there
        // would be no one to own the child, hence the check.
        if (spawn && get_manager()) {
            auto* child = new test_assistant("spawned");
            child->set_needs_eval(true);
            // Reset before the child is added, so setting the flag once gives one child, however
            // often this assistant is evaluated afterwards.
            spawn = false;
            get_manager()->add_assistant(child);
        }
    }
    void on_set_manager(zel::assistant_manager* previous, zel::assistant_manager* next) override
    {
        manager_changes.emplace_back(previous, next);
    }
    void on_message(const refcount_ptr<zel::object_message>& m, const std::string& channel) override
    {
        messages.push_back(channel + " " + m->get_msg_id());
    }
    // Refusing one point lets a test see that the manager asks the assistant about the point
    // instead of returning each active one.
    bool show_on(const zel::assistant_show_point& point) override { return point != "ELSEWHERE"; }
    std::vector<std::string> get_info_ids() override { return {"INFO"}; }
    std::string get_text(const std::string& id) override { return id; }
    int get_icon_count() override { return 1; }
    // The pointer leads to a member and is good only as long as the assistant itself. An index
    // other than 0 gives null, in line with a count of 1.
    zel::assistant_icon* get_icon(int index) override { return index == 0 ? &m_icon : nullptr; }

    bool activate = true;
    bool remove_on_eval = false;
    bool spawn = false;
    int evaluations = 0;
    std::vector<std::string> actions;
    std::vector<std::string> messages;
    std::vector<std::pair<zel::assistant_manager*, zel::assistant_manager*>> manager_changes;

private:
    std::string m_name;
    int* m_destroyed;
    zel::assistant_icon m_icon;
};

TEST(Assistants, ManagerKeepsOrderOwnsAndRemovesMarked)
{
    // Declared before the manager, so it is still alive if a failed ASSERT leaves the test early
    // and the manager takes its assistants down with it.
    int destroyed = 0;
    auto manager = std::make_unique<zel::assistant_manager>(nullptr);
    manager->set_use_assistants(true);
    auto* a = new test_assistant("a", &destroyed);
    auto* b = new test_assistant("b", &destroyed);
    auto* c = new test_assistant("c", &destroyed);
    EXPECT_TRUE(manager->add_assistant(a));
    EXPECT_TRUE(manager->add_assistant(b));
    EXPECT_TRUE(manager->add_assistant(c));
    EXPECT_TRUE(manager->add_assistant(b)); // held already: stays in place
    EXPECT_FALSE(manager->add_assistant(nullptr));
    EXPECT_EQ(manager->get_assistants(), (zel::assistant_manager::assistant_list{a, b, c}));
    EXPECT_EQ(a->get_manager(), manager.get());
    // An ASSERT, since the next line reads element 0. A single entry means that one call to
    // add_assistant() tells the assistant of its manager once.
    ASSERT_EQ(a->manager_changes.size(), 1u);
    EXPECT_EQ(a->manager_changes[0].second, manager.get());

    // Only those that ask are evaluated; one marks itself, one spawns another.
    a->set_needs_eval(true);
    b->set_needs_eval(true);
    b->remove_on_eval = true;
    c->spawn = true; // does not ask: not evaluated, spawns nothing
    a->spawn = true;
    // In this pass a spawns a child, b marks itself and c is passed over. Three assistants plus
    // the child less b leave a, c and the child, which therefore stands at index 2. From here on b
    // points to a deleted object.
    manager->eval_assistant_states();
    EXPECT_EQ(a->evaluations, 1);
    EXPECT_EQ(c->evaluations, 0);
    // Evaluation uses up the request: a has to ask again before another pass evaluates it.
    EXPECT_FALSE(a->needs_eval());
    EXPECT_EQ(destroyed, 1); // b
    ASSERT_EQ(manager->get_assistants().size(), 3u);
    EXPECT_EQ(manager->get_assistants()[2]->get_id(), "spawned");
    // The cast holds because the id just checked is the one evaluate() gives its child. The count
    // of 1 shows that an assistant added during a pass is still evaluated in that pass if it asks.
    EXPECT_EQ(static_cast<test_assistant*>(manager->get_assistants()[2])->evaluations, 1);

    // Without assistants in use nothing is evaluated, but marked ones still go.
    manager->set_use_assistants(false);
    a->set_needs_eval(true);
    c->set_marked_for_removal(true);
    // Evaluation and removal are separate steps: a asked again but its count stays at 1, while c
    // is deleted and brings the destroyed count to 2.
    manager->eval_assistant_states();
    EXPECT_EQ(a->evaluations, 1);
    EXPECT_EQ(destroyed, 2);
    // Removing an assistant also deletes it, so the count goes to 3 and a must not be dereferenced
    // any more.
    EXPECT_TRUE(manager->remove_assistant(a));
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(manager->remove_assistant(a));
    manager.reset(); // destroys the spawned one
}

TEST(Assistants, ActiveAndSuppressedPerShowPoint)
{
    zel::assistant_manager manager(nullptr);
    auto* active = new test_assistant("active");
    auto* inactive = new test_assistant("inactive");
    auto* suppressed = new test_assistant("suppressed");
    for (test_assistant* x : {active, inactive, suppressed}) {
        manager.add_assistant(x);
    }
    // The states are set by hand, with no evaluation pass. The suppressed assistant is active as
    // well, so its absence from the active list shows that suppression wins; the inactive one
    // appears in neither list.
    active->set_active(true);
    suppressed->set_active(true);
    suppressed->set_suppressed(true);
    const std::string point = "ASST_BEFORE_ORDER_VIEW";
    EXPECT_EQ(manager.get_active_assistants(point), zel::assistant_manager::assistant_list{active});
    EXPECT_EQ(manager.get_suppressed_assistants(point), zel::assistant_manager::assistant_list{suppressed});
    EXPECT_TRUE(manager.get_active_assistants("ELSEWHERE").empty());
}

TEST(Assistants, IconStatesAndClickShowTheAssistant)
{
    zel::assistant_manager manager(nullptr);
    auto* a = new test_assistant("a");
    manager.add_assistant(a);
    std::vector<zel::assistant*> shown;
    // The icon is handed just its assistant while the callback sits on the manager, so a click can
    // get here only once the assistant has been added to that manager.
    manager.on_show_assistant = [&](zel::assistant* x) { shown.push_back(x); };
    zel::assistant_icon* icon = a->get_icon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(a->get_icon(1), nullptr);
    icon->set_std_color({1.0f, 1.0f, 1.0f, 0.8f});
    icon->set_mouseover_color({1.0f, 1.0f, 1.0f, 1.0f});
    // The normal and the mouseover state share texture 11 and differ in alpha, 0.8 against 1.0.
    // Hovering is therefore read from the colour and pressing from texture 12.
    icon->set_std_texture_id(11);
    icon->set_mouseover_texture_id(11);
    icon->set_down_texture_id(12);
    icon->set_size({24, 20, 1});
    EXPECT_EQ(icon->get_width(), 24);
    EXPECT_EQ(icon->get_color()[3], 0.8f);
    icon->on_enter(0, 1, 1);
    EXPECT_EQ(icon->get_color()[3], 1.0f);
    icon->on_button_down(1, 0, 1, 1);
    EXPECT_EQ(icon->get_texture_id(), 12u);
    icon->on_button_up(1, 0, 1, 1);
    icon->on_click(1, 0, 1, 1);
    // Button down, button up and click together give one entry, so the assistant is not shown a
    // second time by the press or the release.
    EXPECT_EQ(shown, std::vector<zel::assistant*>{a});
    EXPECT_EQ(icon->get_hint(), "title of a");
    icon->on_leave(0, 50, 50);
    EXPECT_EQ(icon->get_texture_id(), 11u);
    a->get_action("ACTION")(nullptr);
    EXPECT_EQ(a->actions, std::vector<std::string>{"ACTION"});
}

TEST(Assistants, SpaceMessengerReachesAssistantsUntilTheyGo)
{
    zel::object_space space(nullptr);
    // Held by the test, because the messenger does not own the assistants registered with it.
    auto a = std::make_unique<test_assistant>("a");
    zel::messaging_object* messenger = space.get_messenger();
    messenger->register_assistant(a.get(), "MSG_CHANNEL_ACCESSORIES");
    // A second registration on the same channel changes nothing: each message still arrives once,
    // and one unregister_assistant() below is enough to leave no listeners.
    messenger->register_assistant(a.get(), "MSG_CHANNEL_ACCESSORIES");
    EXPECT_TRUE(messenger->is_registered(a.get(), "MSG_CHANNEL_ACCESSORIES"));
    refcount_ptr<zel::object_message> m(new zel::object_message(nullptr, "MSG_ID_AMOUNT"));
    messenger->send_message(m, "MSG_CHANNEL_ACCESSORIES");
    messenger->send_message(m, "MSG_CHANNEL_OTHER");
    messenger->send_message(m, "");
    EXPECT_EQ(a->messages, (std::vector<std::string>{"MSG_CHANNEL_ACCESSORIES MSG_ID_AMOUNT",
                                                     "MSG_CHANNEL_ACCESSORIES MSG_ID_AMOUNT"}));
    messenger->unregister_assistant(a.get(), "MSG_CHANNEL_ACCESSORIES");
    EXPECT_FALSE(messenger->has_listeners());
    messenger->register_assistant(a.get(), "MSG_CHANNEL_ACCESSORIES");
    // The assistant's destruction has to take it off the messenger's list. Otherwise the send
    // below would call into a deleted object.
    a.reset(); // leaves the messenger
    EXPECT_FALSE(messenger->has_listeners());
    messenger->send_message(m, "MSG_CHANNEL_ACCESSORIES");
}

class AssistantXml : public zeltest::object_model_test
{
};

TEST_F(AssistantXml, RoundTripThroughTheFactory)
{
    // The key equals class_id(), by which the reader finds the maker. New assistants start with
    // the id made, so the ids first and second in the copy can have come only from the XML.
    zel::get_assistant_factory()["test_assistant"] = [] { return new test_assistant("made"); };
    zel::assistant_manager manager(nullptr);
    auto* a = new test_assistant("first");
    auto* b = new test_assistant("second");
    manager.add_assistant(a);
    manager.add_assistant(b);
    a->set_active(true);
    b->set_suppressed(true);
    b->set_needs_eval(true);
    xml::tag element;
    manager.write_to_xml(element);
    EXPECT_EQ(element.get_name(), "assistant_manager");
    // An element with no entry in the factory: it is skipped and logged, and the two known
    // assistants still load.
    element.add_subtag(new xml::tag("qrv_gone_assistant"));

    zel::assistant_manager copy(nullptr);
    copy.read_from_xml(element, zel::version("1.0.0.0"), zel::version("1.0.0.0"));
    ASSERT_EQ(copy.get_assistants().size(), 2u);
    EXPECT_EQ(copy.get_assistants()[0]->get_id(), "first");
    EXPECT_TRUE(copy.get_assistants()[0]->is_active());
    EXPECT_TRUE(copy.get_assistants()[1]->is_suppressed());
    EXPECT_TRUE(copy.get_assistants()[1]->needs_eval());
    // The assistants read must belong to the manager that read them, not to the one that wrote
    // them.
    EXPECT_EQ(copy.get_assistants()[1]->get_manager(), &copy);
    EXPECT_NE(log().find("Unknown assistant type: qrv_gone_assistant"), std::string::npos);
    // The factory is shared beyond this test, so the entry is taken out again.
    zel::get_assistant_factory().erase("test_assistant");
}

} // namespace modelbase_assistants_test
