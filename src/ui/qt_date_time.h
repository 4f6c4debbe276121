#pragma once

#include <QDate>
#include <QTime>

#include "shell/date_time.h"

namespace recolino {

/// Date and time pickers hold a moment's two parts; these convert between them and day numbers.
QDate ToQDate(TDateTime moment);
QTime ToQTime(TDateTime moment);
/// The day number of a date (its midnight) and the day fraction of a time.
TDateTime FromQDate(const QDate& date);
TDateTime FromQTime(const QTime& time);

}  // namespace recolino
