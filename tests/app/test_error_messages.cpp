// The one message function over the error classes of every library: what a
// toast or error line shows for each, thrown and caught as std::exception.
#include "ai/ai_types.h"
#include "exchange/subject_file.h"
#include "materials/material_error.h"
#include "model/errors.h"
#include "model/model_context.h"

#include <QTest>

#include <functional>
#include <new>

using Thrower = std::function<void()>;
// Registers the function type with Qt's meta-type system, which QTest uses to keep a data column
// and hand its value back to QFETCH.
Q_DECLARE_METATYPE(Thrower)

class TestErrorMessages : public QObject {
    Q_OBJECT
private slots:
    // A row holds a function that throws, not the error itself: the classes differ, and a copy
    // kept as a plain std::exception would lose the derived part.
    void everyErrorClassShowsItsMessage_data()
    {
        QTest::addColumn<Thrower>("thrower");
        QTest::addColumn<QString>("expected");
        QTest::newRow("AI") << Thrower([] { throw AIError::notInstalled("Codex CLI"); })
                            << "Codex CLI isn't installed on this computer.";
        QTest::newRow("AI bad output") << Thrower([] { throw AIError::badOutput("{oops"); })
                                       << "The AI's answer couldn't be read: {oops";
        // The domain and the code 1 leave no trace in the expected text.
        QTest::newRow("system") << Thrower([] { throw SystemError(SystemError::Domain::network, 1, "Connection refused"); })
                                << "Connection refused";
        QTest::newRow("stored configuration") << Thrower([] { throw JSONDecodeError("Missing key “name”"); })
                                              << "Missing key “name”";
        QTest::newRow("material") << Thrower([] { throw MaterialError("The image couldn't be read: ünreadable"); })
                                  << "The image couldn't be read: ünreadable";
        QTest::newRow("store") << Thrower([] { throw StoreError("The store was written by a newer version."); })
                               << "The store was written by a newer version.";
        QTest::newRow("subject file") << Thrower([] { throw ExchangeError("This isn't a subject file."); })
                                      << "This isn't a subject file.";
        // A standard exception from outside the program's own classes shows its own text.
        QTest::newRow("any other") << Thrower([] { throw std::runtime_error("plain"); }) << "plain";
    }
    void everyErrorClassShowsItsMessage()
    {
        QFETCH(Thrower, thrower);
        QFETCH(QString, expected);
        // userMessage gets a reference to the base class, so it can tell the classes apart only by
        // the object's run-time type. QFAIL leaves the method, so a row whose function throws
        // nothing can't pass by skipping the catch block.
        try {
            thrower();
            QFAIL("nothing thrown");
        } catch (const std::exception& error) {
            QCOMPARE(userMessage(error), expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestErrorMessages)
#include "test_error_messages.moc"
