#pragma once

#include <string>
#include <vector>

#include "platform/autostart.h"

namespace recolino::platform {

/// The autostart entry as an XDG autostart file "<config>/autostart/recolino.desktop", which
/// every freedesktop session (GNOME, KDE, Xfce, LXQt, ...) runs at log-in.
class XdgAutostart : public Autostart {
  public:
    /// configFolder: $XDG_CONFIG_HOME, normally DefaultConfigFolder().
    explicit XdgAutostart(std::string configFolder);

    bool IsPresent() const override;
    bool Write(const std::string& programPath, const std::vector<std::string>& arguments,
               const StartEnvironment& environment) override;
    bool Delete() override;

    std::string FilePath() const { return configFolder_ + "/autostart/recolino.desktop"; }

  private:
    std::string configFolder_;
};

/// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string DefaultConfigFolder();

/// The value of an Exec key starting programPath with the arguments, through env when variables
/// are set: the path always quoted, a word quoted when it holds a reserved character; inside
/// quotes '"', '`', '$' and '\' get a backslash, '%' is doubled, and then the string escapes
/// of a desktop file apply ("\\", "\n", "\t", "\r").
std::string DesktopExecLine(const std::string& programPath,
                            const std::vector<std::string>& arguments,
                            const StartEnvironment& environment = {});

}  // namespace recolino::platform
