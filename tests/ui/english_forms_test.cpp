// Every designed caption of every form needs an entry in the shipped English translation.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <functional>
#include <memory>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_cmos_ports.h"
#include "power/cmos_access.h"
#include "shell/ini_file.h"
#include "support/fake_recorder_steps.h"
#include "ui/form_translation.h"
#include "ui/qt_test_app.h"
#include "ui/tf_channel_definition.h"
#include "ui/tf_csgui.h"
#include "ui/tf_dvr_dialog.h"
#include "ui/tf_dvr_setup.h"
#include "ui/tf_rec_view.h"
#include "ui/tf_script_editor.h"
#include "ui/tf_tsgui.h"
#include "ui/ui_test_recorder.h"

namespace recolino {
namespace {

/// The designed caption of a control, or empty when it has none that is translated.
QString DesignedCaption(const QObject& object) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&object)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&object)) {
        return label->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&object)) {
        return group->title();
    }
    return {};
}

void ExpectCaptionsTranslated(const QObject& object, const std::string& form,
                              const IniFile& english) {
    const int tag = object.property("tag").toInt();
    if ((tag & form_tag::kSkip) != 0) {
        return;
    }
    const std::string name = object.objectName().toStdString();
    if (!name.empty() && (tag & form_tag::kKeepCaption) == 0 &&
        !DesignedCaption(object).isEmpty()) {
        const std::string key = form + "." + name + ".Caption";
        EXPECT_TRUE(english.ValueExists(form, key)) << "[" << form << "] " << key;
    }
    if (qobject_cast<const QFileDialog*>(&object) != nullptr) {
        return;  // its inner controls are Qt's
    }
    for (const QObject* child : object.children()) {
        ExpectCaptionsTranslated(*child, form, english);
    }
}

TEST(EnglishFormsTest, EveryDesignedCaptionHasAnEnglishText) {
    test::QtTestApp();
    platform::FakeClock clock;
    platform::FakeCmosPorts ports;
    TCmosAccess cmos{ports, clock};
    test::FakeBiosSteps bios;
    IniFile english;
    ASSERT_TRUE(english.Load(std::string(RECOLINO_SOURCE_DIR) + "/language/English.lng"));
    ChannelTable channels;
    test::UiTestRecorder r;
    const std::unique_ptr<TDVR> recorder = r.MakeRecorder();
    const std::function<std::unique_ptr<QWidget>()> forms[] = {
        [] { return std::make_unique<TF_DvrDialog>(); },
        [&channels] {
            return std::make_unique<TF_ChannelDefinition>(channels, std::function<void()>());
        },
        [] { return std::make_unique<TF_ScriptEditor>(ScriptEditorContext{}); },
        [&] {
            return std::make_unique<TF_DVRSetup>(*recorder, r.mainSettings, r.env.Log(),
                                                 SetupHooks{});
        },
        [] { return std::make_unique<TF_RecView>([] { return 0.0; }); },
        [&] {
            return std::make_unique<TF_CSGUI>(CsGuiContext{bios, cmos, clock, QtUserPrompts()});
        },
        [&] {
            return std::make_unique<TF_TSGUI>(
                TsGuiContext{recorder->Settings, r.mainSettings, *recorder, {}});
        },
    };
    for (const auto& create : forms) {
        const std::unique_ptr<QWidget> form = create();
        const std::string section = form->objectName().toStdString();
        SCOPED_TRACE(section);
        ASSERT_FALSE(section.empty());
        ExpectCaptionsTranslated(*form, section, english);
    }
}

}  // namespace
}  // namespace recolino
