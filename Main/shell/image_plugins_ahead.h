// The libraries of Qt's image format plug-ins mapped on a worker thread while
// the main window's widgets are made. The first picture Qt reads with the
// format found from its contents (the menu bar's extension button's icon, as
// the menu bar is made) asks each image plug-in whether it reads the format,
// and so loads every plug-in's library and the libraries it needs (libjpeg
// among them) on the user-interface thread. The worker only maps those
// libraries (dlopen); it reads no picture and makes no plug-in: Qt's loading
// of its plug-ins, their instances and metadata stay on the thread that reads
// the first picture, and find the libraries mapped. A library that cannot be
// mapped is left to Qt, which meets it as before. Made after the application
// object and ended before it.
#pragma once

#include "util/ahead_task.h"

#include <filesystem>
#include <vector>

class image_plugins_ahead
{
public:
    // Starts mapping the libraries ("*.so") in the folders; where no thread
    // can be started, Qt loads them when it first reads a picture.
    explicit image_plugins_ahead(std::vector<std::filesystem::path> folders);
    // Waits for the mapping to end and drops the worker's hold on the
    // libraries (Qt's own hold on the plug-ins it loaded keeps them).
    ~image_plugins_ahead();
    image_plugins_ahead(const image_plugins_ahead&) = delete;
    image_plugins_ahead& operator=(const image_plugins_ahead&) = delete;

    // Waits for the mapping to end; answers how many libraries were mapped.
    int wait();

private:
    zel::worker_result<std::vector<void*>> m_worker;
};

// The folders of the image format plug-ins Qt searches (the "imageformats"
// folder of each of the application's library paths that has one).
std::vector<std::filesystem::path> image_plugin_folders();
