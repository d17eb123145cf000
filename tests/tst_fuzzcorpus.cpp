#include "fuzz/roundtrip.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Every saved input of the fuzz target, through the same property checks,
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

void TestFuzzCorpus::savedInputHoldsEveryProperty_data()
{
    QTest::addColumn<QString>("input");

    const QDir corpus(CORPUS_DIR);
    const QStringList names = corpus.entryList(QDir::Files);
    QVERIFY2(names.size() >= 5, CORPUS_DIR);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void TestFuzzCorpus::savedInputHoldsEveryProperty()
{
    QFETCH(QString, input);
    QFile file(input);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));

    const QString problem = CheckRoundTrip(dir.filePath("en-id.kvx"), file.readAll());

    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
