#include "ui/guide_update_offer.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "ui/ui_test_recorder.h"

namespace recolino {
namespace {

using test::At;

/// The starts of the daily guide-update jobs, in list order.
std::vector<TDateTime> DailyUpdateStarts(const TDvrJobList& jobs) {
    std::vector<TDateTime> starts;
    for (int i = 0; i < jobs.Count(); ++i) {
        if (jobs.Job(i).HasFlag('u') && jobs.Job(i).Kind() == 4) {
            starts.push_back(jobs.Job(i).StartTime());
        }
    }
    return starts;
}

TEST(GuideUpdateOfferTest, ThePickedTimeBecomesADailyJobAndAFirstUpdateStartsAtOnce) {
    struct Case {
        const char* what;
        bool dailyPlanned;  ///< a daily update job exists before
        bool accepted;
        bool asked;
        std::vector<TDateTime> dailyStarts;
    };
    const Case cases[] = {
        {"accepted", false, true, true, {At(6, 30, 0, 15)}},
        {"declined", false, false, true, {}},
        {"planned already", true, true, false, {At(4, 0, 0, 15)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::UiTestRecorder r;
        auto dvr = r.MakeRecorder();
        dvr->SetEpg(std::make_unique<test::FakeGuideSteps>(r.calls, dvr.get()));
        if (c.dailyPlanned) {
            ASSERT_GE(dvr->JobList().AddJob(-1, "u4", "Früh", At(5, 0, 0, 15), At(4, 0, 0, 15)), 0);
        }
        bool asked = false;
        OfferGuideUpdate(*dvr, nullptr, [&](TF_GuideUpdateOffer& dialog) {
            asked = true;
            auto* time = dialog.findChild<QTimeEdit*>(QStringLiteral("DTP_UpdateTime"));
            EXPECT_NE(dialog.findChild<QLabel*>(QStringLiteral("L_Question")), nullptr);
            EXPECT_NE(dialog.findChild<QPushButton*>(QStringLiteral("B_OK")), nullptr);
            EXPECT_NE(dialog.findChild<QPushButton*>(QStringLiteral("B_Abort")), nullptr);
            if (time == nullptr) {
                ADD_FAILURE() << "no time edit";
                return false;
            }
            EXPECT_EQ(time->time(), QTime(5, 0)) << "the proposed time";
            time->setTime(QTime(6, 30));
            return c.accepted;
        });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(DailyUpdateStarts(dvr->JobList()), c.dailyStarts);
        EXPECT_EQ(r.calls.CountOf("StartUpdate"), 1) << "the first update runs in any case";
        EXPECT_EQ(dvr->State(), DVR_ST_UpdatingEpg);
        dvr->NotifyEpgEndUpdate();
    }
}

}  // namespace
}  // namespace recolino
