#include "Main/shell/image_plugins_ahead.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <dlfcn.h>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

image_plugins_ahead::image_plugins_ahead(std::vector<fs::path> folders)
{
    try {
        m_worker = std::thread([this, folders = std::move(folders)] {
            for (const fs::path& folder : folders) {
                std::error_code ec;
                for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
                    const fs::path& file = entry->path();
                    if (file.extension() != ".so" || !entry->is_regular_file(ec)) {
                        continue;
                    }
                    if (void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
                        m_libraries.push_back(library);
                    } else {
                        dlerror(); // Qt meets the library itself and says why it fails
                    }
                }
            }
        });
    } catch (const std::system_error&) {
        // No thread: Qt loads the libraries when it first reads a picture.
    }
}

image_plugins_ahead::~image_plugins_ahead()
{
    wait();
    for (void* library : m_libraries) {
        dlclose(library);
    }
}

int image_plugins_ahead::wait()
{
    if (m_worker.joinable()) {
        m_worker.join();
    }
    return static_cast<int>(m_libraries.size());
}

std::vector<fs::path> image_plugin_folders()
{
    std::vector<fs::path> folders;
    if (!QCoreApplication::instance()) {
        return folders;
    }
    for (const QString& path : QCoreApplication::libraryPaths()) {
        const fs::path folder = fs::path(path.toStdString()) / "imageformats";
        std::error_code ec;
        if (fs::is_directory(folder, ec)) {
            folders.push_back(folder);
        }
    }
    return folders;
}
