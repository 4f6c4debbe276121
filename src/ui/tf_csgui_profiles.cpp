// The CMOS profile dialog's profile box and edits: choosing, applying, creating, renaming and
// deleting profiles.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/recorder_steps.h"
#include "shell/dvr_dialog.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"
#include "ui/tf_csgui.h"
#include "ui/user_prompts.h"

namespace recolino {

namespace {

/// The edits of "no profile".
constexpr const char* kNoProfileText = "0,0,0,0,0,0,0,0,0,0";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

/// Field n (from 1) of a profile text; empty when missing.
std::string FieldOf(const std::vector<std::string>& fields, std::size_t n) {
    return n <= fields.size() ? Trim(fields[n - 1]) : std::string();
}

/// An address field as shown: the number, or "-1" when it is none.
QString AddressText(const std::string& field) {
    return IsInteger(field) ? Q(field) : QStringLiteral("-1");
}

void ShowError(const std::string& text) {
    DvrError(text, -1);
}

bool IsValidProfileName(const std::string& name) {
    return !Trim(name).empty() && name.find('=') == std::string::npos;
}

std::string InvalidNameText() {
    return TL("F_CSGUI.Error.InvalidProfileName", "Ungültige Bezeichnung !");
}

std::string ExistingNameText() {
    return TL("F_CSGUI.Error.ProfileAlreadyExists",
              "Ein Profil mit dieser Bezeichnung existiert bereits !");
}

}  // namespace

int TF_CSGUI::ProfileItem() const {
    return std::max(0, cbProfiles_->currentIndex());
}

std::string TF_CSGUI::EditText(const QLineEdit& edit) const {
    return Trim(edit.text().toStdString());
}

void TF_CSGUI::RefillProfileBox() {
    const TCmosProfiles& profiles = context_.bios.CmosProfiles();
    cbProfiles_->clear();
    cbProfiles_->addItem(Q(TL("F_CsGui.Txt.DontUseBios", "BIOS Wecker nicht benutzen")));
    for (const TCmosProfileEntry& entry : profiles.List) {
        cbProfiles_->addItem(Q(entry.Name));
    }
    const int index =
        profiles.SelectedName.empty() ? -1 : FindCmosProfile(profiles.List, profiles.SelectedName);
    cbProfiles_->setCurrentIndex(index + 1);
    UpdateProfileEdits();
}

void TF_CSGUI::UpdateProfileEdits() {
    const int item = ProfileItem();
    const TCmosProfileList& list = context_.bios.CmosProfiles().List;
    const std::string text = item > 0 && item <= static_cast<int>(list.size())
                                 ? list[item - 1].Value
                                 : std::string(kNoProfileText);
    const std::vector<std::string> fields = Split(text, ',');
    eDay_->setText(Q(FieldOf(fields, 1)));
    eHour_->setText(Q(FieldOf(fields, 2)));
    eMinute_->setText(Q(FieldOf(fields, 3)));
    const bool hasSecond = StrToIntDef(FieldOf(fields, 4), -1) > 0;
    eSecond_->setText(hasSecond ? Q(FieldOf(fields, 4)) : QStringLiteral("-1"));
    lSecond_->setEnabled(hasSecond);
    eCsHighByte_->setText(AddressText(FieldOf(fields, 5)));
    eCsLowByte_->setText(AddressText(FieldOf(fields, 6)));
    chkBcdMode_->setChecked(FieldOf(fields, 7) == "1");
    const int startBit = StrToIntDef(FieldOf(fields, 8), 0);
    cbDayStartBit_->setCurrentIndex(startBit >= 0 && startBit <= 3 ? startBit : 0);
    eEnDisable_->setText(AddressText(FieldOf(fields, 9)));
    const std::string flags = FieldOf(fields, 10);
    cbEnDisFlags_->setEditText(IsInteger(flags) ? Q(flags) : QStringLiteral("0"));
}

void TF_CSGUI::CB_CmosProfilesChange() {
    UpdateProfileEdits();
    const int item = ProfileItem();
    const bool isProfile = item > 0;
    profileFields_->setEnabled(isProfile);
    bRenameProfile_->setEnabled(isProfile);
    bDeleteProfile_->setEnabled(isProfile);
    const std::string& selected = context_.bios.CmosProfiles().SelectedName;
    bApply_->setEnabled(isProfile &&
                        !EqualsIgnoreCase(cbProfiles_->currentText().toStdString(), selected));
}

std::string TF_CSGUI::EditedProfileText() const {
    const std::vector<std::string> fields{EditText(*eDay_),
                                          EditText(*eHour_),
                                          EditText(*eMinute_),
                                          EditText(*eSecond_),
                                          EditText(*eCsHighByte_),
                                          EditText(*eCsLowByte_),
                                          chkBcdMode_->isChecked() ? "1" : "0",
                                          cbDayStartBit_->currentText().toStdString(),
                                          EditText(*eEnDisable_),
                                          Trim(cbEnDisFlags_->currentText().toStdString())};
    std::string text;
    for (const std::string& field : fields) {
        text += (text.empty() ? "" : ",") + field;
    }
    return text;
}

void TF_CSGUI::B_ApplyClick() {
    if (ProfileItem() == 0) {
        context_.bios.SelectCmosProfile("");
    } else {
        const std::string name = cbProfiles_->currentText().toStdString();
        TCmosProfileList& list = context_.bios.CmosProfiles().List;
        const int index = FindCmosProfile(list, name);
        if (index >= 0) {
            list[index].Value = EditedProfileText();
        } else {
            list.push_back({name, EditedProfileText()});
        }
        context_.bios.SelectCmosProfile(name);
    }
    FormShow();
}

void TF_CSGUI::B_NewProfileClick() {
    TCmosProfileList& list = context_.bios.CmosProfiles().List;
    std::string name = context_.bios.GetBiosName();
    for (;;) {
        const std::optional<std::string> answer = context_.prompts.AskText(
            this, TL("F_CSGUI.Msg.CreateNewProfile", "Neues Profil erstellen"),
            TL("F_CSGUI.Msg.NewProfileName", "Bezeichnung für neues Profil:"), name);
        if (!answer) {
            return;
        }
        name = Trim(*answer);
        if (name.empty()) {
            continue;
        }
        if (!IsValidProfileName(name)) {
            ShowError(InvalidNameText());
        } else if (FindCmosProfile(list, name) >= 0) {
            ShowError(ExistingNameText());
        } else {
            break;
        }
    }
    const std::string addresses = EditText(*eDay_) + "," + EditText(*eHour_) + "," +
                                  EditText(*eMinute_) + "," + EditText(*eSecond_) + "," +
                                  EditText(*eCsHighByte_) + "," + EditText(*eCsLowByte_);
    list.push_back({name, addresses});
    SortCmosProfiles(list);
    RefillProfileBox();
    cbProfiles_->setCurrentIndex(FindCmosProfile(list, name) + 1);
    UpdateProfileEdits();
}

void TF_CSGUI::B_RenameProfileClick() {
    const int item = ProfileItem();
    const std::optional<std::string> answer = context_.prompts.AskText(
        this, TL("F_CSGUI.Txt.RenameProfile", "Profil umbenennen"),
        TL("F_CSGUI.Txt.NewName", "Neue Bezeichnung:"), cbProfiles_->currentText().toStdString());
    if (!answer || item == 0) {
        return;
    }
    const std::string name = Trim(*answer);
    const int owner = FindCmosProfile(context_.bios.CmosProfiles().List, name);
    if (!IsValidProfileName(name)) {
        ShowError(InvalidNameText());
    } else if (owner >= 0 && owner != item - 1) {
        ShowError(ExistingNameText());
    } else {
        cbProfiles_->setItemText(item, Q(name));
        bApply_->setEnabled(true);
    }
}

void TF_CSGUI::B_DeleteProfileClick() {
    const int item = ProfileItem();
    TCmosProfileList& list = context_.bios.CmosProfiles().List;
    if (item == 0 || item > static_cast<int>(list.size())) {
        return;
    }
    const platform::ModalResult answer =
        ShowDvrDialog(TL("F_CSGUI.Msg.ReallyDeleteProfile", "Dieses Profil wirklich löschen ?"),
                      platform::DialogKind::Confirmation, platform::mbYes | platform::mbNo,
                      platform::mbNo, -1, false);
    if (answer != platform::mrYes) {
        return;
    }
    list.erase(list.begin() + (item - 1));
    SortCmosProfiles(list);
    FormShow();
}

}  // namespace recolino
