// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all, also on a disk that fills up, keeping
// the permissions and links of the file replaced; what a save cut short
// leaves is removed at the next start, and nothing else is.
#include "SaveWhole.h"
#include "SettingsFile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class tst_savewhole : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fits();
    void keepsWhatTheFileWas();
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
    // Again over the old file, shorter.
    content.fill('b', 300);
    QVERIFY(saveWhole(sPath, content, &sError));
    QCOMPARE(fRead(sPath), content);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"show.cfg"});
}

void tst_savewhole::keepsWhatTheFileWas()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const mode_t mask = umask(022);
    // A new file: the usual permissions, not those of a private copy.
    const QString sNew = dir.filePath("new.log");
    QVERIFY(saveWhole(sNew, "new", nullptr));
    QCOMPARE(QFileInfo(sNew).permissions() & 0x0777, QFileDevice::Permissions(0x0644));

    // An existing one keeps its own, even those the umask would take away.
    const QString sOwn = dir.filePath("own.cfg");
    QVERIFY(saveWhole(sOwn, "old", nullptr));
    const auto own = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup;
    QVERIFY(QFile::setPermissions(sOwn, own));
    QVERIFY(saveWhole(sOwn, "new", nullptr));
    QCOMPARE(fRead(sOwn), QByteArray("new"));
    QCOMPARE(QFileInfo(sOwn).permissions() & 0x0777, QFileDevice::Permissions(0x0660));
    umask(mask);

    // A link stays a link; the file it points to gets the content.
    const QString sReal = dir.filePath("real.cfg"), sLink = dir.filePath("link.cfg");
    QVERIFY(saveWhole(sReal, "old", nullptr));
    QVERIFY(QFile::link(sReal, sLink));
    QVERIFY(saveWhole(sLink, "through the link", nullptr));
    QVERIFY(QFileInfo(sLink).isSymLink());
    QCOMPARE(fRead(sReal), QByteArray("through the link"));

    // A write-protected file is left alone, with the reason.
    const QString sLocked = dir.filePath("locked.txt");
    QVERIFY(saveWhole(sLocked, "kept", nullptr));
    QVERIFY(QFile::setPermissions(sLocked, QFileDevice::ReadOwner));
    QString sError;
    const bool bRoot = geteuid() == 0;
    if (!bRoot) {
        QVERIFY(!saveWhole(sLocked, "lost", &sError));
        QVERIFY(!sError.isEmpty());
        QCOMPARE(fRead(sLocked), QByteArray("kept"));
    }
    // A folder of that name too.
    QVERIFY(QDir().mkdir(dir.filePath("folder.log")));
    QVERIFY(!saveWhole(dir.filePath("folder.log"), "lost", &sError));
    QVERIFY(QFileInfo(dir.filePath("folder.log")).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
             (QStringList{"link.cfg", "locked.txt", "new.log", "own.cfg", "real.cfg"}));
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
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList{"fill", "kelvo.cfg"}));
    QVERIFY(QFile::remove(disk + "/fill"));
}

void tst_savewhole::staleCopies_data()
{
    QTest::addColumn<QString>("target"); // the file we write
    QTest::addColumn<QString>("entry");  // what lies beside it
    QTest::addColumn<QString>("kind");   // file, folder or link
    QTest::addColumn<bool>("removed");
    QTest::newRow("its copy") << "kelvo.cfg" << ".kelvo.cfg.kelvo-GTb9RF" << "file" << true;
    QTest::newRow("hidden file's copy") << ".show.log" << "..show.log.kelvo-QwErTy" << "file" << true;
    QTest::newRow("name with wildcards")
        << "show [1]*.cfg" << ".show [1]*.cfg.kelvo-AbCdEf" << "file" << true;
    QTest::newRow("wildcards not taken as such")
        << "show [1]*.cfg" << ".show 1x.cfg.kelvo-AbCdEf" << "file" << false;
    // An operator's own files named like the file and a word stay.
    QTest::newRow("operator's backup") << "show.cfg" << "show.cfg.backup" << "file" << false;
    QTest::newRow("operator's earlier log") << "show.log" << "show.log.Before" << "file" << false;
    QTest::newRow("a copy another program made") << "kelvo.cfg" << "kelvo.cfg.GTbgRF" << "file" << false;
    QTest::newRow("not hidden") << "kelvo.cfg" << "kelvo.cfg.kelvo-GTb9RF" << "file" << false;
    QTest::newRow("five letters") << "kelvo.cfg" << ".kelvo.cfg.kelvo-GTbgR" << "file" << false;
    QTest::newRow("seven letters") << "kelvo.cfg" << ".kelvo.cfg.kelvo-GTbgRFx" << "file" << false;
    QTest::newRow("a sign") << "kelvo.cfg" << ".kelvo.cfg.kelvo-GTb_RF" << "file" << false;
    QTest::newRow("another file's") << "kelvo.cfg" << ".other.cfg.kelvo-GTbgRF" << "file" << false;
    QTest::newRow("other case") << "kelvo.cfg" << ".Kelvo.cfg.kelvo-GTbgRF" << "file" << false;
    QTest::newRow("the title file") << "show.cfg" << "show.txt" << "file" << false;
    QTest::newRow("a folder of that name")
        << "kelvo.cfg" << ".kelvo.cfg.kelvo-GTbgRF" << "folder" << false;
    QTest::newRow("a link of that name")
        << "kelvo.cfg" << ".kelvo.cfg.kelvo-GTbgRF" << "link" << false;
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
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sPath = dir.filePath("kelvo.cfg");
    QVERIFY(saveWhole(sPath, "old settings", nullptr));
    // Our own kind of copy, and an operator's file that only looks like one.
    QVERIFY(saveWhole(dir.filePath("kelvo.cfg.backup"), "the operator's", nullptr));

    // A program killed in the middle of a save, as the operator's kill -9.
    const pid_t pid = fork();
    if (pid == 0) {
        QFile file;
        if (openSaveCopy(file, sPath, nullptr))
            file.write(QByteArray(5000, 'n'));
        raise(SIGKILL);
        _exit(1);
    }
    QVERIFY(pid > 0);
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const QStringList left = QDir(dir.path()).entryList({".kelvo.cfg.*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 1);
    QVERIFY2(isSaveCopy("kelvo.cfg", left.first()), qPrintable(left.first()));

    // The next start: the old file as it was, the operator's file kept.
    QCOMPARE(removeStaleCopies(sPath), left);
    QCOMPARE(fRead(sPath), QByteArray("old settings"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"kelvo.cfg", "kelvo.cfg.backup"}));
}

QTEST_GUILESS_MAIN(tst_savewhole)
#include "tst_savewhole.moc"
