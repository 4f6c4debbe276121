#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/autostart.h"

namespace recolino::platform {

/// An in-memory autostart entry that counts the writes and deletes.
class FakeAutostart : public Autostart {
  public:
    struct Entry {
        std::string programPath;
        std::vector<std::string> arguments;
        StartEnvironment environment;
        bool operator==(const Entry&) const = default;
    };

    bool IsPresent() const override { return entry_.has_value(); }
    bool Write(const std::string& programPath, const std::vector<std::string>& arguments,
               const StartEnvironment& environment) override {
        entry_ = Entry{programPath, arguments, environment};
        ++writes_;
        return true;
    }
    bool Delete() override {
        entry_.reset();
        ++deletes_;
        return true;
    }

    const std::optional<Entry>& Current() const { return entry_; }
    int Writes() const { return writes_; }
    int Deletes() const { return deletes_; }

  private:
    std::optional<Entry> entry_;
    int writes_ = 0;
    int deletes_ = 0;
};

}  // namespace recolino::platform
