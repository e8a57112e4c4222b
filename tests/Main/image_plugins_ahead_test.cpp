// The image plug-ins' libraries mapped ahead on a worker: every library of
// the folders is mapped, a file that is no library and a folder that is not
// there are passed over, and a picture read on this thread meanwhile is the
// picture read without the worker.
#include "Main/shell/image_plugins_ahead.h"

#include "support/temp_dir.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace tests_Main_image_plugins_ahead_test {

namespace fs = std::filesystem;

std::vector<fs::path> libraries_in(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".so") {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(ImagePluginsAhead, TheWorkerMapsEveryLibraryOfQtsImageFormatFolders)
{
    const std::vector<fs::path> folders = image_plugin_folders();
    ASSERT_FALSE(folders.empty()) << "Qt's plug-ins come with an imageformats folder (scripts/deps)";
    std::size_t libraries = 0;
    for (const fs::path& folder : folders) {
        EXPECT_EQ(folder.filename(), "imageformats");
        libraries += libraries_in(folder).size();
    }
    ASSERT_GT(libraries, 0u);
    image_plugins_ahead mapping(folders);
    EXPECT_EQ(mapping.wait(), static_cast<int>(libraries));
    for (const fs::path& folder : folders) {
        for (const fs::path& library : libraries_in(folder)) {
            void* mapped = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
            EXPECT_NE(mapped, nullptr) << library << " is not mapped";
            if (mapped) {
                dlclose(mapped);
            }
        }
    }
    EXPECT_EQ(mapping.wait(), static_cast<int>(libraries)) << "a second wait answers the same";
}

TEST(ImagePluginsAhead, AFileThatIsNoLibraryAndAMissingFolderArePassedOver)
{
    zeltest::temp_dir dir("zel2imageplugins");
    std::ofstream(dir.path() / "broken.so") << "not a library";
    std::ofstream(dir.path() / "notes.txt") << "no library either";
    fs::path one_library;
    for (const fs::path& folder : image_plugin_folders()) {
        for (const fs::path& library : libraries_in(folder)) {
            one_library = library;
        }
    }
    ASSERT_FALSE(one_library.empty());
    fs::create_directories(dir.path() / "good");
    fs::copy_file(one_library, dir.path() / "good" / one_library.filename());
    image_plugins_ahead mapping({dir.path() / "missing", dir.path(), dir.path() / "good"});
    EXPECT_EQ(mapping.wait(), 1) << "only the library is mapped";
}

// A picture whose format is found from its contents asks every plug-in:
// read while the worker maps their libraries, it is the same picture.
TEST(ImagePluginsAhead, APictureReadMeanwhileIsThePictureReadWithoutTheWorker)
{
    QImage made(7, 5, QImage::Format_RGB32);
    made.fill(QColor(10, 200, 30));
    made.setPixelColor(6, 4, QColor(250, 0, 90));
    QByteArray png;
    QBuffer out(&png);
    ASSERT_TRUE(made.save(&out, "PNG"));
    for (int round = 0; round < 10; ++round) {
        image_plugins_ahead mapping(image_plugin_folders());
        QBuffer in(&png);
        QImageReader reader(&in);
        reader.setAutoDetectImageFormat(true);
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull()) << "round " << round << ": " << reader.errorString().toStdString();
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), made) << "round " << round;
    }
}

} // namespace tests_Main_image_plugins_ahead_test
