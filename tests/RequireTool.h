#pragma once
// A test that needs an outside tool (pdftotext) looks it up first. On a developer's machine without
// it the test is skipped, saying which tool to install; under CI (the variable CI set) a missing
// tool fails the test, so that a check nobody runs cannot pass unseen. `./dev test` installs them.
#include <QStandardPaths>
#include <QString>
#include <QTest>

#define REQUIRE_TOOL(tool, package)                                                                                    \
    do {                                                                                                               \
        if (QStandardPaths::findExecutable(QStringLiteral(tool)).isEmpty()) {                                          \
            const QByteArray missing = QByteArrayLiteral(tool " (" package ") is not installed");                      \
            if (qEnvironmentVariableIsSet("CI")) {                                                                     \
                QTest::qFail(missing.constData(), __FILE__, __LINE__);                                                 \
                return;                                                                                                \
            }                                                                                                          \
            QTest::qSkip(missing.constData(), __FILE__, __LINE__);                                                     \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)
