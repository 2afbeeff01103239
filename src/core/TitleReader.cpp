// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleReader.h"

#include "WidestLines.h"

#include <QFile>
#include <QIODevice>

void TitleReaderBase::setWidestLines(WidestLines *table, Measure gridWidth, Measure displayWidth,
                                     int screenWidth)
{
    m_widest = table;
    m_gridWidth = std::move(gridWidth);
    m_displayWidth = std::move(displayWidth);
    m_screenWidth = screenWidth;
}

bool TitleReaderBase::load(const QString &path, TitleReadResult &result, QByteArray *pBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.openError = file.errorString();
        return false;
    }
    return load(file, result, pBytes);
}

// Read by hand rather than with readAll(): that one keeps what came before a
// failure and says nothing of it, and a file cut short by a read error must
// not pass for a short file. A read of a file asks for all of it at once.
bool TitleReaderBase::load(QIODevice &device, TitleReadResult &result, QByteArray *pBytes)
{
    if (!device.isReadable()) {
        result.openError = device.errorString();
        return false;
    }
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray &bytes = *pBytes;
    qint64 iWant = qMax(device.bytesAvailable(), kChunk);
    for (;;) {
        const qsizetype iHave = bytes.size();
        bytes.resize(iHave + iWant);
        const qint64 iGot = device.read(bytes.data() + iHave, iWant);
        bytes.resize(iHave + qMax<qint64>(iGot, 0));
        if (iGot < 0) {
            result.openError = device.errorString();
            bytes.clear();
            return false;
        }
        if (iGot == 0)
            return true;
        iWant = kChunk;
    }
}

QString TitleReaderBase::begin(QByteArray &data, TitleReadResult &result) const
{
    result.opened = true;
    TitleFile::Text decoded = TitleFile::decode(data);
    data = QByteArray();
    result.encoding = decoded.encoding;
    result.totalLines = TextLines::count(decoded.text);
    if (m_onStart)
        m_onStart(result.utf8(), result.totalLines);
    if (m_widest)
        m_widest->reset();
    return std::move(decoded.text);
}

bool TitleReaderBase::recordLine(const QString &grid, const QString &display, int gridRow,
                                 int number, int column) const
{
    const int iGrid = m_gridWidth ? m_gridWidth(grid) : 0;
    const int iLeng = m_displayWidth ? m_displayWidth(display) : 0;
    const QString sProb = m_widest->record(qMax(0, iGrid), iLeng, int(display.size()), gridRow,
                                           number, column, m_screenWidth);
    if (sProb.isEmpty())
        return false;
    if (m_onProblem)
        m_onProblem(sProb);
    return true;
}
