// The program's Russian for a test of the core, whose messages the user reads in Russian: the .qm
// the build compiles from translations/otpusk_ru.ts, installed while the object lives.
#pragma once

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

class RussianTranslation {
public:
    RussianTranslation()
    {
        // A translator needs an application; a test program of the core has none of its own.
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "core_tests";
            static char *argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
        if (!m_translator.load(QStringLiteral(OTPUSK_RUSSIAN_QM))
            || !QCoreApplication::installTranslator(&m_translator))
            ADD_FAILURE() << "the program's Russian translation (" << OTPUSK_RUSSIAN_QM << ") did not install";
    }
    ~RussianTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    RussianTranslation(const RussianTranslation &) = delete;
    RussianTranslation &operator=(const RussianTranslation &) = delete;

private:
    QTranslator m_translator;
};
