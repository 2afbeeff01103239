// Files written whole or not at all, also on a disk that fills up.
#include "SaveWhole.h"
#include "SettingsFile.h"

#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_savewhole : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fits();
    void fullDisk_data();
    void fullDisk();

private:
    QTemporaryDir tmp;
    QString disk;        // a 64 KB file system, when one could be mounted
    bool mounted = false;
};

namespace {
QByteArray fRead(const QString &sPath)
{
    QFile f(sPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Fills the disk, then frees iFree bytes again.
void fFill(const QString &sDir, qint64 iFree)
{
    QFile fill(sDir + "/fill");
    QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'z');
    while (fill.write(block) == block.size()) {
    }
    fill.close();
    QVERIFY(fill.resize(qMax<qint64>(0, fill.size() - iFree)));
}
} // namespace

void tst_savewhole::initTestCase()
{
    QVERIFY(tmp.isValid());
    disk = tmp.path() + "/disk";
    QVERIFY(QDir().mkdir(disk));
    // Mounting needs root; elsewhere the full-disk cases are skipped.
    mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", disk}) == 0;
}

void tst_savewhole::cleanupTestCase()
{
    if (mounted)
        QProcess::execute("umount", {disk});
}

void tst_savewhole::fits()
{
    const QString sPath = tmp.path() + "/show.cfg";
    QByteArray content(20000, 'a');
    QString sError;
    QVERIFY(saveWhole(sPath, content, &sError));
    QCOMPARE(fRead(sPath), content);
    // Again over the old file, through a file opened beforehand.
    content.fill('b', 300);
    QSaveFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QVERIFY(saveWhole(file, content, &sError));
    QCOMPARE(fRead(sPath), content);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList{"show.cfg"});
}

void tst_savewhole::fullDisk_data()
{
    QTest::addColumn<bool>("settings"); // through the settings writer
    QTest::addColumn<int>("size");
    // 6,000 bytes fit in a write buffer: the disk refuses them only later.
    QTest::newRow("smaller than a buffer") << false << 6000;
    QTest::newRow("larger than a buffer") << false << 40000;
    QTest::newRow("settings file") << true << 6000;
}

void tst_savewhole::fullDisk()
{
    if (!mounted)
        QSKIP("a small file system can be mounted only as root: full-disk writes not tried");
    QFETCH(bool, settings);
    QFETCH(int, size);
    const QString sPath = disk + "/kelvo.cfg";
    QVERIFY(saveWhole(sPath, "old settings\r\n", nullptr));
    fFill(disk, 4096);

    const QByteArray content(size, 'n');
    QString sError;
    const bool ok = settings ? writeSettingsFile(sPath, content, &sError)
                             : saveWhole(sPath, content, &sError);
    QVERIFY(!ok);
    QVERIFY(!sError.isEmpty());
    QCOMPARE(fRead(sPath), QByteArray("old settings\r\n"));
    // No unfinished copy is left behind.
    QCOMPARE(QDir(disk).entryList(QDir::Files), (QStringList{"fill", "kelvo.cfg"}));
    QVERIFY(QFile::remove(disk + "/fill"));
}

QTEST_GUILESS_MAIN(tst_savewhole)
#include "tst_savewhole.moc"
