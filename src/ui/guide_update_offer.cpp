#include "ui/guide_update_offer.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <string>

#include "core/dvr.h"
#include "core/dvr_job_list.h"
#include "core/guide_update_job.h"
#include "shell/translator.h"
#include "ui/qt_date_time.h"
#include "ui/widget_factory.h"

namespace recolino {

namespace {

/// Early enough that the guide is fresh before the day's first recordings.
constexpr int kDefaultHour = 5;
constexpr int kQuestionWidth = 360;  ///< pixels; wide enough for the question in two lines

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TF_GuideUpdateOffer::TF_GuideUpdateOffer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_GuideUpdateOffer"));
    SkipTranslation(*this);  // its texts come from the translator
    setWindowTitle(ToQ(TL("F_GuideUpdateOffer.Txt.Caption", "Programmführer aktualisieren")));

    auto* question = new QLabel(
        ToQ(TL("F_GuideUpdateOffer.Txt.Question",
               "Der Programmführer wird jetzt aktualisiert. Soll er außerdem jeden Tag von "
               "selbst aktualisiert werden?")),
        this);
    question->setObjectName(QStringLiteral("L_Question"));
    question->setWordWrap(true);
    question->setMinimumWidth(kQuestionWidth);
    dtpUpdateTime_ = NewTimePicker("DTP_UpdateTime", this);
    dtpUpdateTime_->setDisplayFormat(QStringLiteral("HH:mm"));
    dtpUpdateTime_->setTime(QTime(kDefaultHour, 0));
    auto* timeLabel = new QLabel(ToQ(TL("F_GuideUpdateOffer.Txt.Time", "Täglich um:")), this);
    timeLabel->setObjectName(QStringLiteral("L_UpdateTime"));
    timeLabel->setBuddy(dtpUpdateTime_);

    auto* plan =
        new QPushButton(ToQ(TL("F_GuideUpdateOffer.Txt.Plan", "Täglich aktualisieren")), this);
    plan->setObjectName(QStringLiteral("B_OK"));
    plan->setDefault(true);
    auto* decline =
        new QPushButton(ToQ(TL("F_GuideUpdateOffer.Txt.DontPlan", "Nicht planen")), this);
    decline->setObjectName(QStringLiteral("B_Abort"));
    connect(plan, &QPushButton::clicked, this, &QDialog::accept);
    connect(decline, &QPushButton::clicked, this, &QDialog::reject);

    auto* time = new QFormLayout;
    time->addRow(timeLabel, dtpUpdateTime_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(time);
    layout->addLayout(RightAlignedRow({plan, decline}));
}

double TF_GuideUpdateOffer::TimeOfDay() const {
    return FromQTime(dtpUpdateTime_->time());
}

bool AskModally(TF_GuideUpdateOffer& dialog) {
    return dialog.exec() == QDialog::Accepted;
}

void OfferGuideUpdate(TDVR& dvr, QWidget* parent, const GuideUpdateQuestion& ask) {
    if (!HasDailyGuideUpdate(dvr.JobList())) {
        TF_GuideUpdateOffer dialog(parent);
        if (ask(dialog)) {
            AddDailyGuideUpdate(dvr.JobList(), dvr.Now(), dialog.TimeOfDay());
        }
    }
    dvr.UpdateGuideNow();
}

}  // namespace recolino
