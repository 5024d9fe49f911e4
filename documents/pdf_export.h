// The documents written to PDF files, with the page layout each is made for.
#pragma once

#include <QString>

struct NoticeDocument;
struct T7Document;

// Both throw CoreError "Cannot create file "%s". %s" when the file cannot be written.
void writeT7Pdf(const QString &path, const T7Document &document);
void writeNoticesPdf(const QString &path, const NoticeDocument &document);
