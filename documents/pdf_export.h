// The documents written to PDF files, with the page layout each is made for. The pages go into a
// temporary file beside the target as they are made; the target is replaced only by the whole
// document, once it is complete.
#pragma once

#include "documents/document_progress.h"

#include <QString>

struct NoticeDocument;
struct RegisterDocument;
struct T7Document;

// Each throws CoreError "Cannot create file "%s". %s" when the file cannot be written, and return
// false when progress asked them to stop; either way what was at the path stays as it was and no
// temporary file is left.
bool writeT7Pdf(const QString &path, const T7Document &document, const DocumentProgress &progress = {});
bool writeNoticesPdf(const QString &path, const NoticeDocument &document, const DocumentProgress &progress = {});
bool writeRegisterPdf(const QString &path, const RegisterDocument &document, const DocumentProgress &progress = {});
