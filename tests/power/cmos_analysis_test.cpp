#include "power/cmos_analysis.h"

#include <gtest/gtest.h>

#include <map>

#include "power/power_test_environment.h"
#include "support/fake_recorder_steps.h"

namespace recolino {
namespace {

using Bytes = std::map<int, int>;

CmosBytes Dump(const Bytes& bytes) {
    CmosBytes dump{};
    for (const auto& [address, value] : bytes) {
        dump[address] = static_cast<std::uint8_t>(value);
    }
    return dump;
}

constexpr CmosAlarmTarget k2345On30{30, 23, 45, 0};

/// An AMI BIOS: alarm day, hour, minute, second at 75..78, enable bit 2 at 90, and the
/// checksum at 62/63 grown by the changes (0x1234 + 89 = 0x128D). The clock itself ticked on.
const Bytes kAmiSaved{{0, 10}, {4, 9},  {62, 0x12}, {63, 0x34}, {75, 1},
                      {76, 2}, {77, 3}, {78, 7},    {90, 0}};
const Bytes kAmiLive{{0, 50},  {4, 10},  {62, 0x12}, {63, 0x8D}, {75, 30},
                     {76, 23}, {77, 45}, {78, 0},    {90, 4}};

/// An Award BIOS with BCD bytes at 85..88, enable bit 7 at 80 and the checksum at 125/126
/// (0x0500 + 235 = 0x05EB).
const Bytes kAwardSaved{{80, 0}, {85, 0x21}, {86, 2}, {87, 3}, {88, 7}, {125, 0x05}, {126, 0}};
const Bytes kAwardLive{{80, 0x80}, {85, 0x30},  {86, 0x23}, {87, 0x45},
                       {88, 0},    {125, 0x05}, {126, 0xEB}};

class CmosAnalysisTest : public ::testing::Test {
  protected:
    test::PowerTestEnvironment env;  // German texts
};

TEST_F(CmosAnalysisTest, AmiLayoutGivesTheAlarmBytesAndTheChecksumAt62) {
    const CmosAnalysis result = AnalyzeCmosAlarm(Dump(kAmiSaved), Dump(kAmiLive), k2345On30);

    ASSERT_TRUE(result.found);
    EXPECT_EQ(CmosProfileText(result.profile), "75,76,77,78,62,63,0,0,90,4");
    const std::vector<std::string> lines{
        "Adresse | aktuell | Datei",
        "   63:      141   <>    52",
        "   75:       30   <>     1",
        "   76:       23   <>     2",
        "   77:       45   <>     3",
        "   78:        0   <>     7",
        "   90:        4   <>     0",
        "6 Adressen geändert",
        "Total Delta: 178  AMI Delta: 89  AWD Delta: 89",
        "Suche erfolgreich - alle erforderlichen Adressen wurden gefunden"};
    EXPECT_EQ(result.lines, lines);
}

TEST_F(CmosAnalysisTest, FindsWhatEachLayoutHolds) {
    struct Case {
        const char* name;
        Bytes saved;
        Bytes live;
        CmosAlarmTarget wanted;
        const char* profile;  ///< nullptr: nothing found
        const char* lastLine;
    };
    Bytes amiWithFarHour = kAmiLive;  // an hour byte with no minute next to it comes first
    amiWithFarHour[55] = 23;
    Bytes amiWithFarHourSaved = kAmiSaved;
    amiWithFarHourSaved[63] = 0x34 - 23;
    Bytes awardWithoutChecksum = kAwardLive;
    awardWithoutChecksum[126] = 0;
    // Binary Award bytes with the day in bits 2..6 and the enable bit 7 in the same byte;
    // the checksum grew by 248 + 21 + 42 - 7 = 304 (0x0500 -> 0x0630).
    Bytes dayBitTwoSaved = kAwardSaved;
    dayBitTwoSaved[85] = 0x01;
    const Bytes dayBitTwo{
        {85, 0x81 | (30 << 2)}, {86, 23}, {87, 45}, {88, 0}, {125, 0x06}, {126, 0x30}};
    const char* success = "Suche erfolgreich - alle erforderlichen Adressen wurden gefunden";
    const char* failed = "Analyse fehlgeschlagen: erforderliche Adressen wurden nicht gefunden";
    const Case cases[] = {
        {"AMI", kAmiSaved, kAmiLive, k2345On30, "75,76,77,78,62,63,0,0,90,4", success},
        {"hour candidate without a minute is dropped", amiWithFarHourSaved, amiWithFarHour,
         k2345On30, "75,76,77,78,62,63,0,0,90,4", success},
        {"Award BCD, found only by the BCD search", kAwardSaved, kAwardLive, k2345On30,
         "85,86,87,88,125,126,1,0,80,128", success},
        {"Award binary, day from bit 2, enable bit in the day byte", dayBitTwoSaved, dayBitTwo,
         k2345On30, "85,86,87,88,125,126,0,2,85,128", success},
        {"checksum not found", kAwardSaved, awardWithoutChecksum, k2345On30,
         "85,86,87,88,-1,-1,1,0,80,128",
         "Analyse beendet: Alarmzeit Adressen wurden gefunden, Prüfsumme jedoch nicht - "
         "bitte manuell hinzufügen"},
        {"another time than the one set", kAmiSaved, kAmiLive, {30, 22, 45, 0}, nullptr, failed},
        {"nothing changed", kAmiSaved, kAmiSaved, k2345On30, nullptr, failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CmosAnalysis result = AnalyzeCmosAlarm(Dump(c.saved), Dump(c.live), c.wanted);
        EXPECT_EQ(result.found, c.profile != nullptr);
        if (c.profile != nullptr) {
            EXPECT_EQ(CmosProfileText(result.profile), c.profile);
        }
        ASSERT_FALSE(result.lines.empty());
        EXPECT_EQ(result.lines.back(), c.lastLine);
    }
}

TEST_F(CmosAnalysisTest, NoChangeListsNoAddress) {
    const CmosAnalysis result = AnalyzeCmosAlarm(Dump(kAmiSaved), Dump(kAmiSaved), k2345On30);
    EXPECT_EQ(result.lines,
              (std::vector<std::string>{
                  "Adresse | aktuell | Datei", "0 Adressen geändert",
                  "Total Delta: 0  AMI Delta: 0  AWD Delta: 0",
                  "Analyse fehlgeschlagen: erforderliche Adressen wurden nicht gefunden"}));
}

TEST_F(CmosAnalysisTest, TheFoundProfileReplacesOneOfTheSameName) {
    EXPECT_EQ(AnalysisProfileName("  Phoenix BIOS 6.0 ", EncodeDate(2026, 12, 13)),
              "Phoenix BIOS 6.0");
    const std::string name = AnalysisProfileName("", EncodeDate(2026, 12, 13));
    EXPECT_EQ(name, "Auto Created Profile 13.12.2026");

    test::FakeBiosSteps bios;
    bios.profiles.List = {
        {"Zeta", "1,2,3"}, {"auto created profile 13.12.2026", "4,5,6"}, {"Alpha", "7,8,9"}};
    TCmosProfile found;
    ASSERT_TRUE(ParseCmosProfile("75,76,77,78,62,63,0,0,90,4", found));
    StoreSelectedProfile(bios, name, found);

    const TCmosProfileList expected{
        {"Alpha", "7,8,9"}, {name, "75,76,77,78,62,63,0,0,90,4"}, {"Zeta", "1,2,3"}};
    ASSERT_EQ(bios.profiles.List.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bios.profiles.List[i].Name, expected[i].Name);
        EXPECT_EQ(bios.profiles.List[i].Value, expected[i].Value);
    }
    EXPECT_EQ(bios.profiles.SelectedName, name);
}

}  // namespace
}  // namespace recolino
