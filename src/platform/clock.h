#pragma once

namespace recolino::platform {

/// The program's one source of the present moment and of waiting.
/// Moments are local day numbers (days since 30 December 1899, fraction = time of day),
/// the same value as shell's TDateTime.
class Clock {
  public:
    virtual ~Clock() = default;

    /// The present local moment as a day number.
    virtual double Now() const = 0;

    /// Waits the given milliseconds. The GUI clock keeps the event loop running meanwhile;
    /// the fake clock just advances its time.
    virtual void Wait(int milliseconds) = 0;
};

}  // namespace recolino::platform
