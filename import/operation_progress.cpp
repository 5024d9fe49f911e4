// A step of a load or save told as its stretch of the whole, and the answer to stop.
#include "import/operation_progress.h"

#include <algorithm>

void reportProgress(const OperationProgress &progress, int from, int to, qint64 done, qint64 total)
{
    if (!progress)
        return;
    const qint64 part = total > 0 ? std::clamp<qint64>(done, 0, total) * (to - from) / total : 0;
    if (!progress(from + int(part)))
        throw OperationCancelled{};
}
