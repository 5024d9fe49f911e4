// The language a test runs the real program in. The tester's own session (LANG=ru_RU.UTF-8, a
// LANGUAGE list, a C library that speaks Russian) must not reach a test that expects a language:
// each test that starts the program gives it the one it expects, for Qt's translations and the C
// library's messages alike.
#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace program_language {

inline const QString English = QStringLiteral("C.UTF-8"); // the documented English messages
inline const QString Russian = QStringLiteral("ru_RU.UTF-8");

// `environment` with every variable that chooses the language set to `locale`.
inline QProcessEnvironment in(const QString &locale,
                              QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    return environment;
}

} // namespace program_language
