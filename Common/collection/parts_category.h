// parts_category: one category tab of a subcollection, with the catalogue
// frame the plug-in places on it. Created and owned by the plug-in. A frame
// may be made only when it is first needed (its page first shown): the
// category then knows the frame's name and how to make it.
#pragma once

#include <functional>
#include <string>

class QWidget;

class parts_category
{
public:
    // layer_index -1: the subcollection switches the layers for this category itself.
    parts_category(std::string id, std::string caption_key, int kind, QWidget* frame, int layer_index);
    // A frame made when it is first needed: `source(true)` makes it (or
    // answers it when made), `source(false)` answers it when made, else null.
    using frame_source = std::function<QWidget*(bool make)>;
    parts_category(std::string id, std::string caption_key, int kind, std::string frame_name, frame_source source,
                   int layer_index);
    virtual ~parts_category();

    // The caption of the category's tab; the base answers the caption key untranslated.
    virtual std::string get_display_name() const;
    // The category's tab was brought forward.
    virtual void on_show();

    const std::string& get_id() const { return m_id; }
    const std::string& get_caption_key() const { return m_caption_key; }
    int get_kind() const { return m_kind; }
    // The catalogue frame (not owned), made now when it was not yet; or null.
    QWidget* get_frame() const;
    // The catalogue frame if it is made (nothing is made), or null.
    QWidget* made_frame() const;
    // The object name of a frame made when first needed, made or not; empty
    // for a category given its frame.
    const std::string& get_frame_name() const { return m_frame_name; }
    // A panel shown when the category has no frame (not owned), or null.
    QWidget* get_panel() const { return m_panel; }
    void set_panel(QWidget* panel) { m_panel = panel; }
    // Width in pixels of the category's page area; 0 takes the frame's (or panel's) own width.
    int get_width() const { return m_width; }
    void set_width(int width) { m_width = width; }
    int get_layer_index() const { return m_layer_index; }

private:
    std::string m_id;
    std::string m_caption_key;
    int m_kind;
    QWidget* m_frame;
    std::string m_frame_name;
    frame_source m_source;
    QWidget* m_panel = nullptr;
    int m_width = 0;
    int m_layer_index;
};
