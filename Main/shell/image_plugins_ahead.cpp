/*
 * Finds the image format folders among Qt's library paths and opens each shared library in them on
 * a worker, whose result is the list of handles. Both wait and the destructor read that result, so
 * both block until the worker is done, and the destructor then closes each handle. The folder list
 * is moved into the worker, which shares no data with the caller while it runs.
 */
#include "Main/shell/image_plugins_ahead.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <dlfcn.h>
#include <utility>

namespace fs = std::filesystem;

image_plugins_ahead::image_plugins_ahead(std::vector<fs::path> folders)
    // Without a thread Qt loads the libraries when it first reads a picture.
    : m_worker([folders = std::move(folders)] {
          std::vector<void*> libraries;
          for (const fs::path& folder : folders) {
              std::error_code ec;
              // Errors go to ec instead of being thrown: an unreadable folder ends only its own
              // loop, and the next folder starts with a fresh code.
              for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
                  const fs::path& file = entry->path();
                  if (file.extension() != ".so" || !entry->is_regular_file(ec)) {
                      continue;
                  }
                  // RTLD_NOW resolves the symbols here on the worker, not at first use; RTLD_LOCAL
                  // keeps them out of the lookup of other libraries.
                  if (void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
                      libraries.push_back(library);
                  } else {
                      dlerror(); // Qt meets the library itself and says why it fails
                  }
              }
          }
          return libraries;
      })
{
}

image_plugins_ahead::~image_plugins_ahead()
{
    for (void* library : m_worker.wait()) {
        dlclose(library);
    }
}

int image_plugins_ahead::wait()
{
    return static_cast<int>(m_worker.wait().size());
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
