// design_services: what the shell's window steps ask of the design model (the
// object space with its room, the undo object, the design documents). The
// design model (design_model.h) plugs in through the application object; the
// stand-in keeps the steps that need no model and logs the others.
#pragma once

#include "Main/app/room_templates.h"

#include <optional>
#include <vector>

class cls_global;
namespace zel {
class object;
class object_space;
}

class design_services
{
public:
    virtual ~design_services();

    // The application object's document set-up: the design's model objects.
    virtual void setup_document_model() {}
    // The design's object space; null without one.
    virtual zel::object_space* get_object_space() { return nullptr; }

    // Room templates.
    // Whether the design holds anything that applying a template would discard.
    virtual bool has_design_content() = 0;
    // Clears the design (objects, room, assistants) and builds the planned walls,
    // room height and the two cameras (zoom 1.0 each).
    virtual void apply_room_plan(const room_template_plan& plan) = 0;
    // Marks the room re-adjusted.
    virtual void set_room_readjusted() = 0;

    // Design assistants: switches the assistant manager on or off (nothing
    // else), and evaluates the assistants' states.
    virtual void use_assistants(bool on) = 0;
    virtual void eval_assistant_states() = 0;

    // Design lifecycle.
    virtual void new_document() = 0;
    virtual void push_snapshot() = 0;
    virtual bool can_undo() = 0;
    virtual bool can_redo() = 0;
    // One step back or forward in the undo history; nothing when not possible.
    virtual void undo() {}
    virtual void redo() {}
    // False when the user keeps the design open.
    virtual bool confirm_close() = 0;
    // Closes the design at the end of the run: snapshots, run state, collection.
    virtual void close_document() = 0;

    // The design's objects in the order of its object map (the object tree window reads them).
    virtual std::vector<zel::object*> design_objects() = 0;
};

// The stand-in until the design model exists.
class pending_design_services : public design_services
{
public:
    explicit pending_design_services(cls_global& global);
    ~pending_design_services() override;

    bool has_design_content() override;
    void apply_room_plan(const room_template_plan& plan) override;
    void set_room_readjusted() override;
    void use_assistants(bool on) override;
    void eval_assistant_states() override;
    void new_document() override;
    void push_snapshot() override;
    bool can_undo() override;
    bool can_redo() override;
    bool confirm_close() override;
    // Records the orderly end in the settings file and frees the collection.
    void close_document() override;
    // None without an object space.
    std::vector<zel::object*> design_objects() override;

    // The last plan handed over.
    const std::optional<room_template_plan>& last_plan() const { return m_last_plan; }

private:
    cls_global& m_global;
    std::optional<room_template_plan> m_last_plan;
};
