// The program's own translations (:/i18n/otpusk_ru.qm): its English system texts and the reader's
// messages in Russian; and Qt's own, for the texts of Qt's widgets and dialogs.
#pragma once

#include <QString>

// Installs them into the running application. The window always speaks Russian; the command line
// does when the system's language is Russian, so that scripts elsewhere read the messages they
// were written against. Returns whether they were installed.
bool installProgramTranslations(bool always);

// Qt's Russian catalogue as the system installs it (Debian's qt6-translations-l10n):
// qtbase_ru.qm in Qt's translations folder.
QString qtTranslationsFile();
// Installs it, so the file dialogs, the message boxes' buttons and the print dialogs speak Russian
// like the window; false when it is not installed, and Qt's widgets keep their English. The
// program's own translations, installed after it, fill in the few texts of Qt it lacks.
bool installQtTranslations();
// A text in the language the command line would speak, also while no application exists: what the
// program says on its terminal when the window cannot start. The text must be marked for the
// translation tools where it is written (QT_TRANSLATE_NOOP).
QString userText(const char *context, const char *text);
