#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_dialogs.h"
#include "shell/date_time.h"
#include "shell/dvr_dialog.h"
#include "shell/dvr_log.h"
#include "shell/format_settings.h"
#include "shell/paths.h"
#include "shell/text_file.h"
#include "support/temp_dir.h"

namespace recolino::test {

/// German formats, a program folder and a program log in a temporary folder, and scripted
/// message dialogs, so a test sees every line and question of the code under test.
class PowerTestEnvironment {
  public:
    PowerTestEnvironment()
        : clock(EncodeDateTime(2026, 5, 3, 12, 0)),
          log_(std::make_shared<TDvrLog>(clock, dir.File("lino.log"), dir.File("Errors.log"))),
          scopedDialogs_(dialogs) {
        SetCurrentFormat(FormatSettings::German());
        SetProgramFolder(dir.Path());
        SetProgramLog(log_);
    }
    ~PowerTestEnvironment() { SetProgramLog(nullptr); }

    /// The program log's lines without their time stamps.
    std::vector<std::string> LogTexts() const {
        std::vector<std::string> texts;
        for (const std::string& line :
             ReadTextLines(dir.File("lino.log")).value_or(std::vector<std::string>{})) {
            const std::size_t stamp = line.find(": ");
            texts.push_back(stamp == std::string::npos ? line : line.substr(stamp + 2));
        }
        return texts;
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : LogTexts()) {
            if (line == text) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        log_->CopyErrorsTo(errors);
        return errors;
    }

    TempDir dir;
    platform::FakeClock clock;
    platform::FakeMessageDialogs dialogs;

  private:
    std::shared_ptr<TDvrLog> log_;
    ScopedMessageDialogs scopedDialogs_;
};

}  // namespace recolino::test
