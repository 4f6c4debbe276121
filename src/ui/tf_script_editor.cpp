#include "ui/tf_script_editor.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "shell/dvr_dialog.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/text_file.h"
#include "shell/translator.h"
#include "ui/form_translation.h"
#include "ui/widget_factory.h"

namespace recolino {

namespace {

constexpr const char* kNewScriptName = "New Script.vks";
constexpr int kErrorSeconds = 20;
constexpr QSize kFirstSize(760, 520);

const char* const kHelpLines[] = {
    "----------------------------",
    "press <key>[,ms to wait] ",
    "hold <key>[,ms to wait] ",
    "release <key>[,ms to wait] ",
    "type <string>[,ms to wait] ",
    "",
    "if <condition> then ",
    "  <commands> ",
    "endif",
    "----------------------------",
    "",
    "where <string> is a ",
    "sequence of characters",
    "in quotes or one of these ",
    "variables:",
    "$Channel, ",
    "$CaptureFileName",
    "and <key> is a single ",
    "character or one of ",
    "these words:",
    "  enter, space, control,",
    "  shift,  tab, escape,  alt,",
    "  up ,down, left,  right, ",
    "  pagedown,  pageup,  insert, ",
    "  home, end, backspace,  ",
    "  capslock, lwin, rwin, apps, ",
    "  f1,...,f12",
    "",
    "currently is only this ",
    "<condition> supported ",
    "(one Word):",
    "  ",
    "not_MultiSegmentCaptureEnable",
    "dInRegistry",
};

QPlainTextEdit* NewMemo(const char* name, bool readOnly, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(readOnly);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

QString Joined(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) {
        texts << QString::fromStdString(line);
    }
    return texts.join(QLatin1Char('\n'));
}

}  // namespace

TF_ScriptEditor::TF_ScriptEditor(ScriptEditorContext context, QWidget* parent)
    : QDialog(parent), RunFileDialog(RunModalFileDialog), context_(std::move(context)) {
    CreateControls();
}

void TF_ScriptEditor::CreateControls() {
    setObjectName(QStringLiteral("F_ScriptEditor"));
    setProperty("tag", form_tag::kKeepCaption);  // the caption names the script
    mScript_ = NewMemo("M_Script", false, this);
    mScript_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    SkipTranslation(*mScript_);
    mScriptErrors_ = NewMemo("M_ScriptErrors", true, this);
    SkipTranslation(*mScriptErrors_);
    connect(mScript_, &QPlainTextEdit::textChanged, this, [this] { modified_ = true; });

    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, const char*> captions[] = {{"B_Simulation", "Simulation"},
                                                            {"B_Load", "Laden..."},
                                                            {"B_SaveAs", "Speichern unter..."},
                                                            {"B_Help", "Info"},
                                                            {"B_OK", "OK"},
                                                            {"B_Cancel", "Abbrechen"}};
    const std::function<void()> clicks[] = {
        [this] { B_SimulationClick(); }, [this] { B_LoadClick(); }, [this] { B_SaveAsClick(); },
        [this] { B_HelpClick(); },       [this] { B_OKClick(); },   [this] { reject(); }};
    for (std::size_t i = 0; i < std::size(captions); ++i) {
        QPushButton* button = NewButton(captions[i].first, captions[i].second, this);
        connect(button, &QPushButton::clicked, this, clicks[i]);
        buttons->addWidget(button);
        if (i == 3) {
            buttons->addStretch();
        }
    }
    auto* left = new QVBoxLayout;
    left->addWidget(mScript_, 3);
    left->addWidget(NewLabel("L_Errors", "Errors:", this));
    left->addWidget(mScriptErrors_, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addWidget(CreateRightSide(), 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    resize(kFirstSize);
}

QWidget* TF_ScriptEditor::CreateRightSide() {
    auto* side = new QWidget(this);
    lRightDisplay_ = NewLabel("L_RightDisplay", "Supported Commands:", side);
    SkipTranslation(*lRightDisplay_);  // one of two fixed English captions
    mInfo_ = NewMemo("M_Info", true, side);
    mInfo_->setPlainText(Joined({std::begin(kHelpLines), std::end(kHelpLines)}));
    mKeyActions_ = NewMemo("M_KeyActions", true, side);
    SkipTranslation(*mKeyActions_);
    mKeyActions_->hide();
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lRightDisplay_);
    layout->addWidget(mInfo_, 1);
    layout->addWidget(mKeyActions_, 1);
    return side;
}

FileDialogSpec TF_ScriptEditor::ScriptDialog(bool save) const {
    FileDialogSpec spec;
    spec.name = save ? "SaveDialog" : "OpenDialog";
    spec.filters = {QStringLiteral("Recolino Key Scripts (*.vks)"),
                    QStringLiteral("Text Dateien (*.txt)"),
                    save ? QStringLiteral("Alle Dateien (*)") : QStringLiteral("alle Dateien (*)")};
    spec.acceptMode = save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen;
    spec.fileMode = save ? QFileDialog::AnyFile : QFileDialog::ExistingFile;
    spec.directory = QString::fromStdString(context_.scriptFolder);
    spec.defaultSuffix = QStringLiteral("vks");
    return spec;
}

bool TF_ScriptEditor::Execute(std::string& fileName) {
    FormShow(fileName);
    if (exec() != Accepted) {
        return false;
    }
    fileName = fileName_;
    return true;
}

void TF_ScriptEditor::FormShow(const std::string& fileName) {
    setResult(0);
    // Scripts of the editor live in the script folder whatever folder the name carried.
    SetFileName(fileName.empty() ? kNewScriptName : ScriptFileNameOf(fileName));
    loadedElsewhere_ = false;
    mScriptErrors_->clear();
    mKeyActions_->clear();
    B_HelpClick();
    const std::string path = context_.scriptFolder + "/" + fileName_;
    ShowScript(FileExists(path) ? ReadTextLines(path).value_or(std::vector<std::string>{})
                                : std::vector<std::string>{});
}

void TF_ScriptEditor::SetFileName(const std::string& name) {
    fileName_ = name;
    setWindowTitle(
        QString::fromStdString(TL("F_ScriptEditor.ScriptEditor", "Script Editor") + " - " + name));
}

void TF_ScriptEditor::ShowScript(const std::vector<std::string>& lines) {
    mScript_->setPlainText(Joined(lines));
    modified_ = false;
}

std::vector<std::string> TF_ScriptEditor::ScriptLines() const {
    std::vector<std::string> lines;
    for (const QString& line : mScript_->toPlainText().split(QLatin1Char('\n'))) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

void TF_ScriptEditor::B_SimulationClick() {
    lRightDisplay_->setText(QStringLiteral("Performed Actions:"));
    mInfo_->hide();
    mKeyActions_->show();
    const TDvrJob* job = context_.firstJob ? context_.firstJob() : nullptr;
    const ScriptSimulation result =
        context_.simulate ? context_.simulate(ScriptLines(), job) : ScriptSimulation{};
    mKeyActions_->setPlainText(Joined(result.actions));
    mScriptErrors_->setPlainText(Joined(result.errors));
}

void TF_ScriptEditor::B_HelpClick() {
    lRightDisplay_->setText(QStringLiteral("Supported Commands:"));
    mKeyActions_->hide();
    mInfo_->show();
}

void TF_ScriptEditor::B_LoadClick() {
    const std::string path = RunFileDialog(*MakeFileDialog(ScriptDialog(false), *this));
    if (path.empty()) {
        return;
    }
    const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
    if (!lines) {
        DvrError(FormatText(TL("F_ScriptEditor.Error.NotRead",
                               "Das Script %s konnte nicht gelesen werden."),
                            {path}),
                 kErrorSeconds, true);
        return;
    }
    ShowScript(*lines);
    SetFileName(ScriptFileNameOf(path));
    loadedElsewhere_ = !InScriptFolder(path);
}

bool TF_ScriptEditor::InScriptFolder(const std::string& path) const {
    std::error_code error;
    return std::filesystem::equivalent(ExtractFileDir(path), context_.scriptFolder, error);
}

void TF_ScriptEditor::B_SaveAsClick() {
    const std::string path = RunFileDialog(*MakeFileDialog(ScriptDialog(true), *this));
    if (!path.empty() && Save(path)) {
        SetFileName(ScriptFileNameOf(path));
        modified_ = false;
        loadedElsewhere_ = !InScriptFolder(path);
    }
}

bool TF_ScriptEditor::Save(const std::string& path) {
    ForceDirectories(ExtractFileDir(path));
    if (WriteTextLines(path, ScriptLines())) {
        return true;
    }
    DvrError(FormatText(TL("F_ScriptEditor.Error.NotSaved",
                           "Das Script %s konnte nicht gespeichert werden."),
                        {path}),
             kErrorSeconds, true);
    return false;
}

void TF_ScriptEditor::B_OKClick() {
    // A script loaded from elsewhere is chosen by its name, so it must reach the script folder.
    const bool modified = modified_ || loadedElsewhere_;
    const std::vector<std::string> lines = WithoutTrailingBlankLines(ScriptLines());
    if (lines != ScriptLines()) {
        mScript_->setPlainText(Joined(lines));
    }
    if (modified && !Save(context_.scriptFolder + "/" + fileName_)) {
        modified_ = true;
        return;
    }
    modified_ = false;
    loadedElsewhere_ = false;
    accept();
}

void TF_ScriptEditor::reject() {
    if (modified_ &&
        ShowDvrDialog(TL("F_ScriptEditor.Msg.DiscardChanges", "Änderungen verwerfen ?"),
                      platform::DialogKind::Confirmation, platform::mbYes | platform::mbNo,
                      platform::mbNo, -1, false) != platform::mrYes) {
        return;
    }
    QDialog::reject();
}

}  // namespace recolino
