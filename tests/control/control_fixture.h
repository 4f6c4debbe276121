#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "control/outside_program_services.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_message_dialogs.h"
#include "platform/fake/fake_mixer.h"
#include "platform/fake/fake_registry.h"
#include "shell/date_time.h"
#include "shell/dvr_dialog.h"
#include "shell/dvr_log.h"
#include "shell/paths.h"
#include "support/temp_dir.h"

namespace recolino::test {

/// The fake desktop around the outside-program code: processes and windows, keyboard, mixer,
/// registry and clock, dialogs answered by a fake, and a program log in a temporary program
/// folder whose lines and errors the tests read.
class ControlFixture : public ::testing::Test {
  protected:
    ControlFixture()
        : previousFolder_(ProgramFolder()),
          log_(
              std::make_shared<TDvrLog>(clock, folder.File("lino.log"), folder.File("Errors.log"))),
          scopedDialogs_(dialogs) {
        SetProgramFolder(folder.Path());
        SetProgramLog(log_);
    }
    ~ControlFixture() override {
        SetProgramLog(nullptr);
        SetProgramFolder(previousFolder_);
    }

    OutsideProgramServices Services() {
        return {desktop, desktop, keyboard, mixer, registry, clock};
    }

    /// Creates an (empty) executable program file in the program folder; returns its path.
    std::string ProgramFile(const std::string& name) {
        WriteBytes(folder.File(name), "");
        std::filesystem::permissions(folder.File(name), std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        return folder.File(name);
    }

    std::string LogText() const { return ReadBytes(folder.File("lino.log")); }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        log_->CopyErrorsTo(errors);
        return errors;
    }
    bool Logged(const std::string& text) const { return LogText().find(text) != std::string::npos; }

    TempDir folder;
    platform::FakeClock clock{EncodeDateTime(2004, 4, 20, 21, 15, 0)};
    platform::FakeDesktop desktop;
    platform::FakeKeyboard keyboard;
    platform::FakeMixer mixer;
    platform::FakeRegistry registry;
    platform::FakeMessageDialogs dialogs;

  private:
    std::string previousFolder_;
    std::shared_ptr<TDvrLog> log_;
    ScopedMessageDialogs scopedDialogs_;
};

}  // namespace recolino::test
