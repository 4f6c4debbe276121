#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "control/script_simulation.h"
#include "ui/file_dialogs.h"

class QFileDialog;
class QLabel;
class QPlainTextEdit;

namespace recolino {

class TDvrJob;

/// What the script editor works with.
struct ScriptEditorContext {
    std::string scriptFolder;  ///< resolved; scripts are saved here by name
    /// The job the simulation fills the variables from: the job list's first, or none.
    std::function<const TDvrJob*()> firstJob;
    /// Walks the script without sending keys (the desktop's keyboard layout, the registry).
    std::function<ScriptSimulation(const std::vector<std::string>&, const TDvrJob*)> simulate;
};

/// The key-script editor (F_ScriptEditor): edits a script of the script folder, loads and saves
/// others, and simulates it to list the actions it would perform and its faulty lines.
class TF_ScriptEditor : public QDialog {
    Q_OBJECT

  public:
    explicit TF_ScriptEditor(ScriptEditorContext context, QWidget* parent = nullptr);

    /// Shows the editor on the script of that name (empty: "New Script.vks"); true after OK,
    /// with fileName set to the name it ended with.
    bool Execute(std::string& fileName);
    /// The set-up Execute shows: the texts cleared, the script loaded, the flag cleared.
    void FormShow(const std::string& fileName);

    const std::string& FileName() const { return fileName_; }
    bool Modified() const { return modified_; }

    /// Runs a file dialog; the chosen path, or empty when cancelled. Tests answer here.
    std::function<std::string(QFileDialog&)> RunFileDialog;

  public slots:
    void B_SimulationClick();
    void B_HelpClick();
    void B_LoadClick();
    void B_SaveAsClick();
    void B_OKClick();

  protected:
    /// Closing another way than OK asks first while the script has unsaved changes.
    void reject() override;

  private:
    void CreateControls();
    QWidget* CreateRightSide();
    /// The dialog that opens a script, or saves one (save).
    FileDialogSpec ScriptDialog(bool save) const;
    void SetFileName(const std::string& name);
    void ShowScript(const std::vector<std::string>& lines);
    std::vector<std::string> ScriptLines() const;
    bool Save(const std::string& path);
    /// Whether the path names a file inside the script folder.
    bool InScriptFolder(const std::string& path) const;

    ScriptEditorContext context_;
    std::string fileName_;
    bool modified_ = false;
    /// The shown script was loaded from another folder: the script folder lacks it until saved.
    bool loadedElsewhere_ = false;
    QPlainTextEdit* mScript_ = nullptr;
    QPlainTextEdit* mScriptErrors_ = nullptr;
    QLabel* lRightDisplay_ = nullptr;
    QPlainTextEdit* mInfo_ = nullptr;
    QPlainTextEdit* mKeyActions_ = nullptr;
};

}  // namespace recolino
