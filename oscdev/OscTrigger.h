#pragma once

// Trigger engine of an oscilloscope device: the fit check of a trigger
// configuration, the level and conditional firing rules and the capture
// window, evaluated on the newest samples of the store.

#include "OscSamples.h"

struct OscTriggerConfig;
struct OscTriggerState;

namespace OscTrigger {

// True when the configuration names a trigger (kind 1 or 2) whose signal
// columns lie inside a store of columnCount columns and whose digital bits
// are 0..15.
bool fits(const OscTriggerConfig &config, int columnCount);

enum Outcome { Nothing, Fired, CaptureEnded };

// One evaluated pass of an armed trigger on a good sample. wallMs names the
// firing, monoMs measures the window. On CaptureEnded the window indexes are
// set, the trigger is disarmed and still marked running; the caller writes
// the capture and then decides how the series goes on.
Outcome step(const OscTriggerConfig &config, OscTriggerState &state, const OscSamples &samples, qint64 wallMs,
             qint64 monoMs, qint64 intervalMs);

// After a capture: true when the series has finished.
bool seriesFinished(const OscTriggerConfig &config, qint64 totalBytes, qint64 elapsedSinceStartMs);

// 'H' or 'L' for bit of column at sample i; 0 for a bit outside the mask,
// a fill value or a column that holds no bit text.
char bitChar(const OscSamples &samples, int column, int i, int bit);

} // namespace OscTrigger
