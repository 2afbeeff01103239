// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Kelvo_moveSkin.h"

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextOption>

// The display frame: a borderless rectangle on the background that holds the
// four title lines. It keeps its own place and size; every key it receives
// goes on to the background, so the keyboard commands work while it has focus.
// Its area is the whole desktop, taskbar included: it may go over the taskbar.
class rowSkin : public moveSkin
{
    Q_OBJECT
public:
    rowSkin(QWidget *parent, int width, int height);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// One display line. Keeps the document it is painted from, so a repaint
// parses and lays out only what changed, and the key of its last picture, so
// an unchanged line is not painted again.
//
// It also keeps the last few pictures it was given or painted ahead, each
// with the key of everything it was painted from (size, colours, outline,
// rotation, font, alignment, text): the empty line, the title just shown and
// the title the next step shows. A picture is taken again only for exactly
// the same key, so a change of any of these is never shown stale.
class rowLabe : public QLabel
{
    Q_OBJECT
public:
    explicit rowLabe(QWidget *parent);

    QTextDocument docText; // the text as the audience sees it
    QString sStyl, sBody;  // what docText holds

    // A plain title (no markup, see fRowsTextPlai) is laid out on its own,
    // as the document lays out its one line: the font, format, options and
    // places of that line are taken once from a short sample document of
    // the same style, alignment and size.
    bool bPlai = true;     // plain titles without a document (false: every title through it)
    QTextDocument docPlai; // where a sample is made
    struct rowPlai
    {
        QFont font;
        QTextCharFormat form;
        QTextOption opti;
        QPointF posLayo, posLine; // the paragraph's and its line's places
        qreal dWidt = 0;          // the line's width
        qreal dRest = 0;          // the document's height less its line's
        bool bLead = false;       // the line's height counts the leading
    };
    // What the samples gave, by what they were made from: a show switches
    // between a few (upright and italic lines).
    QHash<QString, rowPlai> hasPlai;
    QImage imgText;        // text and outline before they go on the background
    QString sKey;          // what the current picture was painted from

    struct rowPict
    {
        QString sKey;   // what it was painted from
        QPixmap pixPict;
    };
    QList<rowPict> lisPict; // most recently used first
    static const int kPictMaxi = 3;

    QPixmap fPictFind(const QString &sFind); // null when none has that key
    void fPictKeep(const QString &sKeep, const QPixmap &pix);
    void fPictDrop();                        // forgets them all
};

// The line's text as the rich text the display draws: the style tags "<b>",
// "</b>", "<i>", "</i>", "<u>", "</u>" are kept; any other text from "<" to
// the next ">" (or to the end when none follows) is a comment and dropped;
// a lone ">" is written as an entity so it shows as typed.
QString fRowsTextSafe(const QString &sText);

// A display line's document is its style sheet (font and colour of the
// paragraph) and its body (the paragraph with its alignment and text); the
// sheet is parsed once and kept while only the text changes.
QString fRowsTextStyl(const QFont &font, const QColor &colF);
QString fRowsTextBody(const QString &sText, int hori);

// The text of a line's safe text (fRowsTextSafe) when the document would
// show it as it stands in one style: no style tag but those that open at
// its start and close at its end (*pWrap receives the opening ones, as
// "<i>" for a line wholly in italics), no entity, no blank that the markup
// folds or drops, no control or format character, and a paragraph that
// runs left to right; else a null string.
QString fRowsTextPlai(const QString &sSafe, QString *pWrap);

// The bounding box of the pixels of a layer that are not transparent; empty
// when there are none.
QRect fRowsInkRect(const QImage &layer);

// Puts an outline of colour colO under the text of a layer (premultiplied
// ARGB, transparent where there is no text, ink its bounding box): the text's
// coverage grown by a disc of radius outl / 2, showing only where the text
// does not cover it. That is what a pen of width outl round the letters, with
// the letters drawn over it, shows. Returns the bounding box grown to hold
// the outline.
QRect fRowsOutlAdd(QImage &layer, const QRect &ink, int outl, const QColor &colO);
