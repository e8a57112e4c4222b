// Replacing a file so that readers see either the old or the new content, never
// a half-written one: write a temporary file in the same folder, flush it to
// disk, rename it over the target, flush the folder. A symbolic link stays and
// the file it points to is replaced; the file's permissions stay; a read-only
// file is refused.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class durability
{
    // Flushed to the disk, the file and then its folder: survives a power failure.
    synced,
    // Left to the system's cache: survives the end of the program (undo steps).
    cached,
};

// Whether the file exists and may not be written: it has no write permission
// at all (which would not stop the superuser) or none for this user.
bool is_read_only(const std::filesystem::path& file);

// A temporary file beside `target` that becomes `target` on commit() and is
// removed when the object dies uncommitted. The target's folder must exist.
class pending_file
{
public:
    // Throws zel_msg_exception naming the target when it is read-only or no
    // temporary file can be made beside it.
    explicit pending_file(const std::filesystem::path& target, durability how = durability::synced);
    ~pending_file();
    pending_file(const pending_file&) = delete;
    pending_file& operator=(const pending_file&) = delete;

    // The temporary file (created empty, permissions as for a new file or those
    // of an existing target).
    const std::filesystem::path& path() const { return m_temp; }
    const std::filesystem::path& target() const { return m_target; }

    // Writes the whole content to the temporary file (replacing what it held).
    void write(std::string_view bytes);

    // Flushes the temporary file to disk and renames it over the target.
    // Throws zel_msg_exception naming the target on failure.
    void commit();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    durability m_durability;
    bool m_committed = false;
};

// Replaces `target` with `bytes` through a pending_file.
void write_file_atomically(const std::filesystem::path& target, std::string_view bytes,
                           durability how = durability::synced);

// Removes the temporary files that pending files of ended processes left in
// the folder (a save killed while it wrote): "<name>.tmp-<process id>-<n>"
// of this user whose process no longer runs; with `name`, only those of that
// file name. Answers what it removed; a folder it cannot read gives nothing.
std::vector<std::filesystem::path> remove_stale_temporaries(const std::filesystem::path& folder,
                                                            const std::string& name = {});

} // namespace platform
