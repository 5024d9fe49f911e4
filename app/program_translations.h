// The program's own translations (:/i18n/otpusk_ru.qm): its English system texts and the reader's
// messages in Russian.
#pragma once

#include <QString>

// Installs them into the running application. The window always speaks Russian; the command line
// does when the system's language is Russian, so that scripts elsewhere read the messages they
// were written against. Returns whether they were installed.
bool installProgramTranslations(bool always);

// A text in the language the command line would speak, also while no application exists: what the
// program says on its terminal when the window cannot start. The text must be marked for the
// translation tools where it is written (QT_TRANSLATE_NOOP).
QString userText(const char *context, const char *text);
