#include "fuzz/exportcheck.h"
#include "fuzz/importcheck.h"
#include "fuzz/requestcheck.h"
#include "fuzz/roundtrip.h"
#include "fuzz/statecheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// Every saved input of the fuzz targets, through the same property checks,
// under the normal compiler.
class TestFuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void savedInputHoldsEveryProperty_data();
    void savedInputHoldsEveryProperty();

private:
    QTemporaryDir dir;
};

namespace {

using Check = QString (*)(const QString &folder, QByteArrayView input);

// Each target's check, by the name its corpus folder carries.
const std::map<QString, Check> &checks()
{
    static const std::map<QString, Check> byTarget {
        {"store",
         [](const QString &folder, QByteArrayView input) { return CheckRoundTrip(folder + "/en-id.kvx", input); }},
        {"import", CheckPreparedImport},
        {"request", [](const QString &, QByteArrayView input) { return CheckRequest(input); }},
        {"history", CheckHistoryFile},
        {"keptwords", CheckKeptWordsFile},
        {"windowstate", CheckWindowStateFile},
        {"kvxexport", CheckKvxExport},
    };
    return byTarget;
}

} // namespace

void TestFuzzCorpus::savedInputHoldsEveryProperty_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("input");

    for (const auto &[target, check] : checks()) {
        const QDir corpus(QStringLiteral(FUZZ_DIR "/corpus-") + target);
        const QStringList names = corpus.entryList(QDir::Files);
        QVERIFY2(names.size() >= 5, qPrintable(corpus.path()));
        for (const QString &name : names)
            QTest::addRow("%s: %s", qPrintable(target), qPrintable(name)) << target << corpus.filePath(name);
    }
}

void TestFuzzCorpus::savedInputHoldsEveryProperty()
{
    QFETCH(QString, target);
    QFETCH(QString, input);
    QFile file(input);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QString folder = dir.filePath(target);
    QVERIFY(QDir().mkpath(folder));

    const QString problem = checks().at(target)(folder, file.readAll());

    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
