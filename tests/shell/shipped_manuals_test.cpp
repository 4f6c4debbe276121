// The manuals and the man page tell a new user how to get a guide: the XMLTV file, a grabber,
// and the package the grabbers come from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace recolino {
namespace {

TEST(ShippedManualsTest, EachExplainsTheXmlTvFileAndWhereGrabbersComeFrom) {
    struct Case {
        const char* file;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"Doc/Handbuch.html",
         {"XMLTV-Datei", "Grabber-Befehl", "tv_grab_eu_dotmedia --configure",
          "<code>xmltv-util</code>", "tv_find_grabbers", "Flag u"}},
        {"Doc/Manual.html",
         {"XMLTV file", "Grabber command", "tv_grab_eu_dotmedia --configure",
          "<code>xmltv-util</code>", "tv_find_grabbers", "flag u"}},
        {"packaging/recolino.1",
         {".SH PROGRAMME GUIDE", "XmlTvFile", "XmlTvGrabber", "xmltv\\-util", "tv_find_grabbers",
          "\\-\\-configure"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string text = test::ReadBytes(std::string(RECOLINO_SOURCE_DIR) + "/" + c.file);
        for (const std::string& part : c.parts) {
            EXPECT_NE(text.find(part), std::string::npos) << part;
        }
    }
}

}  // namespace
}  // namespace recolino
