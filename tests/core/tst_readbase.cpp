// SPDX-License-Identifier: GPL-3.0-or-later
#include "SrtReader.h"
#include "TextReader.h"

#include <QFile>
#include <QIODevice>
#include <QtTest>

#include <cstring>

namespace {

const QString kDiskError = QStringLiteral("Input/output error");

// A device that hands out its bytes until failAt of them are read, then
// fails every read, as a disk that gives up part-way through a file does.
// A negative failAt never fails. Sequential, it stands for a pipe: no size
// known ahead.
class FailingDevice : public QIODevice
{
public:
    FailingDevice(const QByteArray &bytes, qint64 failAt, bool sequential)
        : m_bytes(bytes), m_failAt(failAt), m_sequential(sequential)
    {
    }
    bool isSequential() const override { return m_sequential; }
    qint64 size() const override { return m_sequential ? QIODevice::size() : m_bytes.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_failAt >= 0 && m_done >= m_failAt) {
            setErrorString(kDiskError);
            return -1;
        }
        const qint64 end = m_failAt >= 0 ? m_failAt : m_bytes.size();
        const qint64 n = qMin(maxSize, end - m_done);
        std::memcpy(data, m_bytes.constData() + m_done, size_t(n));
        m_done += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray m_bytes;
    const qint64 m_failAt;
    const bool m_sequential;
    qint64 m_done = 0;
};

// What would reach the grid, the problem list and the progress bar.
struct Reached
{
    int starts = 0;
    int titles = 0;
    int problems = 0;
    int steps = 0;
};

template <class Reader>
void hookCounts(Reader &reader, Reached &got)
{
    reader.setStartHandler([&got](bool, int) { ++got.starts; });
    reader.setTitleHandler([&got](const auto &) { ++got.titles; });
    reader.setProblemHandler([&got](const QString &) { ++got.problems; });
    reader.setProgressHandler([&got](int, int) { ++got.steps; });
}

// One read by read(reader) with a reader of the kind named, every handler
// counted.
template <class Read>
TitleReadResult readAs(const QString &kind, Read read, Reached &got)
{
    if (kind == u"text") {
        TextReader reader;
        hookCounts(reader, got);
        return read(reader);
    }
    SrtReader reader;
    hookCounts(reader, got);
    return read(reader);
}

const QByteArray kText = "One\nTwo\\second line\nThree\n";
const QByteArray kSrt = "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                        "2\n00:00:03,000 --> 00:00:04,000\nTwo\nsecond line\n\n"
                        "3\n00:00:05,000 --> 00:00:06,000\nThree\n";

} // namespace

class TstReadBase : public QObject
{
    Q_OBJECT

private slots:
    void readErrorPartWay_data();
    void readErrorPartWay();
    void systemReadError_data();
    void systemReadError();
};

// Cut at a line end, what came before the failure is a well-formed shorter
// file: only the error tells it from one.
void TstReadBase::readErrorPartWay_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("failAt");
    QTest::addColumn<bool>("sequential");
    QTest::addColumn<int>("titles"); // read whole: titles handed over

    const qint64 textCut = kText.indexOf("Two");
    const qint64 srtCut = kSrt.indexOf("2\n");
    for (const bool sequential : {false, true}) {
        const char *how = sequential ? "pipe" : "file";
        QTest::addRow("text %s, read whole", how) << "text" << kText << qint64(-1) << sequential << 3;
        QTest::addRow("text %s, fails at once", how) << "text" << kText << qint64(0) << sequential << 0;
        QTest::addRow("text %s, fails after a title", how) << "text" << kText << textCut << sequential << 0;
        QTest::addRow("text %s, fails at its end", how) << "text" << kText << qint64(kText.size())
                                                        << sequential << 0;
        QTest::addRow("srt %s, read whole", how) << "srt" << kSrt << qint64(-1) << sequential << 3;
        QTest::addRow("srt %s, fails at once", how) << "srt" << kSrt << qint64(0) << sequential << 0;
        QTest::addRow("srt %s, fails after a title", how) << "srt" << kSrt << srtCut << sequential << 0;
        QTest::addRow("srt %s, fails at its end", how) << "srt" << kSrt << qint64(kSrt.size())
                                                       << sequential << 0;
    }
}

// A failed read is told as a file that cannot be opened is, with the
// system's reason, and nothing of it reaches the grid.
void TstReadBase::readErrorPartWay()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, failAt);
    QFETCH(bool, sequential);
    QFETCH(int, titles);

    FailingDevice device(bytes, failAt, sequential);
    QVERIFY(device.open(QIODevice::ReadOnly));
    Reached got;
    const TitleReadResult r = readAs(kind, [&](auto &reader) -> TitleReadResult { return reader.read(device); }, got);
    const bool fails = failAt >= 0;
    QCOMPARE(r.opened, !fails);
    QCOMPARE(r.openError, fails ? kDiskError : QString());
    QCOMPARE(r.titles, titles);
    QCOMPARE(got.titles, titles);
    QCOMPARE(got.starts, fails ? 0 : 1);
    QCOMPARE(got.steps, fails ? 0 : TextLines::count(QString::fromUtf8(bytes)));
    QCOMPARE(got.problems, 0);
}

// The system's own read error, by the readers' file path: the memory of this
// process at address 0 opens but cannot be read.
void TstReadBase::systemReadError_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text") << "text";
    QTest::newRow("srt") << "srt";
}

void TstReadBase::systemReadError()
{
    QFETCH(QString, kind);
    const QString path = QStringLiteral("/proc/self/mem");
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        QSKIP("no process memory file to fail a read with here");
    char c;
    if (probe.read(&c, 1) >= 0)
        QSKIP("process memory at address 0 can be read here");

    Reached got;
    const TitleReadResult r = readAs(kind, [&](auto &reader) -> TitleReadResult { return reader.readFile(path); }, got);
    QVERIFY(!r.opened);
    QVERIFY(!r.openError.isEmpty());
    QCOMPARE(got.starts, 0);
    QCOMPARE(got.titles, 0);
}

QTEST_GUILESS_MAIN(TstReadBase)
#include "tst_readbase.moc"
