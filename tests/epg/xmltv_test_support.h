#pragma once

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "control/process_services.h"
#include "epg/xmltv_epg.h"
#include "guide_test_support.h"
#include "support/temp_dir.h"

namespace recolino::test {

/// The guide test fixture of two channels, with umlauts, an entity, a broadcast across the
/// March clock change, broadcasts without stop and titles in two languages.
inline std::string XmlTvFixture() {
    return ReadBytes(RECOLINO_SOURCE_DIR "/tests/fixtures/xmltv/guide.xml");
}

/// Local time is German time while the object lives (the fixture's moments are written for it).
class GermanTimeZone {
  public:
    GermanTimeZone() {
        const char* previous = std::getenv("TZ");
        hadZone_ = previous != nullptr;
        previous_ = hadZone_ ? previous : "";
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~GermanTimeZone() {
        if (hadZone_)
            setenv("TZ", previous_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    GermanTimeZone(const GermanTimeZone&) = delete;
    GermanTimeZone& operator=(const GermanTimeZone&) = delete;

  private:
    bool hadZone_ = false;
    std::string previous_;
};

/// Makes the XMLTV guide as the program does, with the given processes for its grabber.
class XmlTvGuideFactory : public GuideFactory {
  public:
    XmlTvGuideFactory(EpgServices services, ProcessServices processes)
        : services_(services), processes_(processes) {}

    std::unique_ptr<GuideSteps> MakeGuide(TDVR& owner, GuideSource source) override {
        if (source != GuideSource::XmlTv)
            return nullptr;
        return std::make_unique<TXmlTvEpg>(&owner, owner.Settings.XmlTvFile,
                                           owner.Settings.XmlTvGrabber, "data/EPG.mdb", services_,
                                           processes_);
    }

  private:
    EpgServices services_;
    ProcessServices processes_;
};

}  // namespace recolino::test
