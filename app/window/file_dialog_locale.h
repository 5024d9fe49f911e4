// Qt's file dialog writes a file's size and date in the session's locale (QLocale::system()), and
// its "KiB" in English in every one; the window speaks Russian whatever the session's language, so
// each file dialog of the program has its size and date columns written in the window's locale.
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

class QApplication;

// Watches the application for a file dialog about to show and gives it the window's columns.
class FileDialogLocale : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // One for the application's lifetime, owned by it.
    static void install(QApplication &application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// "23,45 КиБ", "512 Б": a size as the window's locale and translations write it.
QString fileSizeText(qint64 bytes, const QLocale &locale = QLocale());
