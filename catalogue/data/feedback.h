// The feedback message of the current mouse step: tests made while the user
// places or recolours an object store why they refuse, and the mouse handler
// hands the message to the program's feedback panel at the end of the step.
#pragma once

namespace zel {
class object;
class placebox;
}

#include <string>
#include <vector>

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

// A placing rule that refuses tells why: the text (translated) becomes the
// step's refusal unless a rule tested before already gave one.
void note_refusal(const std::string& text);
// A placing rule that changed more than the placed part (took other parts
// away) tells what it did: the text (translated) is shown on the status line
// once the part is placed. Texts noted during one placing are joined.
void note_placing_result(const std::string& text);
// The texts noted since the last call, and forgets them.
std::string take_placing_result();
// The catalogue's text of the key with %1, %2 ... replaced by the values.
std::string catalogue_text_with(const std::string& key, const std::vector<std::string>& values);
// The name a refusal gives the part it refuses: its display name (with a
// box that stands for it while it is placed: its name as placed there,
// get_display_name_as_placed), "This part" when it has none (a drawer before
// it stands in a module).
std::string refusal_subject(const zel::object* part, const zel::placebox* as_placed = nullptr);
// Tenths of a millimetre as whole millimetres ("900").
std::string whole_mm_text(int tenths);

// The folder the feedback pictures come from.
void set_feedback_image_folder(const std::string& folder);
