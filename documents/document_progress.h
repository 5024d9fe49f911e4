// How a long document says how far it has come and learns that the user wants it stopped: the
// window's progress dialog and the command line's status line listen, the documents know neither.
#pragma once

#include <functional>

// Told after each page: the pages done and of how many. Returning false stops the document; what
// was written of it is then thrown away.
using DocumentProgress = std::function<bool(int pagesDone, int pageCount)>;

// Thrown by a document's painting when its progress asked it to stop; the writer of the document
// catches it and leaves nothing behind.
struct DocumentCancelled {};
