// The CMOS dialog's wake log page: the checked wake-ups, newest first, and the share that
// worked.
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "power/wake_log.h"
#include "power/wake_test.h"
#include "shell/date_time.h"
#include "shell/format_date_time.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"
#include "ui/tf_csgui.h"
#include "ui/widget_factory.h"

namespace recolino {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString MomentText(std::int64_t unixSeconds) {
    return Q(FormatDateTime("c", FromUnixSeconds(unixSeconds)));
}

std::string ShareText(const std::vector<WakeResult>& results) {
    if (results.empty())
        return TL("F_CSGUI.Txt.NoWakeUpsChecked", "Noch keine Weckvorgänge geprüft.");
    std::size_t woke = 0;
    for (const WakeResult& result : results)
        woke += result.Woke() ? 1 : 0;
    return FormatText(
        TL("F_CSGUI.Txt.WakeShare", "%s von %s Weckvorgängen gelungen (%s %)."),
        {IntToStr(static_cast<long long>(woke)), IntToStr(static_cast<long long>(results.size())),
         IntToStr(std::llround(WokenShare(results) * 100.0))});
}

QTreeWidgetItem* ResultItem(const WakeResult& result) {
    const std::string job = result.planned.IsTest() ? TL("F_CSGUI.Txt.WakeTestJob", "Weckprobe")
                                                    : result.planned.jobName;
    return new QTreeWidgetItem({MomentText(result.planned.wakeAt), MomentText(result.cameUp),
                                Q(MechanismText(result.planned.mechanism, result.planned.detail)),
                                Q(OutcomeText(result)), Q(job)});
}

}  // namespace

QWidget* TF_CSGUI::CreateWakeLogPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TS_WakeLog"));
    lWakeShare_ = NewLabel("L_WakeShare", "", page);
    SkipTranslation(*lWakeShare_);
    twWakeLog_ = new QTreeWidget(page);
    twWakeLog_->setObjectName(QStringLiteral("TW_WakeLog"));
    twWakeLog_->setRootIsDecorated(false);
    twWakeLog_->setHeaderLabels({Q(TL("F_CSGUI.Txt.WakePlanned", "Geplant")),
                                 Q(TL("F_CSGUI.Txt.WakeCameUp", "Hochgefahren")),
                                 Q(TL("F_CSGUI.Txt.WakeMechanism", "Weckart")),
                                 Q(TL("F_CSGUI.Txt.WakeResult", "Ergebnis")),
                                 Q(TL("F_CSGUI.Txt.WakeJob", "Job"))});
    twWakeLog_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(lWakeShare_);
    layout->addWidget(twWakeLog_, 1);
    layout->addWidget(CreateWakeTestRow(page));
    return page;
}

QWidget* TF_CSGUI::CreateWakeTestRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    cbWakeTestMechanism_ = NewListBox("CB_WakeTestMechanism", row);
    cbWakeTestMechanism_->addItems({QStringLiteral("BIOS-Alarm"), QStringLiteral("RTC-Alarm")});
    cbWakeTestAction_ = NewListBox("CB_WakeTestAction", row);
    cbWakeTestAction_->addItems({QStringLiteral("Suspend"), QStringLiteral("Herunterfahren")});
    bWakeTest_ = NewButton("B_WakeTest", "Weckprobe", row);
    SkipTranslation(*bWakeTest_);  // says what is missing when the test cannot run
    connect(cbWakeTestMechanism_, &QComboBox::currentIndexChanged, this, &TF_CSGUI::ShowWakeTest);
    connect(bWakeTest_, &QPushButton::clicked, this, &TF_CSGUI::B_WakeTestClick);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cbWakeTestMechanism_);
    layout->addWidget(cbWakeTestAction_);
    layout->addWidget(bWakeTest_, 1);
    return row;
}

void TF_CSGUI::ShowWakeTest() {
    const std::string missing =
        context_.wakeTest != nullptr
            ? context_.wakeTest->Missing(ChosenWakeMechanism())
            : TL("F_CSGUI.Txt.WakeTestUnavailable", "Weckprobe ist hier nicht verfügbar.");
    bWakeTest_->setEnabled(missing.empty());
    bWakeTest_->setText(Q(missing.empty() ? TL("F_CSGUI.Txt.WakeTest", "Weckprobe") : missing));
}

void TF_CSGUI::B_WakeTestClick() {
    const WakeTestAction action =
        cbWakeTestAction_->currentIndex() == 0 ? WakeTestAction::Suspend : WakeTestAction::PowerOff;
    if (context_.wakeTest != nullptr)
        context_.wakeTest->Run(ChosenWakeMechanism(), action);
}

WakeMechanism TF_CSGUI::ChosenWakeMechanism() const {
    return cbWakeTestMechanism_->currentIndex() == 0 ? WakeMechanism::BiosAlarm
                                                     : WakeMechanism::RtcAlarm;
}

void TF_CSGUI::ShowWakeLog() {
    const std::vector<WakeResult> results =
        context_.wakeLog != nullptr ? context_.wakeLog->Entries() : std::vector<WakeResult>{};
    lWakeShare_->setText(Q(ShareText(results)));
    twWakeLog_->clear();
    for (auto it = results.rbegin(); it != results.rend(); ++it)
        twWakeLog_->addTopLevelItem(ResultItem(*it));
    ShowWakeTest();
}

}  // namespace recolino
