#include "power/cmos_analysis.h"

#include <cstdlib>

#include "power/alarm_bytes.h"
#include "shell/format_date_time.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kDayField = 0x1F;
constexpr int kHourMask = 0x1F;
constexpr int kMinuteMask = 0x3F;
/// Where AMI BIOSes keep the checksum of their extended CMOS area.
constexpr int kAmiChecksumHigh = 62;
constexpr int kAmiChecksumLow = 63;

/// The addresses whose bytes changed, ascending, and the sums of their differences.
struct Changes {
    std::vector<int> addresses;
    int total = 0;
    int ami = 0;  ///< over 52..61 and 64..120, what the AMI checksum covers
    int awd = 0;  ///< over 64..120, what the Award checksum covers
    bool touchedAmiChecksum = false;
};

/// What the search found so far; -1 for an address not found.
struct Found {
    int day = -1;
    int hour = -1;
    int minute = -1;
    int second = -1;
    int dayStartBit = 0;
    int checksumHigh = -1;
    int checksumLow = -1;
    int enable = -1;
    int flags = 0;
    bool bcd = false;
};

/// The clock's own time and status registers change by themselves; only its alarm seconds,
/// minutes and hours (1, 3, 5) are looked at.
bool IsScanned(int address) {
    return address > 10 || address == 1 || address == 3 || address == 5;
}

bool IsSingleBit(int value) {
    return value > 0 && value <= 128 && (value & (value - 1)) == 0;
}

/// The 16-bit word with its high byte at the address.
int Word(const CmosBytes& bytes, int high) {
    return bytes[high] * 256 + bytes[high + 1];
}

/// A checksum moved by delta, modulo 65536 with the dividend's sign: a delta below
/// -(value + 65536) gives a negative number, which matches no checksum.
int ChecksumPlus(int value, int delta) {
    return (value + 65536 + delta) % 65536;
}

Changes ScanChanges(const CmosBytes& saved, const CmosBytes& live,
                    std::vector<std::string>& lines) {
    Changes changes;
    for (int a = 0; a < kCmosSize; ++a) {
        if (!IsScanned(a) || live[a] == saved[a]) {
            continue;
        }
        const int delta = live[a] - saved[a];
        changes.addresses.push_back(a);
        changes.total += delta;
        if (a >= 64 && a <= 120) {
            changes.awd += delta;
        }
        if ((a >= 52 && a <= 61) || (a >= 64 && a <= 120)) {
            changes.ami += delta;
        }
        changes.touchedAmiChecksum |= a == kAmiChecksumHigh || a == kAmiChecksumLow;
        lines.push_back(CmosDifferenceLine(a, live[a], saved[a]));
    }
    return changes;
}

bool IsAmiLayout(const CmosBytes& saved, const CmosBytes& live, const Changes& changes) {
    const int before = Word(saved, kAmiChecksumHigh);
    const int after = Word(live, kAmiChecksumHigh);
    return (changes.touchedAmiChecksum && ChecksumPlus(before, changes.ami) == after) ||
           ChecksumPlus(before, changes.awd) == after;
}

/// The Award checksum: a word next to a changed byte (not the first) that moved by the Award
/// delta; the last such pair wins.
void FindAwardChecksum(const CmosBytes& saved, const CmosBytes& live, const Changes& changes,
                       Found& found) {
    const std::vector<int>& list = changes.addresses;
    for (std::size_t j = list.size(); j-- > 1;) {
        const int a = list[j];
        if (Word(live, a - 1) == ChecksumPlus(Word(saved, a - 1), changes.awd)) {
            found.checksumHigh = a - 1;
            found.checksumLow = a;
            return;
        }
        if (a + 1 < kCmosSize && Word(live, a) == ChecksumPlus(Word(saved, a), changes.awd)) {
            found.checksumHigh = a;
            found.checksumLow = a + 1;
            return;
        }
    }
}

/// A: AMI layout, binary bytes; B: Award layout, binary bytes; C: Award layout, BCD bytes.
enum class Search { A, B, C };

