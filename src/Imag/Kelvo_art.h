// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pictures the program compiles in: what each looks like is drawn in
// Kelvo_art.cpp, and Kelvo_artWrite.cpp writes them out at build time.

#include <QColor>
#include <QFont>
#include <QPainter>

#include <functional>
#include <vector>

namespace art {

using Draw = std::function<void(QPainter &)>;

struct Picture
{
    const char *name; // file name without "Kelvo_" and ".png"
    int w, h;
    Draw draw;
    QColor ground = Qt::transparent; // opaque pictures only
};

// Every picture, in the order written.
std::vector<Picture> pictures();

// The letters' font: DejaVu Sans at px pixels, unhinted.
QFont dejavu(int px, bool bold);

} // namespace art
