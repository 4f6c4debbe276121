#pragma once

#include <QCollator>

#include "core/channel_table.h"

namespace recolino {

/// Compares channel texts as the user's language sorts them, ignoring case: "Österreich 1"
/// stands among the O in German and after "ZDF" in Swedish.
QCollator ChannelCollator();
/// The channel box order made of ChannelCollator().
ChannelTextOrder CollatedChannelOrder();

}  // namespace recolino
