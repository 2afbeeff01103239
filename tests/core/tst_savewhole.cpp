// Files written whole or not at all, also on a disk that fills up; what a
// save cut short leaves is removed at the next start, and nothing else is.
#include "SaveWhole.h"
#include "SettingsFile.h"

#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class tst_savewhole : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fits();
    void fullDisk_data();
    void fullDisk();
    void staleCopies_data();
    void staleCopies();
    void killedSave();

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

void tst_savewhole::staleCopies_data()
{
    QTest::addColumn<QString>("target"); // the file we write
    QTest::addColumn<QString>("entry");  // what lies beside it
    QTest::addColumn<QString>("kind");   // file, folder or link
    QTest::addColumn<bool>("removed");
    QTest::newRow("its copy") << "kelvo.cfg" << "kelvo.cfg.GTbgRF" << "file" << true;
    QTest::newRow("lower-case letters") << "kelvo.cfg" << "kelvo.cfg.abcdef" << "file" << true;
    QTest::newRow("hidden file's copy") << ".show.log" << ".show.log.QwErTy" << "file" << true;
    QTest::newRow("name with wildcards")
        << "show [1]*.cfg" << "show [1]*.cfg.AbCdEf" << "file" << true;
    QTest::newRow("wildcards not taken as such")
        << "show [1]*.cfg" << "show 1x.cfg.AbCdEf" << "file" << false;
    QTest::newRow("five letters") << "kelvo.cfg" << "kelvo.cfg.GTbgR" << "file" << false;
    QTest::newRow("seven letters") << "kelvo.cfg" << "kelvo.cfg.GTbgRFx" << "file" << false;
    QTest::newRow("a digit") << "kelvo.cfg" << "kelvo.cfg.GTb9RF" << "file" << false;
    QTest::newRow("no dot") << "kelvo.cfg" << "kelvo.cfg_GTbgRF" << "file" << false;
    QTest::newRow("another file's") << "kelvo.cfg" << "other.cfg.GTbgRF" << "file" << false;
    QTest::newRow("other case") << "kelvo.cfg" << "Kelvo.cfg.GTbgRF" << "file" << false;
    QTest::newRow("the title file") << "show.cfg" << "show.txt" << "file" << false;
    QTest::newRow("a folder of that name") << "kelvo.cfg" << "kelvo.cfg.GTbgRF" << "folder" << false;
    QTest::newRow("a link of that name") << "kelvo.cfg" << "kelvo.cfg.GTbgRF" << "link" << false;
}

void tst_savewhole::staleCopies()
{
    QFETCH(QString, target);
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sTarget = dir.filePath(target), sEntry = dir.filePath(entry);
    QVERIFY(saveWhole(sTarget, "settings", nullptr));
    QVERIFY(saveWhole(dir.filePath("elsewhere"), "linked", nullptr));
    if (kind == "folder")
        QVERIFY(QDir().mkdir(sEntry));
    else if (kind == "link")
        QVERIFY(QFile::link(dir.filePath("elsewhere"), sEntry));
    else
        QVERIFY(saveWhole(sEntry, "unfinished", nullptr));

    const QStringList gone = removeStaleCopies(sTarget);
    QCOMPARE(gone, removed ? QStringList{entry} : QStringList{});
    QCOMPARE(QFileInfo::exists(sEntry), !removed);
    QCOMPARE(fRead(sTarget), QByteArray("settings"));
    QCOMPARE(fRead(dir.filePath("elsewhere")), QByteArray("linked"));
}

void tst_savewhole::killedSave()
{
    // A copy as QSaveFile names it while it writes where the file system
    // gives no unnamed files (and during its rename everywhere): its own
    // engine makes it, so a change of the name's form shows here.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sPath = dir.filePath("kelvo.cfg");
    QVERIFY(saveWhole(sPath, "old settings", nullptr));
    QTemporaryFile copy(sPath);
    copy.setAutoRemove(false);
    QVERIFY(copy.open());
    copy.write("half of the new");
    copy.close();
    const QString sCopy = QFileInfo(copy.fileName()).fileName();
    QVERIFY2(QRegularExpression("\\Akelvo\\.cfg\\.[A-Za-z]{6}\\z").match(sCopy).hasMatch(),
             qPrintable(sCopy));

    // A program killed in the middle of a save, as the operator's kill -9.
    const pid_t pid = fork();
    if (pid == 0) {
        QSaveFile file(sPath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            file.write(QByteArray(5000, 'n'));
        raise(SIGKILL);
        _exit(1);
    }
    QVERIFY(pid > 0);
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The next start: the old file as it was, and nothing else beside it.
    QVERIFY(removeStaleCopies(sPath).contains(sCopy));
    QCOMPARE(fRead(sPath), QByteArray("old settings"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kelvo.cfg"});
}

QTEST_GUILESS_MAIN(tst_savewhole)
#include "tst_savewhole.moc"
