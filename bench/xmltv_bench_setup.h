#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace recolino::bench {

/// The XMLTV file named on the command line (the reference guide's usual place without one),
/// with the guide's time zone set; empty, after a message, when the file is missing.
inline std::string XmlTvBenchFile(int argc, char** argv) {
    const std::string xml = argc > 1 ? argv[1] : "/tmp/guide/guide.xml";
    if (!std::filesystem::exists(xml)) {
        std::fprintf(stderr, "%s is missing (see the comment at the top)\n", xml.c_str());
        return "";
    }
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    return xml;
}

/// An empty folder of the bench's own in the temporary folder.
inline std::filesystem::path FreshBenchFolder(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace recolino::bench
