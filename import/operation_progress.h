// How far a long load or save has gone, and the user's way out of it: the work tells a callback
// its progress and asks it whether to go on; a "no" stops the work where it stands.
#pragma once

#include <QtGlobal>

#include <functional>

// The whole work's progress in thousandths; false: the user cancelled, the work stops.
using OperationProgress = std::function<bool(int permille)>;

// Thrown where cancelled work stops. It is no error (nothing to report) and no std::exception,
// so that the layers which turn a failed read into a message naming the file let it pass.
struct OperationCancelled {};

// One step of a whole: its own `done` of `total` told as the stretch from `from` to `to`
// thousandths of the whole. Throws OperationCancelled when the answer is to stop.
void reportProgress(const OperationProgress &progress, int from, int to, qint64 done, qint64 total);
