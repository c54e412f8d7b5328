#pragma once

namespace Playtest {

class HeadlessGame;

/// Presses, touches, clicks and switches at random for that many unscaled seconds. It ends with nothing held, the focus
/// on, and the network as it found it.
void PlayAsMonkey(HeadlessGame& game, double seconds);

} // namespace Playtest
