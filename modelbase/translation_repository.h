// Translations: entries of a key and its text in six languages, and the
// repository that answers a key with the text of the current language.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

namespace zel {

inline constexpr int language_count = 6;
// The languages in the order of an entry's texts.
inline constexpr std::array<const char*, language_count> language_names = {"Dutch",  "English", "German",
                                                                            "French", "Italian", "Spanish"};
// Index of a language name in language_names, or -1.
int language_index(const std::string& name);

class dict_entry
{
public:
    dict_entry();
    dict_entry(std::string key, std::string dutch, std::string english, std::string german, std::string french,
               std::string italian, std::string spanish);
    ~dict_entry();

    const std::string& get_key() const { return m_key; }
    void set_key(std::string key) { m_key = std::move(key); }
    // language: an index into language_names.
    const std::string& get_text(int language) const;
    void set_text(int language, std::string text);

private:
    std::string m_key;
    std::array<std::string, language_count> m_texts;
};

class translation_repository
{
public:
    using entry_map = std::map<std::string, std::unique_ptr<dict_entry>>;

    translation_repository();
    ~translation_repository();
    translation_repository(const translation_repository&) = delete;
    translation_repository& operator=(const translation_repository&) = delete;

    // Takes the entry over. When its key is already present the first entry
    // stays and this one is deleted (answers false); null is ignored.
    bool add_dict_entry(dict_entry* entry);
    // The entry under the key, or null.
    dict_entry* get_dict_entry(const std::string& key) const;
    const entry_map& get_entries() const { return m_entries; }
    // Forgets every entry; the language stays.
    void clear() { m_entries.clear(); }

    // One of language_names; any other name leaves the language as it is (answers false).
    bool set_language(const std::string& name);
    // Empty until a language is set.
    const std::string& get_language() const { return m_language; }

    // The key's text in the current language; the key itself when the key is
    // missing or no language is set.
    std::string get_string(const std::string& key) const;
    // The same, with `fallback` where that answer would be the key itself (a
    // text told before the translations are read, or of a key they lack).
    std::string get_string_or(const std::string& key, const std::string& fallback) const;
    std::wstring get_ustring(const std::string& key) const;
    std::string operator[](const std::string& key) const { return get_string(key); }

private:
    entry_map m_entries;
    std::string m_language;
    int m_language_index = -1;
};

} // namespace zel