/// Walks the changed addresses for the bytes that hold the wanted hour, then a minute close
/// to it, a second close to the minute and the day, going back to the start of the list
/// whenever one is found.
class AddressSearch {
  public:
    AddressSearch(const CmosBytes& saved, const CmosBytes& live, const CmosAlarmTarget& wanted,
                  Search kind, Found& found)
        : saved_(saved), live_(live), wanted_(wanted), kind_(kind), found_(found) {}

    void Run(std::vector<int> work) {
        std::size_t j = 0;
        while (j < work.size()) {
            const int a = work[j];
            if (!IsKept(a)) {
                work.erase(work.begin() + static_cast<std::ptrdiff_t>(j));
            } else if (a == found_.day || a == found_.hour || a == found_.minute) {
                ++j;
            } else if (found_.hour < 0 && Holds(a, kHourMask, wanted_.hour)) {
                found_.hour = a;
                j = 0;
            } else if (found_.hour < 0) {
                ++j;
            } else if (found_.minute < 0) {
                MinuteRound(work, j, a);
            } else if (found_.second < 0 && IsNear(a, found_.minute) &&
                       Holds(a, kMinuteMask, wanted_.second)) {
                found_.second = a;
                j = 0;
            } else if (found_.day < 0) {
                DayRound(j, a);
            } else {
                PreferDayNearerTheHour(a);
                ++j;
            }
        }
    }

  private:
    bool IsKept(int a) const {
        if (kind_ == Search::A) {
            return a >= 51 && a <= 121;
        }
        return a >= 30 && a <= 119 && a != found_.checksumHigh && a != found_.checksumLow;
    }
    /// Strictly within 3 addresses.
    static bool IsNear(int a, int other) { return other - 3 < a && a < other + 3; }
    /// The byte holds the value: binary under the mask, or as a whole BCD byte.
    bool Holds(int a, int mask, int value) const {
        return (kind_ == Search::C ? FromBcd(live_[a]) : (live_[a] & mask)) == value;
    }
    /// The first bit from which 5 bits of the live byte hold the wanted day while those of
    /// the saved byte did not; -1 when there is none.
    int DayBit(int a) const {
        for (int bit = 0; bit <= 3; ++bit) {
            if (DayOfDayByte(live_[a], bit) == wanted_.day &&
                DayOfDayByte(saved_[a], bit) != wanted_.day) {
                return bit;
            }
        }
        return -1;
    }

    /// Without a minute next to it, the hour candidate is dropped once the list is used up.
    void MinuteRound(std::vector<int>& work, std::size_t& j, int a) {
        if (IsNear(a, found_.hour) && Holds(a, kMinuteMask, wanted_.minute)) {
            found_.minute = a;
            j = 0;
        } else if (j + 1 < work.size()) {
            ++j;
        } else {
            std::erase(work, found_.hour);
            found_.hour = -1;
            j = 0;
        }
    }

    void DayRound(std::size_t& j, int a) {
        const bool holdsDay =
            kind_ == Search::C ? FromBcd(live_[a]) == wanted_.day : DayBit(a) >= 0;
        if (!holdsDay) {
            ++j;
            return;
        }
        found_.day = a;
        if (kind_ != Search::C) {
            found_.dayStartBit = DayBit(a);
        }
        if (kind_ == Search::B) {
            j = 0;
        }
    }

    void PreferDayNearerTheHour(int a) {
        const int bit = DayBit(a);
        if (std::abs(found_.hour - a) < std::abs(found_.hour - found_.day) && bit >= 0) {
            found_.day = a;
            found_.dayStartBit = bit;
        }
    }

    const CmosBytes& saved_;
    const CmosBytes& live_;
    const CmosAlarmTarget& wanted_;
    Search kind_;
    Found& found_;
};

Found FindAddresses(const CmosBytes& saved, const CmosBytes& live, const CmosAlarmTarget& wanted,
                    const Changes& changes) {
    Found found;
    if (IsAmiLayout(saved, live, changes)) {
        AddressSearch(saved, live, wanted, Search::A, found).Run(changes.addresses);
        found.checksumHigh = kAmiChecksumHigh;
        found.checksumLow = kAmiChecksumLow;
        return found;
    }
    FindAwardChecksum(saved, live, changes, found);
    AddressSearch(saved, live, wanted, Search::B, found).Run(changes.addresses);
    if (found.minute < 0) {
        found.day = -1;
        found.hour = -1;
        AddressSearch(saved, live, wanted, Search::C, found).Run(changes.addresses);
        found.bcd = found.minute >= 0;
    }
    return found;
}

