#pragma once

#include <optional>
#include <string>

class QWidget;

namespace recolino {

/// A file dialog's set-up: title, stored filter ("Text|*.a;*.b|...") and whether it saves.
struct FileRequest {
    std::string title;
    std::string filter;
    bool save = false;
    std::string defaultSuffix;  ///< added to a saved name typed without one
};

/// The standard questions a dialog asks besides the program's message dialog: a line of text
/// and a file name. Tests answer them from a script.
class UserPrompts {
  public:
    virtual ~UserPrompts() = default;
    /// The text entered; nothing when cancelled.
    virtual std::optional<std::string> AskText(QWidget* parent, const std::string& title,
                                               const std::string& label,
                                               const std::string& proposal) = 0;
    /// The chosen file; nothing when cancelled.
    virtual std::optional<std::string> ChooseFile(QWidget* parent, const FileRequest& request) = 0;
};

/// Qt's input and file dialogs.
UserPrompts& QtUserPrompts();

}  // namespace recolino
