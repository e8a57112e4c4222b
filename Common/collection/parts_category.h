// parts_category: one category tab of a subcollection, with the catalogue
// frame the plug-in places on it. Created and owned by the plug-in.
#pragma once

#include <string>

class QWidget;

class parts_category
{
public:
    // layer_index -1: the subcollection switches the layers for this category itself.
    parts_category(std::string id, std::string caption_key, int kind, QWidget* frame, int layer_index);
    virtual ~parts_category();

    // The caption of the category's tab; the base answers the caption key untranslated.
    virtual std::string get_display_name() const;
    // The category's tab was brought forward.
    virtual void on_show();

    const std::string& get_id() const { return m_id; }
    const std::string& get_caption_key() const { return m_caption_key; }
    int get_kind() const { return m_kind; }
    // The catalogue frame (not owned), or null.
    QWidget* get_frame() const { return m_frame; }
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
    QWidget* m_panel = nullptr;
    int m_width = 0;
    int m_layer_index;
};
