// The feedback message of the current mouse step: tests made while the user
// places or recolours an object store why they refuse, and the mouse handler
// hands the message to the program's feedback panel at the end of the step.
#pragma once

#include <string>

class feedback_object
{
public:
    // kind: 0 for no message, 2 for a refusal. The text is already translated.
    void set_message(int kind, std::string text, std::string picture);
    // Folder of the pictures, ending with a separator.
    void set_picture_folder(std::string folder);
    // Shows the stored message in the host's feedback panel, or clears the
    // panel when neither a text nor a picture is stored.
    void show() const;
    // false clears the host's panel at once; true does nothing further.
    void set_active(bool active) const;

    int get_kind() const { return m_kind; }
    const std::string& get_text() const { return m_text; }
    const std::string& get_picture() const { return m_picture; }
    const std::string& get_picture_folder() const { return m_picture_folder; }

private:
    int m_kind = 0;
    std::string m_text;
    std::string m_picture;
    std::string m_picture_folder;
};

// The one holder of the plug-in.
extern feedback_object feedback;

// The folder the feedback pictures come from.
void set_feedback_image_folder(const std::string& folder);
