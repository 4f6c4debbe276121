// Commands from outside: a command line (own or forwarded, with -add, -del and the switches) or
// a guide program's poke text. Errors change nothing; whatever is added is a sound job.
#include <string>
#include <vector>

#include "core/channel_table.h"
#include "core/command_interface.h"
#include "core/dvr_job_list.h"
#include "core/recorder_settings.h"
#include "fuzz_support.h"
#include "platform/fake/fake_clock.h"
#include "platform/instance_channel.h"
#include "shell/command_line.h"
#include "shell/date_time.h"
#include "shell/dde_poke.h"
#include "support/fake_recorder_steps.h"

using namespace recolino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    fuzz::InputReader input(data, size);
    const std::uint8_t route = input.Byte();
    const std::string ownCommandLine = "recolino " + input.Piece();
    const std::string text(input.Rest());

    TDvrJobList jobs(nullptr, true, "");
    jobs.DefaultFlags = "s";
    ChannelTable channels;
    channels.SetChannel(1, "ARD");
    channels.SetChannel(2, "ZDF");
    RecorderSettings settings;
    settings.StartEarlier = 3;
    settings.StopLater = 5;
    settings.UseTunerSoftware = (route & 4) != 0;
    platform::FakeClock clock(EncodeDateTime(2004, 4, 19, 12, 0));
    test::StepCalls calls;
    test::FakePowerSteps power(calls);
    CommandInterface commands(
        {jobs, channels, settings, clock, power, ownCommandLine, {}, {}, {}, {}});

    CommandWords(ArgumentText(text));
    CommandFromPoke(text);
    switch (route & 3) {
        case 0:
            commands.ProcessCommandLine(text);
            break;
        case 1:
            commands.ProcessCommandLine("");
            break;  // the own command line
        case 2:
            commands.TextDDEChange(text);
            break;
        default:
            commands.ProcessInstanceMessage({(route & 8) != 0
                                                 ? platform::InstanceMessageKind::DdePoke
                                                 : platform::InstanceMessageKind::CommandLine,
                                             text});
    }
    for (int i = 0; i < jobs.Count(); ++i) {
        const TDvrJob& job = jobs.Job(i);
        fuzz::Check(job.StartTime() < job.StopTime, "an added job starts before it stops");
        fuzz::Check(job.StopTime > clock.Now(), "an added job is not over");
    }
    return 0;
}
