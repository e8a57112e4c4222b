// Translation entries and the repository that answers keys in the current language.
#include "modelbase/translation_repository.h"

#include "modelbase/text_codec.h"
#include "util/zel_assert.h"

namespace zel {

// Answers a key with its text in the current language. add_dict_entry fills a map that owns its
// entries, set_language picks the index into their texts, and get_string joins the two;
// get_string_or and get_ustring build on get_string. Language names must match exactly, case
// included.
int language_index(const std::string& name)
{
    for (int i = 0; i < language_count; ++i) {
        if (name == language_names[i]) {
            return i;
        }
    }
    return -1;
}

dict_entry::dict_entry() = default;

dict_entry::dict_entry(std::string key, std::string dutch, std::string english, std::string german,
                       std::string french, std::string italian, std::string spanish)
    : m_key(std::move(key)), m_texts{std::move(dutch),  std::move(english), std::move(german),
                                     std::move(french), std::move(italian), std::move(spanish)}
{
}

dict_entry::~dict_entry() = default;

const std::string& dict_entry::get_text(int language) const
{
    ZEL_ASSERT(language >= 0 && language < language_count);
    return m_texts[language];
}

void dict_entry::set_text(int language, std::string text)
{
    ZEL_ASSERT(language >= 0 && language < language_count);
    m_texts[language] = std::move(text);
}

translation_repository::translation_repository() = default;
translation_repository::~translation_repository() = default;

bool translation_repository::add_dict_entry(dict_entry* entry)
{
    // Taken over at once, so the entry is freed on each way out that does not store it.
    std::unique_ptr<dict_entry> owned(entry);
    if (!owned) {
        return false;
    }
    // The map keeps its own copy, so a later set_key on the stored entry does not change the key
    // it is found under.
    const std::string key = owned->get_key();
    // When the key exists, try_emplace does not move from owned, which then deletes the newcomer
    // on return.
    return m_entries.try_emplace(key, std::move(owned)).second;
}

dict_entry* translation_repository::get_dict_entry(const std::string& key) const
{
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : it->second.get();
}

bool translation_repository::set_language(const std::string& name)
{
    int index = language_index(name);
    if (index < 0) {
        return false;
    }
    m_language = name;
    m_language_index = index;
    return true;
}

std::string translation_repository::get_string(const std::string& key) const
{
    const dict_entry* entry = get_dict_entry(key);
    if (!entry || m_language_index < 0) {
        return key;
    }
    // An entry whose text is empty answers the empty text, not the key.
    return entry->get_text(m_language_index);
}

std::string translation_repository::get_string_or(const std::string& key, const std::string& fallback) const
{
    std::string text = get_string(key);
    // The test compares texts, so an entry "Wall" translated as "Wall" also gives the fallback.
    return text == key ? fallback : text;
}

std::wstring translation_repository::get_ustring(const std::string& key) const
{
    return utf8_to_wide(get_string(key));
}

} // namespace zel
