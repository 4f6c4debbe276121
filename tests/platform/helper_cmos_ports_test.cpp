#include "platform/linux/helper_cmos_ports.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/fake/fake_command_runner.h"
#include "platform/linux/posix_command_runner.h"
#include "power/power_test_environment.h"
#include "support/shipped_english.h"

namespace recolino::platform {
namespace {

constexpr const char* kHelper = "/opt/test/recolino-helper";

class HelperCmosPortsTest : public ::testing::Test {
  protected:
    void Answer(int exitCode, const std::string& output) {
        runner.respond = [=](const std::vector<std::string>&) {
            return CommandResult{exitCode, output, exitCode == 0 ? "" : "denied"};
        };
    }

    test::PowerTestEnvironment env;
    FakeCommandRunner runner;
    bool installed = true;
    HelperClient helper{runner, kHelper, [this](const std::string&) { return installed; }};
    HelperCmosPorts ports{helper, runner, {"/build/recolino-helper", "/repo/install-helper.sh"}};
};

TEST_F(HelperCmosPortsTest, BytesGoThroughTheHelper) {
    Answer(0, "123\n");
    EXPECT_EQ(ports.Read(85), 123);
    EXPECT_TRUE(ports.Write(86, 14));
    EXPECT_EQ(runner.CommandLines(),
              (std::vector<std::string>{"/opt/test/recolino-helper cmos-read 85",
                                        "/opt/test/recolino-helper cmos-write 86 14"}));
}

TEST_F(HelperCmosPortsTest, UnreadableAnswersGiveNoByte) {
    struct Case {
        int exitCode;
        const char* output;
    };
    for (const Case& c : {Case{0, "256\n"}, Case{0, ""}, Case{0, "x"}, Case{1, "12\n"}}) {
        SCOPED_TRACE(c.output);
        Answer(c.exitCode, c.output);
        EXPECT_FALSE(ports.Read(85).has_value());
    }
    Answer(1, "");
    EXPECT_FALSE(ports.Write(86, 14));
}

TEST_F(HelperCmosPortsTest, MissingHelperIsReportedOnceAndNothingRuns) {
    installed = false;
    EXPECT_FALSE(ports.Open());
    EXPECT_FALSE(ports.Open());
    EXPECT_FALSE(ports.Read(85).has_value());
    EXPECT_FALSE(ports.IsDriverInstalled());

    EXPECT_TRUE(runner.calls.empty());
    ASSERT_EQ(env.Errors().size(), 1u);
    EXPECT_NE(env.Errors()[0].find("ist nicht unter /opt/test/recolino-helper installiert"),
              std::string::npos);
    EXPECT_NE(env.Errors()[0].find("sudo ./run.sh --install-helper"), std::string::npos);
}

TEST_F(HelperCmosPortsTest, MissingHelperNamesWhatWorksWhereTheProgramCameFrom) {
    struct Case {
        const char* name;
        ProgramOrigin origin;
        bool english;
        const char* expected;
    };
    const Case cases[] = {
        {"package", {true, ""}, false, "apt-get install --reinstall recolino"},
        {"build", {false, "/src/rec"}, false, "Quellordner /src/rec"},
        {"build, English",
         {false, "/src/rec"},
         true,
         "recolino-helper is not installed at /opt/test/recolino-helper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<test::ShippedEnglish> english;
        if (c.english) {
            english.emplace();
        }
        HelperClient missing{runner, kHelper, [](const std::string&) { return false; }, "pkexec",
                             c.origin};
        EXPECT_FALSE(missing.CheckInstalled());
        ASSERT_FALSE(env.Errors().empty());
        EXPECT_NE(env.Errors().back().find(c.expected), std::string::npos) << env.Errors().back();
    }
}

TEST_F(HelperCmosPortsTest, OpeningNeedsPortsThatAnswer) {
    Answer(0, "7\n");
    EXPECT_TRUE(ports.Open());
    Answer(1, "");  // the helper is there, /dev/port is not
    EXPECT_FALSE(ports.Open());
    EXPECT_EQ(runner.CommandLines().back(), "/opt/test/recolino-helper cmos-read 14");
}

TEST_F(HelperCmosPortsTest, AdministratorRightsNeedPkexec) {
    test::TempDir dir;
    const std::string pkexec = dir.File("pkexec");
    HelperCmosPorts withPkexec{helper, runner, {}, pkexec};
    EXPECT_FALSE(withPkexec.CanRequestAdministratorRights());
    test::WriteBytes(pkexec, "#!/bin/sh\n");
    chmod(pkexec.c_str(), 0755);
    EXPECT_TRUE(withPkexec.CanRequestAdministratorRights());
}

TEST_F(HelperCmosPortsTest, InstallingAsksForAdministratorRights) {
    EXPECT_TRUE(ports.InstallDriver());
    EXPECT_TRUE(ports.RemoveDriver());
    EXPECT_EQ(
        runner.CommandLines(),
        (std::vector<std::string>{"pkexec /repo/install-helper.sh install /build/recolino-helper",
                                  "pkexec /repo/install-helper.sh remove"}));

    for (int refused : {126, 127}) {
        Answer(refused, "");
        EXPECT_FALSE(ports.InstallDriver());
    }
    Answer(1, "");
    EXPECT_FALSE(ports.RemoveDriver());
    const std::vector<std::string> errors = env.Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Installing recolino-helper: administrator rights were refused"),
              std::string::npos);
    EXPECT_NE(errors[2].find("Removing recolino-helper failed (exit code 1: denied)"),
              std::string::npos);
}

TEST(HelperCapabilityTest, OnlyAFileWithCapSysRawioCounts) {
    test::TempDir dir;
    const std::string file = dir.File("recolino-helper");
    test::WriteBytes(file, "#!/bin/sh\n");
    chmod(file.c_str(), 0755);
    EXPECT_FALSE(HasRawIoCapability(file));
    EXPECT_FALSE(HasRawIoCapability(dir.File("missing")));

    PosixCommandRunner runner;
    if (!runner.Run({"setcap", "cap_net_raw+ep", file}).Succeeded()) {
        GTEST_SKIP() << "setcap needs CAP_SETFCAP; the positive case is not checked here";
    }
    EXPECT_FALSE(HasRawIoCapability(file));  // another capability
    ASSERT_TRUE(runner.Run({"setcap", "cap_sys_rawio+ep", file}).Succeeded());
    EXPECT_TRUE(HasRawIoCapability(file));
    EXPECT_TRUE(HelperClient::IsInstalledWithCapability(file));
}

}  // namespace
}  // namespace recolino::platform
