#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

namespace recolino {

/// A file or folder dialog of a form, made only when it is used: a file dialog made in
/// advance keeps its widgets and a file-watching thread for the whole run.
struct FileDialogSpec {
    const char* name = "";  ///< objectName; its texts translate as "<form>.<name>.Title", ".Filter"
    QString title = {};
    QStringList filters = {};  ///< none: a folder dialog
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QString directory = {};
    QString defaultSuffix = {};
};

/// The dialog of spec over the form, translated as a dialog the form keeps.
std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogSpec& spec, QWidget& form);

/// Runs the dialog modally: the chosen path, or empty when cancelled.
std::string RunModalFileDialog(QFileDialog& dialog);

}  // namespace recolino
