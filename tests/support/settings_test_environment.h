#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/fake/fake_clock.h"
#include "shell/dvr_log.h"
#include "shell/format_settings.h"
#include "shell/ini_file.h"
#include "shell/paths.h"
#include "support/temp_dir.h"

namespace recolino::test {

/// A program folder in a fresh temporary folder, German formats and a program log that keeps
/// its errors in memory, so tests can check what was reported.
class SettingsTestEnvironment {
  public:
    SettingsTestEnvironment() : log_(std::make_shared<TDvrLog>(clock_)) {
        SetCurrentFormat(FormatSettings::German());
        SetProgramFolder(dir_.Path());
        SetProgramLog(log_);
    }
    ~SettingsTestEnvironment() { SetProgramLog(nullptr); }

    const TempDir& Dir() const { return dir_; }
    TDvrLog& Log() { return *log_; }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        log_->CopyErrorsTo(errors);
        return errors;
    }
    /// Some error line contains the text.
    bool HasError(const std::string& text) const {
        for (const std::string& error : Errors()) {
            if (error.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

  private:
    TempDir dir_;
    platform::FakeClock clock_;
    std::shared_ptr<TDvrLog> log_;
};

/// The sections as "[name]" and "key=value" lines, in file order.
inline std::vector<std::string> LinesOf(const IniFile& ini,
                                        const std::vector<std::string>& sections) {
    std::vector<std::string> lines;
    for (const std::string& section : sections) {
        lines.push_back("[" + section + "]");
        for (const std::string& key : ini.Keys(section)) {
            lines.push_back(key + "=" + ini.ReadString(section, key, ""));
        }
    }
    return lines;
}

}  // namespace recolino::test
