#pragma once

class QWidget;

namespace recolino {

struct Broadcast;

/// The broadcast's description in a modal window titled with the broadcast's title; true when
/// the user chose "&Aufnehmen" (take the broadcast over).
bool ShowBroadcastDescription(QWidget* parent, const Broadcast& broadcast);

}  // namespace recolino
