#include "TitleFile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

class TstTitleFile : public QObject
{
    Q_OBJECT

private slots:
    void encoding_data();
    void encoding();
    void encodingOfFileAndDevice();
    void lineCount_data();
    void lineCount();
    void unreadableFile();
};

void TstTitleFile::encoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("pure ascii") << QByteArray("Hello\nworld\n") << false;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFHi") << true;
    QTest::newRow("first byte 0xEF alone") << QByteArray("\xEFxyz") << true;
    QTest::newRow("0xEF later is not enough") << QByteArray("ab\xEFxyz") << false;
    QTest::newRow("0xBB after 0xEF later") << QByteArray("ab\xEF\xBBxyz") << true;
    QTest::newRow("0xBB alone") << QByteArray("ab\xBBxyz") << false;
    QTest::newRow("utf8 e-acute") << QByteArray("caf\xC3\xA9") << true;
    QTest::newRow("latin1 e-acute") << QByteArray("caf\xE9") << false;
    QTest::newRow("0x9C anywhere") << QByteArray("abc\x9C") << true;
    QTest::newRow("right single quote") << QByteArray("it\xE2\x80\x99s") << true;
    QTest::newRow("0x99 without 0x80") << QByteArray("it\xE2\x81\x99s") << false;
    QTest::newRow("0x80 then other") << QByteArray("\x80\x98") << false;
    // A text-mode read never sees carriage returns.
    QTest::newRow("0xEF first after a carriage return") << QByteArray("\r\xEFx") << true;
    QTest::newRow("quote split by a carriage return") << QByteArray("\x80\r\x99") << true;
}

void TstTitleFile::encoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QCOMPARE(TitleFile::isUtf8(bytes), utf8);
}

// The scan reads in chunks: a sign that straddles two chunks still counts.
void TstTitleFile::encodingOfFileAndDevice()
{
    QByteArray bytes(64 * 1024 - 1, 'a');
    bytes.append("\x80\x99");
    QCOMPARE(TitleFile::isUtf8(bytes), true);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(TitleFile::isUtf8(buffer), true);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("quote.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(TitleFile::isUtf8(path), true);
    QCOMPARE(TitleFile::lineCount(path), 1);
}

void TstTitleFile::lineCount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lines");

    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("one line feed") << QByteArray("\n") << 1;
    QTest::newRow("last line without feed") << QByteArray("a\nb") << 2;
    QTest::newRow("last line with feed") << QByteArray("a\nb\n") << 2;
    QTest::newRow("empty lines count") << QByteArray("a\n\nb\n") << 3;
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << 2;
    QTest::newRow("carriage returns only end no line") << QByteArray("a\rb\rc\r") << 1;
    QTest::newRow("trailing carriage return") << QByteArray("a\n\r") << 1;
    QTest::newRow("only carriage returns") << QByteArray("\r\r") << 0;
}

void TstTitleFile::lineCount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    QCOMPARE(TitleFile::lineCount(bytes), lines);
}

void TstTitleFile::unreadableFile()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("gone.txt");
    QCOMPARE(TitleFile::isUtf8(missing), false);
    QCOMPARE(TitleFile::lineCount(missing), 0);
    QCOMPARE(TitleFile::lineCount(dir.path()), 0);
}

QTEST_GUILESS_MAIN(TstTitleFile)
#include "tst_titlefile.moc"