/// The bit that switched the alarm on: one changed bit of the day byte outside the day, else
/// the last changed byte with one bit more that is none of the found addresses.
void FindEnableBit(const CmosBytes& saved, const CmosBytes& live, const Changes& changes,
                   Found& found) {
    const int dayField = kDayField << found.dayStartBit;
    const int dayByteChange = (live[found.day] | dayField) ^ (dayField | saved[found.day]);
    if (IsSingleBit(dayByteChange)) {
        found.enable = found.day;
        found.flags = dayByteChange;
        return;
    }
    const std::vector<int>& list = changes.addresses;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const int a = *it;
        const bool isFound = a == found.checksumHigh || a == found.checksumLow || a == found.day ||
                             a == found.hour || a == found.minute || a == found.second;
        if (a > 30 && a < 120 && live[a] > saved[a] && !isFound &&
            IsSingleBit(live[a] ^ saved[a])) {
            found.enable = a;
            found.flags = live[a] ^ saved[a];
            return;
        }
    }
}

TCmosProfile ProfileOf(const Found& found) {
    TCmosProfile profile;
    profile.DayAddress = found.day;
    profile.HourAddress = found.hour;
    profile.MinuteAddress = found.minute;
    profile.SecondAddress = found.second;
    profile.ChecksumHighAddress = found.checksumHigh;
    profile.ChecksumLowAddress = found.checksumLow;
    profile.BcdMode = found.bcd ? 1 : 0;
    profile.DayStartBit = found.dayStartBit;
    profile.EnableAddress = found.enable;
    profile.EnableFlags = found.flags;
    return profile;
}

}  // namespace

CmosAnalysis AnalyzeCmosAlarm(const CmosBytes& saved, const CmosBytes& live,
                              const CmosAlarmTarget& wanted) {
    CmosAnalysis result;
    std::vector<std::string>& lines = result.lines;
    lines.push_back(TL("F_CSGUI.Txt.AddrCurFile", "Adresse | aktuell | Datei"));
    const Changes changes = ScanChanges(saved, live, lines);
    lines.push_back(FormatText(TL("F_CsGUI.Txt.AddressesChanged", "%d Adressen geändert"),
                               {IntToStr(static_cast<long long>(changes.addresses.size()))}));
    lines.push_back(Format("Total Delta: %d  AMI Delta: %d  AWD Delta: %d", changes.total,
                           changes.ami, changes.awd));

    Found found = FindAddresses(saved, live, wanted, changes);
    if (found.minute < 0 || found.day < 0) {
        lines.push_back(TL("F_CSGUI.Txt.AutoFailed",
                           "Analyse fehlgeschlagen: erforderliche Adressen wurden nicht gefunden"));
        return result;
    }
    lines.push_back(found.checksumHigh >= 0 && found.checksumLow >= 0
                        ? TL("F_CSGUI.Txt.AutoSuccess",
                             "Suche erfolgreich - alle erforderlichen Adressen wurden gefunden")
                        : TL("F_CSGUI.Txt.AutoCsNotFound",
                             "Analyse beendet: Alarmzeit Adressen wurden gefunden, Prüfsumme "
                             "jedoch nicht - bitte manuell hinzufügen"));
    FindEnableBit(saved, live, changes, found);
    result.found = true;
    result.profile = ProfileOf(found);
    return result;
}

std::string AnalysisProfileName(std::string_view biosName, TDateTime today) {
    const std::string name = Trim(biosName);
    return name.empty() ? "Auto Created Profile " + FormatDateTime("dd.mm.yyyy", today) : name;
}

void StoreSelectedProfile(BiosSteps& bios, const std::string& name, const TCmosProfile& profile) {
    TCmosProfileList& list = bios.CmosProfiles().List;
    std::erase_if(list, [&](const TCmosProfileEntry& e) { return EqualsIgnoreCase(e.Name, name); });
    list.push_back({name, CmosProfileText(profile)});
    SortCmosProfiles(list);
    bios.SelectCmosProfile(name);
}

}  // namespace recolino
