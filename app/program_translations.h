// The program's own translations (:/i18n/otpusk_ru.qm): its English system texts and the reader's
// messages in Russian.
#pragma once

// Installs them into the running application. The window always speaks Russian; the command line
// does when the system's language is Russian, so that scripts elsewhere read the messages they
// were written against. Returns whether they were installed.
bool installProgramTranslations(bool always);
