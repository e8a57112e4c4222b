// Messaging: registration, delivery order, channels, the empty address, and
// listeners or messengers that go away during delivery.
#include "object_fixtures.h"

#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/space/object_space.h"

#include <memory>

namespace modelbase_messaging_test {

using zeltest::test_part;

refcount_ptr<zel::object_message> message(const char* id)
{
    return refcount_ptr<zel::object_message>(new zel::object_message(nullptr, id));
}

TEST(Messaging, DeliversToTheChannelInRegistrationOrder)
{
    zel::messaging_object messenger;
    test_part a, b, c;
    messenger.register_object(&b, "CH");
    messenger.register_object(&a, "CH");
    messenger.register_object(&a, "CH"); // once
    messenger.register_object(&c, "OTHER");
    messenger.send_message(message("M1"), "CH");
    EXPECT_EQ(a.messages, std::vector<std::string>{"CH M1"});
    EXPECT_EQ(b.messages, std::vector<std::string>{"CH M1"});
    EXPECT_TRUE(c.messages.empty());
    messenger.unregister_object(&a, "CH");
    messenger.send_message(message("M2"), "CH");
    EXPECT_EQ(a.messages.size(), 1u);
    EXPECT_EQ(b.messages.size(), 2u);
}

TEST(Messaging, TheEmptyAddressReachesEveryChannel)
{
    zel::messaging_object messenger;
    test_part a, b;
    messenger.register_object(&a, "MSG_CHANNEL_ACCESSORIES");
    messenger.register_object(&b, "MSG_CHANNEL_ADD_REMOVE_OBJECT");
    messenger.send_message(message("MSG_ACCESSORIES_CHANGED"), "");
    EXPECT_EQ(a.messages, std::vector<std::string>{"MSG_CHANNEL_ACCESSORIES MSG_ACCESSORIES_CHANGED"});
    EXPECT_EQ(b.messages, std::vector<std::string>{"MSG_CHANNEL_ADD_REMOVE_OBJECT MSG_ACCESSORIES_CHANGED"});
}

TEST(Messaging, ADestroyedListenerIsForgotten)
{
    zel::messaging_object messenger;
    test_part kept;
    {
        test_part gone;
        messenger.register_object(&gone, "CH");
        messenger.register_object(&kept, "CH");
    }
    messenger.send_message(message("M"), "CH"); // must not reach the destroyed one
    EXPECT_EQ(kept.messages.size(), 1u);
    EXPECT_FALSE(messenger.is_registered(&kept, "OTHER"));
}

TEST(Messaging, ADestroyedMessengerIsForgottenByItsListeners)
{
    test_part listener;
    {
        zel::messaging_object messenger;
        messenger.register_object(&listener, "CH");
    }
    // listener's destructor must not touch the destroyed messenger (checked under ASan).
    SUCCEED();
}

// Removes the next listener when it hears a message.
struct remover : test_part
{
    void on_message(const refcount_ptr<zel::object_message>& m, const std::string& channel) override
    {
        test_part::on_message(m, channel);
        if (victim) {
            delete victim;
            victim = nullptr;
        }
        if (sender_to_delete) {
            delete sender_to_delete;
            sender_to_delete = nullptr;
        }
    }
    object* do_clone() const override { return new remover(*this); }
    test_part* victim = nullptr;
    test_part* sender_to_delete = nullptr;
};

TEST(Messaging, AListenerDeletedDuringDeliveryIsSkipped)
{
    zel::messaging_object messenger;
    remover first;
    auto* second = new test_part();
    test_part third;
    first.victim = second;
    messenger.register_object(&first, "CH");
    messenger.register_object(second, "CH");
    messenger.register_object(&third, "CH");
    messenger.send_message(message("M"), "CH");
    EXPECT_EQ(first.messages.size(), 1u);
    EXPECT_EQ(third.messages.size(), 1u);
}

TEST(Messaging, DeliveryStopsWhenTheSendingObjectIsDestroyed)
{
    auto* sender = new test_part();
    remover first;
    test_part second;
    first.sender_to_delete = sender;
    sender->get_messenger()->register_object(&first, "CH");
    sender->get_messenger()->register_object(&second, "CH");
    sender->set_flag("X");
    sender->get_messenger()->send_message(message("M"), "CH");
    EXPECT_EQ(first.messages.size(), 1u);
    EXPECT_TRUE(second.messages.empty());
}

TEST(Messaging, MessageKindsCarryTheirValues)
{
    test_part sender, child;
    zel::property_message p(&sender, zel::MSG_ID_PROPERTY_CHANGED, "PROPERTY_HAS_LOCK");
    EXPECT_EQ(p.get_property(), "PROPERTY_HAS_LOCK");
    EXPECT_EQ(p.get_sender(), &sender);
    zel::child_object_message c(&sender, zel::MSG_ID_OBJECT_ADD, &child);
    EXPECT_EQ(c.get_child(), &child);
    EXPECT_EQ(c.get_msg_id(), "MSG_ID_OBJECT_ADD");
}

} // namespace modelbase_messaging_test

namespace modelbase_messaging_test {

// The design tells the listeners on its add/remove channel of every object
// that comes into it or leaves it, children too, but nothing while it is
// cleared wholesale.
TEST(Messaging, TheDesignTellsOfObjectsComingAndGoingAtAnyDepth)
{
    test_part listener;
    {
        zel::object_space space(nullptr);
        space.get_messenger()->register_object(&listener, zel::MSG_CHANNEL_ADD_REMOVE_OBJECT);
        auto* parent = new test_part;
        auto* child = new test_part;
        ASSERT_TRUE(parent->add_child_object(child));
        ASSERT_TRUE(space.add_object(parent));
        EXPECT_EQ(listener.messages, (std::vector<std::string>{"MSG_CHANNEL_ADD_REMOVE_OBJECT MSG_ID_OBJECT_ADD",
                                                               "MSG_CHANNEL_ADD_REMOVE_OBJECT MSG_ID_OBJECT_ADD"}));
        listener.messages.clear();
        delete child;
        EXPECT_EQ(listener.messages, std::vector<std::string>{"MSG_CHANNEL_ADD_REMOVE_OBJECT MSG_ID_OBJECT_REMOVE"});
        listener.messages.clear();
        space.add_object(new test_part);
    }
    // The design went with its objects: nothing was told then.
    EXPECT_EQ(listener.messages, std::vector<std::string>{"MSG_CHANNEL_ADD_REMOVE_OBJECT MSG_ID_OBJECT_ADD"});
}

} // namespace modelbase_messaging_test
